#!/usr/bin/env bash
# Tests that a window test ended by a signal while it waits for the window,
# and by a second one while its clean-up waits for its program to stop,
# still cleans up to the end: it ends within 15 s of the first signal,
# leaves neither its X server nor its program running, and leaves no folder
# in TMPDIR. The program stands in for one that hangs: it ignores TERM and
# shows no window. A case fails unless its second signal went while the
# clean-up stopped the program: after the window test said so, while the
# window test and the program still ran, and delivered by kill. The cases
# run side by side, each with its own window test, X server and folders.
#   signalled_window_test.sh path/to/konec_under_xvfb.sh
# The window test says where it is in the file that ZENDIR_WINDOW_TEST_STATE
# names, and the stand-in writes its pid once it ignores TERM: the test
# waits for these lines, which stay, so a loaded machine only makes it wait
# longer.
set -euo pipefail
konec=$(realpath "$1")
work=$(mktemp -d)

# Reads /proc/<pid>/stat into $stat_name and $stat_state; fails when there
# is no such process.
read_stat() {
  local line
  read -r line 2>/dev/null < "/proc/$1/stat" || return 1
  stat_name=${line#*(}
  stat_name=${stat_name%) *}
  read -r stat_state _ <<< "${line##*) }"
}

# A process that has ended but was not reaped yet (Z) does not run.
running() { [ -n "$1" ] && read_stat "$1" && [ "$stat_state" != Z ]; }

# The pid that a line of the file gives after the prefix, if any.
pid_in() { sed -n "s/^$2\([0-9][0-9]*\)\$/\1/p" "$1" 2>/dev/null | head -1; }

# Whatever a faulty clean-up left is ended here, not left to the machine.
end() {
  local dir p
  for dir in "$work"/case-*; do
    [ -d "$dir" ] || continue
    for p in "$(cat "$dir/test-pid" 2>/dev/null)" "$(cat "$dir/program-pid" 2>/dev/null)" \
      "$(pid_in "$dir/state" 'X server ')"; do
      running "$p" && kill -KILL "$p" 2>/dev/null
    done
  done
  rm -rf "$work"
}
trap end EXIT

cat > "$work/hanging-program" <<'STUB'
#!/usr/bin/env bash
# Writes its pid into the given file once TERM no longer ends it.
trap '' TERM
echo $$ > "$1"
exec sleep 600
STUB
chmod +x "$work/hanging-program"

# Runs one case in the given folder; prints what it found, and fails with
# what went wrong.
run_case() {
  local first=$1 second=$2 dir=$3
  local what="$first, then $second"
  mkdir "$dir" "$dir/tmp"
  : > "$dir/state"
  ZENDIR_WINDOW_TEST_STATE=$dir/state TMPDIR=$dir/tmp \
    "$konec" "$work/hanging-program" "$dir/program-pid" > "$dir/log" 2>&1 &
  local test_pid=$! program_pid="" server_pid=""
  echo "$test_pid" > "$dir/test-pid"
  # Stops the case, showing the window test's output and the states it
  # reached.
  give_up() {
    cat "$dir/log"
    echo "$what: the states the window test reached:"
    sed 's/^/  /' "$dir/state"
    echo "$what: $1"
    exit 1
  }

  # The window test has started its server and program once it waits for
  # the window: its server gives a display within 60 s, or it fails.
  local deadline=$((SECONDS + 90))
  until grep -q '^waiting for window titled ' "$dir/state" && [ -s "$dir/program-pid" ]; do
    running "$test_pid" || give_up "the window test ended before it started its X server and program and waited for the window"
    [ "$SECONDS" -lt "$deadline" ] || give_up "the window test did not start its X server and program and wait for the window within 90 s"
    sleep 0.1
  done
  program_pid=$(cat "$dir/program-pid")
  server_pid=$(pid_in "$dir/state" 'X server ')
  if ! running "$server_pid" || [ "$stat_name" != Xvfb ]; then
    give_up "the window test waits for the window, but named no X server that runs (${server_pid:-no pid})"
  fi

  kill "-$first" "$test_pid"
  local started=$SECONDS
  # The second signal once the clean-up says that it stops the program: the
  # program ignores TERM, so the stop takes the clean-up's 5 s before it
  # kills it, and the signal comes during that stop only when the window
  # test still runs before it and the program still runs after it.
  until grep -q '^stopping program ' "$dir/state"; do
    running "$test_pid" || grep -q '^stopping program ' "$dir/state" ||
      give_up "the window test ended without saying that its clean-up stops the program (no line \"stopping program\"): no $second could come during that stop"
    [ $((SECONDS - started)) -le 15 ] ||
      give_up "the window test did not say within 15 s of $first that its clean-up stops the program (no line \"stopping program\")"
    sleep 0.1
  done
  local stopped
  stopped=$(pid_in "$dir/state" 'stopping program ')
  [ "$stopped" = "$program_pid" ] ||
    give_up "the clean-up says that it stops ${stopped:-no pid}, not the program $program_pid"
  running "$test_pid" ||
    give_up "the window test had ended by the time its line \"stopping program\" was seen: no $second could come during the stop"
  local kill_error
  kill_error=$(kill "-$second" "$test_pid" 2>&1) || give_up "kill could not send $second to the window test: $kill_error"
  running "$program_pid" ||
    give_up "the program had ended when $second was sent: it came after the clean-up's stop of the program, not during it"
  until ! running "$test_pid" || [ $((SECONDS - started)) -gt 15 ]; do sleep 0.1; done
  running "$test_pid" && give_up "the window test is still running 15 s after the first signal"
  wait "$test_pid" || true
  local left=()
  running "$program_pid" && left+=("its program")
  running "$server_pid" && left+=("its X server")
  local found=()
  mapfile -t found < <(find "$dir/tmp" -mindepth 1 -maxdepth 1 -printf '%f\n')
  [ ${#found[@]} -eq 0 ] || left+=("in TMPDIR: ${found[*]}")
  if [ ${#left[@]} -gt 0 ]; then
    local joined
    joined=$(printf '%s; ' "${left[@]}")
    give_up "the window test left ${joined%; }"
  fi
  echo "$what, during the stop of the program: the window test cleaned up within $((SECONDS - started)) s"
}

# One row a case: the first signal, then the second.
# clang-format off
cases=(
  TERM TERM
  HUP  TERM
)
# clang-format on
case_pids=()
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  (run_case "${cases[i]}" "${cases[i + 1]}" "$work/case-$i") > "$work/report-$i" 2>&1 &
  case_pids+=($!)
done
status=0
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  wait "${case_pids[i / 2]}" || status=1
  cat "$work/report-$i"
done
exit "$status"
