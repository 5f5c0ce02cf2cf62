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
# shellcheck source=../gtest_cases.sh
. "$(dirname "$0")/../gtest_cases.sh"
ZENDIR_FULL_DISK_DIR=$disk run_gtest_cases "$report" "$case_name" "$1"
case $gtest_problem in
  "") ;;
  "no case matches "*)
    echo "FAIL: $case_name did not run: $1 has no such test" >&2
    exit 1
    ;;
  *)
    echo "FAIL: $case_name: $gtest_problem" >&2
    exit 1
    ;;
esac
