#!/usr/bin/env bash
# The Windows build under Debian's Wine must write the Linux program's bytes:
# every golden legend's command line, texts and file names beyond ASCII, a
# fullwidth digit refused as on Linux, a read-only target and a file in use
# that keep their content (as does a full disk, where a small tmpfs can be
# mounted), long paths and names Windows would change, QGIS
# styles and a .qgz, and fitted and wrapped legends measured with the same
# font files (Chinese in the fallback font), or without any. Ends with
# "windows: N passed, M failed".
# Needs build/bin/tobrimeer-cli (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh wine wine64 >/dev/null
windows_zip=$(scripts/package-windows.sh | tail -n 1)
exe=$(dirname "$windows_zip")/package/$(basename "$windows_zip" .zip)/tobrimeer-cli.exe
linux=$root/build/bin/tobrimeer-cli
export WINEPREFIX=$root/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The same font files as on Linux, through Wine's drive for /.
export TOBRIMEER_FONT_DIRS='Z:\usr\share\fonts\truetype\liberation2;Z:\usr\share\fonts\truetype\dejavu;Z:\usr\share\fonts\opentype\noto;Z:\usr\share\fonts\truetype\crosextra'
wineboot -i >/dev/null 2>&1 || true
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

passed=0 failed=0
check() {  # name, then a command that succeeds when the check holds
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else echo "FAILED: $name"; failed=$((failed + 1)); fi
}
# Standard output, standard error and the exit status of both programs alike.
same() {
  local linux_status=0 windows_status=0
  "$linux" "$@" >linux.out 2>linux.err || linux_status=$?
  wine "$exe" "$@" >windows.out 2>windows.err || windows_status=$?
  cmp -s linux.out windows.out && cmp -s linux.err windows.err && [ "$linux_status" = "$windows_status" ]
}

qgis=$root/tests/qgis
cp "$qgis/pie_size_legend_collapsed.qml" style.qml  # named alike for both programs
while IFS= read -r line; do
  [ -z "$line" ] && continue
  eval "arguments=($line)"
  check "same bytes: $line" same "${arguments[@]}"
done <<CASES
--type pie
--type pie-circles
--type circles
--type circles --circles separate
--type bar
--categories 1
--categories 3 --label 2=Wheat --color 3='rgb(0,128,0)'
--title 'A & B <c>' --description1 'x "quoted"'
--type pie-circles --max 12138.6 --values nice --thousands , --suffix ' ha'
--type circles --size 14.173 --max 2500 --values '2000;1000;500;100' --scaling flannery --decimals 0 --prefix '<'
--type circles --circles separate --max 80 --values nice --min-value 5 --min-size 4 --decimals 1 --decimal-mark , --suffix ' %'
--type bar --max 12138.6 --values nice --thousands ' '
--type pie-circles --size 21.2598 --max 12000
--categories 8
--type circles --omit-empty-descriptions --description1 '' --description2 'Circle: total area'
--wrap --width 160 --title 'Population density of the municipalities of the province of Gelderland, 2023, per km2'
--fit --title 'Population by municipality, 2023'
--fit --font 'DejaVu Serif' --label-size 8 --title 'Serif and fitted'
--fit --font Cambria --title 'Cambria, measured as Caladea'
--fit --font Calibri --title 'Calibri, measured as Carlito'
--fit --title '各省人口密度（2020年）各省人口密度' --label 2='Bevölkerungsdichte – 人口密度 – плотность'
--type bar --size 30 --width 120 --measures
--size 4,2x
--size ４２
--max 1e400 --type circles
--bogus
--list-settings
--qgis-style style.qml --verbose
--qgis-style missing.qml
--legend missing.tobrimeer
-o missing/legend.svg
--format gif
--format png --dpi 30
--format svg
CASES

# Beyond ASCII: a title and a file name.
check "non-ASCII title and file name" bash -c '
  wine "$0" --type pie-circles --title "Ελληνικά 中文" -o "légende.svg" &&
  "$1" --type pie-circles --title "Ελληνικά 中文" -o linux.svg && cmp -s légende.svg linux.svg' "$exe" "$linux"
