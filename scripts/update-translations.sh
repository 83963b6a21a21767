#!/usr/bin/env bash
# Refreshes the window's translation source from the code: new texts appear
# unfinished in src/window/translations/tobrimeer_nl.ts, ready for Qt Linguist
# or an editor. English is the language of the code and needs no file.
#   scripts/update-translations.sh [TS]    (another .ts to refresh instead)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || scripts/install-deps.sh >/dev/null
# The engine's messages and its kinds' names are marked ENGINE_TEXT, its
# own spelling of QT_TRANSLATE_NOOP (it has no Qt); the page's own texts are
# qsTranslate in web/page_texts.js.
"$lupdate" -silent -I src -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=ENGINE_TEXT \
  src/window src/legend/messages.cpp src/legend/kinds/legend_kinds.h web/page_texts.js -ts "${1:-src/window/translations/tobrimeer_nl.ts}"
