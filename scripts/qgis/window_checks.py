"""The layers and styles a QGIS user meets, tried in QGIS's own window after
gui-session.py's first steps: each legend added as the dialog's "Add to
layout" adds it, checked in the layout and in the exported PDF.

Layers are made with QGIS's own API and take styles QGIS wrote
(tests/qgis/*.qml, made by make-fixtures.py); none is written by hand.
run(log, out, finished) logs one line per check, ": True" when it holds.
"""
import os
import re

from qgis.core import (QgsCategorizedSymbolRenderer, QgsFillSymbol, QgsLayoutExporter, QgsLayoutItemMap,
                       QgsLayoutPoint, QgsLayoutSize, QgsPrintLayout, QgsProject,
                       QgsRendererCategory, QgsSimpleFillSymbolLayer, QgsUnitTypes, QgsVectorLayer)
from qgis.PyQt.QtCore import QSize, QTimer
from qgis.PyQt.QtGui import QColor
from qgis.PyQt.QtWidgets import QApplication, QScrollArea
from qgis.utils import iface

SOURCE = os.environ["TOBRIMEER_SOURCE"]
FIXTURES = os.path.join(SOURCE, "tests", "qgis")
MARGIN_MM = 5


def styled(geometry, name, style):
    """A memory layer of the project with a style QGIS saved."""
    layer = QgsVectorLayer(geometry + "?crs=EPSG:28992&field=kind:string&field=density:double", name, "memory")
    message, ok = layer.loadNamedStyle(os.path.join(FIXTURES, style))
    assert ok, message
    QgsProject.instance().addMapLayer(layer)
    return layer


def svg(item):
    from tobrimeer_legend.legend import svg_of
    return (svg_of(item) or b"").decode("utf-8", "replace")


def texts(item):
    from tobrimeer_legend.legend import texts_of
    return texts_of(svg(item).encode())


def new_layout(name, map_width_mm, layer):
    """An A4 layout with a framed map of map_width_mm at its top left, as a cartographer starts one."""
    layout = QgsPrintLayout(QgsProject.instance())
    layout.initializeDefaults()
    layout.setName(name)
    QgsProject.instance().layoutManager().addLayout(layout)
    map_item = QgsLayoutItemMap(layout)
    map_item.attemptMove(QgsLayoutPoint(10, 10, QgsUnitTypes.LayoutMillimeters))
    map_item.attemptResize(QgsLayoutSize(map_width_mm, 130, QgsUnitTypes.LayoutMillimeters))
    map_item.setLayers([layer])
    map_item.zoomToExtent(layer.extent())
    map_item.setFrameEnabled(True)
    layout.addLayoutItem(map_item)
    return layout, map_item


def inside_margin(item):
    """The legend lies on its page and keeps the page's 5 mm margin."""
    layout = item.layout()
    page = layout.pageCollection().page(layout.pageCollection().pageNumberForPoint(item.pos()))
    paper = page.mapRectToScene(page.rect()).adjusted(MARGIN_MM - 0.01, MARGIN_MM - 0.01, 0.01 - MARGIN_MM,
                                                      0.01 - MARGIN_MM)
    return paper.contains(item.sceneBoundingRect())


def red_pixels(layout):
    """Pixels of the stale mark's red (#d00000) on the printed pages: none of
    the styles' reds (#e31a1c) comes this near it."""
    exporter = QgsLayoutExporter(layout)
    count = 0
    for page in range(layout.pageCollection().pageCount()):
        picture = exporter.renderPageToImage(page, QSize(297, 210))
        for x in range(picture.width()):
            for y in range(picture.height()):
                colour = QColor(picture.pixel(x, y))
                count += colour.red() > 180 and colour.green() < 12 and colour.blue() < 12
    return count


