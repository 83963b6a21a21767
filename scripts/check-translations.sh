#!/usr/bin/env bash
# Fails when a text of the window has no Dutch translation: refreshes a copy
# of the Dutch .ts from the code and counts what is unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
cp src/window/translations/tobrimeer_nl.ts "$copy"
scripts/update-translations.sh "$copy"
unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "$unfinished texts of the window have no Dutch translation:"
  grep -B2 'type="unfinished"' "$copy" | grep '<source>'
  echo "run scripts/update-translations.sh and translate them in src/window/translations/tobrimeer_nl.ts"
  exit 1
fi
echo "every text of the window has its Dutch translation"
