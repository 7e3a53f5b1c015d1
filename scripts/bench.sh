#!/usr/bin/env bash
# Measures dumps against the device emulator mounted as a FUSE drive and compares the client
# with a bare replay of its own device operations. Each case runs with one read (--confirm
# never: the path of every dump that its SHA-1 verifies) and with two (--confirm auto: the test
# images are in no list, so the client reads them twice). For each:
#   1. records the device trace of one client dump (and checks the file equals the image);
#   2. times RUNS client dumps and RUNS replays of that trace, alternating, on a mount without
#      tracing, and prints the medians and client / replay;
#   3. on a mount whose trace goes through pantograb-stamp, times RUNS of each from the last read
#      of the cartridge to the end: the client's ">Success!" line, the replay's exit;
#   4. on a mount whose link carries each of LINK_RATES bytes per second, times LINK_RUNS of each
#      and prints how much of the time the link was busy (the traced bytes at the rate / elapsed)
#      and the client's figure over the replay's; a run that would keep the link busy for more
#      than LINK_MAX seconds is left out ("-");
#   5. prints the client's peak resident memory minus the image size.
# Then the processor time of the digest of each case's size, the start-up of a program, and the
# known-dump lists. The case record times a 32 MiB GBA dump with --record against the same dump
# without, alternating, and gives the size of the record (without data). README.md ("Benchmark") says how to read it. Needs a built tree
# (scripts/setup.sh) and /dev/fuse.
#
#   scripts/bench.sh [CASE...]   cases: gb-32k gb-mbc5-8m gba-32m gba-64m record (the default), md-5m
#   BENCH_RUNS=9 BENCH_LINK_RUNS=3 BENCH_LINK_RATES="1000000 40000000" BENCH_LINK_MAX=40
#   BENCH_READS="1 2" scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bin=build/bin
runs=${BENCH_RUNS:-9}
link_runs=${BENCH_LINK_RUNS:-3}
link_rates=(${BENCH_LINK_RATES:-1000000 40000000})
link_max=${BENCH_LINK_MAX:-40}
read_counts=(${BENCH_READS:-1 2})
for tool in pantograb-cli pantograb-devsim pantograb-mkrom pantograb-replay pantograb-stamp pantograb-bench-verify \
  pantograb-bench-lists; do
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

# The wall-clock time in the first field of the last line of FILE that matches PATTERN.
stamp_of() {
  grep -E "$2" "$1" | tail -n 1 | cut -d' ' -f1
}

# Times COUNT client runs and COUNT replays from the last read of the cartridge to their end (the
# client's ">Success!" line, the replay's exit), on a mount whose trace goes through the
# stamper; appends "client replay" pairs of milliseconds to the file PAIRS.
after_last_read() {
  local console=$1 cart=$2 count=$3 pairs=$4
  local fifo="$work/trace.fifo" trace="$work/trace.stamped" out="$work/out.stamped" last client replay
  rm -f "$fifo"
  mkfifo "$fifo"
  "$bin/pantograb-stamp" <"$fifo" >"$trace" &
  local stamp_pid=$!
  mount_reader "$console" "$cart" --trace "$fifo"
  local read_line='"type":"read".*"file":"DUMP.ROM"|"file":"DUMP.ROM".*"type":"read"'
  for _ in $(seq "$count"); do
    "${client_cmd[@]}" | "$bin/pantograb-stamp" >"$out"
    last=$(stamp_of "$trace" "$read_line")
    client=$(awk -v e="$(stamp_of "$out" ' >Success!$')" -v l="$last" 'BEGIN { print 1000 * (e - l) }')
    { "${replay_cmd[@]}"; echo end; } | "$bin/pantograb-stamp" >"$out"
    last=$(stamp_of "$trace" "$read_line")
    replay=$(awk -v e="$(stamp_of "$out" ' end$')" -v l="$last" 'BEGIN { print 1000 * (e - l) }')
    echo "$client $replay" >>"$pairs"
  done
  stop_devsim "$mount_dir"
  wait "$stamp_pid"
}

# The link columns of one rate: the client's and the replay's share of the time the link was
# busy, and the first over the second; "-" when a run would take longer than link_max seconds.
link_columns() {
  local console=$1 cart=$2 link_bytes=$3 rate=$4 name=$5
  if awk -v b="$link_bytes" -v r="$rate" -v m="$link_max" 'BEGIN { exit !(b / r > m) }'; then
    printf ' %6s %6s %5s' - - -
    return
  fi
  local link_pairs="$work/$name.link.$rate"
  mount_reader "$console" "$cart" --link-rate "$rate"
  alternate "$link_runs" "$link_pairs"
  stop_devsim "$mount_dir"
  local busy client replay
  busy=$(awk -v b="$link_bytes" -v r="$rate" 'BEGIN { print b / r }')
  client=$(awk -v b="$busy" -v t="$(cut -d' ' -f1 "$link_pairs" | median)" 'BEGIN { print 100 * b / t }')
  replay=$(awk -v b="$busy" -v t="$(cut -d' ' -f2 "$link_pairs" | median)" 'BEGIN { print 100 * b / t }')
  printf ' %5.1f%% %5.1f%% %4.0f%%' "$client" "$replay" "$(awk -v c="$client" -v r="$replay" 'BEGIN { print 100 * c / r }')"
}

