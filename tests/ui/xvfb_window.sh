# Shared by the tests that drive the real program under a virtual X server;
# sourced. start_x_server starts the test's own server; the test starts the
# program in the background and sets $pid. When the test exits, or is ended
# by HUP, INT or TERM, the program and then the server are stopped, by their
# process ids, and the test's temporary folders are removed; a further
# signal during that clean-up is ignored, so that it runs to its end. KILL
# runs no clean-up: CTest's timeout kills the test's whole process tree with
# it, program and server included, and the folders made under TMPDIR stay.
#
# The deadlines are those of a machine loaded several times over: a wait
# returns as soon as what it waits for is there, so only a failure takes
# them in full.
#
# With ZENDIR_WINDOW_TEST_STATE naming a file, the test appends its states
# to it, one line each, so that a test of this test knows where it is from
# a line that stays, not from catching one of its short-lived children:
#   X server <pid>          the server was started
#   waiting for <what>      before the first look of each wait
#   stopping program <pid>  the clean-up, no longer cut short by a signal,
#                           stops the program
# shellcheck shell=bash

# The session's own scaling, style, theme, input method, locale and font
# configuration change the window's sizes, places and glyphs; the test runs
# the program as tests/session_environment.txt has it, with the suite's own
# tests/fonts.conf (or the one a test of the tests names in
# ZENDIR_TEST_FONTCONFIG_FILE), on the X server of its own.
pin_session() {
  local entry tests
  # Not by cd: a relative cd searches CDPATH, and the CDPATH of the tests'
  # caller stays for the program they run.
  tests=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
  while read -r entry; do
    case $entry in
      '' | '#'*) ;;
      *=*) export "${entry?}" ;;
      *) unset "$entry" ;;
    esac
  done < "$tests/session_environment.txt"
  export FONTCONFIG_FILE=${ZENDIR_TEST_FONTCONFIG_FILE:-$tests/fonts.conf}
  export QT_QPA_PLATFORM=xcb
}
pin_session

pid=""
x_server_pid=""
x_dir=""
exit_hooks=()

announce() {
  [ -z "${ZENDIR_WINDOW_TEST_STATE:-}" ] || echo "$1" >> "$ZENDIR_WINDOW_TEST_STATE"
}

# Runs the given command when the test ends, before the server is stopped.
at_exit() { exit_hooks+=("$1"); }

# Ends a child of this shell: TERM, and KILL if it is still there after 5 s
# (4 to 5 s by the clock, however long each look takes on a loaded machine).
stop_process() {
  kill "$1" 2>/dev/null || return 0
  local deadline=$((SECONDS + 5))
  while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

end_test() {
  local status=$?
  trap '' HUP INT TERM
  set +e
  trap - EXIT
  if [ -n "$pid" ]; then
    announce "stopping program $pid"
    stop_process "$pid"
  fi
  local hook
  for hook in "${exit_hooks[@]}"; do eval "$hook"; done
  [ -n "$x_server_pid" ] && stop_process "$x_server_pid"
  [ -n "$x_dir" ] && rm -rf "$x_dir"
  exit "$status"
}
trap end_test EXIT
# A signal ends the test through the same clean-up, which no second signal
# cuts short.
trap "trap '' HUP INT TERM; exit 129" HUP
trap "trap '' HUP INT TERM; exit 130" INT
trap "trap '' HUP INT TERM; exit 143" TERM

# Stops the test with a message.
fail() {
  echo "$1" >&2
  exit 1
}

# Fails, naming the Debian package, where a command the test calls is
# missing: a test that cannot look at the window says why, not that no
# window came.
#   require command:package...
require() {
  local entry
  for entry in "$@"; do
    command -v "${entry%%:*}" > /dev/null ||
      fail "the window test needs ${entry%%:*}, from the package ${entry#*:} (scripts/install-deps installs it)"
  done
}

# Starts an X server of the test's own and points DISPLAY at it. The server
# chooses a display that nobody else holds (a server of another container
# that shares this network holds its display without a lock file here), and
# it does not reset when its last client leaves: a reset while the program
# connects drops the program's connection.
start_x_server() {
  require Xvfb:xvfb xauth:xauth xdotool:xdotool
  x_dir=$(mktemp -d)
  mkfifo "$x_dir/display"
  export XAUTHORITY="$x_dir/Xauthority"
  local cookie display=""
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : > "$XAUTHORITY"
  # The server takes every cookie of its file, whatever display it names.
  xauth -q add :0 . "$cookie"
  Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$XAUTHORITY" -screen 0 1024x768x24 \
    3>"$x_dir/display" 2>"$x_dir/server.log" &
  x_server_pid=$!
  announce "X server $x_server_pid"
  # The server writes its display number once it accepts clients; an end
  # of file means that it failed, a timeout that it is still starting.
  local status=0
  read -r -t 60 display < "$x_dir/display" || status=$?
  if [ "$status" -ne 0 ] || [ -z "$display" ]; then
    cat "$x_dir/server.log" >&2
    [ "$status" -le 128 ] || fail "the X server gave no display within 60 s"
    fail "the X server ended, or closed its end of the pipe, without giving a display"
  fi
  xauth -q add ":$display" . "$cookie"
  export DISPLAY=":$display"
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Polls the command until it succeeds; fails with what it waited for once
# the given seconds have passed, or at once when the program has ended
# (unless that is what it waits for). A command that could not look at all
# (a screenshot that failed) sets $look_error, which the failure names.
#   wait_for "what" seconds command...
look_error=""
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  look_error=""
  announce "waiting for $what"
  until "$@"; do
    if [ -n "$pid" ] && [ "$1" != program_ended ] && program_ended; then
      "$@" && return 0
      fail "the program ended while waiting for $what"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s${look_error:+; the last look failed: $look_error}"
    sleep 0.1
  done
}

window_titled() {
  window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
  [ -n "$window" ]
}

# Sets $window to the program's visible window whose title matches the
# pattern.
find_window() {
  window=""
  wait_for "window titled $1" 60 window_titled "$1"
}

window_width_is() {
  [ "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')" = "$1" ]
}

# Clicks KONEC (354,144 and 71 x 30 in the window) and ends the test with the
# program's status once it has ended.
click_konec_and_wait() {
  xdotool mousemove --window "$window" 389 159 click 1
  wait_for "end of the program after KONEC ($1)" 30 program_ended
  local status=0
  wait "$pid" || status=$?
  pid=""
  echo "ended with status $status"
  exit "$status"
}
