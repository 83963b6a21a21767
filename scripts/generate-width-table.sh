#!/usr/bin/env bash
# Writes the default family's widths, from which the engine bounds a text's
# width without loading a font, into src/legend/checks/default_font_widths.inc.
# Run after Liberation Sans changes; a test compares the table with the fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/tobrimeer-width-table ] || scripts/build.sh >/dev/null
build/bin/tobrimeer-width-table > src/legend/checks/default_font_widths.inc
