#!/usr/bin/env bash
# Measures dumps end to end: pantograb-cli against the device emulator mounted as a FUSE
# drive, for the largest image of three consoles. Prints wall time, peak memory and whether
# the saved file equals the image. Needs a built tree (scripts/setup.sh) and /dev/fuse.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bin=build/bin
work=$(mktemp -d -t pantograb-bench.XXXXXX)
mount_dir="$work/reader"
mkdir "$mount_dir"
devsim_pid=""

trap 'stop_devsim "$mount_dir"; rm -rf "$work"' EXIT

# name console size type mkrom-options...
run_case() {
  local name=$1 console=$2 size=$3 type=$4
  shift 4
  local image="$work/$name.rom" out="$work/$name.out"
  "$bin/pantograb-mkrom" --console "$console" --size "$size" --output "$image" "$@" >/dev/null
  start_devsim "$mount_dir" --console "$console" --rom "$image" >/dev/null 2>&1
  local stats
  stats=$({ /usr/bin/time -f "%e %M" "$bin/pantograb-cli" --device "$mount_dir" dump "$console" \
    --rom-size "$size" --type "$type" --output "$out" >/dev/null; } 2>&1 | tail -n 1)
  stop_devsim "$mount_dir"
  local same=differs
  cmp -s "$image" "$out" && same=identical
  read -r seconds kbytes <<<"$stats"
  printf '%-14s %10s bytes %7s s %8s KiB peak  %s\n' "$name" "$size" "$seconds" "$kbytes" "$same"
}

echo "dump through the FUSE-mounted emulator (pantograb-cli):"
run_case md-5120k md 5242880 0
run_case gb-mbc5-8m gb 8388608 4 --gb-type 0x19
run_case gba-32m gba 33554432 0 --game-code BENC
