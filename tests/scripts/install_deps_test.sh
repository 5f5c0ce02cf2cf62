#!/usr/bin/env bash
# Tests that scripts/install-deps installs exactly the missing packages of
# its list, whatever CDPATH and the caller's DEBIAN_FRONTEND hold, and asks
# for none when nothing is missing. It runs a copy of the script beside a
# list of its own, with dpkg-query, id, sudo and apt-get replaced by
# stand-ins that answer and record: nothing is installed. It runs the copy
# as root, on a machine without sudo, and as a user whose sudo resets the
# environment as Debian's does. What is checked is what the user gets, not
# how apt-get is called: every apt-get runs as root, the package lists are
# read before the install, the install asks no question, really installs
# (it neither simulates nor only downloads), and names the missing packages.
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
#!/bin/bash
[ "${!#}" = present ] && printf 'install ok installed'
exit 0
STUB
# The caller's user id is read from a file, which no environment reset drops.
cat > "$work/bin/id" <<STUB
#!/bin/bash
[ "\$*" = -u ] && { echo "\$(< "$work/uid")"; exit; }
exec /usr/bin/id "\$@"
STUB
# Root has no sudo (as on a fresh Debian machine); for a user it runs the
# command as root in an environment reset as Debian's sudo resets it: a few
# variables are kept, PATH is its secure_path (with the stand-ins first).
cat > "$work/bin/sudo" <<STUB
#!/bin/bash
echo "sudo \$*" >> "$work/sudo-calls"
if [ "\$(< "$work/uid")" -eq 0 ]; then
  echo "sudo: command not found" >&2
  exit 127
fi
exec /usr/bin/env -i PATH="$work/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin" \\
  HOME=/root LOGNAME=root USER=root SHELL=/bin/bash TERM="\${TERM:-dumb}" \\
  SUDO_USER=user SUDO_UID=1000 SUDO_GID=1000 SUDO_COMMAND="\$*" STANDIN_SUDO=1 "\$@"
STUB
# One line a call: whether it runs as root, the DEBIAN_FRONTEND it sees,
# then its arguments, each quoted for the shell.
cat > "$work/bin/apt-get" <<STUB
#!/bin/bash
root=no
[ -n "\${STANDIN_SUDO:-}" ] || [ "\$(< "$work/uid")" -eq 0 ] && root=yes
{
  printf '%s %q' "\$root" "\${DEBIAN_FRONTEND-none}"
  printf ' %q' "\$@"
  echo
} >> "$work/calls"
STUB
chmod +x "$work/bin/"*
unset STANDIN_SUDO
export PATH="$work/bin:$PATH"
export CDPATH="$work/decoy:.:$HOME"

# Splits the arguments of one apt-get call. $call_words gets the words that
# are not options or their values: the command (update, install), then the
# packages. $call_effects gets "yes" for an option that leaves it asking no
# question, and "nothing" for one that makes it install nothing (it
# simulates, only downloads or answers no).
parse_call() {
  local word value
  call_words=()
  call_effects=""
  while [ $# -gt 0 ]; do
    word=$1
    shift
    value=""
    case $word in
      -o | -c | -t | --option | --config-file | --target-release | --default-release)
        value=${1:-}
        [ $# -gt 0 ] && shift ;;
      -o?*) value=${word#-o} ;;
      --option=*) value=${word#--option=} ;;
      --yes | --assume-yes) call_effects+=" yes" ;;
      --simulate | --dry-run | --just-print | --no-act | --recon | --download-only | --print-uris | --assume-no)
        call_effects+=" nothing" ;;
      --*) ;;
      -*)
        [[ $word == *y* ]] && call_effects+=" yes"
        [[ $word == *[sd]* ]] && call_effects+=" nothing" ;;
      *) call_words+=("$word") ;;
    esac
    if [[ ${value,,} =~ ^apt::get::assume-yes=(1|true|yes)$ ]]; then call_effects+=" yes"; fi
    if [[ ${value,,} =~ ^apt::get::(simulate|download-only|print-uris|assume-no)=(1|true|yes)$ ]]; then
      call_effects+=" nothing"
    fi
  done
}

# Checks the exit status and the calls of one run of install-deps against
# the packages that should have been installed (none: neither sudo nor
# apt-get is called).
check() {
  local run=$1 status=$2 expected=$3 calls=() sudo_calls=() line updated="" installs=0 asked=""
  [ -e "$work/calls" ] && mapfile -t calls < "$work/calls"
  [ -e "$work/sudo-calls" ] && mapfile -t sudo_calls < "$work/sudo-calls"
  rm -f "$work/calls" "$work/sudo-calls"
  complain() {
    echo "install-deps, run $run: $1; its calls of apt-get (as root?, DEBIAN_FRONTEND, arguments):" >&2
    printf '  %s\n' "${calls[@]}" >&2
    exit 1
  }
  if [ "$(< "$work/uid")" -eq 0 ] && [ ${#sudo_calls[@]} -gt 0 ]; then
    complain "as root it called ${sudo_calls[0]}, and root may have no sudo"
  fi
  [ "$status" -eq 0 ] || complain "it failed with status $status"
  if [ -z "$expected" ]; then
    [ ${#sudo_calls[@]} -eq 0 ] || complain "nothing is missing, yet it called ${sudo_calls[0]}"
    [ ${#calls[@]} -eq 0 ] || complain "nothing is missing, yet it called apt-get"
    return 0
  fi
  for line in "${calls[@]}"; do
    local fields=()
    eval "fields=($line)"
    parse_call "${fields[@]:2}"
    [ "${fields[0]}" = yes ] || complain "it calls apt-get ${call_words[0]:-} without root"
    case ${call_words[0]:-} in
      update) updated=1 ;;
      install)
        installs=$((installs + 1))
        [ -n "$updated" ] || complain "it installs before it updates the package lists"
        [ "${fields[1]}" = noninteractive ] ||
          complain "its install sees DEBIAN_FRONTEND ${fields[1]}, so a package's configuration may ask"
        [[ $call_effects == *yes* ]] || complain "its install would ask before it installs"
        [[ $call_effects != *nothing* ]] || complain "its install would install nothing"
        asked=$(printf '%s\n' "${call_words[@]:1}" | sort | xargs)
        ;;
    esac
  done
  [ "$installs" -eq 1 ] || complain "it installs $installs times, not once"
  [ "$asked" = "$expected" ] || complain "it asks for \"$asked\", not \"$expected\""
}

# Runs install-deps as the given user id from a folder, by the given path,
# with the given DEBIAN_FRONTEND in its environment ("none": unset),
# and checks its calls.
run() {
  local run=$1 uid=$2 frontend=$3 folder=$4 path=$5 expected=$6 status=0 environment=(-u DEBIAN_FRONTEND)
  [ "$frontend" = "none" ] || environment=("DEBIAN_FRONTEND=$frontend")
  echo "$uid" > "$work/uid"
  (cd "$folder" && env "${environment[@]}" "$path" >/dev/null) || status=$?
  check "$run, as user $uid, DEBIAN_FRONTEND $frontend" "$status" "$expected"
}

for uid in 0 1000; do
  for frontend in "none" noninteractive dialog; do
    run "from its repository" "$uid" "$frontend" "$work/repo" scripts/install-deps "missing-one missing-two"
  done
  run "from another folder" "$uid" "none" "$work" repo/scripts/install-deps "missing-one missing-two"
done
printf 'present\n' > "$work/repo/scripts/packages.txt"
for uid in 0 1000; do
  run "with nothing missing" "$uid" "none" "$work/repo" scripts/install-deps ""
done
echo "install-deps installed the missing packages only"
