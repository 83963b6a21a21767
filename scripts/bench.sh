#!/usr/bin/env bash
# Runs the engine's benchmarks and times the command line against a process
# that does nothing. Build first (scripts/build.sh); needs hyperfine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh hyperfine >/dev/null
[ -x build/bin/tobrimeer-bench ] || scripts/build.sh -DTOBRIMEER_BENCH=ON >/dev/null
build/bin/tobrimeer-bench "$@"
hyperfine -N --warmup 50 --runs 1000 'true' 'build/bin/tobrimeer-cli'
