#!/usr/bin/env bash
# The WebAssembly build must give the x86-64 bytes: builds build-web/
# (scripts/build-web.sh), runs the engine's tests under Node, and has
# `node build-web/tobrimeer-cli.js` answer every command line of
# tests/platforms/command_lines.txt as this machine's build does (the web
# build's warning that it has no fonts aside). Ends with
# "web: N passed, S skipped, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh >/dev/null
. scripts/suite-counts.sh
count_suite node build-web/build/bin/legend_tests.js
IGNORE_LINE='tobrimeer-fonts.so is not part of the WebAssembly build' compare_answers node build-web/tobrimeer-cli.js
echo "web: $passed passed, $skipped skipped, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
