#!/usr/bin/env bash
# Refreshes the window's translation sources from the code: new texts appear
# unfinished in src/main/translations/*.ts, ready for Qt Linguist or an editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >/dev/null
# English is the language of the code and needs no file.
/usr/lib/qt6/bin/lupdate -I src -locations none -no-obsolete src/main -ts src/main/translations/tobrimeer_nl.ts
