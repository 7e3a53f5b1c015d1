#!/usr/bin/env bash
# Measures dumps end to end: pantograb-cli against the device emulator mounted as a FUSE
# drive, for the largest image of three consoles. Prints wall time, peak memory and whether
# the saved file equals the image, then the time the verification of the largest image
# takes on its own. Needs a built tree (scripts/setup.sh) and /dev/fuse.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
work=$(mktemp -d -t pantograb-bench.XXXXXX)
mount_dir="$work/reader"
mkdir "$mount_dir"
devsim_pid=""

unmount() {
  if [ -n "$devsim_pid" ]; then
    kill -TERM "$devsim_pid" 2>/dev/null || true
    wait "$devsim_pid" 2>/dev/null || true
    devsim_pid=""
  fi
  grep -qs " $mount_dir " /proc/self/mounts && fusermount3 -u -z "$mount_dir" || true
}
trap 'unmount; rm -rf "$work"' EXIT

# name console size type cartridge-size mkrom-options...: a cartridge smaller than the dump
# shows up repeated in it, as the address lines wrap.
run_case() {
  local name=$1 console=$2 size=$3 type=$4 cartridge=$5
  shift 5
  local image="$work/$name.rom" out="$work/$name.out" expected="$work/$name.expected"
  "$bin/pantograb-mkrom" --console "$console" --size "$cartridge" --output "$image" "$@" >/dev/null
  : >"$expected"
  for _ in $(seq $((size / cartridge))); do cat "$image" >>"$expected"; done
  "$bin/pantograb-devsim" "$mount_dir" --console "$console" --rom "$image" >/dev/null 2>&1 &
  devsim_pid=$!
  for _ in $(seq 100); do
    [ -e "$mount_dir/D-DRIVER.DMP" ] && break
    sleep 0.05
  done
  local stats
  stats=$({ /usr/bin/time -f "%e %M" "$bin/pantograb-cli" --device "$mount_dir" dump "$console" \
    --rom-size "$size" --type "$type" --output "$out" >/dev/null; } 2>&1 | tail -n 1)
  unmount
  local same=differs
  cmp -s "$expected" "$out" && same=identical
  read -r seconds kbytes <<<"$stats"
  printf '%-14s %10s bytes %7s s %8s KiB peak  %s\n' "$name" "$size" "$seconds" "$kbytes" "$same"
}

echo "dump through the FUSE-mounted emulator (pantograb-cli):"
run_case md-5120k md 5242880 0 5242880
run_case gb-mbc5-8m gb 8388608 4 8388608 --gb-type 0x19
run_case gba-32m gba 33554432 0 33554432 --game-code BENC
# The GBA bus reaches 32 MiB: the largest size option reads the largest cartridge twice.
run_case gba-64m gba 67108864 0 33554432 --game-code BENC

# A dump digests the image (CRC-32, SHA-1) on a thread of its own while it reads, and
# verifies it after saving; the times below are that work alone, for the largest image.
echo "verification of the largest image (pantograb-bench-verify, best of three):"
"$bin/pantograb-bench-verify" gba 67108864
