"""The layers of a thematic atlas, made with QGIS's own API as a user styles
them in its dialogs: communes graduated by density with QGIS's "Reds" ramp,
a raster of heights in singleband pseudocolour, roads graduated by line
width (traffic), and the communes' centres sized by population with the
size assistant and coloured by density classes.

Used by thematic_checks.py in QGIS's own window; each function adds its
layer to the project and returns it.
"""
import os

from qgis.core import (QgsApplication, QgsColorRampShader, QgsFeature, QgsFillSymbol, QgsGeometry,
                       QgsGraduatedSymbolRenderer, QgsLineSymbol, QgsMarkerSymbol, QgsPointXY, QgsProject, QgsProperty,
                       QgsRasterLayer, QgsRasterShader, QgsSingleBandPseudoColorRenderer, QgsSizeScaleTransformer,
                       QgsStyle, QgsVectorLayer)

CRS = "EPSG:28992"
# Twenty communes of 2 x 2 km on a grid of 5 x 4: population and area (km2).
SIDE_M = 2000
POPULATIONS = (820, 1450, 3100, 560, 12400, 2300, 980, 5600, 760, 1900,
               31000, 4200, 670, 8800, 1300, 2600, 590, 15800, 3900, 1100)
DENSITY_CLASSES = 5


def _commune_squares():
    for index, population in enumerate(POPULATIONS):
        x, y = (index % 5) * SIDE_M, (index // 5) * SIDE_M
        ring = [QgsPointXY(x + dx, y + dy) for dx, dy in ((0, 0), (SIDE_M, 0), (SIDE_M, SIDE_M), (0, SIDE_M))]
        yield "Commune %d" % (index + 1), population, QgsGeometry.fromPolygonXY([ring])


def _memory_layer(geometry, name, fields, rows):
    layer = QgsVectorLayer("%s?crs=%s&%s" % (geometry, CRS, "&".join("field=" + field for field in fields)), name,
                           "memory")
    features = []
    for attributes, shape in rows:
        feature = QgsFeature(layer.fields())
        feature.setAttributes(list(attributes))
        feature.setGeometry(shape)
        features.append(feature)
    layer.dataProvider().addFeatures(features)
    layer.updateExtents()
    return layer


def _density(population):
    return population / (SIDE_M * SIDE_M / 1e6)


def _graduated_by_density(layer, symbol):
    """Natural breaks of the density in five classes, coloured from QGIS's "Reds" ramp."""
    renderer = QgsGraduatedSymbolRenderer("density")
    renderer.setSourceSymbol(symbol)
    renderer.setSourceColorRamp(QgsStyle.defaultStyle().colorRamp("Reds"))
    renderer.setClassificationMethod(QgsApplication.classificationMethodRegistry().method("Jenks"))
    renderer.updateClasses(layer, DENSITY_CLASSES)
    return renderer


def _added(layer):
    QgsProject.instance().addMapLayer(layer)
    return layer


def density_polygons():
    layer = _memory_layer("Polygon", "Population density", ["name:string", "population:integer", "density:double"],
                          [((name, population, _density(population)), shape)
                           for name, population, shape in _commune_squares()])
    outline = {"outline_color": "#636363", "outline_width": "0.2"}
    layer.setRenderer(_graduated_by_density(layer, QgsFillSymbol.createSimple(outline)))
    return _added(layer)


# A raster of heights, as GDAL reads an ASCII grid, and its shader's items: value, colour.
HEIGHTS = ((-5, 40, 120), (300, 80, 15))
SHADER_ITEMS = ((-5, "#2b83ba"), (40, "#abdda4"), (120, "#ffffbf"), (300, "#d7191c"))


def height_raster(folder):
    grid = os.path.join(folder, "heights.asc")
    with open(grid, "w") as out:
        out.write("ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 2000\nNODATA_value -9999\n")
        out.write("\n".join(" ".join(str(value) for value in row) for row in HEIGHTS) + "\n")
    layer = QgsRasterLayer(grid, "Height (m)")
    assert layer.isValid(), grid
    function = QgsColorRampShader(SHADER_ITEMS[0][0], SHADER_ITEMS[-1][0])
    function.setColorRampType(QgsColorRampShader.Interpolated)
    from qgis.PyQt.QtGui import QColor
    function.setColorRampItemList([QgsColorRampShader.ColorRampItem(value, QColor(colour), str(value))
                                   for value, colour in SHADER_ITEMS])
    shader = QgsRasterShader()
    shader.setRasterShaderFunction(function)
    renderer = QgsSingleBandPseudoColorRenderer(layer.dataProvider(), 1, shader)
    renderer.setClassificationMin(SHADER_ITEMS[0][0])
    renderer.setClassificationMax(SHADER_ITEMS[-1][0])
    layer.setRenderer(renderer)
    return _added(layer)


# Roads: vehicles a day along a line across the communes.
TRAFFIC = (600, 2400, 5200, 9800, 16000, 31000, 48000, 72000)
LINE_WIDTHS_MM = (0.3, 2.5)
ROAD_CLASSES = 4


def traffic_roads():
    rows = [((count,), QgsGeometry.fromPolylineXY([QgsPointXY(500 + 1200 * i, 300), QgsPointXY(800 + 1200 * i, 7600)]))
            for i, count in enumerate(TRAFFIC)]
    layer = _memory_layer("LineString", "Traffic (vehicles a day)", ["traffic:integer"], rows)
    renderer = QgsGraduatedSymbolRenderer("traffic")
    renderer.setSourceSymbol(QgsLineSymbol.createSimple({"line_color": "#b2182b"}))
    renderer.setGraduatedMethod(QgsGraduatedSymbolRenderer.GraduatedSize)
    renderer.setSymbolSizes(*LINE_WIDTHS_MM)
    renderer.setClassificationMethod(QgsApplication.classificationMethodRegistry().method("Pretty"))
    renderer.updateClasses(layer, ROAD_CLASSES)
    renderer.setSymbolSizes(*LINE_WIDTHS_MM)
    layer.setRenderer(renderer)
    return _added(layer)


# The size assistant's settings: population from its minimum to its maximum at 2 to 12 mm, by area (flannery off).
MARKER_SIZES_MM = (2.0, 12.0)


def sized_communes():
    rows = [((name, population, _density(population)), shape.centroid())
            for name, population, shape in _commune_squares()]
    layer = _memory_layer("Point", "Communes", ["name:string", "population:integer", "density:double"], rows)
    size = QgsProperty.fromField("population")
    size.setTransformer(QgsSizeScaleTransformer(QgsSizeScaleTransformer.Area, min(POPULATIONS), max(POPULATIONS),
                                                MARKER_SIZES_MM[0], MARKER_SIZES_MM[1], 0, 0.5))
    marker = QgsMarkerSymbol.createSimple({"name": "circle", "outline_color": "#636363", "outline_width": "0.2"})
    marker.setDataDefinedSize(size)
    layer.setRenderer(_graduated_by_density(layer, marker))
    return _added(layer)
