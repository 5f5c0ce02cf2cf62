#!/usr/bin/env bash
# Runs the window's full-disk test on a tmpfs of 800 KiB in a mount namespace
# of its own, so that nothing outside sees the mount, and passes only when
# that test ran and passed: a filter that matches no test runs nothing, and
# gtest calls that a success. Exits 77 (skipped) where no namespace or mount
# can be had.
#   full_disk.sh path/to/zendir_full_disk_test
set -euo pipefail
case_name=Full_Disk.AFullDiskIsNamedAsSuch
if [ -z "${ZENDIR_IN_NAMESPACE:-}" ]; then
  options=(--mount)
  [ "$(id -u)" -ne 0 ] && options=(--map-root-user --mount)
  unshare "${options[@]}" true 2>/dev/null || exit 77
  exec env ZENDIR_IN_NAMESPACE=1 unshare "${options[@]}" "$0" "$@"
fi
disk=$(mktemp -d)
report=$(mktemp)
trap 'umount "$disk" 2>/dev/null; rmdir "$disk"; rm -f "$report"' EXIT
mount -t tmpfs -o size=800k tmpfs "$disk" || exit 77
# The verdict comes from gtest's XML report, and the flags override what a
# maintainer's or a CI runner's GTEST_* variables would change of the run.
status=0
ZENDIR_FULL_DISK_DIR=$disk "$1" --gtest_filter="$case_name" --gtest_output="xml:$report" \
  --gtest_color=no --gtest_brief=0 --gtest_shuffle=0 --gtest_repeat=1 --gtest_also_run_disabled_tests=0 ||
  status=$?
[ "$status" -eq 0 ] || exit "$status"
# One <testcase> element a case, its attributes on its line.
line=$(grep -F "<testcase name=\"${case_name#*.}\"" "$report" | grep -F "classname=\"${case_name%%.*}\"" || true)
if [ -z "$line" ]; then
  echo "FAIL: $case_name did not run: $1 has no such test" >&2
  exit 1
fi
if ! grep -qF 'status="run"' <<<"$line" || ! grep -qF 'result="completed"' <<<"$line"; then
  echo "FAIL: $case_name did not run to its end: $line" >&2
  exit 1
fi
