#!/usr/bin/env bash
# Drags a word out of the message memo onto f1 of the real program under a
# virtual X server of its own, with a first motion that already lies outside
# the memo, then checks that the drop arrived and that the window still
# answers clicks: one on "pasívní" brings the passive layout, and KONEC ends
# the program.
#   memo_drag_under_xvfb.sh path/to/zendir_plus path/to/zendir_ui_tests
# The presses lie where the window's fonts put the word and f1, so the test
# first runs the window tests' check of the font faces.
# The X server hands the program the test's events in the order they were
# made, so the test waits for what the window shows, not for a time.
set -euo pipefail
# A relative cd would search CDPATH: print where it went, or go elsewhere.
unset CDPATH
# shellcheck source=xvfb_window.sh
. "$(dirname "$0")/xvfb_window.sh"
# shellcheck source=gtest_cases.sh
. "$(dirname "$0")/gtest_cases.sh"
program=$(realpath "$1")
window_tests=$(realpath "$2")
work=$(mktemp -d)
at_exit 'rm -rf "$work"'
cd "$work"
require xwd:x11-apps jq:jq

# Runs the cases Faces/Fonts of the window tests, which name the face each
# font of the window should get and the face it gets, and fails unless all
# of them ran and passed. They run in the locale of the program under the
# X server (LC_ALL of tests/session_environment.txt), not in the window
# tests' Czech one: the drag depends on the faces that the program gets, and
# a locale that it does not run in must not fail this test.
check_faces() {
  run_gtest_cases faces.json 'Faces/Fonts.*' timeout 60 "$window_tests" --locale="$LC_ALL" > faces.log 2>&1
  [ "$gtest_status" -ne 124 ] || fail "the check of the font faces ($window_tests) did not end within 60 s"
  [ -n "$gtest_problem" ] || return 0
  if [ -z "$gtest_failed" ]; then
    cat faces.log >&2
    fail "the check of the font faces did not pass: $gtest_problem"
  fi
  # Each failure holds the sentence of the face expected and the one found,
  # which the message names; the failures are shown whole only where it
  # finds none.
  local faces
  faces=$(jq -r '.testsuites[].testsuite[].failures[]?.failure' faces.json |
    { grep -o "the [a-z' ]* should be [^(]*([^)]*), but it is [^(]*([^)]*)" || true; } | paste -sd ';' |
    sed 's/;/; /g')
  if [ -z "$faces" ]; then
    gtest_failures faces.json >&2
    faces="see the failures above"
  fi
  fail "the drag presses where the window's fonts put the word and f1, but the fonts are other faces: $faces"
}
check_faces
start_x_server

# Sets $colour to the colour of one pixel of the window as RRGGBB, read from
# an xwd dump: a big-endian header of 25 fields, a colour map of 12-byte
# entries, then the pixels row by row. A dump that cannot be taken, or whose
# pixels are not the 32-bit least-significant-byte-first ones read here
# (blue, green, red, pad), is no colour: the probe fails and says why in
# $look_error, and a wait for a colour looks again.
pixel() {
  local x=$1 y=$2 header=() bytes=()
  look_error=""
  if ! xwd -silent -id "$window" > shot.xwd 2> xwd.log; then
    look_error="xwd could not dump the window: $(cat xwd.log)"
    return 1
  fi
  mapfile -t header < <(od -An -v -tu4 --endian=big -w4 -N100 shot.xwd | tr -d ' ')
  if [ ${#header[@]} -ne 25 ]; then
    look_error="the window's xwd dump has no whole header"
  elif ! [ "${header[11]}" -eq 32 ] || ! [ "${header[7]}" -eq 0 ]; then
    look_error="the window's xwd dump has ${header[11]}-bit pixels in byte order ${header[7]}, not 32-bit ones LSB first"
  elif ! [ "$x" -lt "${header[4]}" ] || ! [ "$y" -lt "${header[5]}" ]; then
    look_error="pixel $x,$y lies outside the window's dump of ${header[4]} x ${header[5]}"
  else
    local offset=$((header[0] + header[19] * 12 + y * header[12] + x * 4))
    read -r -a bytes < <(od -An -v -tx1 -j"$offset" -N4 shot.xwd)
    [ ${#bytes[@]} -eq 4 ] || look_error="the window's xwd dump ends before pixel $x,$y"
  fi
  [ -z "$look_error" ] || return 1
  colour=${bytes[2]}${bytes[1]}${bytes[0]}
}
at() { xdotool mousemove --window "$window" "$@"; }
memo_shown() { pixel 270 410 && [ "$colour" = ff7777 ]; }
memo_hidden() { pixel 270 410 && [ "$colour" != ff7777 ]; }

"$program" &
pid=$!
find_window '^ZENDIR\+   v\. 1\.0'

# Active design, the first equal value 0, Kontrola, START: the memo shows
# " Hodnota [1] <= 0" over the Kontrola button.
at 25 66 click 1                          # aktivní
# Edit_Hodn1 lies beyond the passive window's 432 px.
wait_for "active layout, 632 px wide" 30 window_width_is 632
at 510 102 click 1                        # Edit_Hodn1
xdotool key ctrl+a
xdotool type 0
at 210 388 click 1                        # Kontrola
at 389 388 click 1                        # START
wait_for "memo with the message" 30 memo_shown

# The keys select the "0" that ends the message: a click far from the press
# that follows cannot make that press a double click, whatever the time
# between them. A press on the selection and one motion straight onto f1
# drag it there.
at 160 389 click 1
xdotool key End shift+Left
at 240 389 mousedown 1
at 75 428
at 76 428
xdotool mouseup 1
# The dropped digit is a change of f1 without a key: the memo hides.
wait_for "drop onto f1 (the memo hides)" 30 memo_hidden

# A drag that lost its release leaves the memo's auto-scroll timer running
# unless the memo stops it; each tick, at most 100 ms apart, makes up a move
# with the button held that can start a drag from the memo, and that drag
# takes the next release. The click on "pasívní" (19,33 and 63 x 26 in the
# window) is held over more than one tick, as a user holds a click (a pause,
# not a wait for the window); only the passive layout that its release
# brings shows that the window took the click.
at 25 40 mousedown 1                      # pasívní
sleep 0.25
xdotool mouseup 1
wait_for "passive layout, 432 px wide, after the drag (a drag left running takes the click on pasívní)" 30 \
  window_width_is 432
click_konec_and_wait "the window no longer answers after the drag"
