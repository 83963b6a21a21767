#!/usr/bin/env bash
# Fails when the window or the command line includes a header of the engine,
# its files or its modules other than the door (legend/engine.h): both
# programs reach the engine through the door alone. The Windows console's
# UTF-16 conversion (files/windows_text.h) is the command line's own
# platform code, not the engine's.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for program in window cli; do
  while IFS= read -r line; do
    case "$line" in
      *'"legend/engine.h"'* | *"\"$program/"*) ;;
      src/cli/console_windows.cpp:*'"files/windows_text.h"'*) ;;
      *) echo "includes past the door: $line"; status=1 ;;
    esac
  done < <(grep -rnE '^\s*#\s*include\s+"' "src/$program" || true)
done
if [ "$status" -eq 0 ]; then
  echo "the window and the command line include the door alone"
fi
exit "$status"
