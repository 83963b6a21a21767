#!/usr/bin/env bash
# The page's npm packages, pinned in web/package.json, into
# build-web/page-test/node_modules: the PDF writer the page carries (jsPDF,
# svg2pdf.js) and the page test's browsers' driver and checker. Installed
# again only when web/package.json changes. Prints the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh nodejs >/dev/null
# Debian's npm, unless the Node installed brings its own.
command -v npm >/dev/null || scripts/install-deps.sh npm >/dev/null
modules=build-web/page-test
mkdir -p "$modules"
if ! cmp -s web/package.json "$modules/package.json" || [ ! -d "$modules/node_modules" ]; then
  cp web/package.json "$modules/package.json"
  (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
echo "$modules"
