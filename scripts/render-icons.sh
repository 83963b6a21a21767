#!/usr/bin/env bash
# Renders the program's icon (data/tobrimeer.svg) as the PNG sizes the window
# sets on itself: drawing the SVG at start-up costs the window's first frame
# milliseconds. Run after changing the SVG; the PNGs are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin >/dev/null
for size in 16 32 48 64; do
  rsvg-convert -w "$size" -h "$size" data/tobrimeer.svg -o "data/icons/tobrimeer-$size.png"
done
