#!/usr/bin/env bash
# Draws docs/class_keys.png with librsvg: a choropleth of five classes with
# break values and a no-data box, in a column and in a row; the classes of a
# graduated renderer of sizes, labelled with their ranges; and a key of 40
# classes in four columns, all in the atlas style.
# Needs build/bin/tobrimeer-cli (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin >/dev/null
cli=$PWD/build/bin/tobrimeer-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

choropleth=(--type classes --style atlas --fit --title "Population density" --description1 "inhabitants per km²"
  --description2 '' --omit-empty-descriptions --categories 5 --color '1=#fef0d9' --color '2=#fdcc8a'
  --color '3=#fc8d59' --color '4=#e34a33' --color '5=#b30000' --class-labels breaks
  --breaks '0; 50; 100; 250; 1,000; 5,000' --thousands , --no-data 'No data')
"$cli" "${choropleth[@]}" -o "$work/1.svg"
"$cli" --type circles --circles separate --style atlas --fit --title "Storage volume" --description1 "m³" \
  --description2 '' --omit-empty-descriptions --max 10 --size 14.17 --scaling linear --values '10; 8; 6; 4; 2' \
  --value-labels '500 – 1,000; 100 – 500; 50 – 100; 10 – 50; 0 – 10' --circle-color '#fd8d3c' -o "$work/2.svg"
"$cli" "${choropleth[@]}" --orientation horizontal -o "$work/3.svg"
many=()
for k in $(seq 1 40); do many+=(--label "$k=Land use class $k"); done
"$cli" --type classes --style atlas --fit --title "Land use" --description1 '' --description2 '' \
  --omit-empty-descriptions --categories 40 "${many[@]}" --columns 4 -o "$work/4.svg"

size() { sed -n 's/.*<svg [^>]*width="\([0-9.]*\)pt" height="\([0-9.]*\)pt".*/\1 \2/p' "$1"; }
place() {  # file x y
  read -r w h < <(size "$1")
  echo "<image x=\"$2\" y=\"$3\" width=\"$w\" height=\"$h\" href=\"$1\"/>" >> "$work/body"
}
read -r w1 h1 < <(size "$work/1.svg"); read -r w2 h2 < <(size "$work/2.svg")
read -r w3 h3 < <(size "$work/3.svg"); read -r w4 h4 < <(size "$work/4.svg")
place "$work/1.svg" 10 10
place "$work/2.svg" "$(awk -v a="$w1" 'BEGIN { print a + 30 }')" 10
y2=$(awk -v a="$h1" -v b="$h2" 'BEGIN { print (a > b ? a : b) + 30 }')
place "$work/3.svg" 10 "$y2"
y3=$(awk -v a="$y2" -v b="$h3" 'BEGIN { print a + b + 20 }')
place "$work/4.svg" 10 "$y3"
width=$(awk -v a="$w1" -v b="$w2" -v c="$w3" -v d="$w4" 'BEGIN { m = a + b + 30; if (c > m) m = c; if (d > m) m = d; print m + 20 }')
height=$(awk -v a="$y3" -v b="$h4" 'BEGIN { print a + b + 10 }')
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$width\" height=\"$height\" viewBox=\"0 0 $width $height\">"
  echo "<rect width=\"$width\" height=\"$height\" fill=\"white\"/>"
  cat "$work/body"
  echo "</svg>"
} > "$work/page.svg"
rsvg-convert -z 2 "$work/page.svg" -o docs/class_keys.png
echo docs/class_keys.png
