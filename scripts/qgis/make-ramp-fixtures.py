#!/usr/bin/python3
"""Builds the colour ramp fixtures of the style reader's tests with QGIS itself.

A graduated renderer of densities whose classes QGIS coloured from a
gradient ramp with a stop of its own, and a raster of heights drawn by a
singleband pseudocolour shader (interpolated), each saved by QGIS as a
layer style (.qml). Next to them, qgis_ramp_record.json records what QGIS
says of them: the ramp's colours and stops, the shader's items.

Run with Debian's QGIS 3.22 (packages qgis and python3-qgis):
    QT_QPA_PLATFORM=offscreen /usr/bin/python3 scripts/qgis/make-ramp-fixtures.py tests/qgis
"""
import json
import os
import sys
import tempfile

from qgis.core import (Qgis, QgsApplication, QgsColorRampShader, QgsFillSymbol, QgsGradientColorRamp, QgsGradientStop,
                       QgsGraduatedSymbolRenderer, QgsRasterLayer, QgsRasterShader, QgsRendererRange,
                       QgsSingleBandPseudoColorRenderer, QgsVectorLayer)
from qgis.PyQt.QtGui import QColor

OUT = sys.argv[1] if len(sys.argv) > 1 else "tests/qgis"
RECORD = {}


def save_style(styled, name, record):
    message, ok = styled.saveNamedStyle(os.path.join(OUT, name))
    assert ok, message
    RECORD[name] = record


def hex_of(colour):
    return colour.name()


def graduated_ramp(name):
    styled = QgsVectorLayer("Polygon?crs=EPSG:28992&field=density:double", "density", "memory")
    assert styled.isValid()
    ranges = [QgsRendererRange(lower, upper, QgsFillSymbol.createSimple({}), "%d - %d" % (lower, upper))
              for lower, upper in [(0, 50), (50, 200), (200, 1000), (1000, 5000)]]
    renderer = QgsGraduatedSymbolRenderer("density", ranges)
    ramp = QgsGradientColorRamp(QColor("#ffffcc"), QColor("#800026"), False,
                                [QgsGradientStop(0.5, QColor("#fd8d3c"))])
    renderer.updateColorRamp(ramp)
    styled.setRenderer(renderer)
    record = {"low": 0, "high": 5000,
              "stops": [[0, hex_of(ramp.color1())]] + [[stop.offset, hex_of(stop.color)] for stop in ramp.stops()] +
                       [[1, hex_of(ramp.color2())]],
              "classes": [hex_of(r.symbol().color()) for r in renderer.ranges()]}
    save_style(styled, name, record)


def raster_pseudocolour(name, directory):
    # A small grid of heights, as GDAL reads an ASCII grid.
    grid = os.path.join(directory, "heights.asc")
    with open(grid, "w") as out:
        out.write("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n-5 40\n120 300\n")
    styled = QgsRasterLayer(grid, "heights")
    assert styled.isValid()
    items = [QgsColorRampShader.ColorRampItem(value, QColor(colour), label) for value, colour, label in
             [(-5, "#2b83ba", "-5 m"), (40, "#abdda4", "40 m"), (120, "#ffffbf", "120 m"), (300, "#d7191c", "300 m")]]
    shader_function = QgsColorRampShader(-5, 300)
    shader_function.setColorRampType(QgsColorRampShader.Interpolated)
    shader_function.setColorRampItemList(items)
    shader = QgsRasterShader()
    shader.setRasterShaderFunction(shader_function)
    renderer = QgsSingleBandPseudoColorRenderer(styled.dataProvider(), 1, shader)
    renderer.setClassificationMin(-5)
    renderer.setClassificationMax(300)
    styled.setRenderer(renderer)
    record = {"low": -5, "high": 300,
              "items": [[item.value, hex_of(item.color)] for item in shader_function.colorRampItemList()]}
    save_style(styled, name, record)


def main():
    app = QgsApplication([], False)
    app.initQgis()
    graduated_ramp("graduated_ramp.qml")
    with tempfile.TemporaryDirectory() as directory:
        raster_pseudocolour("raster_pseudocolour.qml", directory)
    with open(os.path.join(OUT, "qgis_ramp_record.json"), "w") as out:
        json.dump({"qgis": Qgis.QGIS_VERSION, "fixtures": RECORD}, out,
                  indent=1, sort_keys=True)
        out.write("\n")
    app.exitQgis()


if __name__ == "__main__":
    main()
