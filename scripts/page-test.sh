#!/usr/bin/env bash
# The legend maker in the browser, opened from disk in Debian's Chromium and
# Firefox ESR and driven through its controls (tests/web/page_test.mjs, with
# puppeteer-core and axe-core from npm, pinned in web/package.json, into
# build-web/page-test/). Builds build-web/ first (scripts/build-web.sh, which
# does nothing when it is up to date). Ends with
# "page: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh chromium firefox-esr nodejs >/dev/null
# Debian's npm, unless the Node installed brings its own.
command -v npm >/dev/null || scripts/install-deps.sh npm >/dev/null
scripts/build-web.sh >/dev/null
modules=build-web/page-test
mkdir -p "$modules"
if ! cmp -s web/package.json "$modules/package.json"; then
  cp web/package.json "$modules/package.json"
  (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
# Firefox and Chromium want a home and no display.
export HOME=${HOME:-/tmp}
node tests/web/page_test.mjs "$PWD/build-web/tobrimeer.html" "$PWD/$modules"
