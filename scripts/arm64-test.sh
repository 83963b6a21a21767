#!/usr/bin/env bash
# The engine and the command line for arm64 Linux, whose long double is not
# the x87's: cross-builds build-arm64/ with Debian's g++-aarch64-linux-gnu
# and the software real, and runs the engine's and the command line's tests
# under qemu-user, every golden legend among them: the x86-64 bytes.
# Debian's arm64 libraries come as multiarch packages; libunibreak, which
# cannot be installed for two architectures at once, is unpacked from its
# Debian package beside the build.
# Ends with "arm64: N passed, S skipped, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-arm64
prefix=$out/prefix
sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
  "${sudo[@]}" scripts/apt-get-waiting.sh update -qq
fi
scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user libc6:arm64 libstdc++6:arm64 libgtest-dev:arm64 \
  libpugixml-dev:arm64 libzip-dev:arm64 libfreetype-dev:arm64 libharfbuzz-dev:arm64 libfontconfig-dev:arm64 >/dev/null
softfloat=$(scripts/fetch-softfloat.sh)

if [ ! -e "$prefix/lib/pkgconfig/libunibreak.pc" ]; then
  # Unpacked beside the build, not installed: its amd64 twin stays.
  rm -rf "$out/debs" && mkdir -p "$out/debs" "$prefix/lib/pkgconfig"
  (cd "$out/debs" && apt-get download -qq libunibreak1:arm64 libunibreak-dev:arm64 2>/dev/null)
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$prefix/debian"; done
  cat > "$prefix/lib/pkgconfig/libunibreak.pc" <<PC
prefix=$prefix/debian/usr
Name: libunibreak
Description: line breaking library for Unicode (Debian's arm64 package, unpacked)
Version: 1.1
Libs: -L\${prefix}/lib -lunibreak
Cflags: -I\${prefix}/include
PC
fi

# pkg-config answers for the arm64 libraries only.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig
export TOBRIMEER_ARM64_PREFIX=$prefix
cmake -S . -B "$out/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIMEER_SOFTWARE_REAL=ON -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" \
  -DTOBRIMEER_WINDOW=OFF -DTOBRIMEER_BENCH=OFF -DTOBRIMEER_WERROR=ON >/dev/null
cmake --build "$out/build" --target legend_tests cli_tests >/dev/null
. scripts/suite-counts.sh
for suite in legend_tests cli_tests; do
  count_suite qemu-aarch64 "$out/build/bin/$suite"
done
compare_answers qemu-aarch64 "$out/build/bin/tobrimeer-cli"
echo "arm64: $passed passed, $skipped skipped, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
