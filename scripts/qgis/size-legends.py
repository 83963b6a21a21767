"""Draws the README's pictures of size legends at the sizes of printed maps.

Builds each legend with tobrimeer-cli, places the SVG files side by side as
pictures in a QGIS print layout at their own size, and exports the page as
QGIS draws it at 100 % (96 dots per inch); librsvg's drawing goes beside it:
    PATH=build/bin:$PATH QT_QPA_PLATFORM=offscreen \\
        /usr/bin/python3 scripts/qgis/size-legends.py docs/size_legends
writes docs/size_legends_qgis.png and docs/size_legends_rsvg.png.
"""
import os
import subprocess
import sys
import tempfile

from qgis.core import (QgsApplication, QgsLayoutExporter, QgsLayoutItemPicture, QgsLayoutPoint,
                       QgsLayoutSize, QgsPrintLayout, QgsProject, QgsUnitTypes)
from qgis.PyQt.QtCore import QSize
from qgis.PyQt.QtGui import QColor

LAND_USE = ["--categories", "3", "--label", "1=Arable", "--label", "2=Grassland", "--label", "3=Forest",
            "--title", "Land use", "--description1", "Share of area"]
POPULATION = ["--title", "Population", "--description1", "Inhabitants", "--omit-empty-descriptions",
              "--description2", ""]
LEGENDS = [
    ["--type", "pie-circles", "--size", "14", *LAND_USE, "--description2", "Circles: total area (ha)"],
    ["--type", "circles", "--size", "14", "--max", "7342", "--values", "nice", *POPULATION],
    ["--type", "bar", "--size", "20", "--categories", "3", "--title", "Harvest", "--description1", "Tonnes per farm",
     "--omit-empty-descriptions", "--description2", ""],
    ["--type", "circles", "--size", "28", "--max", "12000000", "--values", "nice", "--thousands", ",",
     *POPULATION],
    ["--type", "pie-circles", "--size", "28", "--max", "12138.6", "--values", "nice", "--thousands", ",",
     "--suffix", " ha", *LAND_USE, "--description2", "Circles: total area"],
]
MM_PER_PT = 25.4 / 72
GAP_MM = 4


def size_of(svg):
    """The width and height of a legend in points, from its root element."""
    with open(svg, encoding="utf-8") as text:
        head = text.read(600)
    numbers = {}
    for key in ("width", "height"):
        start = head.index(f' {key}="') + len(key) + 3
        numbers[key] = float(head[start:head.index("pt", start)])
    return numbers["width"], numbers["height"]


def main(stem):
    folder = tempfile.mkdtemp()
    files = []
    for k, arguments in enumerate(LEGENDS):
        svg = os.path.join(folder, f"legend{k}.svg")
        subprocess.run(["tobrimeer-cli", "--fit", *arguments, "-o", svg], check=True)
        files.append(svg)

    application = QgsApplication([], False)
    application.initQgis()
    layout = QgsPrintLayout(QgsProject.instance())
    layout.initializeDefaults()
    page = layout.pageCollection().page(0)
    sizes = [size_of(svg) for svg in files]
    width = sum(w for w, _ in sizes) * MM_PER_PT + GAP_MM * (len(files) + 1)
    height = max(h for _, h in sizes) * MM_PER_PT + 2 * GAP_MM
    page.setPageSize(QgsLayoutSize(width, height, QgsUnitTypes.LayoutMillimeters))
    x = GAP_MM
    for svg, (w, h) in zip(files, sizes):
        picture = QgsLayoutItemPicture(layout)
        picture.setPicturePath(svg)
        picture.attemptResize(QgsLayoutSize(w * MM_PER_PT, h * MM_PER_PT, QgsUnitTypes.LayoutMillimeters))
        picture.attemptMove(QgsLayoutPoint(x, GAP_MM, QgsUnitTypes.LayoutMillimeters))
        layout.addLayoutItem(picture)
        x += w * MM_PER_PT + GAP_MM
    image = QgsLayoutExporter(layout).renderPageToImage(0, QSize(), 96)
    image.save(stem + "_qgis.png")
    application.exitQgis()

    # librsvg, at the same 96 dots per inch, one legend beside the other.
    drawn = []
    for k, svg in enumerate(files):
        png = os.path.join(folder, f"legend{k}.png")
        subprocess.run(["rsvg-convert", "--dpi-x", "96", "--dpi-y", "96", svg, "-o", png], check=True)
        drawn.append(png)
    subprocess.run(["/usr/bin/python3", "-c", MONTAGE, stem + "_rsvg.png", *drawn], check=True)


MONTAGE = """
import sys
from PIL import Image
pictures = [Image.open(name).convert("RGB") for name in sys.argv[2:]]
gap = 15
sheet = Image.new("RGB", (sum(p.width for p in pictures) + gap * (len(pictures) + 1),
                          max(p.height for p in pictures) + 2 * gap), "white")
x = gap
for picture in pictures:
    sheet.paste(picture, (x, gap))
    x += picture.width + gap
sheet.save(sys.argv[1])
"""

if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "docs/size_legends")
