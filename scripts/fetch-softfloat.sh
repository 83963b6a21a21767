#!/usr/bin/env bash
# Berkeley SoftFloat 3e (BSD licence), as Debian ships it inside its edk2
# source package, unpacked into build-deps/softfloat (kept out of the
# repository) with the list of its sources for our settings; prints the
# folder. apt checks the package against Debian's signed index.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build-deps/softfloat
if [ ! -e "$out/sources.txt" ]; then
  scripts/install-deps.sh dpkg-dev xz-utils >/dev/null
  . scripts/debian-sources.sh
  downloads=$PWD/build-deps/downloads
  mkdir -p "$downloads"
  (cd "$downloads" && apt-get source --download-only -qq edk2 >/dev/null 2>&1)
  tarball=$(find "$downloads" -name 'edk2_*.orig.tar.xz' | head -n 1)
  unpacked=$(mktemp -d)
  tar -xJf "$tarball" -C "$unpacked" --wildcards '*/ArmPkg/Library/ArmSoftFloatLib/berkeley-softfloat-3/*'
  rm -rf "$out"
  mv "$unpacked"/edk2-*/ArmPkg/Library/ArmSoftFloatLib/berkeley-softfloat-3 "$out"
  rm -rf "$unpacked"
  # The sources of a 64-bit build (SOFTFLOAT_FAST_INT64), as SoftFloat's own
  # Makefile lists them; the specialized ones are the x87/SSE kind.
  makefile=$out/build/template-FAST_INT64/Makefile
  list() { sed -n "/^$1 =/,/^\$/p" "$makefile" | grep -o '[A-Za-z0-9_]*\$(OBJ)' | sed 's/\$(OBJ)/.c/'; }
  { list OBJS_PRIMITIVES | sed 's|^|source/|'
    list OBJS_SPECIALIZE | sed 's|^|source/8086-SSE/|'
    list OBJS_OTHERS | sed 's|^|source/|'; } > "$out/sources.txt"
fi
echo "$out"
