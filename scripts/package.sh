#!/usr/bin/env bash
# Builds the Debian package build-package/tobrimeer_VERSION_ARCH.deb.
# Install it with: sudo apt-get install ./build-package/tobrimeer_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file >/dev/null
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTOBRIMEER_TESTS=OFF -DTOBRIMEER_BENCH=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/tobrimeer_*.deb
