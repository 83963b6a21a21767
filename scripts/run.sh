#!/usr/bin/env bash
# From a fresh Debian 12 machine: install what is missing, build, open the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/bin/tobrimeer "$@"
