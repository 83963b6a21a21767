"""Draws the README's picture of a QGIS print layout holding a Tobrimeer legend.

A layer of municipalities with pie diagrams (three land uses, sized by area),
a map of it, and the legend the plugin adds, exported by QGIS itself:
    PATH=build/bin:$PATH PYTHONPATH=qgis-plugin QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 scripts/qgis/layout-screenshot.py docs/qgis_layout.png
"""
import sys

from qgis.core import (QgsApplication, QgsDiagramLayerSettings, QgsDiagramSettings, QgsFeature, QgsGeometry,
                       QgsLayoutExporter, QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize,
                       QgsLinearlyInterpolatedDiagramRenderer, QgsPieDiagram, QgsPointXY, QgsPrintLayout, QgsProject,
                       QgsRectangle, QgsUnitTypes, QgsVectorLayer)
from qgis.PyQt.QtCore import QSize, QSizeF
from qgis.PyQt.QtGui import QColor

application = QgsApplication([], True)
application.initQgis()
import tobrimeer_legend  # noqa: E402

MUNICIPALITIES = [  # x, y, arable, grass, forest
    (120000, 480000, 1800, 900, 300), (150000, 470000, 600, 1500, 2400), (135000, 445000, 300, 250, 450),
    (170000, 490000, 2200, 1100, 700), (160000, 450000, 150, 400, 1200), (110000, 455000, 900, 700, 100),
]

layer = QgsVectorLayer("Point?crs=EPSG:28992&field=arable:double&field=grass:double&field=forest:double"
                       "&field=total:double", "municipalities", "memory")
features = []
for x, y, arable, grass, forest in MUNICIPALITIES:
    feature = QgsFeature(layer.fields())
    feature.setGeometry(QgsGeometry.fromPointXY(QgsPointXY(x, y)))
    feature.setAttributes([arable, grass, forest, arable + grass + forest])
    features.append(feature)
layer.dataProvider().addFeatures(features)
layer.updateExtents()

settings = QgsDiagramSettings()
settings.categoryAttributes = ['"arable"', '"grass"', '"forest"']
settings.categoryColors = [QColor("#e6c86e"), QColor("#7fc97f"), QColor("#1b7837")]
settings.categoryLabels = ["Arable land", "Grassland", "Forest"]
settings.sizeType = QgsUnitTypes.RenderMillimeters
settings.scaleByArea = True
settings.enabled = True
renderer = QgsLinearlyInterpolatedDiagramRenderer()
renderer.setDiagram(QgsPieDiagram())
renderer.setDiagramSettings(settings)
renderer.setLowerValue(0)
renderer.setUpperValue(5000)
renderer.setLowerSize(QSizeF(0, 0))
renderer.setUpperSize(QSizeF(20, 20))
renderer.setClassificationField("total")
layer.setDiagramRenderer(renderer)
diagram_placement = QgsDiagramLayerSettings()
diagram_placement.setShowAllDiagrams(True)
layer.setDiagramLayerSettings(diagram_placement)
QgsProject.instance().addMapLayer(layer)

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
