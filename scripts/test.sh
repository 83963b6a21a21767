#!/usr/bin/env bash
# From a fresh Debian 12 machine: install what is missing, build, run every
# test, then the same tests under the sanitizers, a bounded fuzzing run, the
# WebAssembly build and its page in two browsers, the Windows build under
# Wine, the plugin in QGIS's own window, and the checks of the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
cat <<'ABOUT'
Running every test: about 35 minutes on 2 cores, the first time longer.
It installs, when missing, the build's and the tests' Debian packages (Qt 6,
QGIS, librsvg, clang, Wine, MinGW-w64, fonts-noto-cjk ...; apt-get through
sudo when not root), adds a deb-src entry for Debian's sources of the Windows
build's libraries (/etc/apt/sources.list.d/tobrimeer-sources.sources),
fetches those sources into build-windows/ and SoftFloat's (from edk2, 17 MB)
into build-deps/, adds arm64 as a foreign architecture for the arm64
build's libraries (run under qemu-user), and builds the WebAssembly one
(emscripten; pugixml, zlib and libzip from Debian's sources) into build-web/,
with the legend maker's page, tested in Chromium and Firefox ESR through
puppeteer-core and axe-core (from npm, into build-web/page-test/), and draws
the legends in Chromium, Firefox, librsvg, Inkscape and Qt Svg to compare.
ABOUT
scripts/install-deps.sh
softfloat=$(scripts/fetch-softfloat.sh)
scripts/build.sh -DTOBRIMEER_WERROR=ON -DTOBRIMEER_TESTS=ON -DTOBRIMEER_BENCH=ON -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2 | tee "$logs/plain"
scripts/sanitize.sh | tee "$logs/sanitized"
scripts/software-real-test.sh | tee "$logs/software"
scripts/arm64-test.sh | tee "$logs/arm64"
scripts/web-test.sh | tee "$logs/web"
scripts/page-test.sh | tee "$logs/page"
scripts/reader-test.sh | tee "$logs/readers"
scripts/fuzz.sh | tee "$logs/fuzz"
scripts/windows-test.sh | tee "$logs/windows"
scripts/qgis/verify-in-qgis.sh | tee "$logs/qgis"
scripts/package-test.sh | tee "$logs/package"

# One closing line for everything that ran.
passed=0
for run in $(grep -ohP 'tests passed, 0 tests failed out of \K\d+' "$logs"/*); do
  passed=$((passed + run))
done
fuzzed=$(grep -c 'no finding' "$logs/fuzz")
packaged=$(grep -oP '^package: \K\d+(?= passed, 0 failed)' "$logs/package")
windows=$(grep -oP '^windows: \K\d+(?= passed, 0 failed)' "$logs/windows")
qgis=$(grep -oP '^qgis window: \K\d+(?= passed, 0 failed)' "$logs/qgis")
software=$(grep -oP '^software real: \K\d+(?= passed, \d+ skipped, 0 failed)' "$logs/software")
arm64=$(grep -oP '^arm64: \K\d+(?= passed, \d+ skipped, 0 failed)' "$logs/arm64")
web=$(grep -oP '^web: \K\d+(?= passed, \d+ skipped, 0 failed)' "$logs/web")
page=$(grep -oP '^page: \K\d+(?= passed, 0 failed)' "$logs/page")
readers=$(grep -oP '^readers: \K\d+(?= passed, 0 failed)' "$logs/readers")
echo "total: $((passed + fuzzed + packaged + windows + qgis + software + arm64 + web + page + readers)) passed, 0 failed"
