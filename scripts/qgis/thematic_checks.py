"""A thematic atlas page in QGIS's own window, after window_checks.py: a
density layer graduated with QGIS's "Reds" ramp and a raster's pseudocolour
drawn as colour ramps, roads graduated by line width as proportional
lines, and communes sized by population (size assistant) and coloured by
density classes as size and colour in one legend. Each legend is added
through the plugin's dialog with the kind chosen in its list, checked in the
layout and in the exported PDF (one page, inside the margin, drawn as
vectors). run(log, out, finished) logs one line per check, ": True" when it holds.
"""
import os
import re
import subprocess

from qgis.core import QgsLayoutExporter
from qgis.PyQt.QtWidgets import QApplication
from qgis.utils import iface

import thematic_layers
from window_checks import inside_margin, new_layout, red_pixels, svg, texts

MM_TO_PT = 72 / 25.4


def number(text):
    return float(text.replace(",", ""))


def ramp_range(drawn):
    """The values at the ramp bar's bottom and top, from its ticks' places
    (the bar is vertical, low at the bottom) and the bar's height."""
    bar = float(re.search(r'<rect x="0" y="0" height="([0-9.]+)"[^>]*url\(#tobrimeer-ramp\)', drawn).group(1))
    ticks = [(float(y), number(label)) for y, label in
             re.findall(r'<text x="[0-9.]+" y= "([0-9.]+)" style="font-family: Arial;font-size:10px;">([0-9,.-]+)<',
                        drawn)]
    (y_low, low), (y_high, high) = ticks[-1], ticks[0]
    per_pt = (high - low) / (y_low - y_high)
    # The label's baseline stands 3.5 pt below its tick.
    return low - (bar - (y_low - 3.5)) * per_pt, high + (y_high - 3.5) * per_pt


def pdf_pictures(pdf):
    """The width and height in points of each picture the PDF holds, as pdfimages lists them."""
    rows = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout.splitlines()[2:]
    return [(float(row[3]) * 72 / float(row[12]), float(row[4]) * 72 / float(row[13]))
            for row in map(str.split, rows) if row[2] == "image"]


def ramp_bar(drawn):
    """The ramp bar's width and height in points."""
    height, width = re.search(r'<rect x="0" y="0" height="([0-9.]+)" width="([0-9.]+)"[^>]*url\(#tobrimeer-ramp\)',
                              drawn).groups()
    return float(width), float(height)


def in_order(wanted, drawn):
    """Whether the drawn colours hold the wanted ones in their order, low to high."""
    rest = iter(drawn)
    return all(colour in rest for colour in wanted)


def stops(drawn):
    return re.findall(r'<stop offset="[0-9.]+" stop-color="(#[0-9a-f]{6})"/>', drawn)


