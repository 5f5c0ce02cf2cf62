#!/usr/bin/env bash
# Starts the real program under a virtual X server, finds its window by the
# title, clicks KONEC and checks that the program has ended.
#   konec_under_xvfb.sh path/to/zendir_plus
set -euo pipefail
if [ -z "${ZENDIR_IN_XVFB:-}" ]; then
  exec env ZENDIR_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
program=$1
"$program" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^ZENDIR\+   v\. 1\.0 \(Orvan Telgis, QQ9ZOR\)$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window not found" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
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
