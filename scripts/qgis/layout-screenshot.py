"""Draws the README's picture of a QGIS print layout holding a Tobrimeer legend.

The tests' layer of municipalities with pie diagrams (three land uses, sized
by area), a map of it, and the legend the plugin adds, exported by QGIS itself:
    PATH=build/bin:$PATH PYTHONPATH=qgis-plugin QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 scripts/qgis/layout-screenshot.py docs/qgis_layout.png
"""
import os
import sys

from qgis.core import (QgsApplication, QgsLayoutExporter, QgsLayoutPoint,
                       QgsPrintLayout, QgsProject, QgsUnitTypes)
from qgis.PyQt.QtCore import QSize

application = QgsApplication([], True)
application.initQgis()
import tobrimeer_legend  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "qgis_plugin"))
import pie_layers  # noqa: E402 (the tests' layer)

layer = pie_layers.pie_layer("municipalities", pie_layers.MUNICIPALITIES)

layout = QgsPrintLayout(QgsProject.instance())
layout.initializeDefaults()
QgsProject.instance().layoutManager().addLayout(layout)
pie_layers.add_map(layout, layer)

legend = tobrimeer_legend.add_legend(layout, layer, values="nice", suffix=" ha", thousands=",",
                                     title="Land use", description1="Share of area",
                                     description2="Circles: total area", fit=True)
legend.attemptMove(QgsLayoutPoint(200, 10, QgsUnitTypes.LayoutMillimeters))

exporter = QgsLayoutExporter(layout)
image = exporter.renderPageToImage(0, QSize(), 60)
image.save(sys.argv[1] if len(sys.argv) > 1 else "docs/qgis_layout.png")
application.exitQgis()
