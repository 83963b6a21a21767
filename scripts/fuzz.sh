#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS (default 60) from the seeds in fuzz/corpus/. A finding stops
# the run with the crashing input in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOBRIMEER_FUZZ=ON -DTOBRIMEER_WINDOW=OFF -DTOBRIMEER_TESTS=OFF >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/findings
for target in real_reader integer_reader field_check number_format build legend_file qgis_style settings_json; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  log=build-fuzz/fuzz_$target.log
  if ! build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix=build-fuzz/findings/$target- \
       "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target: FINDING (see build-fuzz/findings/)"
    exit 1
  fi
  runs=$(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$log")
  echo "fuzz_$target: $runs inputs in ${seconds}s, no finding"
done
