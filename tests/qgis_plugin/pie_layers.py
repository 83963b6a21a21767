"""Memory layers with a pie diagram, as the plugin's tests and the README's picture use them."""
from qgis.core import (QgsDiagramLayerSettings, QgsDiagramSettings, QgsFeature, QgsGeometry,
                       QgsLinearlyInterpolatedDiagramRenderer, QgsPieDiagram, QgsPointXY, QgsProject, QgsUnitTypes,
                       QgsVectorLayer)
from qgis.PyQt.QtCore import QSizeF
from qgis.PyQt.QtGui import QColor

COLOURS = ["#e6c86e", "#7fc97f", "#1b7837"]
# Six municipalities (x, y, arable, grass, forest), for the README's pictures.
MUNICIPALITIES = [
    (120000, 480000, 1800, 900, 300), (150000, 470000, 600, 1500, 2400), (135000, 445000, 300, 250, 450),
    (170000, 490000, 2200, 1100, 700), (160000, 450000, 150, 400, 1200), (110000, 455000, 900, 700, 100),
]
EXTENT = (95000, 430000, 185000, 505000)
LABELS = ["Arable land", "Grassland", "Forest"]


def pie_layer(name="municipalities", places=()):
    """Points with a pie diagram of three land uses, sized by area up to 20 mm for 5000.

    places: (x, y, arable, grass, forest) of each municipality, in EPSG:28992.
    """
    layer = QgsVectorLayer("Point?crs=EPSG:28992&field=arable:double&field=grass:double&field=forest:double"
                           "&field=total:double", name, "memory")
    features = []
    for x, y, arable, grass, forest in places:
        feature = QgsFeature(layer.fields())
        feature.setGeometry(QgsGeometry.fromPointXY(QgsPointXY(x, y)))
        feature.setAttributes([arable, grass, forest, arable + grass + forest])
        features.append(feature)
    layer.dataProvider().addFeatures(features)
    layer.updateExtents()

    settings = QgsDiagramSettings()
    settings.categoryAttributes = ['"arable"', '"grass"', '"forest"']
    settings.categoryColors = [QColor(colour) for colour in COLOURS]
    settings.categoryLabels = LABELS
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
    placement = QgsDiagramLayerSettings()
    placement.setShowAllDiagrams(True)
    layer.setDiagramLayerSettings(placement)
    QgsProject.instance().addMapLayer(layer)
    return layer


def add_map(layout, layer):
    """A framed map of the layer at the left of an A4 layout, the legend's place at its right (200 mm)."""
    from qgis.core import QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize, QgsRectangle
    map_item = QgsLayoutItemMap(layout)
    map_item.attemptMove(QgsLayoutPoint(10, 10, QgsUnitTypes.LayoutMillimeters))
    map_item.attemptResize(QgsLayoutSize(180, 130, QgsUnitTypes.LayoutMillimeters))
    map_item.setLayers([layer])
    map_item.setExtent(QgsRectangle(*EXTENT))
    map_item.setFrameEnabled(True)
    layout.addLayoutItem(map_item)
    return map_item
