#!/usr/bin/env bash
# Draws docs/styles.png with librsvg: a pie with circles, a circle chart and
# a bar chart (rows) in the classic and the atlas style at 14 and 28 pt
# (columns), with 8 pt labels, maximum 23417 and "," between thousands.
# Needs build/bin/tobrimeer-cli (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin >/dev/null
cli=$PWD/build/bin/tobrimeer-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

columns=("classic 14" "atlas 14" "classic 28" "atlas 28")
y=10 width=0
for kind in pie-circles circles bar; do
  x=10 tallest=0
  for column in "${columns[@]}"; do
    read -r style size <<< "$column"
    file=$work/$kind-$style-$size.svg
    "$cli" --fit --type "$kind" --circles overlapping --style "$style" --size "$size" --max 23417 \
      --thousands , --label-size 8 --categories 3 --title "$style, $size pt" --description1 '' \
      --description2 '' --omit-empty-descriptions -o "$file"
    read -r w h < <(sed -n 's/.*<svg [^>]*width="\([0-9.]*\)pt" height="\([0-9.]*\)pt".*/\1 \2/p' "$file")
    echo "<image x=\"$x\" y=\"$y\" width=\"$w\" height=\"$h\" href=\"$file\"/>" >> "$work/body"
    x=$(awk -v a="$x" -v b="$w" 'BEGIN { print a + b + 20 }')
    tallest=$(awk -v a="$tallest" -v b="$h" 'BEGIN { print (b > a ? b : a) }')
  done
  width=$(awk -v a="$width" -v b="$x" 'BEGIN { print (b > a ? b : a) }')
  y=$(awk -v a="$y" -v b="$tallest" 'BEGIN { print a + b + 20 }')
done
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$width\" height=\"$y\" viewBox=\"0 0 $width $y\">"
  echo "<rect width=\"$width\" height=\"$y\" fill=\"white\"/>"
  cat "$work/body"
  echo "</svg>"
} > "$work/page.svg"
rsvg-convert -z 2 "$work/page.svg" -o docs/styles.png
echo docs/styles.png
