#!/usr/bin/env bash
# Tests what scripts/run adds to the build: it installs what is missing,
# builds the program and opens that program's window in the folder it was
# started from, where the saved picture lands, whatever CDPATH holds. It
# runs a copy of the script in a stand-in repository, beside stand-ins for
# install-deps and cmake: cmake "builds" the program as a link to the one
# this test run built, put where CMake puts it, so the window opens only if
# the script starts the program it built. The test installs and builds
# nothing, and does not check how the script calls cmake.
#   run_script_test.sh path/to/scripts/run path/to/zendir_plus path/to/build-folder path/to/konec_under_xvfb.sh
set -euo pipefail
script=$(realpath "$1")
program=$(realpath "$2")
program_in_build=$(realpath --relative-to="$3" "$2")
konec=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repo=$work/repo
mkdir -p "$repo/scripts" "$work/bin" "$work/elsewhere" "$work/decoy/scripts"
cp "$script" "$repo/scripts/run"
cat > "$repo/scripts/install-deps" <<STUB
#!/usr/bin/env bash
touch "$work/deps-installed"
STUB
cat > "$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
# Configuring marks the build folder as configured; building a configured
# folder, for the program's target or for all, puts the program there.
set -euo pipefail
unset CDPATH
call="cmake $*"
complain() { echo "stand-in $call: $1" >&2; exit 1; }
[ -e "$STANDIN_WORK/deps-installed" ] || complain "called before install-deps"
source="" binary="" build="" targets=() positional=()
while [ $# -gt 0 ]; do
  case $1 in
    -S | -B | --build | -D | -G | -C | -U | -T | -A)
      [ $# -ge 2 ] || break
      case $1 in -S) source=$2 ;; -B) binary=$2 ;; --build) build=$2 ;; esac
      shift 2 ;;
    -S*) source=${1#-S}; shift ;;
    -B*) binary=${1#-B}; shift ;;
    --target | -t)
      shift
      while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do targets+=("$1"); shift; done ;;
    --target=*) targets+=("${1#--target=}"); shift ;;
    --) break ;;
    -*) shift ;;
    *) positional+=("$1"); shift ;;
  esac
done
if [ -n "$build" ]; then
  [ -f "$build/CMakeCache.txt" ] || complain "builds $build, which was never configured"
  if [ ${#targets[@]} -eq 0 ] || [[ " ${targets[*]} " =~ \ (zendir_plus|all)\  ]]; then
    mkdir -p "$(dirname "$build/$STANDIN_PROGRAM_IN_BUILD")"
    ln -sfn "$STANDIN_PROGRAM" "$build/$STANDIN_PROGRAM_IN_BUILD"
  fi
else
  source=${source:-${positional[0]:-.}}
  [ "$(cd "$source" && pwd -P)" = "$(cd "$STANDIN_REPO" && pwd -P)" ] || complain "configures $source, not the repository"
  mkdir -p "${binary:-.}"
  touch "${binary:-.}/CMakeCache.txt"
fi
STUB
chmod +x "$repo/scripts/install-deps" "$work/bin/cmake"
export STANDIN_WORK=$work STANDIN_REPO=$repo STANDIN_PROGRAM=$program STANDIN_PROGRAM_IN_BUILD=$program_in_build
export PATH="$work/bin:$PATH"
# A cd that searches CDPATH prints where it went, and finds "scripts/.."
# in the decoy before the current folder.
export CDPATH="$work/decoy:.:$HOME"

# Runs scripts/run by the given path from the given folder, on a repository
# that nothing was installed or built for, and checks that the picture
# saved in its window landed in that folder.
run_from() {
  local folder=$1 path=$2
  rm -rf "$work/deps-installed" "$repo"/build* "$repo"/*.bmp
  (cd "$folder" && "$konec" --save "$path") || { echo "scripts/run, started from $folder, failed" >&2; exit 1; }
  [ -e "$work/deps-installed" ] || { echo "scripts/run, started from $folder, installed nothing" >&2; exit 1; }
  [ -s "$folder/tol_sch-0.bmp" ] || { echo "no picture in $folder, where scripts/run was started" >&2; exit 1; }
}

# As the README says: from the repository's folder.
run_from "$repo" scripts/run
# From any other folder: the picture lands there, not in the repository.
run_from "$work/elsewhere" "$repo/scripts/run"
[ ! -e "$repo/tol_sch-0.bmp" ] || { echo "the picture landed in the repository" >&2; exit 1; }
echo "scripts/run opened the window in the caller's folder"
