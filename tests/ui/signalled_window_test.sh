#!/usr/bin/env bash
# Tests that a window test ended by a signal, and by a second one a second
# later while it waits for its program to stop, still cleans up to the end:
# it ends within 15 s of the first signal, leaves neither its X server nor
# its program running, and leaves no folder in TMPDIR. The program stands
# in for one that hangs: it ignores TERM and shows no window.
#   signalled_window_test.sh path/to/konec_under_xvfb.sh
set -euo pipefail
konec=$(realpath "$1")
work=$(mktemp -d)
program_pid="" server_pid="" test_pid=""

# Reads /proc/<pid>/stat into $stat_name, $stat_state and $stat_ppid;
# fails when there is no such process.
read_stat() {
  local line
  read -r line 2>/dev/null < "/proc/$1/stat" || return 1
  stat_name=${line#*(}
  stat_name=${stat_name%) *}
  read -r stat_state stat_ppid _ <<< "${line##*) }"
}

# A process that has ended but was not reaped yet (Z) does not run.
running() { read_stat "$1" && [ "$stat_state" != Z ]; }

# The pids of the children of the given process whose command is named.
children_named() {
  local dir
  for dir in /proc/[0-9]*; do
    read_stat "${dir#/proc/}" && [ "$stat_ppid" = "$2" ] && [ "$stat_name" = "$1" ] && echo "${dir#/proc/}"
  done
  return 0
}

# Whatever a faulty clean-up left is ended here, not left to the machine.
end() {
  local p
  for p in "$test_pid" "$program_pid" "$server_pid"; do
    [ -n "$p" ] && running "$p" && kill -KILL "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap end EXIT

cat > "$work/hanging-program" <<STUB
#!/usr/bin/env bash
echo \$\$ > "$work/program-pid"
trap '' TERM
exec sleep 600
STUB
chmod +x "$work/hanging-program"

# One row a case: the first signal, then the second.
# clang-format off
cases=(
  TERM TERM
  HUP  TERM
)
# clang-format on
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  first=${cases[i]} second=${cases[i + 1]} what="$first, then $second"
  rm -rf "$work/tmp" "$work/program-pid"
  mkdir "$work/tmp"
  TMPDIR=$work/tmp "$konec" "$work/hanging-program" > "$work/log" 2>&1 &
  test_pid=$!
  program_pid="" server_pid=""
  # The test waits for the window once its server and program run and it
  # holds the program's pid: then it polls, with a sleep of its own.
  waiting="" deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ -s "$work/program-pid" ] && program_pid=$(cat "$work/program-pid")
    server_pid=$(children_named Xvfb "$test_pid")
    sleepers=$(children_named sleep "$test_pid")
    if [ -n "$program_pid" ] && [ -n "$server_pid" ] && grep -qvx "$program_pid" <<< "$sleepers"; then
      waiting=1
      break
    fi
    running "$test_pid" || break
    sleep 0.1
  done
  if [ -z "$waiting" ]; then
    cat "$work/log" >&2
    echo "$what: the window test did not start its X server and program and wait for the window within 30 s" >&2
    exit 1
  fi

  kill "-$first" "$test_pid"
  started=$SECONDS
  sleep 1
  kill "-$second" "$test_pid"
  until ! running "$test_pid" || [ $((SECONDS - started)) -gt 15 ]; do sleep 0.1; done
  if running "$test_pid"; then
    echo "$what: the window test is still running 15 s after the first signal" >&2
    exit 1
  fi
  wait "$test_pid" || true
  left=()
  running "$program_pid" && left+=("its program")
  running "$server_pid" && left+=("its X server")
  [ -z "$(ls -A "$work/tmp")" ] || left+=("in TMPDIR: $(ls -A "$work/tmp" | xargs)")
  if [ ${#left[@]} -gt 0 ]; then
    cat "$work/log" >&2
    joined=$(printf '%s; ' "${left[@]}")
    echo "$what: the window test left ${joined%; }" >&2
    exit 1
  fi
  echo "$what: the window test cleaned up within $((SECONDS - started)) s"
done
