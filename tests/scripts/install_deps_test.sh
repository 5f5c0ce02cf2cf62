#!/usr/bin/env bash
# Tests that scripts/install-deps installs exactly the missing packages of
# its list, whatever CDPATH holds. It runs a copy of the script beside a list
# of its own, with dpkg-query, apt-get and sudo replaced by stand-ins that
# answer and record: nothing is installed.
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
cat > "$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >> "$work/calls"
STUB
cat > "$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"
export CDPATH="$work/decoy:.:$HOME"

check() {
  local expected
  expected=$(printf '%s\n' "apt-get update" "apt-get install -y --no-install-recommends missing-one missing-two")
  if [ "$(cat "$work/calls" 2>/dev/null)" != "$expected" ]; then
    echo "install-deps, run $1, called:" >&2
    cat "$work/calls" >&2 2>/dev/null || echo "(nothing)" >&2
    exit 1
  fi
  rm "$work/calls"
}

(cd "$work/repo" && scripts/install-deps >/dev/null)
check "from its repository"
(cd "$work" && repo/scripts/install-deps >/dev/null)
check "from another folder"
echo "install-deps asked for the missing packages only"