# A legend file with such a name, written and read again.
check "non-ASCII legend file, saved and opened" bash -c '
  wine "$0" --title "Ελληνικά" --save-legend "λεζάντα.tobrimeer" >w.svg &&
  wine "$0" --legend "λεζάντα.tobrimeer" >w2.svg && cmp -s w.svg w2.svg && grep -q "Ελληνικά" w2.svg' "$exe"
# A .qgz project, read through libzip linked into the .exe.
check "a .qgz project" bash -c '
  wine "$0" --qgis-style "Z:${2//\//\\}/landuse.qgz" --qgis-layer municipalities >w.svg &&
  "$1" --qgis-style "$2/landuse.qgz" --qgis-layer municipalities >l.svg && cmp -s w.svg l.svg' "$exe" "$linux" "$qgis"
# A read-only target keeps its content, and the run says why.
printf 'old legend' > kept.svg
chmod a-w kept.svg
check "a read-only target keeps the old file" bash -c '
  ! wine "$0" -o kept.svg 2>err && [ "$(cat kept.svg)" = "old legend" ] && grep -q "The file is read-only" err' "$exe"
# A file another program holds open without sharing (as Word or Excel do)
# keeps its content, and the run names the cause in Windows' terms.
cat >hold.c <<'C'
#include <stdlib.h>
#include <windows.h>
int main(int argc, char** argv)
{
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(CreateFileA(argv[2], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));  /* holding now */
    Sleep(atoi(argv[3]) * 1000);
    return 0;
}
C
x86_64-w64-mingw32-gcc -O2 -o hold.exe hold.c
printf 'old legend' > locked.svg
check "a file in use by another program keeps its content" bash -c '
  wine hold.exe locked.svg holding 10 & holder=$!
  for _ in $(seq 100); do [ -e holding ] && break; sleep 0.2; done
  ! wine "$0" -o locked.svg 2>err; status=$?
  kill $holder 2>/dev/null
  [ $status = 0 ] && [ "$(cat locked.svg)" = "old legend" ] && grep -q "in use by another program" err' "$exe"
# Paths beyond 260 characters (the manifest allows them), \\?\ paths, and
# names Windows would change or read as a stream are said, not written.
long=$(printf "%0150d" 0)
mkdir -p "$long/$long"
check "a path of 300 characters and an extended-length path" bash -c '
  wine "$0" -o "$1\\$1\\legend.svg" && [ -s "$1/$1/legend.svg" ] &&
  wine "$0" -o "\\\\?\\$(winepath -w "$PWD/unc.svg" 2>/dev/null)" && [ -s unc.svg ]' "$exe" "$long"
check "names with a colon or a trailing dot or blank are said" bash -c '
  for name in "map:1.svg" "legend." "legend " "legend.svg."; do
    ! wine "$0" -o "$name" 2>err && grep -q "Not a valid file name" err || exit 1
  done
  [ ! -e legend ] && [ ! -e "map:1.svg" ]' "$exe"
# A full disk: a small tmpfs, filled up, keeps the old legend.
mkdir full
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs full 2>/dev/null; then
  trap 'umount -l "$scratch/full" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  printf 'old legend' > full/legend.svg
  head -c 40000 /dev/zero > full/filler  # what is left is far from a legend of 2000 categories
  check "a full disk keeps the old file" bash -c '
    ! wine "$0" --categories 2000 -o full/legend.svg 2>err && [ "$(cat full/legend.svg)" = "old legend" ] &&
    grep -q "No space left on device" err' "$exe"
  # Wine's server may still hold a file there: let it go first.
  wineserver -k 2>/dev/null || true
  umount full 2>/dev/null || umount -l full
else
  echo "skipped: a full disk (mounting a small tmpfs needs root)"
