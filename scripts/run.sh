#!/usr/bin/env bash
# From a fresh Debian 12 machine: install what is missing, build the two
# programs (no tests, no benchmarks), open the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
scripts/build.sh -DTOBRIMEER_TESTS=OFF -DTOBRIMEER_BENCH=OFF
exec build/bin/tobrimeer "$@"
