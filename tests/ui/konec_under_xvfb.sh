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
"$@" &
pid=$!
window=""
# A command that builds first takes a while before the window shows.
for _ in $(seq 1200); do
  window=$(xdotool search --onlyvisible --name '^ZENDIR\+   v\. 1\.0 \(Orvan Telgis, QQ9ZOR\)$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window not found" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
if [ -n "$save" ]; then
  # "Ulož obr." is at 354,105 and 71 x 29 in the window.
  xdotool mousemove --window "$window" 389 119 click 1
  for _ in $(seq 50); do
    [ -s tol_sch-0.bmp ] && break
    sleep 0.1
  done
  if [ ! -s tol_sch-0.bmp ]; then
    echo "no tol_sch-0.bmp in $PWD" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
fi
# KONEC is at 354,144 and 71 x 30 in the window.
xdotool mousemove --window "$window" 389 159 click 1
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "ended with status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "program still running after KONEC" >&2
kill "$pid" 2>/dev/null || true
exit 1
