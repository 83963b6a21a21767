#!/usr/bin/env bash
# Cross-builds tobrimeer-cli.exe for 64-bit Windows with Debian's MinGW-w64,
# statically (no DLL beside Windows' own), and packs
# build-windows/tobrimeer-cli-VERSION-win64.zip: the .exe, a short README and
# the licences of what it holds. Its libraries come from Debian's source
# packages (pugixml, libzip, FreeType, HarfBuzz; zlib and nlohmann-json as
# Debian ships them), built once into build-windows/prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
prefix=$out/prefix
sources=$out/sources
scripts/install-deps.sh g++-mingw-w64-x86-64 libz-mingw-w64-dev mingw-w64-tools zip dpkg-dev >/dev/null

# Debian's source packages need a deb-src entry.
. scripts/debian-sources.sh

export TOBRIMEER_WINDOWS_PREFIX=$prefix
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
       -DBUILD_SHARED_LIBS=OFF)

if [ ! -e "$prefix/lib/libpugixml.a" ]; then
  src=$(source_of pugixml)
  mkdir -p "$prefix/lib" "$prefix/include" "$out/pugixml"
  x86_64-w64-mingw32-g++-posix -O2 -c "$src/src/pugixml.cpp" -o "$out/pugixml/pugixml.o"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libpugixml.a" "$out/pugixml/pugixml.o"
  cp "$src"/src/pugi*.hpp "$prefix/include/"
fi
if [ ! -e "$prefix/lib/libzip.a" ]; then
  cmake -S "$(source_of libzip)" -B "$out/libzip" "${cross[@]}" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DENABLE_ZSTD=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >/dev/null
  cmake --build "$out/libzip" >/dev/null && cmake --install "$out/libzip" >/dev/null
fi
if [ ! -e "$prefix/lib/libfreetype.a" ]; then
  # zlib as Debian builds it for MinGW (FreeType would otherwise bring a copy of its own).
  cmake -S "$(source_of freetype)" -B "$out/freetype" "${cross[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
  cmake --build "$out/freetype" >/dev/null && cmake --install "$out/freetype" >/dev/null
fi
if [ ! -e "$prefix/lib/libharfbuzz.a" ]; then
  cmake -S "$(source_of harfbuzz)" -B "$out/harfbuzz" "${cross[@]}" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" >/dev/null
  cmake --build "$out/harfbuzz" >/dev/null && cmake --install "$out/harfbuzz" >/dev/null
fi
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"

# pkg-config answers for the Windows libraries only.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig
export PKG_CONFIG_SYSROOT_DIR=
# The same optimisation as the Linux build: the same arithmetic, the same bytes.
cmake -S . -B "$out/build" "${cross[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out/build" --target tobrimeer-cli >/dev/null
exe=$out/build/bin/tobrimeer-cli.exe

version=$(sed -n 's/^project(Tobrimeer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# One top-level folder, as Windows users unpack a zip into Downloads.
folder=tobrimeer-cli-$version-win64
package=$out/package/$folder
rm -rf "$out/package" && mkdir -p "$package/licences"
cp "$exe" "$package/"
x86_64-w64-mingw32-strip "$package/tobrimeer-cli.exe"
# Notepad's line ends, and the quoting of cmd.exe and PowerShell.
sed 's/$/\r/' > "$package/README.txt" <<README
tobrimeer-cli $version for 64-bit Windows

Writes the SVG code of map legends for pie chart, size circle and bar chart
maps. The QGIS plugin "Tobrimeer legend" uses it when it finds no other
tobrimeer-cli. Drop a legend file (.tobrimeer) on tobrimeer-cli.exe to get its
SVG beside it. Fonts are read from the Windows font folders (and those
TOBRIMEER_FONT_DIRS names, separated by ";").

In a console (cmd.exe), in this folder; quote with double quotes:

  tobrimeer-cli.exe --help
  tobrimeer-cli.exe --type circles --values nice --max 12000 --suffix " ha" -o circles.svg
  tobrimeer-cli.exe --title "Land use 2024" --categories 3 --label 1="Arable land" --color 1="#e6c86e" -o land.svg --save-legend land.tobrimeer
  tobrimeer-cli.exe --fit --title "Population by municipality, 2023" -o population.svg
  tobrimeer-cli.exe --legend land.tobrimeer --title "Land use 2025" -o land2025.svg

In PowerShell the same, with .\\ before the program's name (a # inside double
quotes is kept as it is):

  .\\tobrimeer-cli.exe --title "Land use 2024" --color 1="#e6c86e" -o land.svg

Tobrimeer is free software under the GNU General Public License, version 2
or later (LICENSE.txt). The libraries built into the .exe are under their
own licences, in the folder licences.
README
sed 's/$/\r/' LICENSE > "$package/LICENSE.txt"
# Which of Tobrimeer's own files carry other notices (glibc's, Sun's).
sed 's/$/\r/' data/copyright > "$package/licences/tobrimeer.txt"
for package_name in pugixml libzip freetype harfbuzz; do
  cp "$(source_of "$package_name")/debian/copyright" "$package/licences/$package_name.txt"
done
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$package/licences/zlib.txt"
cp /usr/share/doc/nlohmann-json3-dev/copyright "$package/licences/nlohmann-json.txt"
# The C++ runtime and MinGW-w64's own, linked statically.
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$package/licences/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$package/licences/mingw-w64.txt"
zip_file=$out/$folder.zip
rm -f "$zip_file"
(cd "$out/package" && zip -qr "$zip_file" "$folder")
echo "$zip_file"
