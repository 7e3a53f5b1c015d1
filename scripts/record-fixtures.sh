#!/usr/bin/env bash
# Makes the recorded runs of tests/records/: for each console, an Info run and a dump (with the
# bytes of every read) of a small cartridge built by pantograb-mkrom, recorded by pantograb-cli
# from the emulator mounted on a folder named "drive" (the drive label the records show).
# tests/e2e/test_records.cpp replays each with the current client. Run it after a change of the
# client that the records should follow, then look at what changed (git diff) before committing.
# Needs a built tree and /dev/fuse.
#
#   scripts/record-fixtures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bin=build/bin
out=tests/records
work=$(mktemp -d -t pantograb-records.XXXXXX)
mount_dir="$work/drive"
mkdir "$mount_dir"
devsim_pid=""
trap 'stop_devsim "$mount_dir"; rm -rf "$work"' EXIT

# record CONSOLE "MKROM OPTIONS" "DUMP OPTIONS" [KEEP]: with KEEP, only the image's first KEEP bytes
# stay as made and the rest is zero, so that a large cartridge makes a small record.
record() {
  local console=$1 image="$work/cart.$1"
  # shellcheck disable=SC2086
  "$bin/pantograb-mkrom" --console "$console" $2 --title "RECORDED $console" --output "$image" >/dev/null
  if [ -n "${4:-}" ]; then
    local size
    size=$(stat -c %s "$image")
    head -c "$4" "$image" >"$image.kept"
    truncate -s "$size" "$image.kept"
    mv "$image.kept" "$image"
  fi
  start_devsim "$mount_dir" --console "$console" --rom "$image" >/dev/null 2>&1 ||
    { echo "record-fixtures.sh: the emulator did not mount" >&2; exit 1; }
  (cd "$work" && "$OLDPWD/$bin/pantograb-cli" --device drive info "$console" --record-data \
    --record "$OLDPWD/$out/$console-info.jsonl" >/dev/null)
  # shellcheck disable=SC2086
  (cd "$work" && "$OLDPWD/$bin/pantograb-cli" --device drive dump "$console" $3 --confirm never \
    --output "recorded.$console" --record-data --record "$OLDPWD/$out/$console-dump.jsonl" >/dev/null)
  stop_devsim "$mount_dir"
  echo "$console: $(wc -c <"$out/$console-info.jsonl") and $(wc -c <"$out/$console-dump.jsonl") bytes"
}

record gb "--size 32K --gb-type 0x00" "--rom-size 32768 --type 0"
record gba "--size 1M --game-code ARCE" "--rom-size 1048576" 8192
record md "--size 16K" "--rom-size 131072 --type 0"
record sms "--size 32K" "--rom-size 32768"
record msx "--size 32K" "--rom-size 32768 --type 0"
record sfc "--size 32K --sfc-map lorom" "--rom-size 131072 --type 1"
