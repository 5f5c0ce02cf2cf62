#!/usr/bin/env bash
# Tests what scripts/run adds to the build: it opens the built program in the
# folder it was started from, where the saved picture lands, whatever CDPATH
# holds. It runs a copy of the script in a stand-in repository whose
# install-deps and cmake only record their calls, and whose build/ holds the
# program this test run built: the test installs and builds nothing.
#   run_script_test.sh path/to/scripts/run path/to/zendir_plus path/to/konec_under_xvfb.sh
set -euo pipefail
script=$(realpath "$1")
program=$(realpath "$2")
konec=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repo=$work/repo
mkdir -p "$repo/scripts" "$repo/build/ui" "$work/bin" "$work/elsewhere" "$work/decoy/scripts"
cp "$script" "$repo/scripts/run"
ln -s "$program" "$repo/build/ui/zendir_plus"
cat > "$repo/scripts/install-deps" <<STUB
#!/usr/bin/env bash
echo "install-deps in \$PWD" >> "$work/calls"
STUB
cat > "$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$* in \$PWD" >> "$work/calls"
STUB
chmod +x "$repo/scripts/install-deps" "$work/bin/cmake"
export PATH="$work/bin:$PATH"
# A cd that searches CDPATH prints where it went, and finds "scripts/.."
# in the decoy before the current folder.
export CDPATH="$work/decoy:.:$HOME"

expect_calls() {
  local expected
  expected=$(printf '%s\n' "install-deps in $repo" "cmake -S . -B build in $repo" \
    "cmake --build build -j$(nproc) --target zendir_plus in $repo")
  if [ "$(cat "$work/calls")" != "$expected" ]; then
    echo "scripts/run called, from $1:" >&2
    cat "$work/calls" >&2
    exit 1
  fi
  rm "$work/calls"
}

# As the README says: from the repository's folder.
(cd "$repo" && "$konec" --save scripts/run)
expect_calls "the repository's folder"
[ -s "$repo/tol_sch-0.bmp" ] || { echo "no picture in the repository's folder" >&2; exit 1; }
rm "$repo/tol_sch-0.bmp"

# From any other folder: the picture lands there, not in the repository.
(cd "$work/elsewhere" && "$konec" --save "$repo/scripts/run")
expect_calls "another folder"
[ -s "$work/elsewhere/tol_sch-0.bmp" ] || { echo "no picture in the caller's folder" >&2; exit 1; }
[ ! -e "$repo/tol_sch-0.bmp" ] || { echo "the picture landed in the repository" >&2; exit 1; }
echo "scripts/run opened the window in the caller's folder"
