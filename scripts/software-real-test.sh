#!/usr/bin/env bash
# The legend computed in software (SoftFloat in place of the x87, as
# processors without it need) must write the x87's bytes: builds build-soft/
# with TOBRIMEER_SOFTWARE_REAL and runs the engine's and the command line's
# tests there, every golden legend among them. Ends with
# "software real: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
softfloat=$(scripts/fetch-softfloat.sh)
cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIMEER_SOFTWARE_REAL=ON \
  -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" -DTOBRIMEER_WINDOW=OFF -DTOBRIMEER_BENCH=OFF -DTOBRIMEER_WERROR=ON >/dev/null
cmake --build build-soft --target legend_tests cli_tests >/dev/null
passed=0 failed=0
for suite in legend_tests cli_tests; do
  status=0
  log=$(build-soft/bin/$suite --gtest_brief=1 2>&1) || status=$?
  echo "$log" | grep -E '^\[  FAILED  \] [A-Za-z]' | sort -u || true
  ran=$(echo "$log" | grep -oP '^\[==========\] \K\d+(?= tests? from)' | tail -n 1)
  ok=$(echo "$log" | grep -oP '^\[  PASSED  \] \K\d+' || echo 0)
  [ "$status" -eq 0 ] || [ "$ok" -lt "${ran:-1}" ] || ok=$((ok - 1))  # a crash counts as a failure
  passed=$((passed + ok)) failed=$((failed + ${ran:-1} - ok))
done
echo "software real: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
