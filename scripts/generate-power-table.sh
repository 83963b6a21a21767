#!/usr/bin/env bash
# Writes the powers of ten as this x86-64 machine computes them into
# src/legend/numbers/powers_of_ten.inc, the table every build reads; a test
# compares it with the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(uname -m)" = x86_64 ] || { echo "the table is made on x86-64" >&2; exit 1; }
[ -x build/bin/tobrimeer-power-table ] || scripts/build.sh >/dev/null
{ build/bin/tobrimeer-power-table; echo; } > src/legend/numbers/powers_of_ten.inc
