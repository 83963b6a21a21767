#!/usr/bin/env bash
# The plugin in QGIS's own window, as a user meets it: installed from its zip
# into a fresh profile as the plugin manager installs it, the dialog opened
# from the Plugins menu, "Add to layout" clicked, the layout exported to PDF,
# a colour changed and the legend updated from the layout designer, undone and
# redone, the new project saved (it holds the legend) and a colour changed in
# the style, which the legend follows, a second legend added through the
# layout designer's own entry (undone and redone: still live), a legend's dialog
# opened by a double-click on it, the diagram grown (the legends stay on their
# page), its pen made white (the size circles stay visible, black) and the
# layer removed (said, marked on screen, never in the print); then the layers
# and styles users meet (window_checks.py) and a thematic atlas page of ramps,
# proportional lines and size with colour (thematic_checks.py), each legend
# checked in the layout and in the exported PDF (the atlas page also at 150 dpi).
# Leaves screenshots and PDF pages in OUT (default build/qgis-gui):
#   scripts/qgis/verify-in-qgis.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-build/qgis-gui}")
scripts/install-deps.sh xvfb xauth xdotool imagemagick openbox poppler-utils >/dev/null
[ -x build/bin/tobrimeer-cli ] || scripts/build.sh >/dev/null
rm -rf "$out" && mkdir -p "$out"
zip=$(scripts/package-plugin.sh | tail -n 1)

# A fresh profile with the plugin unpacked and enabled, as "Install from ZIP" leaves it.
config="$out/config"
plugins="$config/profiles/default/python/plugins"
mkdir -p "$plugins" "$config/profiles/default/QGIS"
/usr/bin/python3 -c "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])" "$zip" "$plugins"
printf '[PythonPlugins]\ntobrimeer_legend=true\n[qgis]\ncheckVersion=false\n' > "$config/profiles/default/QGIS/QGIS3.ini"

display=:$((150 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp & xvfb=$!
trap 'kill $qgis $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
openbox & wm=$!
TOBRIMEER_GUI_OUT=$out TOBRIMEER_SOURCE=$PWD PATH="$PWD/build/bin:$PATH" \
  qgis --nologo --noversioncheck --profiles-path "$config" \
       --code scripts/qgis/gui-session.py >"$out/qgis.log" 2>&1 & qgis=$!

wait_for() { for _ in $(seq 120); do "$@" && return 0; sleep 0.5; done; return 1; }
wait_for xdotool search --name '^Tobrimeer legend$' >/dev/null
sleep 3  # the import and the first preview
dialog=$(xdotool search --name '^Tobrimeer legend$' | head -n 1)
import -window "$dialog" "$out/dialog.png"
import -window root "$out/qgis.png"
xdotool windowactivate --sync "$dialog" key Return   # "Add to layout" is the default button
wait_for test -e "$out/added"
sleep 2
import -window root "$out/designer.png"
# The designer's own entry opens the dialog for its layout: "Add to layout" again.
wait_for test -e "$out/designer-dialog"
wait_for xdotool search --onlyvisible --name '^Tobrimeer legend$' >/dev/null
sleep 3
dialog=$(xdotool search --onlyvisible --name '^Tobrimeer legend$' | head -n 1)
import -window "$dialog" "$out/designer-dialog.png"
xdotool windowactivate --sync "$dialog" key Return
wait_for test -e "$out/done"
pdftoppm -png -r 60 "$out/layout.pdf" "$out/layout"
pdftoppm -png -r 60 "$out/layout-updated.pdf" "$out/layout-updated"
pdftoppm -png -r 60 "$out/layout-followed.pdf" "$out/layout-followed"
pdftoppm -png -r 60 "$out/layout-designer.pdf" "$out/layout-designer"
pdftoppm -png -r 60 "$out/layout-removed.pdf" "$out/layout-removed"
for pdf in checks narrow thematic; do [ -e "$out/$pdf.pdf" ] && pdftoppm -png -r 60 "$out/$pdf.pdf" "$out/$pdf"; done
# The thematic atlas page at print resolution, to look at (beside the pages the red check reads).
[ -e "$out/thematic.pdf" ] && mkdir -p "$out/150dpi" && pdftoppm -png -r 150 "$out/thematic.pdf" "$out/150dpi/thematic"
# No page of any exported PDF shows the stale mark's red (#d00000, which no
# class of the checks' styles comes near: their reds have green and blue).
/usr/bin/python3 - "$out" >>"$out/session.log" <<'PYTHON'
import glob, sys
from PyQt5.QtGui import QColor, QImage
red = 0
for path in sorted(glob.glob(sys.argv[1] + "/*-[0-9]*.png")):
    page = QImage(path)
    red += sum(1 for x in range(page.width()) for y in range(page.height())
               if (lambda c: c.red() > 180 and c.green() < 12 and c.blue() < 12)(QColor(page.pixel(x, y))))
print("every exported PDF page is free of the red mark: %s" % (red == 0))
PYTHON
cat "$out/session.log"
# Every step said True, and none failed: one closing line, as the test command counts it.
checks=$(grep -c ': True$' "$out/session.log" || true)
if grep -q ': False$\|^failed\|^no ' "$out/session.log" || [ "$checks" -lt 30 ]; then
  echo "qgis window: $checks passed, 1 failed"
  exit 1
fi
echo "qgis window: $checks passed, 0 failed"
