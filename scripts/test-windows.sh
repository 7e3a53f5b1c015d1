#!/usr/bin/env bash
# Cross-builds the device layer for Windows with mingw-w64 and runs its test program under Wine,
# headless, on drive letters that Wine reports as they would be on Windows:
#   D:  fixed, holding a decoy device file      E:  removable, empty
#   F:  removable, the reader: first a plain folder, then the device emulator mounted with FUSE
# The emulator's trace must show whole-sector reads only, and every command sector valid.
# Installs its packages (Debian 12, idempotent); needs the native build for the emulator.
# Without /dev/fuse the emulator run is skipped, and the script says so.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
start=$SECONDS

install_packages g++-mingw-w64-x86-64-posix wine wine64 cmake ninja-build ccache

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOGRAB_DEVICE_ONLY=ON -DPANTOGRAB_WERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-windows -j 2
program=build-windows/bin/pantograb-device-test.exe

fuse=yes
[ -e /dev/fuse ] || fuse=no
if [ "$fuse" = yes ] && [ ! -x build/bin/pantograb-devsim ]; then
  scripts/setup.sh
fi

work=$(mktemp -d -t pantograb-wine.XXXXXX)
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No display, and no offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
devsim_pid=""

cleanup() {
  stop_devsim "$work/reader"
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command with its output kept back unless it fails.
quietly() {
  "$@" >"$work/quiet.log" 2>&1 || {
    cat "$work/quiet.log" >&2
    return 1
  }
}

# The Windows name of a path of this system (Wine maps / to Z:).
windows_path() {
  local path=$1
  printf 'Z:%s' "${path//\//\\}"
}

# A device file: zero but for the device info block at 0x8000.
device_file() {
  local file=$1 text=$2
  head -c $((0x8800)) /dev/zero >"$file"
  printf '%s' "$text" | dd of="$file" bs=1 seek=$((0x8000)) conv=notrunc status=none
}

mkdir -p "$work/fixed" "$work/empty" "$work/folder/drive" "$work/scratch"
device_file "$work/fixed/D-DRIVER.DMP" DECOY_FIXED
device_file "$work/folder/drive/D-DRIVER.DMP" GEN_PCB02_FW310
# Not a whole number of sectors, so that reads over the end come back short.
head -c $((0x101A0)) /dev/urandom >"$work/folder/drive/DUMP.ROM"
cp "$work/folder/drive/DUMP.ROM" "$work/reference.bin"
printf 'PANTOGRAB\n' >"$work/folder/drive/.windows-label"

# Wine reads the drive types at start-up: set them, then restart its server.
quietly timeout 300 wine reg add 'HKLM\Software\Wine\Drives' /v e: /d floppy /f
quietly timeout 300 wine reg add 'HKLM\Software\Wine\Drives' /v f: /d floppy /f
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
ln -sfn "$work/fixed" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$work/empty" "$WINEPREFIX/dosdevices/e:"

run_program() {
  timeout 300 wine "$program" --drive F: --fixed D: --empty E: --absent G: \
    --scratch "$(windows_path "$work/scratch")" "$@" \
    2> >(grep -v -e 'FS volume label and serial are not available' >&2)
}

status=0
echo "device layer under Wine, F: a folder:"
ln -sfn "$work/folder/drive" "$WINEPREFIX/dosdevices/f:"
run_program --folder "$(windows_path "$work/folder/drive")" --label PANTOGRAB --info GEN_PCB02_FW310 \
  --reference "$(windows_path "$work/reference.bin")" || status=1

if [ "$fuse" = yes ]; then
  echo "device layer under Wine, F: the device emulator:"
  quietly build/bin/pantograb-mkrom --console md --size 256K --output "$work/game.md"
  mkdir "$work/reader"
  start_devsim "$work/reader" --console md --rom "$work/game.md" --trace "$work/trace.jsonl" >/dev/null 2>&1
  # Wine keeps a drive's label from its start: a new server sees the new drive.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  ln -sfn "$work/reader" "$WINEPREFIX/dosdevices/f:"
  # The emulator has no label: the drive is named by its letter.
  run_program --folder "$(windows_path "$work/reader")" --label F: --info GEN_PCB02_FW310 \
    --reference "$(windows_path "$work/game.md")" || status=1
  stop_devsim "$work/reader"

  # What reached the reader: whole sectors at whole-sector offsets, as FILE_FLAG_NO_BUFFERING demands
  # on Windows (Wine does not), and only framed command sectors. Wine's GetFileType reads the first
  # 23 bytes of a file to look for its own device placeholder ("Wine device placeholder"); Windows
  # reads nothing there, so those reads are counted apart.
  awk '
    function field(name,   key) {
      key = "\"" name "\":"
      return match($0, key "[0-9]+") ? substr($0, RSTART + length(key), RLENGTH - length(key)) + 0 : -1
    }
    /"type":"read"/ && field("offset") == 0 && field("length") == 23 { probes++; next }
    /"type":"read"/ {
      reads++
      if (field("offset") % 512 || field("length") % 512) { print "not whole sectors: " $0; bad++ }
    }
    /"type":"command"/ {
      commands++
      if ($0 !~ /"valid":true/) { print "not framed: " $0; bad++ }
    }
    END {
      printf "emulator trace: %d reads, %d commands, %d faults (and %d placeholder probes by Wine)\n", reads, commands, bad, probes
      exit (bad || !reads || !commands)
    }' "$work/trace.jsonl" | tail -n 21 || status=1
else
  echo "device layer under Wine, F: the device emulator: skipped, /dev/fuse is missing"
fi

echo "Windows device-layer step: $((SECONDS - start)) s"
exit $status