fi
# With an empty font folder the estimate still holds the text, and the note
# names the font to install.
check "no font at all: the estimate holds the text" bash -c '
  TOBRIMEER_FONT_DIRS= wine "$0" --fit --title "WWW MMM WWW MMM WWW" 2>err | grep -q "width=\"215pt\"" &&
  grep -q "no font file to measure \"Arial\" with (install \"Arial\")" err' "$exe"
# Windows' device names: NUL swallows the legend as /dev/null does, CON shows
# it (standard output without a console); other reserved and invalid names
# are said in Windows' terms.
check "NUL and CON are devices" bash -c '
  wine "$0" -o NUL && wine "$0" -o "sub\\nul.svg" && wine "$0" -o CON >con.svg && wine "$0" >plain.svg &&
  cmp -s con.svg plain.svg' "$exe"
check "a reserved or invalid file name is said" bash -c '
  ! wine "$0" -o aux.svg 2>err && grep -q "Windows keeps it for a device" err &&
  ! wine "$0" -o "bad?name.svg" 2>err && grep -q "Not a valid file name" err' "$exe"
# A legend file alone, as dropped on the .exe: its SVG beside it; and /?.
check "a dropped legend file gives its SVG beside it" bash -c '
  "$1" --title Kaart --save-legend kaart.tobrimeer >/dev/null && wine "$0" kaart.tobrimeer 2>err &&
  grep -q "wrote \"kaart.svg\"" err && "$1" --legend kaart.tobrimeer | cmp -s - kaart.svg &&
  wine "$0" "/?" | grep "^Usage" >/dev/null' "$exe" "$linux"
# A legend file as Notepad saves "Unicode": UTF-16 with a byte-order mark.
check "a UTF-16 legend file" bash -c '
  printf "\xff\xfe" >utf16.tobrimeer && iconv -f UTF-8 -t UTF-16LE kaart.tobrimeer >>utf16.tobrimeer &&
  wine "$0" --legend utf16.tobrimeer | cmp -s - kaart.svg' "$exe"
# A version resource (RT_VERSION, 16) and a manifest (RT_MANIFEST, 24), and
# what they say.
check "version resource and manifest" bash -c '
  x86_64-w64-mingw32-objdump -p "$0" >resources.txt &&
  grep -q "Entry: ID: 0x000010" resources.txt && grep -q "Entry: ID: 0x000018" resources.txt &&
  x86_64-w64-mingw32-objcopy -O binary --only-section=.rsrc "$0" rsrc.bin &&
  grep -aq "<activeCodePage[^>]*>UTF-8<" rsrc.bin && grep -aq "longPathAware" rsrc.bin &&
  grep -aq "P.r.o.d.u.c.t.N.a.m.e" rsrc.bin' "$exe"
# Every cmd.exe example of the zip's README, as typed into cmd.exe (a batch
# file holds the lines as typed), writes its legend.
mkdir readme && cp "$exe" readme/
sed -n 's/^  \(tobrimeer-cli\.exe .*\)\r$/\1/p' "$(dirname "$exe")/README.txt" | sed 's/$/\r/' > readme/examples.bat
check "the README's examples in cmd.exe" bash -c '
  cd readme && wine cmd /c examples.bat >out.txt 2>err.txt &&
  grep -q "Usage" out.txt && grep -q "5000 ha" circles.svg && grep -q "Arable land" land.svg &&
  grep -q "Land use 2025" land2025.svg && grep -q "Arable land" land2025.svg && [ -s population.svg ]'
# The .exe draws no pictures: it says so, and writes nothing.
check "a PNG or PDF is refused plainly" bash -c '
  for format in png pdf; do
    ! wine "$0" --format $format -o "w.$format" 2>err && grep -q "this program writes SVG only" err &&
      [ ! -e "w.$format" ] || exit 1
  done' "$exe"
# Standard output holds the legend's own CR LF, never CR CR LF.
check "binary standard output" bash -c 'wine "$0" | grep -c $'"'"'\r\r'"'"' >/dev/null && exit 1 || true' "$exe"

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
