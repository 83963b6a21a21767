#!/usr/bin/env bash
# The legend computed in software (SoftFloat in place of the x87, as
# processors without it need) must write the x87's bytes: builds build-soft/
# with TOBRIMEER_SOFTWARE_REAL and runs the engine's and the command line's
# tests there, every golden legend among them. Ends with
# "software real: N passed, S skipped, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
softfloat=$(scripts/fetch-softfloat.sh)
cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIMEER_SOFTWARE_REAL=ON \
  -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" -DTOBRIMEER_WINDOW=OFF -DTOBRIMEER_BENCH=OFF -DTOBRIMEER_WERROR=ON >/dev/null
cmake --build build-soft --target legend_tests cli_tests >/dev/null
. scripts/suite-counts.sh
for suite in legend_tests cli_tests; do
  count_suite build-soft/bin/$suite
done
compare_answers build-soft/bin/tobrimeer-cli
echo "software real: $passed passed, $skipped skipped, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
