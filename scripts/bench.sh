#!/usr/bin/env bash
# Measures dumps against the device emulator mounted as a FUSE drive and compares the client
# with a bare replay of its own device operations. For each case:
#   1. records the device trace of one client dump (and checks the file equals the image);
#   2. times RUNS client dumps and RUNS replays of that trace, alternating, on a mount without
#      tracing, and prints the medians and client / replay;
#   3. on a mount whose link carries LINK_RATE bytes per second, times LINK_RUNS of each and
#      prints how much of the time the link was busy (the traced bytes at the rate / elapsed);
#   4. prints the client's peak resident memory minus the image size.
# README.md ("Benchmark") says how to read it. Needs a built tree (scripts/setup.sh) and
# /dev/fuse.
#
#   scripts/bench.sh [CASE...]        cases: md-5m gb-mbc5-8m gba-32m (default: all three)
#   BENCH_RUNS=9 BENCH_LINK_RUNS=3 BENCH_LINK_RATE=1000000 BENCH_CONFIRM=auto scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bin=build/bin
runs=${BENCH_RUNS:-9}
link_runs=${BENCH_LINK_RUNS:-3}
link_rate=${BENCH_LINK_RATE:-1000000}
# auto reads these unverified images twice; never reads once, as a verified dump does.
confirm=${BENCH_CONFIRM:-auto}
for tool in pantograb-cli pantograb-devsim pantograb-mkrom pantograb-replay pantograb-bench-verify pantograb-bench-lists; do
  [ -x "$bin/$tool" ] || { echo "bench.sh: $bin/$tool is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d -t pantograb-bench.XXXXXX)
mount_dir="$work/reader"
mkdir "$mount_dir"
devsim_pid=""

trap 'stop_devsim "$mount_dir"; rm -rf "$work"' EXIT

# mount_reader CONSOLE IMAGE [devsim options...]
mount_reader() {
  local console=$1 image=$2
  shift 2
  start_devsim "$mount_dir" --console "$console" --rom "$image" "$@" >/dev/null 2>&1 ||
    { echo "bench.sh: the emulator did not mount" >&2; exit 1; }
}

# Seconds, to the microsecond, that the command took; its output is discarded.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "bench.sh: failed: $*" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo "$end $start" | awk '{ printf "%.6f\n", $1 - $2 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Alternates client and replay RUNS times (the order flips each round, so that a drift in the
# machine's load reaches both alike); appends "client replay" pairs to the file PAIRS.
alternate() {
  local count=$1 pairs=$2 client replay
  for i in $(seq "$count"); do
    if [ $((i % 2)) -eq 1 ]; then
      client=$(seconds "${client_cmd[@]}")
      replay=$(seconds "${replay_cmd[@]}")
    else
      replay=$(seconds "${replay_cmd[@]}")
      client=$(seconds "${client_cmd[@]}")
    fi
    echo "$client $replay" >>"$pairs"
  done
}

same_file() {
  cmp -s "$1" "$2" || { echo "bench.sh: $3 differs from the image" >&2; exit 1; }
}

# run_case NAME CONSOLE SIZE TYPE [mkrom options...]
run_case() {
  local name=$1 console=$2 size=$3 type=$4
  shift 4
  local image="$work/$name.rom" trace="$work/$name.jsonl" out="$work/$name.out" replayed="$work/$name.replay"
  "$bin/pantograb-mkrom" --console "$console" --size "$size" --output "$image" "$@" >/dev/null
  client_cmd=("$bin/pantograb-cli" --device "$mount_dir" dump "$console" --rom-size "$size" --type "$type"
    --output "$out" --confirm "$confirm")
  replay_cmd=("$bin/pantograb-replay" "$trace" "$mount_dir" "$replayed" "$size")

  mount_reader "$console" "$image" --trace "$trace"
  "${client_cmd[@]}" >/dev/null
  stop_devsim "$mount_dir"
  same_file "$out" "$image" "the client's dump"
  local link_bytes requests
  link_bytes=$(grep -E '"type":"(read|write)"' "$trace" | grep -o '"length":[0-9]*' | cut -d: -f2 |
    awk '{ s += $1 } END { print s }')
  requests=$(grep -cE '"type":"(read|write)"' "$trace")

  mount_reader "$console" "$image"
  "${replay_cmd[@]}"
  same_file "$replayed" "$image" "the replay"
  local pairs="$work/$name.pairs"
  alternate "$runs" "$pairs"
  local peak_kib
  /usr/bin/time -f "%M" -o "$work/peak" "${client_cmd[@]}" >/dev/null 2>&1
  peak_kib=$(tail -n 1 "$work/peak")
  stop_devsim "$mount_dir"

  mount_reader "$console" "$image" --link-rate "$link_rate"
  local link_pairs="$work/$name.link"
  alternate "$link_runs" "$link_pairs"
  stop_devsim "$mount_dir"

  local client replay ratio low high busy link_client link_replay
  client=$(cut -d' ' -f1 "$pairs" | median)
  replay=$(cut -d' ' -f2 "$pairs" | median)
  ratio=$(awk -v c="$client" -v r="$replay" 'BEGIN { printf "%.2f", c / r }')
  low=$(awk '{ print $1 / $2 }' "$pairs" | sort -g | head -n 1)
  high=$(awk '{ print $1 / $2 }' "$pairs" | sort -g | tail -n 1)
  busy=$(awk -v b="$link_bytes" -v r="$link_rate" 'BEGIN { print b / r }')
  link_client=$(cut -d' ' -f1 "$link_pairs" | median)
  link_replay=$(cut -d' ' -f2 "$link_pairs" | median)
  printf '%-11s %7.3f s %7.3f s %5s (%.2f-%.2f) %6.1f %% %6.1f %% %8.1f MiB   %d requests\n' \
    "$name" "$client" "$replay" "$ratio" "$low" "$high" \
    "$(awk -v b="$busy" -v t="$link_client" 'BEGIN { print 100 * b / t }')" \
    "$(awk -v b="$busy" -v t="$link_replay" 'BEGIN { print 100 * b / t }')" \
    "$(awk -v p="$peak_kib" -v s="$size" 'BEGIN { print (p * 1024 - s) / 1048576 }')" "$requests"
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(md-5m gb-mbc5-8m gba-32m)
echo "pantograb benchmark (--confirm $confirm): $runs alternating runs (link: $link_runs at $link_rate bytes/s), $(nproc) CPUs," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-11s %9s %9s %18s %8s %8s %12s\n' case client replay "ratio (range)" "link cl" "link re" "peak-image"
for c in "${cases[@]}"; do
  case $c in
  md-5m) run_case md-5m md 5242880 0 ;;
  gb-mbc5-8m) run_case gb-mbc5-8m gb 8388608 4 --gb-type 0x19 ;;
  gba-32m) run_case gba-32m gba 33554432 0 --game-code BENC ;;
  *) echo "bench.sh: unknown case $c" >&2; exit 2 ;;
  esac
