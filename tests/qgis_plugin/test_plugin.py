"""The QGIS plugin in a headless QGIS: add_legend, update_legend, errors, and the plugin's entries.

Run by CTest with QT_QPA_PLATFORM=offscreen, tobrimeer-cli on the PATH and the
plugin folder on PYTHONPATH.
"""
import json
import os
import re
import subprocess
import tempfile
import unittest
from unittest import mock

from qgis.core import QgsApplication, QgsPrintLayout, QgsProject, QgsVectorLayer
from qgis.PyQt.QtGui import QColor

APPLICATION = QgsApplication([], True)  # the dialog needs widgets; offscreen, no display
APPLICATION.initQgis()

import tobrimeer_legend  # noqa: E402 (needs the application)
from pie_layers import COLOURS, pie_layer  # noqa: E402
from tobrimeer_legend.legend import TobrimeerError  # noqa: E402

def cli_legend(layer, *options):
    """The SVG tobrimeer-cli writes for the same style."""
    with tempfile.TemporaryDirectory() as folder:
        style = os.path.join(folder, "style.qml")
        layer.saveNamedStyle(style)
        return subprocess.run(["tobrimeer-cli", "--qgis-style", style] + list(options), capture_output=True,
                              check=True).stdout


class AddLegend(unittest.TestCase):
    def setUp(self):
        QgsProject.instance().clear()
        self.layout = QgsPrintLayout(QgsProject.instance())
        self.layout.initializeDefaults()
        QgsProject.instance().layoutManager().addLayout(self.layout)

    def test_adds_the_legend_as_a_picture_of_its_true_size(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer, values="nice", suffix=" ha")
        self.assertIn(item, self.layout.items())
        with open(item.picturePath(), "rb") as svg:
            drawn = svg.read()
        self.assertEqual(drawn, cli_legend(layer, "--values", "nice", "--suffix", " ha"))
        for label in (b">Arable land<", b">Grassland<", b">Forest<", b">5000 ha<", b'r= "28.3465"'):
            self.assertIn(label, drawn)
        for colour in COLOURS:
            self.assertIn(colour.encode(), drawn)
        width, height = map(float, re.search(rb'width="([0-9.]+)pt" height="([0-9.]+)pt"', drawn).groups())
        size = self.layout.convertToLayoutUnits(item.sizeWithUnits())
        self.assertAlmostEqual(size.width(), width * 25.4 / 72, places=3)  # the layout works in mm
        self.assertAlmostEqual(size.height(), height * 25.4 / 72, places=3)

    def test_update_legend_follows_a_changed_style(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer, values="nice")
        settings = layer.diagramRenderer().diagramSettings()[0]
        settings.categoryColors = [QColor("#ff0000")] + settings.categoryColors[1:]
        layer.diagramRenderer().setDiagramSettings(settings)
        tobrimeer_legend.update_legend(item)
        with open(item.picturePath(), "rb") as svg:
            drawn = svg.read()
        self.assertIn(b"#ff0000", drawn)
        self.assertNotIn(COLOURS[0].encode(), drawn)

    def test_errors_carry_the_programs_message(self):
        plain = QgsVectorLayer("Point?crs=EPSG:28992&field=a:double", "plain points", "memory")
        QgsProject.instance().addMapLayer(plain)
        with self.assertRaisesRegex(TobrimeerError, r"^The style of plain points: nothing to take"):
            tobrimeer_legend.add_legend(self.layout, plain)
        with mock.patch.dict(os.environ, {"PATH": "/nonexistent"}):
            with self.assertRaisesRegex(TobrimeerError, "tobrimeer-cli was not found on the PATH"):
                tobrimeer_legend.add_legend(self.layout, pie_layer())


class Dialog(unittest.TestCase):
    def test_shows_what_the_import_takes_and_adds_the_legend(self):
        from tobrimeer_legend.dialog import LegendDialog
        QgsProject.instance().clear()
        layer = pie_layer()
        layout = QgsPrintLayout(QgsProject.instance())
        layout.initializeDefaults()
        layout.setName("Map")
        QgsProject.instance().layoutManager().addLayout(layout)
        iface = mock.MagicMock()
        iface.mainWindow.return_value = None
        iface.activeLayer.return_value = layer
        reported = []
        dialog = LegendDialog(iface, layout, reported.append)
        self.assertEqual(dialog.type.currentText(), "pie-circles")
        self.assertEqual(dialog.text("values"), "nice")  # imported legends never show the fixed series
        self.assertTrue(dialog.picture.renderer().isValid())
        dialog.fields["values"].setCurrentText("nice")
        dialog.add()
        self.assertEqual(reported, [])
        legends = [item for item in layout.items() if tobrimeer_legend.legend.is_legend(item)]
        self.assertEqual(len(legends), 1)
        self.assertEqual(json.loads(legends[0].customProperty("tobrimeer/options"))["values"], "nice")


class Plugin(unittest.TestCase):
    def test_entries_and_errors_in_the_message_bar(self):
        iface = mock.MagicMock()
        iface.mainWindow.return_value = None
        plugin = tobrimeer_legend.classFactory(iface)
        plugin.initGui()
        iface.addPluginToMenu.assert_called_once()
        iface.addToolBarIcon.assert_called_once()
        self.assertEqual(plugin.actions[0].text(), "Tobrimeer legend...")
        # No legend selected: a message, no exception.
        layout = mock.MagicMock()
        layout.selectedLayoutItems.return_value = []
        plugin.update_selected(layout)
        iface.messageBar().pushCritical.assert_called_once_with("Tobrimeer", "Select a Tobrimeer legend in the "
                                                                "layout first.")
        plugin.unload()
        self.assertEqual(plugin.actions, [])


if __name__ == "__main__":
    unittest.main()