# run_row NAME CONSOLE SIZE TYPE CART IMAGE READS: one line of the table; CART is the emulated
# cartridge, IMAGE what a dump of SIZE bytes gives.
run_row() {
  local name=$1 console=$2 size=$3 type=$4 cart=$5 image=$6 reads=$7
  local confirm=never
  [ "$reads" -eq 2 ] && confirm=auto
  local row="$name-$reads"
  local trace="$work/$row.jsonl" out="$work/$row.out" replayed="$work/$row.replay"
  client_cmd=("$bin/pantograb-cli" --device "$mount_dir" dump "$console" --rom-size "$size" --type "$type"
    --output "$out" --confirm "$confirm")
  replay_cmd=("$bin/pantograb-replay" "$trace" "$mount_dir" "$replayed" "$size")

  mount_reader "$console" "$cart" --trace "$trace"
  "${client_cmd[@]}" >/dev/null
  stop_devsim "$mount_dir"
  same_file "$out" "$image" "the client's dump"
  local link_bytes requests
  link_bytes=$(grep -E '"type":"(read|write)"' "$trace" | grep -o '"length":[0-9]*' | cut -d: -f2 |
    awk '{ s += $1 } END { print s }')
  requests=$(grep -cE '"type":"(read|write)"' "$trace")

  mount_reader "$console" "$cart"
  "${replay_cmd[@]}"
  same_file "$replayed" "$image" "the replay"
  local pairs="$work/$row.pairs"
  alternate "$runs" "$pairs"
  local peak_kib
  /usr/bin/time -f "%M" -o "$work/peak" "${client_cmd[@]}" >/dev/null 2>&1
  peak_kib=$(tail -n 1 "$work/peak")
  stop_devsim "$mount_dir"

  local after="$work/$row.after"
  after_last_read "$console" "$cart" "$runs" "$after"

  local links="" rate
  for rate in "${link_rates[@]}"; do
    links+=$(link_columns "$console" "$cart" "$link_bytes" "$rate" "$row")
  done

  local client replay ratio low high
  client=$(cut -d' ' -f1 "$pairs" | median)
  replay=$(cut -d' ' -f2 "$pairs" | median)
  ratio=$(awk -v c="$client" -v r="$replay" 'BEGIN { printf "%.2f", c / r }')
  low=$(awk '{ print $1 / $2 }' "$pairs" | sort -g | head -n 1)
  high=$(awk '{ print $1 / $2 }' "$pairs" | sort -g | tail -n 1)
  printf '%-11s %5d %7.3f s %7.3f s %5s (%.2f-%.2f) %6.1f %6.1f%s %7.1f MiB %5d\n' \
    "$name" "$reads" "$client" "$replay" "$ratio" "$low" "$high" \
    "$(cut -d' ' -f1 "$after" | median)" "$(cut -d' ' -f2 "$after" | median)" "$links" \
    "$(awk -v p="$peak_kib" -v s="$size" 'BEGIN { print (p * 1024 - s) / 1048576 }')" "$requests"
}

# run_case NAME CONSOLE SIZE TYPE CART_SIZE [mkrom options...]: a row for each number of reads.
# A cartridge smaller than SIZE shows again after its end, as the bus mirrors it.
run_case() {
  local name=$1 console=$2 size=$3 type=$4 cart_size=$5
  shift 5
  local cart="$work/$name.cart" image="$work/$name.rom" reads
  "$bin/pantograb-mkrom" --console "$console" --size "$cart_size" --output "$cart" "$@" >/dev/null
  for _ in $(seq $((size / cart_size))); do cat "$cart"; done >"$image"
  for reads in "${read_counts[@]}"; do
    run_row "$name" "$console" "$size" "$type" "$cart" "$image" "$reads"
  done
  sizes+=("$size")
}

