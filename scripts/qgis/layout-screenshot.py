"""Draws the README's picture of a QGIS print layout holding a Tobrimeer legend.

The tests' layer of municipalities with pie diagrams (three land uses, sized
by area), a map of it, and the legend the plugin adds, exported by QGIS itself:
    PATH=build/bin:$PATH PYTHONPATH=qgis-plugin QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 scripts/qgis/layout-screenshot.py docs/qgis_layout.png
"""
import os
import sys

from qgis.core import (QgsApplication, QgsLayoutExporter, QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize,
                       QgsPrintLayout, QgsProject, QgsRectangle, QgsUnitTypes)
from qgis.PyQt.QtCore import QSize

application = QgsApplication([], True)
application.initQgis()
import tobrimeer_legend  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "qgis_plugin"))
import pie_layers  # noqa: E402 (the tests' layer)

MUNICIPALITIES = [  # x, y, arable, grass, forest
    (120000, 480000, 1800, 900, 300), (150000, 470000, 600, 1500, 2400), (135000, 445000, 300, 250, 450),
    (170000, 490000, 2200, 1100, 700), (160000, 450000, 150, 400, 1200), (110000, 455000, 900, 700, 100),
]

layer = pie_layers.pie_layer("municipalities", MUNICIPALITIES)

layout = QgsPrintLayout(QgsProject.instance())
layout.initializeDefaults()
QgsProject.instance().layoutManager().addLayout(layout)
map_item = QgsLayoutItemMap(layout)
map_item.attemptMove(QgsLayoutPoint(10, 10, QgsUnitTypes.LayoutMillimeters))
map_item.attemptResize(QgsLayoutSize(180, 130, QgsUnitTypes.LayoutMillimeters))
map_item.setLayers([layer])
map_item.setExtent(QgsRectangle(95000, 430000, 185000, 505000))
map_item.setFrameEnabled(True)
layout.addLayoutItem(map_item)

legend = tobrimeer_legend.add_legend(layout, layer, values="nice", suffix=" ha", thousands=",",
                                     title="Land use", description1="Share of area",
                                     description2="Circles: total area", fit=True)
legend.attemptMove(QgsLayoutPoint(200, 10, QgsUnitTypes.LayoutMillimeters))

exporter = QgsLayoutExporter(layout)
image = exporter.renderPageToImage(0, QSize(), 60)
image.save(sys.argv[1] if len(sys.argv) > 1 else "docs/qgis_layout.png")
application.exitQgis()
