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
  fonts-noto-cjk fonts-lohit-deva fonts-tlwg-garuda-ttf fonts-crosextra-carlito fonts-crosextra-caladea \
  python3-fonttools >/dev/null
softfloat=$(scripts/fetch-softfloat.sh)
# emscripten's optimiser needs Debian's node-acorn, wherever Node came from.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
. scripts/debian-sources.sh

quietly() {  # COMMAND...: its output only when it fails (emcmake talks on stderr)
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 || { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
}
web=(-G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
     -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
     -DBUILD_SHARED_LIBS=OFF)
# The libraries small, and open to the link's optimiser: the page carries
# what they compile to.
small=(-Oz -flto -DNDEBUG)
lib=("${web[@]}" -DCMAKE_C_FLAGS_RELEASE="${small[*]}" -DCMAKE_CXX_FLAGS_RELEASE="${small[*]} -fwasm-exceptions")
# How the libraries in $prefix are built: a new recipe number builds them again.
recipe=2
if [ "$(cat "$prefix/recipe" 2>/dev/null)" != "$recipe" ]; then
  rm -rf "$prefix" "$out/pugixml.o" "$out/zlib" "$out/libzip" "$out/freetype" "$out/harfbuzz" "$out/icu" \
    "$out/icu-data" "$out/googletest" "$out/build"
fi
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"

if [ ! -e "$prefix/lib/libpugixml.a" ]; then
  src=$(source_of pugixml)
  em++ "${small[@]}" -fwasm-exceptions -c "$src/src/pugixml.cpp" -o "$out/pugixml.o"
  emar rcs "$prefix/lib/libpugixml.a" "$out/pugixml.o"
  cp "$src"/src/pugi*.hpp "$prefix/include/"
fi
if [ ! -e "$prefix/lib/libz.a" ]; then
  src=$(source_of zlib)
  mkdir -p "$out/zlib"
  # Without the gz* files: libzip needs none of them.
  for file in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc "${small[@]}" -c "$src/$file.c" -o "$out/zlib/$file.o"
  done
  emar rcs "$prefix/lib/libz.a" "$out"/zlib/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
fi
if [ ! -e "$prefix/lib/libzip.a" ]; then
  # CMake cannot read type sizes out of a WebAssembly object: given here.
  quietly emcmake cmake -S "$(source_of libzip)" -B "$out/libzip" "${lib[@]}" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
  cmake --build "$out/libzip" >/dev/null
  cmake --install "$out/libzip" >/dev/null
fi
if [ ! -e "$prefix/lib/libfreetype.a" ]; then
  # The page measures text as the command line does: FreeType opens the
  # fonts (TrueType and OpenType, in collections too), HarfBuzz shapes.
  # FreeType's drivers for those alone, with no renderer, no hinting, no
  # compressed or Mac font files: it loads no glyph, HarfBuzz reads the
  # advances from the fonts' own tables.
  quietly emcmake cmake -S "$(source_of freetype)" -B "$out/freetype" "${lib[@]}" -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  config=$out/freetype/include/freetype/config
  cat > "$config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
MODULES
  for option in FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK \
      FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_COLOR_LAYERS \
      TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_SUBPIXEL_HINTING TT_CONFIG_OPTION_BDF; do
    sed -i -E "s|^#define $option( .*)?$|/* #undef $option */|" "$config/ftoption.h"
  done
  cmake --build "$out/freetype" >/dev/null && cmake --install "$out/freetype" >/dev/null
  cp "$config/ftmodule.h" "$prefix/include/freetype2/freetype/config/"
fi
if [ ! -e "$prefix/lib/libharfbuzz.a" ]; then
  # Without what shaping does not use: drawing, names, serialising, files.
  nothing=(ATEXIT BUFFER_MESSAGE BUFFER_SERIALIZE BUFFER_VERIFY BITMAP COLOR DRAW ERRNO FACE_COLLECT_UNICODES GETENV
           LAYOUT_FEATURE_PARAMS LAYOUT_COLLECT_GLYPHS LAYOUT_UNUSED MATH META MMAP NAME OPEN SETLOCALE
           OT_FONT_GLYPH_NAMES STYLE)
  quietly emcmake cmake -S "$(source_of harfbuzz)" -B "$out/harfbuzz" "${lib[@]}" \
    -DCMAKE_CXX_FLAGS="$(printf -- '-DHB_NO_%s ' "${nothing[@]}")" -DHB_HAVE_FREETYPE=ON \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  cmake --build "$out/harfbuzz" >/dev/null && cmake --install "$out/harfbuzz" >/dev/null
fi
if [ ! -e "$prefix/lib/libicuuc.a" ]; then
  # Unicode's line breaks as ICU's break iterator gives them: ICU's common
  # library without its data, and the compiled rules for lines alone, taken
  # from the data archive of the same source. No converters of old
  # character sets and no registered services: the break iterator, given its
  # rules, uses neither; the headers say so to the program too.
  src=$(source_of icu)/source
  mkdir -p "$out/icu" "$prefix/include/unicode" "$prefix/share"
  config="#define UCONFIG_NO_LEGACY_CONVERSION 1\n#define UCONFIG_NO_SERVICE 1"
  cp "$src"/common/unicode/*.h "$prefix/include/unicode/"
  sed -i "0,/^#define __UCONFIG_H__$/s//#define __UCONFIG_H__\n$config/" "$prefix/include/unicode/uconfig.h"
  grep -q UCONFIG_NO_SERVICE "$prefix/include/unicode/uconfig.h"
  find "$src/common" "$src/stubdata" -maxdepth 1 -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 1 sh -c 'em++ -Oz -DNDEBUG -fwasm-exceptions -flto -std=c++17 -DU_COMMON_IMPLEMENTATION \
      -DU_STATIC_IMPLEMENTATION -DUCONFIG_NO_LEGACY_CONVERSION=1 -DUCONFIG_NO_SERVICE=1 \
      -I"$1/common" -w -c "$3" -o "$2/$(basename "$3" .cpp).o"' _ "$src" "$out/icu"
  emar rcs "$prefix/lib/libicuuc.a" "$out"/icu/*.o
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
echo "$recipe" > "$prefix/recipe"

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
# The engine's own code fast, as natively (-O3).
quietly emcmake cmake -S . -B "$out/build" "${web[@]}" -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
  -DTOBRIMEER_SOFTFLOAT_DIR="$softfloat" -DTOBRIMEER_WERROR=ON
quietly cmake --build "$out/build" --target tobrimeer-cli legend_tests tobrimeer-engine
cp "$out/build/bin/tobrimeer-cli.js" "$out/"
# The legend maker in the browser: a folder any web server can serve, and
# the same page as one file that works opened from disk.
site=$out/site
rm -rf "$site" && mkdir -p "$site"
cp web/index.html web/engine_worker.js web/page_texts.js web/style.css \
  "$out/build/bin/tobrimeer-engine.js" "$out/build/bin/tobrimeer-engine.wasm" "$site/"
node scripts/web-bundle.mjs web/main.js "$site/page.js"
# The PDF writer, jsPDF and svg2pdf.js from npm (web/package.json): read by
# the page only when a PDF is first asked for.
npm_modules=$root/$(scripts/web-npm.sh)/node_modules
cat "$npm_modules/jspdf/dist/jspdf.umd.min.js" <(echo ";") "$npm_modules/svg2pdf.js/dist/svg2pdf.umd.min.js" > "$site/pdf-writer.js"
node scripts/web-translations.mjs "$site/translations.js" src/window/translations/tobrimeer_*.ts
# The fonts the page measures with, cut to what measuring reads, each
# family's weights in one collection, named as src/fonts/font_files_page.cpp
# knows them; made again when a font or the cutting is newer.
fonts=$out/fonts
mkdir -p "$fonts"
measuring() {  # NAME FONT_FILE...
  local target=$fonts/$1.ttc
  shift
  if [ ! -e "$target" ] || [ -n "$(find "$@" scripts/measuring-font.py -newer "$target")" ]; then
    /usr/bin/python3 scripts/measuring-font.py "$target.new" "$@" && mv "$target.new" "$target"
  fi
}
truetype=/usr/share/fonts/truetype noto=/usr/share/fonts/opentype/noto
for family in LiberationSans LiberationSerif LiberationMono; do
  measuring "$family" "$truetype/liberation2/$family"-{Regular,Bold}.ttf
done
for family in DejaVuSans DejaVuSerif DejaVuSansMono; do
  measuring "$family" "$truetype/dejavu/$family"{,-Bold}.ttf
done
measuring Carlito "$truetype"/crosextra/Carlito-{Regular,Bold}.ttf
measuring Caladea "$truetype"/crosextra/Caladea-{Regular,Bold}.ttf
measuring LohitDevanagari "$truetype"/lohit-devanagari/Lohit-Devanagari.ttf
measuring Garuda "$truetype"/tlwg/Garuda{,-Bold}.ttf
measuring NotoSansCJK "$noto"/NotoSansCJK-{Regular,Bold}.ttc
measuring NotoSerifCJK "$noto"/NotoSerifCJK-{Regular,Bold}.ttc
# Noto CJK is large: the page hands it to the engine when a text needs it.
first=()
for file in "$fonts"/*.ttc; do
  case $file in */Noto*) ;; *) first+=("$file") ;; esac
done
node scripts/web-fonts.mjs "$site/fonts.js" "${first[@]}"
node scripts/web-start.mjs "$site/start.js" "$site/tobrimeer-engine.js" "${first[@]}"
node scripts/web-fonts.mjs "$site/fonts-cjk.json" "$fonts/NotoSansCJK.ttc"
node scripts/web-fonts.mjs "$site/fonts-cjk-serif.json" "$fonts/NotoSerifCJK.ttc"
node scripts/web-single-file.mjs "$site" "$out/tobrimeer.html"
echo "$out/tobrimeer-cli.js"