# What recording a run costs: RUNS dumps of a 32 MiB GBA cartridge with --record (no data) and as
# many without, alternating, for each number of reads: the medians of the wall time and of the
# processor time (user and system, GNU time), which the load of a shared machine moves less; and the
# size of the record.
record_cost() {
  local cart="$work/record.cart" reads confirm i plain recorded
  "$bin/pantograb-mkrom" --console gba --size 32M --game-code BENC --output "$cart" >/dev/null
  mount_reader gba "$cart"
  for reads in "${read_counts[@]}"; do
    confirm=never
    [ "$reads" -eq 2 ] && confirm=auto
    plain=("$bin/pantograb-cli" --device "$mount_dir" dump gba --rom-size 33554432 --output "$work/record.out"
      --confirm "$confirm")
    recorded=("${plain[@]}" --record "$work/record.jsonl")
    : >"$work/record.plain"
    : >"$work/record.recorded"
    for i in $(seq "$runs"); do
      if [ $((i % 2)) -eq 1 ]; then
        /usr/bin/time -f "%e %U %S" -a -o "$work/record.plain" "${plain[@]}" >/dev/null 2>&1
        /usr/bin/time -f "%e %U %S" -a -o "$work/record.recorded" "${recorded[@]}" >/dev/null 2>&1
      else
        /usr/bin/time -f "%e %U %S" -a -o "$work/record.recorded" "${recorded[@]}" >/dev/null 2>&1
        /usr/bin/time -f "%e %U %S" -a -o "$work/record.plain" "${plain[@]}" >/dev/null 2>&1
      fi
    done
    local wall_plain wall_recorded cpu_plain cpu_recorded
    wall_plain=$(cut -d' ' -f1 "$work/record.plain" | median)
    wall_recorded=$(cut -d' ' -f1 "$work/record.recorded" | median)
    cpu_plain=$(awk '{ print $2 + $3 }' "$work/record.plain" | median)
    cpu_recorded=$(awk '{ print $2 + $3 }' "$work/record.recorded" | median)
    printf 'record, gba 32 MiB, %d read(s): wall %.2f s without, %.2f s with --record (%+.1f%%); processor %.2f s and %.2f s (%+.2f s, %.1f%% of the wall time);' \
      "$reads" "$wall_plain" "$wall_recorded" "$(awk -v p="$wall_plain" -v r="$wall_recorded" 'BEGIN { print 100 * (r / p - 1) }')" \
      "$cpu_plain" "$cpu_recorded" "$(awk -v p="$cpu_plain" -v r="$cpu_recorded" 'BEGIN { print r - p }')" \
      "$(awk -v p="$cpu_plain" -v r="$cpu_recorded" -v w="$wall_plain" 'BEGIN { print 100 * (r - p) / w }')"
    printf ' the record without data %.1f KiB, %d lines\n' "$(stat -c %s "$work/record.jsonl" | awk '{ print $1 / 1024 }')" \
      "$(wc -l <"$work/record.jsonl")"
  done
  stop_devsim "$mount_dir"
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(gb-32k gb-mbc5-8m gba-32m gba-64m record)
echo "pantograb benchmark: $runs alternating runs (link: $link_runs at each rate), $(nproc) CPUs," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
link_head="" link_units=""
for rate in "${link_rates[@]}"; do
  link_head+=$(printf ' %19s' "link $(awk -v r="$rate" 'BEGIN { print r / 1e6 }') MB/s")
  link_units+=$(printf ' %6s %6s %5s' client replay share)
done
printf '%-11s %5s %9s %9s %17s %13s%s %11s %5s\n' case reads client replay "ratio (range)" "ms to the end" \
  "$link_head" peak-image reqs
printf '%-11s %5s %9s %9s %17s %6s %6s%s\n' "" "" "" "" "" client replay "$link_units"
sizes=()
for c in "${cases[@]}"; do
  case $c in
  md-5m) run_case md-5m md 5242880 0 5242880 ;;
  # The smallest cartridge: what a run costs besides its reads (start-up, claim, syncs, report).
  gb-32k) run_case gb-32k gb 32768 0 32768 --gb-type 0x00 ;;
  gb-mbc5-8m) run_case gb-mbc5-8m gb 8388608 4 8388608 --gb-type 0x19 ;;
  gba-32m) run_case gba-32m gba 33554432 0 33554432 --game-code BENC ;;
  # The largest size option; the bus of a Game Boy Advance cartridge reaches 32 MiB.
  gba-64m) run_case gba-64m gba 67108864 0 33554432 --game-code BENC ;;
  record) ;;
  *) echo "bench.sh: unknown case $c" >&2; exit 2 ;;
  esac
done
for c in "${cases[@]}"; do
  [ "$c" = record ] && record_cost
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
# Every client dump sums its image (CRC-32, MD5, SHA-1, SHA-256) on a thread of its own while it
# reads, and checks it: this is that work alone for each size.
for size in $(printf '%s\n' "${sizes[@]}" | sort -gu); do
  echo "digest: $("$bin/pantograb-bench-verify" gba "$size")"
done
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
