# Shared by the tests that drive the real program under a virtual X server;
# sourced, after `program &` has set $! as the program's pid.
# shellcheck shell=bash

# Stops the program and the test with a message.
fail() {
  echo "$1" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# Waits up to 30 s for the program's window with the title that matches the
# given pattern; sets $window.
find_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "window not found"
}

# Clicks KONEC (354,144 and 71 x 30 in the window) and ends the test with the
# program's status once it has ended, or fails after 10 s.
click_konec_and_wait() {
  xdotool mousemove --window "$window" 389 159 click 1
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      echo "ended with status $status"
      exit "$status"
    fi
    sleep 0.1
  done
  fail "$1"
}