class Thematic:
    def __init__(self, log, out, finished):
        self.log, self.out, self.finished = log, out, finished
        self.legends = []

    def check(self, what, holds):
        self.log("%s: %s" % (what, bool(holds)))

    def added_through_the_dialog(self, layer, kind):
        """The dialog opened on the layer, the kind chosen in its list, "Add to layout" clicked."""
        from tobrimeer_legend.dialog import LegendDialog
        from tobrimeer_legend.legend import legend_items
        iface.setActiveLayer(layer)
        dialog = LegendDialog(iface, self.layout, self.log)
        dialog.show()
        QApplication.processEvents()
        offered = [dialog.fields["type"].itemText(i) for i in range(dialog.fields["type"].count())]
        dialog.fields["type"].setCurrentText(kind)
        QApplication.processEvents()
        before = set(map(id, legend_items()))
        seen = {"offered": kind in offered, "key": dialog.text("key"), "ramp": dialog.fields["ramp"].isEnabled(),
                "error": dialog.error.text()}
        dialog.add()
        dialog.reject()
        added = [each for each in legend_items() if id(each) not in before and each.layout() is self.layout]
        if not added:
            raise AssertionError("no %s legend of %s was added: %s" % (kind, layer.name(), dialog.error.text()))
        item = added[0]
        self.legends.append(item)
        return item, seen

    def run(self):
        import tempfile
        self.folder = tempfile.mkdtemp(prefix="tobrimeer-thematic-")
        density = thematic_layers.density_polygons()
        heights = thematic_layers.height_raster(self.folder)
        roads = thematic_layers.traffic_roads()
        communes = thematic_layers.sized_communes()
        self.layout, self.map = new_layout("Thematic atlas", 100, density)
        # The communes in the map's frame, in their own coordinates whatever the project's.
        self.map.setCrs(density.crs())
        self.map.setKeepLayerSet(True)
        # The heights are another map's: this page's PDF holds no picture of its own but the ramps'.
        self.map.setLayers([communes, roads, density])
        # A map item zooms only from an extent it has: set first, then fitted to the frame's shape.
        self.map.setExtent(density.extent())
        self.map.zoomToExtent(density.extent())
        self.ramps(density, heights)
        self.lines(roads)
        self.size_and_colour(communes)
        self.printed()

    def ramps(self, density, heights):
        renderer = density.renderer()
        item, seen = self.added_through_the_dialog(density, "ramp")
        drawn = svg(item)
        source = renderer.sourceColorRamp()
        ramp_colours = [source.color1().name()] + [stop.color.name() for stop in source.stops()] + \
            [source.color2().name()]
        classes = [each.symbol().color().name() for each in renderer.ranges()]
        low, high = ramp_range(drawn)
        bounds = renderer.ranges()[0].lowerValue(), renderer.ranges()[-1].upperValue()
        self.log("graduated ramp: classes %s, ramp %s, drawn stops %s, bar from %.2f to %.2f" %
                 (classes, ramp_colours, stops(drawn), low, high))
        self.check("the dialog offers a graduated layer's ramp and draws it as a colour ramp",
                   seen["offered"] and seen["ramp"] and not seen["error"] and "tobrimeer-ramp" in drawn)
        self.check("the ramp's colours are the renderer's ramp, its range the classes' range",
                   in_order(ramp_colours, stops(drawn)) and in_order(classes, stops(drawn)) and
                   abs(low - bounds[0]) < 1 and abs(high - bounds[1]) < 1 and
                   texts(item)[0] == density.name())
        item, seen = self.added_through_the_dialog(heights, "ramp")
        drawn = svg(item)
        items = [(each.value, each.color.name()) for each in
                 heights.renderer().shader().rasterShaderFunction().colorRampItemList()]
        low, high = ramp_range(drawn)
        offsets = [float(offset) for offset in re.findall(r'<stop offset="([0-9.]+)"', drawn)]
        self.log("raster ramp: shader items %s, drawn stops %s at %s, bar from %.2f to %.2f" %
                 (items, stops(drawn), offsets, low, high))
        span = items[-1][0] - items[0][0]
        self.check("a raster's pseudocolour drawn as a ramp: its items' colours at their values",
                   stops(drawn) == [colour for _, colour in items] and
                   all(abs(offset - (value - items[0][0]) / span) < 1e-4 for offset, (value, _) in zip(offsets, items))
                   and abs(low - items[0][0]) < 1 and abs(high - items[-1][0]) < 1)

    def lines(self, roads):
        item, seen = self.added_through_the_dialog(roads, "lines")
        drawn = svg(item)
        ranges = roads.renderer().ranges()
        widths = [round(each.symbol().width() * MM_TO_PT, 2) for each in ranges]
        drawn_lines = re.findall(r'stroke:(#[0-9a-f]{6});stroke-width:([0-9.]+);', drawn)
        drawn_widths = [round(float(width), 2) for _, width in drawn_lines]
        self.log("road widths: QGIS %s pt, drawn %s" % (widths, drawn_lines))
        self.check("the dialog offers roads graduated by width as proportional lines, each class at its width",
                   seen["offered"] and not seen["error"] and
                   sorted(widths, reverse=True) == drawn_widths[-len(widths):] and
                   all(colour == "#b2182b" for colour, _ in drawn_lines[-len(widths):]) and
                   [each.label() for each in reversed(ranges)] == texts(item)[1:])

    def size_and_colour(self, communes):
        item, seen = self.added_through_the_dialog(communes, "circles")
        drawn = svg(item)
        renderer = communes.renderer()
        radii = [float(r) for r in re.findall(r'<circle [^>]*r= "([0-9.]+)"', drawn)]
        ranges = renderer.ranges()  # kept: a range's symbol lives as long as its list
        transformer = ranges[0].symbol().dataDefinedSize().transformer()
        circle_values = [number(text) for text in texts(item)[1:1 + len(radii)]]
        expected = [transformer.size(value) * MM_TO_PT / 2 for value in circle_values]
        boxes = re.findall(r'<rect [^>]*fill: ?(#[0-9a-f]{6})', drawn)
        classes = [each.symbol().color().name() for each in ranges]
        self.log("communes: circles %s at r %s pt (QGIS %s), key boxes %s, classes %s, labels %s, dialog %s" %
                 (circle_values, radii, [round(r, 3) for r in expected], boxes, classes,
                  [each.label() for each in ranges], seen))
        self.check("communes sized by population and coloured by density: circles beside a key of classes",
                   seen["offered"] and seen["key"] == "classes" and not seen["error"] and
                   all(abs(a - b) < 0.01 for a, b in zip(radii, expected)) and len(radii) >= 2 and
                   [box for box in boxes if box in classes] == classes and
                   all(bound in texts(item) for each in ranges for bound in each.label().split(" - ")))

    def printed(self):
        pdf = os.path.join(self.out, "thematic.pdf")
        result = QgsLayoutExporter(self.layout).exportToPdf(pdf, QgsLayoutExporter.PdfExportSettings())
        self.check("the thematic page: every legend on the map's page, inside the margin, over nothing",
                   result == QgsLayoutExporter.Success and self.layout.pageCollection().pageCount() == 1 and
                   all(inside_margin(item) for item in self.legends) and
                   not any(a.sceneBoundingRect().intersects(b.sceneBoundingRect())
                           for a in self.legends + [self.map] for b in self.legends if a is not b))
        # Qt's SVG renderer, which QGIS 3.22's picture item draws with, writes
        # SVG texts as outlines whatever the export's text setting: the texts
        # must at least stay vectors. The only pictures the page may hold are
        # the ramps' bars (Qt rasterizes a gradient of many stops), at their size.
        pictures = pdf_pictures(pdf)
        bars = [ramp_bar(svg(item)) for item in self.legends if "tobrimeer-ramp" in svg(item)]
        self.log("thematic PDF: %d legends, its pictures %s pt, the ramps' bars %s pt" %
                 (len(self.legends), pictures, bars))
        self.check("the thematic PDF draws the legends as vectors (no picture but the ramps' bars) and no red mark",
                   len(pictures) == len(bars) and
                   all(abs(a - c) < 1 and abs(b - d) < 1 for (a, b), (c, d) in zip(sorted(pictures), sorted(bars))) and
                   red_pixels(self.layout) == 0)
        self.finished()


def run(log, out, finished):
    try:
        Thematic(log, out, finished).run()
    except Exception as error:  # noqa: BLE001 (the shell reads the log)
        log("failed: %r" % error)
        finished()
