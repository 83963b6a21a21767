"""Loads the plugin zip as QGIS's plugin manager does after "Install from ZIP".

Unpacked into a plugins folder, the plugin must be found, its metadata
complete and its package importable:
    QT_QPA_PLATFORM=offscreen /usr/bin/python3 scripts/qgis/load-plugin-zip.py ZIP
"""
import sys
import tempfile
import zipfile

from qgis.core import QgsApplication
import qgis.utils as utils

REQUIRED = ("name", "description", "version", "qgisMinimumVersion", "author", "email", "about")

application = QgsApplication([], False)
application.initQgis()
with tempfile.TemporaryDirectory() as folder:
    zipfile.ZipFile(sys.argv[1]).extractall(folder)
    utils.plugin_paths = [folder]
    sys.path.insert(0, folder)
    utils.updateAvailablePlugins()
    assert "tobrimeer_legend" in utils.available_plugins, utils.available_plugins
    for key in REQUIRED:
        assert utils.pluginMetadata("tobrimeer_legend", key) not in ("", "__error__"), key
    assert utils.loadPlugin("tobrimeer_legend")
    print("loaded", utils.pluginMetadata("tobrimeer_legend", "name"))
