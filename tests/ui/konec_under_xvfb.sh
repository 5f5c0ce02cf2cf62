#!/usr/bin/env bash
# Starts the real program under a virtual X server, finds its window by the
# title, clicks KONEC and checks that the program has ended.
#   konec_under_xvfb.sh [--save] command...
# With --save it first clicks "Ulož obr." and checks that the picture landed
# in the folder the command was started from.
set -euo pipefail
if [ -z "${ZENDIR_IN_XVFB:-}" ]; then
  exec env ZENDIR_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
save=""
if [ "${1:-}" = "--save" ]; then
  save=1
  shift
  rm -f ./*.bmp
fi
. "$(dirname "$0")/xvfb_window.sh"
"$@" &
pid=$!
find_window '^ZENDIR\+   v\. 1\.0 \(Orvan Telgis, QQ9ZOR\)$'
if [ -n "$save" ]; then
  # "Ulož obr." is at 354,105 and 71 x 29 in the window.
  xdotool mousemove --window "$window" 389 119 click 1
  for _ in $(seq 50); do
    [ -s tol_sch-0.bmp ] && break
    sleep 0.1
  done
  [ -s tol_sch-0.bmp ] || fail "no tol_sch-0.bmp in $PWD"
fi
click_konec_and_wait "program still running after KONEC"
