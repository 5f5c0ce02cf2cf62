#!/usr/bin/env bash
# Tests that scripts/install-deps asks for exactly the missing packages of
# its list, whatever CDPATH holds, and for none when nothing is missing. It
# runs a copy of the script beside a list of its own, with dpkg-query,
# apt-get and sudo replaced by stand-ins that answer and record: nothing is
# installed. What is checked is what the user gets, not how apt-get is
# called: the package lists are read before the install, the install asks
# no question, and it names the missing packages.
#   install_deps_test.sh path/to/scripts/install-deps
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts" "$work/bin" "$work/decoy/scripts"
cp "$script" "$work/repo/scripts/install-deps"
printf 'present\n\nmissing-one\nmissing-two\n' > "$work/repo/scripts/packages.txt"
printf 'present\n' > "$work/decoy/scripts/packages.txt"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[ "${!#}" = present ] && printf 'install ok installed'
exit 0
STUB
# One line a call.
cat > "$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$*" >> "$work/calls"
STUB
cat > "$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"
export CDPATH="$work/decoy:.:$HOME"

# The words of one recorded call that are not options or their values: the
# command (update, install), then the packages.
words() {
  local skip="" word
  for word in $1; do
    if [ -n "$skip" ]; then
      skip=""
      continue
    fi
    case $word in
      -o | -c | -t | --option | --config-file | --target-release) skip=1 ;;
      -*) ;;
      *) printf '%s\n' "$word" ;;
    esac
  done
}

# Checks the calls of one run of install-deps against the packages that
# should have been asked for (none: apt-get is not called).
check() {
  local run=$1 expected=$2 calls=() line call=() updated="" installs=0 asked=""
  [ -e "$work/calls" ] && mapfile -t calls < "$work/calls"
  rm -f "$work/calls"
  complain() {
    echo "install-deps, run $run: $1; its apt-get calls:" >&2
    printf '  apt-get %s\n' "${calls[@]}" >&2
    exit 1
  }
  if [ -z "$expected" ]; then
    [ ${#calls[@]} -eq 0 ] || complain "nothing is missing, yet it called apt-get"
    return 0
  fi
  for line in "${calls[@]}"; do
    mapfile -t call < <(words "$line")
    case ${call[0]:-} in
      update) updated=1 ;;
      install)
        installs=$((installs + 1))
        [ -n "$updated" ] || complain "it installs before it updates the package lists"
        [[ " $line " =~ \ (-[a-z]*y[a-z]*|--yes|--assume-yes)\  ]] || complain "its install would ask before it installs"
        asked=$(printf '%s\n' "${call[@]:1}" | sort | xargs)
        ;;
    esac
  done
  [ "$installs" -eq 1 ] || complain "it installs $installs times, not once"
  [ "$asked" = "$expected" ] || complain "it asks for \"$asked\", not \"$expected\""
}

# Runs install-deps from a folder, by the given path, and checks its calls.
run() {
  local run=$1 folder=$2 path=$3 expected=$4 status=0
  (cd "$folder" && "$path" >/dev/null) || status=$?
  [ "$status" -eq 0 ] || { echo "install-deps, run $run, failed with status $status" >&2; exit 1; }
  check "$run" "$expected"
}

run "from its repository" "$work/repo" scripts/install-deps "missing-one missing-two"
run "from another folder" "$work" repo/scripts/install-deps "missing-one missing-two"
printf 'present\n' > "$work/repo/scripts/packages.txt"
run "with nothing missing" "$work/repo" scripts/install-deps ""
echo "install-deps asked for the missing packages only"
