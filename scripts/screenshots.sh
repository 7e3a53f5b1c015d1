#!/usr/bin/env bash
# Takes the README's screenshots (docs/screenshots/, or the folder given) of the real window
# under Xvfb: GB/GBC Info, a dump halfway and the dump done, on the device emulator with the
# demo cartridge.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
out=$(realpath -m "${1:-docs/screenshots}")

scripts/setup.sh
mkdir -p "$out"
work=$(mktemp -d -t pantograb-screenshots.XXXXXX)
# The drive's label in the log is its folder's name.
mount_dir=$work/PANTOGRAB
mkdir "$mount_dir"
trap 'stop_devsim "$mount_dir"; rm -rf "$work"' EXIT
# Slowed down, so that the dump lasts long enough for its rate and time left to show.
start_devsim "$mount_dir" --console gb --rom build/demo/pantograb-demo.gbc \
  --latency-us 40000 2>/dev/null || { echo "screenshots.sh: the emulator could not be mounted" >&2; exit 1; }

PANTOGRAB_DEVICE=$mount_dir xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  build/bin/pantograb-screenshot "$out"
echo "screenshots.sh: wrote info-gb.png, dumping-gb.png and dump-gb.png in $out"
