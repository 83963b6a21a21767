#!/usr/bin/env bash
# Builds the package, unpacks it into a scratch folder and checks what it
# installs: the command line writes the build tree's legend, the menu entry
# validates, the manual page renders without warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file desktop-file-utils man-db libxml2-utils unzip >/dev/null
package=$(scripts/package.sh | tail -n 1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch"

failed=0
check() { if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failed=$((failed + 1)); fi; }

name="package holds both programs, the menu entry, the icon, the manual page, the Dutch texts, the QGIS plugin and the licence"
installed() {
  for file in bin/tobrimeer bin/tobrimeer-cli share/applications/tobrimeer.desktop \
              share/icons/hicolor/scalable/apps/tobrimeer.svg share/man/man1/tobrimeer-cli.1.gz \
              share/mime/packages/tobrimeer-legend.xml share/tobrimeer/translations/tobrimeer_nl.qm \
              share/qgis/python/plugins/tobrimeer_legend/metadata.txt \
              share/qgis/python/plugins/tobrimeer_legend/__init__.py share/doc/tobrimeer/copyright; do
    [ -e "$scratch/usr/$file" ] || { echo "missing: /usr/$file"; return 1; }
  done
}
check installed

name="packaged command line writes the build tree's legend"
check cmp <("$scratch/usr/bin/tobrimeer-cli" --type bar --categories 3) <(build/bin/tobrimeer-cli --type bar --categories 3)

name="packaged command line finds its modules: fonts for --fit, libzip for a .qgz"
# (The colour check is off: the style's own colours draw a note of their own.)
check bash -c "out=\$('$scratch/usr/bin/tobrimeer-cli' --fit --no-colour-check --qgis-style tests/qgis/landuse.qgz --qgis-layer municipalities 2>&1 >/dev/null) && [ -z \"\$out\" ] &&
               dpkg-deb -f '$package' Depends | grep -q libharfbuzz"

name="package declares the Qt libraries it links"
check bash -c "dpkg-deb -f '$package' Depends | grep -q libqt6widgets6"

name="desktop entry validates"
check desktop-file-validate "$scratch/usr/share/applications/tobrimeer.desktop"

name="legend files are a media type the menu entry opens"
check bash -c "grep -q '<glob pattern=\"\\*.tobrimeer\"/>' '$scratch/usr/share/mime/packages/tobrimeer-legend.xml' &&
               xmllint --noout '$scratch/usr/share/mime/packages/tobrimeer-legend.xml' &&
               grep -qx 'MimeType=application/x-tobrimeer-legend;' '$scratch/usr/share/applications/tobrimeer.desktop'"

name="manual page renders without warnings"
manpage=$(find "$scratch/usr/share/man/man1" -name 'tobrimeer-cli.1*' | head -n 1)
check bash -c "warnings=\$(MANWIDTH=80 man --warnings -l '$manpage' 2>&1 >/dev/null); [ -z \"\$warnings\" ] || { echo \"\$warnings\"; false; }"

name="the plugin's zip loads as QGIS's plugin manager loads it"
plugin_zip=$(scripts/package-plugin.sh | tail -n 1)
check bash -c "QT_QPA_PLATFORM=offscreen /usr/bin/python3 scripts/qgis/load-plugin-zip.py '$plugin_zip' >/dev/null 2>&1"

name="the plugin's zip carries the Windows program"
check bash -c "unzip -l '$plugin_zip' | grep -q 'tobrimeer_legend/bin/windows/tobrimeer-cli.exe'"

echo "package: $((9 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
