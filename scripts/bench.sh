#!/usr/bin/env bash
# Runs the engine's benchmarks and times the command line against a process
# that does nothing. Build first (scripts/build.sh); needs hyperfine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh hyperfine >/dev/null
[ -x build/bin/tobrimeer-bench ] || scripts/build.sh -DTOBRIMEER_BENCH=ON >/dev/null
build/bin/tobrimeer-bench "$@"
hyperfine -N --warmup 50 --runs 1000 'true' 'build/bin/tobrimeer-cli'

# The engine on every processor's arithmetic: the x87, the software real on
# x86-64, and WebAssembly under Node (scripts/build-web.sh first), in one
# process each.
softfloat=$(scripts/fetch-softfloat.sh)
cmake --build build --target tobrimeer-platform-timing >/dev/null
cmake -S . -B build-soft -DTOBRIMEER_BENCH=ON -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" >/dev/null
cmake --build build-soft --target tobrimeer-platform-timing >/dev/null
echo "x86-64 (the x87):"; build/bin/tobrimeer-platform-timing
echo "x86-64 (the software real):"; build-soft/bin/tobrimeer-platform-timing
if [ -d build-web/build ]; then
  NODE_PATH=/usr/share/nodejs cmake --build build-web/build --target tobrimeer-platform-timing >/dev/null
  echo "WebAssembly (Node):"; node build-web/build/bin/tobrimeer-platform-timing.js
fi