done
# The fixed part of every client run: starting a program linked with Qt and leaving it, against a
# program linked with libc alone, as the replay is.
startup_client=() startup_c=()
for _ in $(seq 21); do
  startup_client+=("$(seconds "$bin/pantograb-cli" --help)")
  startup_c+=("$(seconds /bin/true)")
done
printf 'start-up alone, median of 21: pantograb-cli --help %.1f ms, a C program %.1f ms\n' \
  "$(printf '%s\n' "${startup_client[@]}" | median | awk '{ print $1 * 1000 }')" \
  "$(printf '%s\n' "${startup_c[@]}" | median | awk '{ print $1 * 1000 }')"
# Every client dump sums its image (CRC-32, MD5, SHA-1, SHA-256) and checks it on a thread of its own while it
# saves: this is that work alone for the largest size option.
echo "verification, best of three: $("$bin/pantograb-bench-verify" gba 67108864)"
# A collector's known-dump list of 5 MB: reading it alone, and what it adds to a verify run (the
# same run with a one-entry list in the data folder instead), median of 21 each.
"$bin/pantograb-mkrom" --console gb --size 32K --output "$work/listed.gb" >/dev/null
mkdir -p "$work/small/pantograb/dats" "$work/large/pantograb/dats"
"$bin/pantograb-bench-lists" "$work/small/pantograb/dats/one.dat" 1 "$work/listed.gb" >/dev/null
echo "known-dump lists: $("$bin/pantograb-bench-lists" "$work/large/pantograb/dats/large.dat" 5242880 "$work/listed.gb")"
verify_small=() verify_large=()
for _ in $(seq 21); do
  verify_small+=("$(seconds env XDG_DATA_HOME="$work/small" "$bin/pantograb-cli" verify gb "$work/listed.gb")")
  verify_large+=("$(seconds env XDG_DATA_HOME="$work/large" "$bin/pantograb-cli" verify gb "$work/listed.gb")")
done
printf 'verify, median of 21: with a one-entry list %.1f ms, with the 5 MB list %.1f ms\n' \
  "$(printf '%s\n' "${verify_small[@]}" | median | awk '{ print $1 * 1000 }')" \
  "$(printf '%s\n' "${verify_large[@]}" | median | awk '{ print $1 * 1000 }')"
# A list of 6 MB that declares one entity of 1000 characters and references it throughout: read
# as it stands it would be 2 GB of text. It is refused before anything is expanded; the line
# of `lists` shows what it costs the program: its time and peak memory against a run without it.
"$bin/pantograb-bench-lists" "$work/entity.dat" 6291456 --entity
for list in none entity; do
  dat=()
  [ "$list" = entity ] && dat=(--dat "$work/entity.dat")
  /usr/bin/time -f "pantograb-cli lists, $list: %e s, peak %M KiB" \
    env XDG_DATA_HOME="$work/small" "$bin/pantograb-cli" lists "${dat[@]}" >/dev/null
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
