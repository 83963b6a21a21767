#!/usr/bin/env bash
# Every legend of tests/readers/cases.txt, written by the command line in the
# atlas style, drawn by Chromium, Firefox ESR, librsvg, Inkscape, Qt Svg and
# a QGIS layout (a picture item, exported to PNG), and compared with
# librsvg's picture: the shapes pixel by pixel (antialiasing
# let pass), the texts by their boxes (each text drawn alone in a colour of
# its own, so the glyphs' rasterisation does not count). Then the legend's
# layers as Inkscape lists them, and its PDF and PNG files: the PDF's page is
# the legend's size in points with its fonts embedded and its texts as text,
# the PNG at 300 dpi is width / 72 × 300 pixels wide.
# Needs a build in build/ (scripts/build.sh); READER_PICTURES=DIR keeps the
# pictures. Ends with "readers: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh chromium firefox-esr inkscape librsvg2-bin poppler-utils qgis python3-qgis >/dev/null
cmake --build build --target tobrimeer-cli tobrimeer-render tobrimeer-reader-pictures >/dev/null

cli=$PWD/build/bin/tobrimeer-cli
tool=$PWD/build/bin/tobrimeer-reader-pictures
# READER_PICTURES=DIR keeps the pictures there to look at.
if [ -n "${READER_PICTURES:-}" ]; then
  rm -rf "$READER_PICTURES"
  mkdir -p "$READER_PICTURES"
  work=$(cd "$READER_PICTURES" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 "$work/runtime" "$work/home"
passed=0
failed=0
check() {  # check WHAT COMMAND...: one check, said when it fails
  local what=$1
  shift
  if "$@" >"$work/said" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/  /' "$work/said"
  fi
}

# The legends, their shapes and texts apart, and one page that shows them
# all for each browser: shapes on the left, texts at the column beside.
names=()
declare -A size
column=1000
top=0
sheet="$work/sheet.html"
echo '<!DOCTYPE html><html><head><style>html,body{margin:0;background:#fff;overflow:hidden}img{position:absolute}</style></head><body>' >"$sheet"
while IFS=$'\t' read -r name options; do
  [[ -z $name || $name == \#* ]] && continue
  eval "arguments=($options)"
  if ! "$cli" --style atlas "${arguments[@]}" -o "$work/$name.svg" 2>"$work/said"; then
    failed=$((failed + 1))
    echo "FAILED: $name: the command line wrote no legend"
    sed 's/^/  /' "$work/said"
    continue
  fi
  read -r width height < <("$tool" split "$work/$name.svg" "$work/$name")
  names+=("$name")
  size[$name]="$width $height $top"
  for part in shapes texts; do
    left=0
    [ $part = texts ] && left=$column
    echo "<img src=\"$name.$part.svg\" style=\"left:${left}px;top:${top}px;width:${width}px;height:${height}px\">" >>"$sheet"
  done
  top=$((top + height + 10))
done <tests/readers/cases.txt
echo '</body></html>' >>"$sheet"
sheetWidth=$((2 * column))

# A browser that cannot start gives up within a minute (its missing picture fails).
mkdir "$work/chromium" "$work/firefox"
timeout 60 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor=1 \
  --user-data-dir="$work/chromium" --window-size=$sheetWidth,$top --screenshot="$work/sheet.chromium.png" \
  "file://$sheet" >/dev/null 2>&1 || true
timeout 60 firefox --headless --no-remote --profile "$work/firefox" --window-size=$sheetWidth,$top \
  --screenshot "$work/sheet.firefox.png" "file://$sheet" >/dev/null 2>&1 || true
commands=()
layout_files=()
for name in "${names[@]}"; do
  read -r width height y <<<"${size[$name]}"
  for part in shapes texts; do
    stem="$work/$name.$part"
    # A reader that cannot draw a file leaves no picture: its checks fail.
    rsvg-convert -w "$width" -h "$height" -b white "$stem.svg" -o "$stem.librsvg.png" 2>/dev/null || true
    "$tool" qt "$stem.svg" "$stem.qt.png" "$width" "$height" 2>/dev/null || true
    commands+=("file-open:$stem.svg; export-filename:$stem.inkscape.png; export-width:$width; export-height:$height; export-background:white; export-background-opacity:1; export-do; file-close")
    layout_files+=("$stem.svg"$'\t'"$stem.qgis.png"$'\t'"$width"$'\t'"$height")
    left=0
    [ $part = texts ] && left=$column
    for browser in chromium firefox; do
      "$tool" crop "$work/sheet.$browser.png" $left "$y" "$width" "$height" "$stem.$browser.png" 2>/dev/null || true
    done
  done
done
printf '%s\n' "${commands[@]}" | timeout 120 inkscape --shell >/dev/null 2>&1 || true
# QGIS starts once and draws every file in a layout of its own (what it says
# goes to qgis.log among the pictures).
printf '%s\n' "${layout_files[@]}" | timeout 120 /usr/bin/python3 tests/readers/qgis_layout.py >"$work/qgis.log" 2>&1 || true

for name in "${names[@]}"; do
  for reader in chromium firefox inkscape qt qgis; do
    check "$name in $reader: shapes" "$tool" shapes "$work/$name.shapes.librsvg.png" "$work/$name.shapes.$reader.png"
    check "$name in $reader: texts" "$tool" texts "$work/$name.texts.librsvg.png" "$work/$name.texts.$reader.png" \
      "$work/$name.texts.txt"
  done
done

# Inkscape lists the parts of a legend in layers by their ids.
layers_listed() {
  local listed
  listed=$(inkscape --query-all "$work/layers.svg" 2>/dev/null | cut -d, -f1)
  for id in frame title symbols labels key; do
    grep -qx "$id" <<<"$listed" || { echo "Inkscape lists no layer \"$id\""; return 1; }
  done
  [ "$(grep -c 'inkscape:groupmode="layer"' "$work/layers.svg")" = 5 ] || { echo "not five layers"; return 1; }
}
check "layers in Inkscape" layers_listed

# The PDF and the PNG of each legend at its own size.
points() {  # points SVG ATTRIBUTE: the legend's width or height in points
  grep -o "<svg [^>]*" "$1" | grep -oP "\b$2=\"\K[0-9.]+"
}
pdf_of_its_size() {
  local name=$1 pdf="$work/$1.pdf" width height page fonts
  "$cli" --style atlas "${arguments[@]}" --format pdf -o "$pdf" 2>/dev/null
  width=$(points "$work/$name.svg" width)
  height=$(points "$work/$name.svg" height)
  page=$(pdfinfo "$pdf" | grep -oP '^Page size:\s+\K[0-9.]+ x [0-9.]+')
  [ "$(pdfinfo "$pdf" | grep -oP '^Pages:\s+\K\d+')" = 1 ] || { echo "not one page"; return 1; }
  awk -v page="$page" -v w="$width" -v h="$height" 'BEGIN { split(page, p, " x ");
    if ((p[1] - w) ^ 2 > 0.0001 || (p[2] - h) ^ 2 > 0.0001) { print "page " page " pt, legend " w " x " h; exit 1 } }' ||
    return 1
  fonts=$(pdffonts "$pdf" | tail -n +3)
  [ -n "$fonts" ] || { echo "no fonts: the texts are not text"; return 1; }
  ! awk '$(NF-4) != "yes" { print "not embedded: " $0; bad = 1 } END { exit !bad }' <<<"$fonts" || return 1
  local first
  first=$(head -1 "$work/$name.texts.txt")
  [ -z "$first" ] || pdftotext "$pdf" - | grep -qF "$first" || { echo "\"$first\" is not text in the PDF"; return 1; }
}
pixels() {  # pixels POINTS: at 300 dpi, a part pixel counted whole
  awk -v w="$1" 'BEGIN { p = w / 72 * 300; print (p == int(p)) ? p : int(p) + 1 }'
}
png_of_its_size() {
  local name=$1 png="$work/$1.png" expected
  "$cli" --style atlas "${arguments[@]}" --format png --dpi 300 -o "$png" 2>/dev/null
  expected="$(pixels "$(points "$work/$name.svg" width)") x $(pixels "$(points "$work/$name.svg" height)")"
  file "$png" | grep -q "PNG image data, $expected," || { echo "$(file -b "$png"), not $expected"; return 1; }
}
while IFS=$'\t' read -r name options; do
  [[ -z $name || $name == \#* ]] && continue
  eval "arguments=($options)"
  check "$name as PDF" pdf_of_its_size "$name"
  check "$name as PNG at 300 dpi" png_of_its_size "$name"
done <tests/readers/cases.txt

echo "readers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
