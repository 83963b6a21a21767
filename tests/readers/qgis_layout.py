#!/usr/bin/env python3
"""The cross-reader picture test's QGIS reader: each SVG file as a QGIS
layout's picture item draws it, exported to PNG.

Reads lines "SVG<tab>PNG<tab>WIDTH<tab>HEIGHT" from standard input (the
picture's size in pixels, at the test's 2 pixels a point) and writes each
PNG: a page of WIDTH × HEIGHT pixels at 144 dpi filled by one picture item
of the file. That is the legend's own size in millimetres rounded to whole
pixels, as every other reader of the test draws it; a page of the exact size
would be fitted into the whole pixels by the export, keeping its
proportions, and so be drawn up to half a pixel off at one side. QGIS starts
once for all the files; a file it cannot draw is said on standard error and
leaves no PNG, so that file's checks fail.
"""
import sys

from qgis.core import (QgsApplication, QgsLayout, QgsLayoutExporter, QgsLayoutItemPage, QgsLayoutItemPicture,
                       QgsLayoutPoint, QgsLayoutSize, QgsProject, QgsUnitTypes)
from qgis.PyQt.QtCore import QSize

PIXELS_PER_POINT = 2
DPI = 72 * PIXELS_PER_POINT
MM_PER_PIXEL = 25.4 / DPI


def layout_of(project, svg, width, height):
    """A layout of one page, WIDTH × HEIGHT pixels, filled by a picture item of SVG."""
    mm = QgsUnitTypes.LayoutMillimeters
    size = QgsLayoutSize(width * MM_PER_PIXEL, height * MM_PER_PIXEL, mm)
    layout = QgsLayout(project)
    page = QgsLayoutItemPage(layout)
    page.setPageSize(size)
    layout.pageCollection().addPage(page)
    picture = QgsLayoutItemPicture(layout)
    picture.setPicturePath(svg, QgsLayoutItemPicture.FormatSVG)
    # Stretch fills the item. Zoom, QGIS's default, takes the picture's
    # proportions from its viewBox rounded to whole units, so a legend
    # 154.56 pt high would be drawn up to half a point narrower.
    picture.setResizeMode(QgsLayoutItemPicture.Stretch)
    picture.setFrameEnabled(False)
    picture.setBackgroundEnabled(False)
    layout.addLayoutItem(picture)
    picture.attemptMove(QgsLayoutPoint(0, 0, mm))
    picture.attemptResize(size)
    return layout, picture


def export(project, svg, png, width, height):
    """Writes PNG as the layout draws SVG; returns what went wrong, or None."""
    layout, picture = layout_of(project, svg, width, height)
    if picture.isMissingImage():
        return 'QGIS cannot read ' + svg
    settings = QgsLayoutExporter.ImageExportSettings()
    settings.dpi = DPI
    settings.imageSize = QSize(width, height)
    settings.generateWorldFile = False
    settings.exportMetadata = False
    result = QgsLayoutExporter(layout).exportToImage(png, settings)
    if result != QgsLayoutExporter.Success:
        return 'QGIS could not export %s (result %d)' % (png, result)
    return None


def main():
    application = QgsApplication([], False)
    application.initQgis()
    project = QgsProject()
    failures = 0
    for line in sys.stdin:
        words = line.rstrip('\n').split('\t')
        if len(words) != 4:
            continue
        svg, png, width, height = words[0], words[1], int(words[2]), int(words[3])
        fault = export(project, svg, png, width, height)
        if fault:
            failures += 1
            print(fault, file=sys.stderr)
    application.exitQgis()
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
