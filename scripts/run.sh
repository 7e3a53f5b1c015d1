#!/usr/bin/env bash
# Sets up, builds and runs the client. Unless PANTOGRAB_DEVICE names a reader or the client
# finds one among the removable drives, the device emulator is mounted with the demo cartridge (a Game Boy Color image with an MBC5) and the
# client is pointed at it. Without a display the command-line client runs Info and a dump
# instead, and the dump's CRC-32 is compared with the demo image's. The emulator is unmounted
# on exit, also on Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh

demo=build/demo/pantograb-demo.gbc
demo_rom_size=1048576 # 1 MiB
demo_mbc_type=4       # MBC5
mount_dir=""
work_dir=""

cleanup() {
  if [ -n "$mount_dir" ]; then
    stop_devsim "$mount_dir"
    rmdir "$mount_dir" 2>/dev/null || true
  fi
  if [ -n "$work_dir" ]; then
    rm -rf "$work_dir"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -z "${PANTOGRAB_DEVICE:-}" ] && reader=$(build/bin/pantograb-cli find 2>/dev/null); then
  echo "run.sh: using the reader on $reader"
  export PANTOGRAB_DEVICE="$reader"
fi

if [ -z "${PANTOGRAB_DEVICE:-}" ]; then
  if [ ! -x build/bin/pantograb-devsim ]; then
    echo "run.sh: build/bin/pantograb-devsim was not built (is libfuse3-dev installed?)" >&2
    exit 1
  fi
  mount_dir=$(mktemp -d -t pantograb-reader.XXXXXX)
  if ! start_devsim "$mount_dir" --console gb --rom "$demo"; then
    echo "run.sh: the device emulator could not be mounted on $mount_dir (is /dev/fuse usable?)" >&2
    exit 1
  fi
  export PANTOGRAB_DEVICE="$mount_dir"
  echo "run.sh: device emulator with the demo cartridge mounted on $mount_dir"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; running the command-line client"
  work_dir=$(mktemp -d -t pantograb-run.XXXXXX)
  dump="$work_dir/demo-dump.gbc"
  build/bin/pantograb-cli info gb
  build/bin/pantograb-cli dump gb --rom-size "$demo_rom_size" --type "$demo_mbc_type" --output "$dump"
  dump_crc=$(build/bin/pantograb-mkrom --crc "$dump")
  echo "CRC-32 of the dump: $dump_crc"
  if [ -n "${devsim_pid:-}" ]; then
    demo_crc=$(build/bin/pantograb-mkrom --crc "$demo")
    if [ "$dump_crc" = "$demo_crc" ]; then
      echo "It equals the demo cartridge's CRC-32."
    else
      echo "The demo cartridge's CRC-32 is $demo_crc: the dump differs." >&2
      exit 1
    fi
  fi
else
  build/bin/pantograb "$@"
fi
