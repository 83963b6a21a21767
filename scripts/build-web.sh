#!/usr/bin/env bash
# Builds the engine and the command line for WebAssembly with Debian's
# emscripten, computing with the software real: build-web/tobrimeer-cli.js
# (the WebAssembly inside), run as `node build-web/tobrimeer-cli.js ARGS`, files
# through Node's own file system; and the engine's tests, legend_tests.js.
# pugixml, zlib, libzip, FreeType, HarfBuzz and ICU come from Debian's source packages, GoogleTest
# from Debian's googletest sources (/usr/src/googletest), built once into
# build-web/prefix. The legend maker in the browser (web/) goes to
# build-web/site/ and, in one file, build-web/tobrimeer.html.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
prefix=$out/prefix
sources=$out/sources
scripts/install-deps.sh emscripten nodejs googletest dpkg-dev icu-devtools fonts-liberation2 fonts-dejavu-core \
  fonts-noto-cjk >/dev/null
softfloat=$(scripts/fetch-softfloat.sh)
# emscripten's optimiser needs Debian's node-acorn, wherever Node came from.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
. scripts/debian-sources.sh
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"

quietly() {  # COMMAND...: its output only when it fails (emcmake talks on stderr)
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 || { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
}
web=(-G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
     -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
     -DBUILD_SHARED_LIBS=OFF)

if [ ! -e "$prefix/lib/libpugixml.a" ]; then
  src=$(source_of pugixml)
  em++ -O2 -fwasm-exceptions -c "$src/src/pugixml.cpp" -o "$out/pugixml.o"
  emar rcs "$prefix/lib/libpugixml.a" "$out/pugixml.o"
  cp "$src"/src/pugi*.hpp "$prefix/include/"
fi
if [ ! -e "$prefix/lib/libz.a" ]; then
  src=$(source_of zlib)
  mkdir -p "$out/zlib"
  # Without the gz* files: libzip needs none of them.
  for file in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -c "$src/$file.c" -o "$out/zlib/$file.o"
  done
  emar rcs "$prefix/lib/libz.a" "$out"/zlib/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
fi
if [ ! -e "$prefix/lib/libzip.a" ]; then
  # CMake cannot read type sizes out of a WebAssembly object: given here.
  quietly emcmake cmake -S "$(source_of libzip)" -B "$out/libzip" "${web[@]}" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
  cmake --build "$out/libzip" >/dev/null
  cmake --install "$out/libzip" >/dev/null
fi
# FreeType's pkg-config file asks for zlib's.
[ -e "$prefix/lib/pkgconfig/zlib.pc" ] || cat > "$prefix/lib/pkgconfig/zlib.pc" <<PC
prefix=$prefix
Name: zlib
Description: zlib built for WebAssembly
Version: 1.2.13
Libs: -L$prefix/lib -lz
Cflags: -I$prefix/include
PC
if [ ! -e "$prefix/lib/libfreetype.a" ]; then
  # The page measures text as the command line does: FreeType and HarfBuzz.
  quietly emcmake cmake -S "$(source_of freetype)" -B "$out/freetype" "${web[@]}" -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$out/freetype" >/dev/null && cmake --install "$out/freetype" >/dev/null
fi
if [ ! -e "$prefix/lib/libharfbuzz.a" ]; then
  quietly emcmake cmake -S "$(source_of harfbuzz)" -B "$out/harfbuzz" "${web[@]}" -DHB_HAVE_FREETYPE=ON \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  cmake --build "$out/harfbuzz" >/dev/null && cmake --install "$out/harfbuzz" >/dev/null
fi
if [ ! -e "$prefix/lib/libicuuc.a" ]; then
  # Unicode's line breaks as ICU's break iterator gives them: ICU's common
  # library without its data, and the compiled rules for lines alone, taken
  # from the data archive of the same source.
  src=$(source_of icu)/source
  mkdir -p "$out/icu" "$prefix/include/unicode" "$prefix/share"
  find "$src/common" "$src/stubdata" -maxdepth 1 -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 1 sh -c 'em++ -O2 -fwasm-exceptions -flto -std=c++17 -DU_COMMON_IMPLEMENTATION \
      -DU_STATIC_IMPLEMENTATION -I"$1/common" -w -c "$3" -o "$2/$(basename "$3" .cpp).o"' _ "$src" "$out/icu"
  emar rcs "$prefix/lib/libicuuc.a" "$out"/icu/*.o
  cp "$src"/common/unicode/*.h "$prefix/include/unicode/"
  mkdir -p "$out/icu-data"
  icupkg -x brkitr/line.brk -d "$out/icu-data" "$(ls "$src"/data/in/icudt*l.dat)"
  cp "$out/icu-data/brkitr/line.brk" "$prefix/share/icu-line.brk"
fi
if [ ! -e "$prefix/lib/libgtest.a" ]; then
  quietly emcmake cmake -S /usr/src/googletest -B "$out/googletest" "${web[@]}" -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions
  cmake --build "$out/googletest" >/dev/null
  cmake --install "$out/googletest" >/dev/null
fi
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
quietly emcmake cmake -S . -B "$out/build" "${web[@]}" -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" -DTOBRIMEER_WERROR=ON
cmake --build "$out/build" --target tobrimeer-cli legend_tests tobrimeer-engine >/dev/null
cp "$out/build/bin/tobrimeer-cli.js" "$out/"
# The legend maker in the browser: a folder any web server can serve, and
# the same page as one file that works opened from disk.
site=$out/site
rm -rf "$site" && mkdir -p "$site"
cp web/index.html web/app.js web/preview.js web/engine_worker.js web/page_texts.js web/style.css "$out/build/bin/tobrimeer-engine.js" \
  "$site/"
node scripts/web-translations.mjs "$site/translations.js" src/window/translations/tobrimeer_*.ts
liberation=/usr/share/fonts/truetype/liberation2 dejavu=/usr/share/fonts/truetype/dejavu
fonts=("$liberation"/Liberation{Sans,Serif,Mono}-{Regular,Bold}.ttf "$dejavu"/DejaVuSans.ttf "$dejavu"/DejaVuSans-Bold.ttf)
node scripts/web-fonts.mjs "$site/fonts.js" "${fonts[@]}"
node scripts/web-start.mjs "$site/start.js" "$site/tobrimeer-engine.js" "${fonts[@]}"
noto=/usr/share/fonts/opentype/noto
node scripts/web-fonts.mjs "$site/fonts-cjk.json" "$noto"/NotoSansCJK-{Regular,Bold}.ttc
node scripts/web-single-file.mjs "$site" "$out/tobrimeer.html"
echo "$out/tobrimeer-cli.js"
