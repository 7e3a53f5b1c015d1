#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for SECONDS (default 60),
# starting from its seeds in tests/fuzz/seeds/ and the corpus it grew before.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Prints the executions of every target; an input that crashed a target or made a sanitizer
# report is kept in build-fuzz/findings/TARGET/, and the script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

# What the build needs, then clang and its libFuzzer runtime.
scripts/setup.sh >/dev/null
fuzz_packages=(clang-14 libclang-rt-14-dev)
if [ "$(dpkg-query -W -f='${Status}\n' "${fuzz_packages[@]}" 2>/dev/null | grep -c "install ok installed")" -ne 2 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fuzz_packages[@]}"
fi

# The title-table generator runs during the build, instrumented too; the toolkit keeps
# allocations until exit that are no leak of ours.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOGRAB_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

failed=0
total=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  log=build-fuzz/$target.log
  status=0
  build-fuzz/bin/"$target" "$corpus" "tests/fuzz/seeds/$target" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$findings/" -timeout=30 -rss_limit_mb=4096 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  total=$((total + runs))
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "$target: $runs executions, FAILED (status $status; see $log and $findings/)"
    grep -m 20 -E "ERROR|runtime error|SUMMARY|check of the fuzz target|holds a control|without" "$log" || true
  else
    echo "$target: $runs executions, no finding"
  fi
done
echo "all targets: $total executions in ${seconds} s each"
exit "$failed"
