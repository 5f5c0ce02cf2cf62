#!/usr/bin/env bash
# Makes a locale for the window's tests in a folder of the build, without
# root: localedef comes with the C library, the locale's sources with the
# package locales. Where it cannot be made, it says so and makes nothing;
# the tests in that locale then fail, naming it and its package.
#   make_locale.sh folder cs_CZ.UTF-8
set -uo pipefail
dir=$1 name=$2
rm -rf "${dir:?}/$name"
mkdir -p "$dir"
status=0
out=$(localedef -i "${name%%.*}" -f "${name#*.}" "$dir/$name" 2>&1) || status=$?
# 1 is a warning: the locale was written.
if [ "$status" -gt 1 ] || [ ! -e "$dir/$name/LC_NUMERIC" ]; then
  rm -rf "${dir:?}/$name"
  echo "warning: the locale $name for the window's tests cannot be made (localedef ended with $status;" \
    "its sources come with the package locales): $out" >&2
fi
exit 0
