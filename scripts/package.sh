#!/usr/bin/env bash
# Builds the Debian package from the build in build/ (build/package/pantograb_*.deb), then
# installs it with dpkg into a throwaway root and runs the installed programs from there:
# `pantograb-cli --help`, the window for a moment, and Info and a dump on the installed
# emulator mounted as a FUSE drive. Fails when a declared dependency is not installed on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh
rm -rf build/package
(cd build && cpack -G DEB >/dev/null)
deb=$(echo build/package/pantograb_*.deb)
echo "package.sh: built $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

work=$(mktemp -d -t pantograb-package.XXXXXX)
trap 'stop_devsim "$work/reader"; rm -rf "$work"' EXIT
root=$work/root

# The throwaway root's package database starts empty; the dependencies are checked against
# this machine's instead.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
if ! dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --install "$deb" \
  >"$work/dpkg.log" 2>&1; then
  cat "$work/dpkg.log" >&2
  exit 1
fi
dpkg-checkbuilddeps -d "$(dpkg-deb --field "$deb" Depends)" /dev/null

bin=$root/usr/bin
"$bin/pantograb-cli" --help >/dev/null
# The window starts and stays up until stopped (timeout's 124).
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$bin/pantograb" 2>/dev/null || status=$?
if [ "$status" -ne 124 ]; then
  echo "package.sh: the installed window ended with status $status instead of staying up" >&2
  exit 1
fi
"$bin/pantograb-mkrom" --console gb --size 1M --gb-type 0x1B --title "PACKAGE CHECK" --output "$work/image.gb" \
  >/dev/null
mkdir "$work/reader"
devsim_binary=$bin/pantograb-devsim
start_devsim "$work/reader" --console gb --rom "$work/image.gb" 2>/dev/null ||
  { echo "package.sh: the installed emulator could not be mounted" >&2; exit 1; }
"$bin/pantograb-cli" --device "$work/reader" info gb | tee "$work/info.txt"
grep -qx "Title: PACKAGE CHECK" "$work/info.txt"
"$bin/pantograb-cli" --device "$work/reader" dump gb --rom-size 1048576 --type 4 --output "$work/dump.gb"
cmp "$work/image.gb" "$work/dump.gb"
echo "package.sh: the installed programs identified and dumped the emulated cartridge"
