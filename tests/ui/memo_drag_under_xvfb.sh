#!/usr/bin/env bash
# Drags a word out of the message memo onto f1 of the real program under a
# virtual X server, with a first motion that already lies outside the memo,
# then checks that the drop arrived and that the window still answers a
# click (KONEC ends the program).
#   memo_drag_under_xvfb.sh path/to/zendir_plus
set -euo pipefail
if [ -z "${ZENDIR_IN_XVFB:-}" ]; then
  exec env ZENDIR_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
. "$(dirname "$0")/xvfb_window.sh"
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The colour of one pixel of the window as RRGGBB, read from an xwd dump:
# a big-endian header, a colour map of 12-byte entries, then 32-bit pixels
# (blue, green, red, pad) row by row.
pixel() {
  xwd -silent -id "$window" > shot.xwd
  local field=() i
  for i in 0 12 19; do field+=("$(od -An -tu1 -j$((i * 4)) -N4 shot.xwd | awk '{print $1*16777216+$2*65536+$3*256+$4}')"); done
  local offset=$((field[0] + field[2] * 12 + $2 * field[1] + $1 * 4))
  od -An -tx1 -j"$offset" -N3 shot.xwd | awk '{print $3 $2 $1}'
}
at() { xdotool mousemove --window "$window" "$@"; }
# Waits up to 10 s until the memo's pixel is pink (yes) or not (no).
memo_pink() {
  local colour=""
  for _ in $(seq 50); do
    colour=$(pixel 270 410)
    [ "$colour" = ff7777 ] && [ "$1" = yes ] && return 0
    [ "$colour" != ff7777 ] && [ "$1" = no ] && return 0
    sleep 0.2
  done
  return 1
}

"$program" &
pid=$!
find_window '^ZENDIR\+   v\. 1\.0'

# Active design, the first equal value 0, Kontrola, START: the memo shows
# " Hodnota [1] <= 0" over the Kontrola button.
at 25 66 click 1                          # aktivní
sleep 0.5
at 510 102 click 1                        # Edit_Hodn1
xdotool key ctrl+a
xdotool type 0
at 210 388 click 1                        # Kontrola
sleep 0.3
at 389 388 click 1                        # START
memo_pink yes || fail "the memo did not show"

# Double-click selects the "0" of the message; after the double-click time
# a press on it and one motion straight onto f1 drag it there.
at 240 389 click --repeat 2 --delay 80 1
sleep 0.8
at 240 389 mousedown 1
sleep 0.05
at 75 428
sleep 0.3
at 76 428
sleep 0.3
xdotool mouseup 1
# The dropped digit is a change of f1 without a key: the memo hides.
memo_pink no || fail "the drop did not reach f1"

click_konec_and_wait "the window no longer answers after the drag"
