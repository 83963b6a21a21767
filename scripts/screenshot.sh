#!/usr/bin/env bash
# Takes a screenshot of the window under Xvfb: scripts/screenshot.sh [OUTPUT.png] [ARGS...]
# Needs xvfb, x11-apps or imagemagick (import); installs them when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
shift || true
scripts/install-deps.sh xvfb xauth imagemagick >/dev/null
[ -x build/bin/tobrimeer ] || scripts/build.sh >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display build/bin/tobrimeer "$@" &
app=$!
sleep 2
DISPLAY=$display import -window root -crop 920x700+170+100 "$out"
echo "$out"
