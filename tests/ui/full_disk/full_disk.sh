#!/usr/bin/env bash
# Runs the window's full-disk test on a tmpfs of 800 KiB in a mount namespace
# of its own, so that nothing outside sees the mount. Exits 77 (skipped)
# where no namespace or mount can be had.
#   full_disk.sh path/to/zendir_ui_tests
set -euo pipefail
if [ -z "${ZENDIR_IN_NAMESPACE:-}" ]; then
  options=(--mount)
  [ "$(id -u)" -ne 0 ] && options=(--map-root-user --mount)
  unshare "${options[@]}" true 2>/dev/null || exit 77
  exec env ZENDIR_IN_NAMESPACE=1 unshare "${options[@]}" "$0" "$@"
fi
disk=$(mktemp -d)
mount -t tmpfs -o size=800k tmpfs "$disk" || exit 77
status=0
ZENDIR_FULL_DISK_DIR=$disk QT_QPA_PLATFORM=offscreen "$1" --gtest_filter='Start_And_Save.AFullDiskIsNamedAsSuch' \
  || status=$?
umount "$disk"
rmdir "$disk"
exit "$status"
