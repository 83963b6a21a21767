#!/usr/bin/env bash
# Builds the zip that QGIS's plugin manager installs ("Install from ZIP"):
# build-package/tobrimeer_legend-VERSION.zip, holding the folder
# tobrimeer_legend/ and in it bin/windows/tobrimeer-cli.exe, which the plugin
# uses on Windows when no tobrimeer-cli is on the PATH, with the licences of
# the libraries built into it; LICENSE is Tobrimeer's. Prints the zip's path.
set -euo pipefail
cd "$(dirname "$0")/.."
windows_zip=$(scripts/package-windows.sh | tail -n 1)
exe=$(dirname "$windows_zip")/package/$(basename "$windows_zip" .zip)/tobrimeer-cli.exe
version=$(sed -n 's/^version=//p' qgis-plugin/tobrimeer_legend/metadata.txt)
mkdir -p build-package
zip=build-package/tobrimeer_legend-$version.zip
rm -f "$zip"
/usr/bin/python3 - "$zip" "$exe" <<'PYTHON'
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    archive.write(sys.argv[2], "tobrimeer_legend/bin/windows/tobrimeer-cli.exe")
    licences = os.path.join(os.path.dirname(sys.argv[2]), "licences")
    for name in sorted(os.listdir(licences)):
        archive.write(os.path.join(licences, name), "tobrimeer_legend/bin/windows/licences/" + name)
    archive.write("LICENSE", "tobrimeer_legend/LICENSE")
    for folder, folders, files in os.walk("qgis-plugin/tobrimeer_legend"):
        folders[:] = [name for name in folders if name != "__pycache__"]
        for name in sorted(files):
            path = os.path.join(folder, name)
            archive.write(path, os.path.relpath(path, "qgis-plugin"))
PYTHON
echo "$zip"
