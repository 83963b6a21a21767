#!/usr/bin/env bash
# The legend maker in the browser, opened from disk in Debian's Chromium and
# Firefox ESR and driven through its controls (tests/web/page_test.mjs, with
# puppeteer-core and axe-core from npm, pinned in web/package.json, into
# build-web/page-test/ by scripts/web-npm.sh). Builds build-web/ first (scripts/build-web.sh, which
# does nothing when it is up to date). Ends with
# "page: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh chromium firefox-esr nodejs >/dev/null
scripts/build-web.sh >/dev/null
modules=$(scripts/web-npm.sh)
# Firefox and Chromium want a home and no display.
export HOME=${HOME:-/tmp}
node tests/web/page_test.mjs "$PWD/build-web/tobrimeer.html" "$PWD/$modules"
