#!/usr/bin/env bash
# Tests install_deps_test.sh itself: the real install-deps passes it,
# whatever DEBIAN_FRONTEND the test is started with (CI exports one), and a
# copy of install-deps with one fault of a user-visible kind fails it. A
# fault that no longer applies to the script (its line changed) fails this
# test, so that the list is kept up to date.
#   install_deps_faults_test.sh path/to/scripts/install-deps path/to/install_deps_test.sh
set -euo pipefail
script=$(realpath "$1")
test=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for frontend in noninteractive ""; do
  environment=(-u DEBIAN_FRONTEND)
  [ -z "$frontend" ] || environment=("DEBIAN_FRONTEND=$frontend")
  env "${environment[@]}" "$test" "$script" > "$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "the real install-deps fails the test (started with ${environment[*]})" >&2
    exit 1
  }
done

# One fault a row: what it breaks for the user, then the sed script that
# makes it.
# clang-format off
faults=(
  "the install may ask a package's questions"      's/env DEBIAN_FRONTEND=noninteractive //'
  "sudo drops the variable set in front of it"     's/\$sudo env DEBIAN_FRONTEND=noninteractive apt-get/DEBIAN_FRONTEND=noninteractive $sudo apt-get/'
  "the install only simulates (-s)"                's/install -y/install -s -y/'
  "the install only simulates (a bundle -ys)"      's/install -y/install -ys/'
  "the install only simulates (--dry-run)"         's/install -y/install --dry-run -y/'
  "the install only downloads"                     's/install -y/install --download-only -y/'
  "the install asks before it installs"            's/install -y/install/'
  "the package lists are never updated"            '/apt-get update/d'
  "apt-get runs when nothing is missing"           '/-eq 0 \] && exit 0/d'
  "root needs sudo"                                's/^sudo=""$/sudo=sudo/'
  "a user installs without root"                   '/&& sudo=sudo$/d'
  "CDPATH takes the script elsewhere"              '/^unset CDPATH$/d'
)
# clang-format on
for ((i = 0; i < ${#faults[@]}; i += 2)); do
  what=${faults[i]}
  cp "$script" "$work/install-deps"
  sed -i -e "${faults[i + 1]}" "$work/install-deps"
  if cmp -s "$script" "$work/install-deps"; then
    echo "the fault \"$what\" no longer applies to install-deps: update this test" >&2
    exit 1
  fi
  if "$test" "$work/install-deps" > "$work/log" 2>&1; then
    echo "install_deps_test.sh passes a copy of install-deps where $what:" >&2
    diff "$script" "$work/install-deps" >&2 || true
    exit 1
  fi
  echo "caught: $what"
  sed -n '/^install-deps, run /{p;q}' "$work/log"
done
