#!/usr/bin/env bash
# Draws docs/script_legends.png with librsvg: legends whose title and a
# label are Chinese, Japanese and Greek, fitted (top) and wrapped to 160 pt
# (bottom), measured with this machine's fonts (fonts-noto-cjk for the
# first two). Needs build/bin/tobrimeer-cli (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin fonts-noto-cjk >/dev/null
cli=$PWD/build/bin/tobrimeer-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

titles=(
  '各省人口密度（2020年）各省人口密度比较'
  '都道府県別の人口密度（2020年国勢調査）'
  'Πυκνότητα πληθυσμού των δήμων, απογραφή 2021'
)
labels=('城镇建设用地（含工矿用地）' '市区町村別の面積（平方キロメートル）' 'Δασικές και ημιφυσικές εκτάσεις')
for row in fit wrap; do
  for i in 0 1 2; do
    file=$work/$row-$i.svg
    if [ "$row" = fit ]; then mode=(--fit); else mode=(--wrap --width 160); fi
    "$cli" "${mode[@]}" --categories 3 --title "${titles[$i]}" --label 2="${labels[$i]}" -o "$file"
  done
done
# The six legends side by side on one white page, each at its size in points.
page=$work/page.svg
{
  column=10 width=0 height=10
  for row in fit wrap; do
    column=10 tallest=0
    for i in 0 1 2; do
      file=$work/$row-$i.svg
      read -r w h < <(sed -n 's/.*<svg [^>]*width="\([0-9]*\)pt" height="\([0-9]*\)pt".*/\1 \2/p' "$file")
      echo "<image x=\"$column\" y=\"$height\" width=\"$w\" height=\"$h\" href=\"$file\"/>"
      column=$((column + w + 20))
      [ "$h" -gt "$tallest" ] && tallest=$h
    done
    [ "$column" -gt "$width" ] && width=$column
    height=$((height + tallest + 20))
  done
  echo "</svg>"
  echo "$width $height" > "$work/size"
} > "$work/body"
read -r width height < "$work/size"
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$width\" height=\"$height\" viewBox=\"0 0 $width $height\">"
  echo "<rect width=\"$width\" height=\"$height\" fill=\"white\"/>"
  cat "$work/body"
} > "$page"
rsvg-convert -z 1.5 "$page" -o docs/script_legends.png
echo docs/script_legends.png
