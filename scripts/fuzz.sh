#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS (default 60), as many side by side as there are cores, from the seeds in
# fuzz/corpus/. A finding stops the run with the crashing input in build-fuzz/findings/
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOBRIMEER_FUZZ=ON -DTOBRIMEER_WINDOW=OFF -DTOBRIMEER_TESTS=OFF >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/findings

# One target for its time: its line, or its log's end and a finding.
fuzz_one() {
  local target=$1 corpus=build-fuzz/corpus/$1 log=build-fuzz/fuzz_$1.log
  mkdir -p "$corpus"
  if ! build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix=build-fuzz/findings/$target- \
       "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target: FINDING (see build-fuzz/findings/)"
    return 1
  fi
  echo "fuzz_$target: $(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$log") inputs in ${seconds}s, no finding"
}

# Each fuzzer runs on one core: as many side by side as there are cores
# (FUZZ_JOBS), their lines in the targets' order.
targets=(real_reader integer_reader field_check number_format build legend_file qgis_style settings_json)
jobs=${FUZZ_JOBS:-$(nproc)}
failed=0
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  batch=("${targets[@]:first:jobs}")
  pids=()
  for target in "${batch[@]}"; do
    fuzz_one "$target" >"build-fuzz/fuzz_$target.out" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    wait "${pids[$i]}" || failed=1
    cat "build-fuzz/fuzz_${batch[$i]}.out"
  done
  [ "$failed" -eq 0 ] || exit 1
done
