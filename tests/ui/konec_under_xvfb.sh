#!/usr/bin/env bash
# Starts the real program under a virtual X server of its own, finds its
# window by the title, clicks KONEC and checks that the program has ended.
#   konec_under_xvfb.sh [--save] command...
# With --save it first clicks "Ulož obr." and checks that the picture landed
# in the folder the command was started from.
set -euo pipefail
save=""
if [ "${1:-}" = "--save" ]; then
  save=1
  shift
  rm -f ./*.bmp
fi
# shellcheck source=xvfb_window.sh
. "$(dirname "$0")/xvfb_window.sh"
start_x_server
"$@" &
pid=$!
find_window '^ZENDIR\+   v\. 1\.0 \(Orvan Telgis, QQ9ZOR\)$'
if [ -n "$save" ]; then
  # "Ulož obr." is at 354,105 and 71 x 29 in the window.
  xdotool mousemove --window "$window" 389 119 click 1
  wait_for "tol_sch-0.bmp in $PWD" 30 test -s tol_sch-0.bmp
fi
click_konec_and_wait "the window does not answer"