class Checks:
    def __init__(self, log, out, finished):
        self.log, self.out, self.finished = log, out, finished
        self.layout = None
        self.legends = []

    def check(self, what, holds):
        self.log("%s: %s" % (what, bool(holds)))

    def add(self, layer, **options):
        import tobrimeer_legend
        item = tobrimeer_legend.add_legend(self.layout, layer, **options)
        self.legends.append(item)
        return item

    def start(self):
        """Classes drawn as QGIS draws them, each legend beside the map inside the page's margin."""
        covers = styled("Polygon", "land cover", "patterned_fills.qml")
        self.layout, self.map = new_layout("Checks", 180, covers)
        # Hatches, dense brushes and line pattern fills as patterns; outlines of their own widths and colours.
        patterned = svg(self.add(covers))
        self.check("patterns drawn as patterns, not solid fills",
                   patterned.count('<path d="M') >= 3 and 'stroke:#1f78b4; stroke-width:0.5' in patterned and
                   "fill: #ffffcc" in patterned)
        self.check("each class outlined as QGIS outlines it",
                   "stroke:#7f0000; stroke-width:1.984" in patterned and "stroke:#232323; stroke-width:0.737" in
                   patterned and "stroke:none; fill: #ffffcc" in patterned)
        roads = styled("LineString", "roads", "line_widths.qml")
        drawn = svg(self.add(roads))
        self.check("line classes as wide as the map draws them",
                   all("stroke:%s;stroke-width:%s;" % pair in drawn
                       for pair in (("#e31a1c", "3.402"), ("#ff7f00", "1.701"), ("#636363", "0.25"))))
        # The layer's opacity fades fill and outline alike.
        faded = styled("Polygon", "faded cover", "patterned_fills.qml")
        faded.setOpacity(0.5)
        drawn = svg(self.add(faded))
        self.check("opacity fades fills and outlines alike",
                   "fill-opacity: 0.5" in drawn and "stroke:#bf8080" in drawn and "stroke-opacity: 0.5" in drawn)
        self.rules_and_numbers()

    def rules_and_numbers(self):
        # Only the top-level ELSE is the no-data box; the nested ELSE a class of its group.
        rules = svg(self.add(styled("Polygon", "settlement", "rules_nested_else.qml")))
        labels = re.findall(r">([^<]+)</text>", rules)
        self.check("only the top-level ELSE is the no-data box",
                   "Rural: Rural, open" in labels and labels[-1] == "No data" and "fill: #969696" in rules and
                   "#cccccc" not in rules)
        # Break values as the renderer's bounds, grouped as QGIS's labels group them.
        density = styled("Polygon", "density", "graduated_grouped.qml")
        breaks = texts(self.add(density))
        self.check("break values are the bounds in the legend's number format",
                   "286.7575" in breaks and "1,624.09" in breaks and "286.757" not in breaks)
        self.dialog_numbers(density)
        # A single symbol, a hollow fill: a key of one entry named by the layer.
        single = self.add(styled("Polygon", "districts", "single_hollow.qml"))
        self.check("a single symbol gives a one-entry key",
                   texts(single)[-1] == "districts" and svg(single).count("<rect") == 1)
        self.real_files()

    def dialog_numbers(self, layer):
        """The dialog shows the import's numbers rounded and no warning about them."""
        from tobrimeer_legend.dialog import LegendDialog
        iface.setActiveLayer(layer)
        dialog = LegendDialog(iface, self.layout, self.log)
        dialog.show()
        QApplication.processEvents()
        notes = dialog.notes.text() + dialog.error.text()
        self.check("the dialog warns about none of its own numbers",
                   "was read as" not in notes and dialog.text("breaks").startswith("0; 286.7575; 1624.09"))
        self.check("the dialog shows rounded numbers and offers layers and palettes with colours",
                   re.fullmatch(r"[0-9.]*", dialog.text("outline-width")) and
                   len(dialog.text("outline-width").partition(".")[2]) <= 2 and "layers" in dialog.fields and
                   not dialog.fields["palette"].itemIcon(dialog.fields["palette"].findText("Blues")).isNull())
        # A picture of the palettes' list as the user opens it, with the "Inkscape layers" box.
        palettes = dialog.fields["palette"]
        dialog.findChild(QScrollArea).ensureWidgetVisible(dialog.fields["layers"])
        palettes.showPopup()
        QApplication.processEvents()
        dialog.grab().save(os.path.join(self.out, "dialog-palettes.png"))
        palettes.view().window().grab().save(os.path.join(self.out, "palette-list.png"))
        palettes.hidePopup()
        dialog.reject()

    def real_files(self):
        """What real projects hold, read as QGIS draws it."""
        # All other values of a point layer, a hollow marker: kept, in its outline's colour.
        other = svg(self.add(styled("Point", "stations", "hollow_other_points.qml")))
        self.check("a hollow marker of all other values keeps its class", ">Other<" in other and "#636363" in other)
        # A top layer without a brush over a filled one: the box shows the fill below.
        bordered = QgsVectorLayer("Polygon?crs=EPSG:28992", "parcels", "memory")
        symbol = QgsFillSymbol.createSimple({"color": "#fdbf6f", "outline_style": "no"})
        border = QgsSimpleFillSymbolLayer.create({"style": "no", "outline_color": "#ff7f00", "outline_width": "0.4"})
        symbol.appendSymbolLayer(border)
        bordered.setRenderer(QgsCategorizedSymbolRenderer("kind", [QgsRendererCategory("a", symbol, "Parcel")]))
        QgsProject.instance().addMapLayer(bordered)
        drawn = svg(self.add(bordered))
        self.check("a brushless top layer leaves its box the fill below", "fill: #fdbf6f" in drawn)
        curve = svg(self.add(styled("Point", "towns", "graduated_size_curve.qml")))
        # Its three classes, at their bounds.
        self.check("a size curve keeps the classes", all(">%s<" % bound in curve for bound in (0, 100, 500, 2000)))
        casing = svg(self.add(styled("LineString", "main roads", "roads_casing_levels.qml")))
        self.check("a road drawn over its casing keeps its colour",
                   "stroke:#e31a1c" in casing and "stroke:#ff7f00" in casing and "#636363" not in casing)
        self.check("every legend beside the map, inside the page's 5 mm margin, over nothing",
                   all(inside_margin(item) for item in self.legends) and
                   not any(a.sceneBoundingRect().intersects(b.sceneBoundingRect())
                           for a in self.legends + [self.map] for b in self.legends if a is not b))
        self.narrow_map()

    def narrow_map(self):
        """A layout whose only map is 40 mm wide: words stay whole, nothing is cut."""
        import tobrimeer_legend
        layer = QgsVectorLayer("Polygon?crs=EPSG:28992&field=kind:string", "Settlement and motorway density",
                               "memory")
        layer.setRenderer(QgsCategorizedSymbolRenderer("kind", [
            QgsRendererCategory(kind, QgsFillSymbol.createSimple({"color": colour}), kind)
            for kind, colour in (("Settlement", "#e31a1c"), ("Motorway", "#1f78b4"), ("Built-up", "#33a02c"))]))
        QgsProject.instance().addMapLayer(layer)
        narrow, _ = new_layout("Narrow map", 40, layer)
        item = tobrimeer_legend.add_legend(narrow, layer)
        cut = [text for text in texts(item) if text.endswith("-") and text != "Built-"]
        self.check("a narrow map's legend wraps at words", cut == [] and "Settlement" in texts(item))
        self.check("a narrow map's legend stays in the margin", inside_margin(item))
        self.narrow = narrow
        self.renamed()

    def renamed(self):
        """A renamed layer's long title wraps on the redraw after a style change, within map and page."""
        self.covers = QgsProject.instance().mapLayersByName("land cover")[0]
        name = "Bodenbedeckung ÆøĐŁ² aller Gemeinden und Ortsteile des Landkreises im Jahresmittel 2023"
        self.covers.setName(name)
        # As Apply in the layer's properties: a new renderer, then the style's signal.
        renderer = self.covers.renderer().clone()
        categories = renderer.categories()
        symbol = categories[0].symbol().clone()
        symbol.setColor(QColor("#a6cee3"))
        renderer.updateCategorySymbol(0, symbol)
        self.covers.setRenderer(renderer)
        self.covers.emitStyleChanged()
        QTimer.singleShot(2500, lambda: self.guarded(self.after_renaming, name))

    def guarded(self, step, *arguments):
        """A step run from a timer: its failure is logged, and the checks end."""
        try:
            step(*arguments)
        except Exception as error:  # noqa: BLE001 (the shell reads the log)
            self.log("failed: %r" % error)
            self.finished()

    def after_renaming(self, name):
        item = self.legends[0]
        shown = texts(item)
        self.check("a renamed layer's title wraps on the redraw",
                   "#a6cee3" in svg(item) and "ÆøĐŁ²" in " ".join(shown) and name not in shown and
                   item.sceneBoundingRect().width() <= 0.6 * self.map.sceneBoundingRect().width() + 1 and
                   inside_margin(item))
        self.documents()

    def documents(self):
        """The plugin's "about" and the README say what the plugin does."""
        plugins = os.path.join(self.out, "config", "profiles", "default", "python", "plugins")
        with open(os.path.join(plugins, "tobrimeer_legend", "metadata.txt"), encoding="utf-8") as file:
            about = file.read()
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as file:
            readme = file.read()
        self.check("the about text says the project holds the legend",
                   "the project itself holds the legend" in about and "next to the project" not in about)
        self.check("the README says map-unit sizes are put on paper at the map's scale",
                   "map units are put on paper at the map's scale" in readme and
                   "map units are refused" not in readme)
        self.printed()

    def printed(self):
        """The exported PDF: every legend on the map's page, nothing red."""
        for layout, name in ((self.layout, "checks.pdf"), (self.narrow, "narrow.pdf")):
            result = QgsLayoutExporter(layout).exportToPdf(os.path.join(self.out, name),
                                                           QgsLayoutExporter.PdfExportSettings())
            self.check("exported %s on one page without a red mark" % name,
                       result == QgsLayoutExporter.Success and layout.pageCollection().pageCount() == 1 and
                       red_pixels(layout) == 0)
        self.old_project()

    def old_project(self):
        """A QGIS 1.7 project as QGIS reads it (in a project of its own: its
        data files are not here, and the window would ask for them): each
        vector layer's legend builds or says why, never blank."""
        from tobrimeer_legend.legend import TobrimeerError, draw_svg
        old = QgsProject()
        old.read(os.path.join(FIXTURES, "hand", "landuse_qgis17.qgs"))
        outcomes = []
        for layer in old.mapLayers().values():
            if not isinstance(layer, QgsVectorLayer):
                continue
            try:
                outcomes.append(b"<text" in draw_svg(layer, {}))
            except TobrimeerError as error:
                outcomes.append(bool(str(error)))
        self.check("a QGIS 1.7 project's layers build or say why", outcomes and all(outcomes))
        self.log("QGIS 1.7 project: %d layers tried" % len(outcomes))
        self.finished()


def run(log, out, finished):
    try:
        Checks(log, out, finished).start()
    except Exception as error:  # noqa: BLE001 (the shell reads the log)
        log("failed: %r" % error)
        finished()
