#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
#   scripts/install-deps.sh [--run] [PACKAGE...]
# --run: only what building and running the two programs needs (the window
# with Qt's own translations); otherwise the tests' packages too.
set -euo pipefail

run_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev
              qt6-translations-l10n libgl-dev nlohmann-json3-dev libpugixml-dev libzip-dev libfreetype-dev
              libharfbuzz-dev libfontconfig-dev libunibreak-dev fonts-liberation2 fonts-dejavu-core)
test_packages=(dpkg-dev file desktop-file-utils man-db libgtest-dev qgis python3-qgis libxml2-dev libpng-dev
               libbenchmark-dev librsvg2-bin clang-14 libclang-rt-14-dev
               fonts-noto-cjk fonts-lohit-deva fonts-tlwg-garuda-ttf)
# Windows' Calibri and Cambria are measured with their metric-compatible
# twins; the page's measuring fonts are cut from the font files by fontTools.
run_packages+=(fonts-crosextra-carlito fonts-crosextra-caladea)
test_packages+=(python3-fonttools)

# PNG and PDF files: librsvg draws them, through cairo, in a module the
# command line and the window load only when asked; poppler reads the PDFs back in the tests.
run_packages+=(librsvg2-dev)
test_packages+=(poppler-utils)

# The cross-reader picture test: Inkscape draws each legend beside the
# browsers, librsvg and Qt Svg.
test_packages+=(inkscape)

packages=("${run_packages[@]}")
if [ "${1:-}" = --run ]; then
  shift
else
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
apt=("${sudo[@]}" "$(dirname "$0")/apt-get-waiting.sh")
"${apt[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
