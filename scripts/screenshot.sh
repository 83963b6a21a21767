#!/usr/bin/env bash
# Takes a screenshot of the window under Xvfb after a click on "Build SVG code",
# with a legend file opened (the README's land use legend by default):
#   scripts/screenshot.sh [OUTPUT.png [LEGEND.tobrimeer]]
# Installs Xvfb, xdotool and ImageMagick when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
legend=${2:-docs/land_use.tobrimeer}
scripts/install-deps.sh xvfb xauth xdotool imagemagick >/dev/null
[ -x build/bin/tobrimeer ] || scripts/build.sh >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
build/bin/tobrimeer "$legend" 2>/dev/null &
app=$!
sleep 2
window=$(xdotool search --name 'Tobrimeer - ' | head -n 1)
# The middle of "Build SVG code" (796, 135, 90 x 25 below the menu bar,
# which is about 24 pixels high).
xdotool mousemove --window "$window" 841 171 click 1
sleep 1
xdotool mousemove 0 0
sleep 0.5
import -window "$window" "$out"
echo "$out"
