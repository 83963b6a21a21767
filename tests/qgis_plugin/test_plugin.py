"""The QGIS plugin in a headless QGIS: add_legend, update_legend, errors, and the plugin's entries.

Run by CTest with QT_QPA_PLATFORM=offscreen, tobrimeer-cli on the PATH and the
plugin folder on PYTHONPATH.
"""
import json
import os
import re
import subprocess
import tempfile
import unittest
from unittest import mock

from qgis.core import Qgis, QgsApplication, QgsDataDefinedSizeLegend, QgsPrintLayout, QgsProject, QgsVectorLayer
from qgis.PyQt.QtCore import QSize, QSizeF
from qgis.PyQt.QtGui import QColor

APPLICATION = QgsApplication([], True)  # the dialog needs widgets; offscreen, no display
APPLICATION.initQgis()

import tobrimeer_legend  # noqa: E402 (needs the application)
from pie_layers import COLOURS, pie_layer  # noqa: E402
from tobrimeer_legend.legend import TobrimeerError, svg_of  # noqa: E402

def map_unit_pie_layer():
    """The pie layer with its diagram sizes in map units: 20 m across at the most."""
    from qgis.core import QgsUnitTypes
    layer = pie_layer()
    renderer = layer.diagramRenderer().clone()
    settings = renderer.diagramSettings()[0]
    settings.sizeType = QgsUnitTypes.RenderMapUnits
    renderer.setDiagramSettings(settings)
    layer.setDiagramRenderer(renderer)
    return layer


def cli_legend(layer, *options):
    """The SVG tobrimeer-cli writes for the same style."""
    with tempfile.TemporaryDirectory() as folder:
        style = os.path.join(folder, "style.qml")
        layer.saveNamedStyle(style)
        return subprocess.run(["tobrimeer-cli", "--qgis-style", style, "--qgis-layer", layer.name()] + list(options),
                              capture_output=True,
                              check=True).stdout


class AddLegend(unittest.TestCase):
    def setUp(self):
        QgsProject.instance().clear()
        self.layout = QgsPrintLayout(QgsProject.instance())
        self.layout.initializeDefaults()
        QgsProject.instance().layoutManager().addLayout(self.layout)

    def test_adds_the_legend_as_a_picture_of_its_true_size(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer, values="nice", suffix=" ha")
        self.assertIn(item, self.layout.items())
        drawn = svg_of(item)
        self.assertEqual(drawn, cli_legend(layer, "--values", "nice", "--suffix", " ha", "--no-frame"))
        # The item draws the frame and the white background: QGIS's own switches work.
        self.assertNotIn(b"Legend frame", drawn)
        self.assertTrue(item.frameEnabled() and item.hasBackground())
        own = tobrimeer_legend.add_legend(self.layout, layer, no_frame=False)
        self.assertIn(b"Legend frame", svg_of(own))
        self.assertFalse(own.frameEnabled() or own.hasBackground())
        for label in (b">Arable land<", b">Grassland<", b">Forest<", b">5000 ha<", b'r= "28.3465"'):
            self.assertIn(label, drawn)
        for colour in COLOURS:
            self.assertIn(colour.encode(), drawn)
        width, height = map(float, re.search(rb'width="([0-9.]+)pt" height="([0-9.]+)pt"', drawn).groups())
        size = self.layout.convertToLayoutUnits(item.sizeWithUnits())
        self.assertAlmostEqual(size.width(), width * 25.4 / 72, places=3)  # the layout works in mm
        self.assertAlmostEqual(size.height(), height * 25.4 / 72, places=3)
        # Stretched to that size: Zoom would keep the viewBox's proportions
        # rounded to whole points, and draw the legend narrower.
        from qgis.core import QgsLayoutItemPicture
        self.assertEqual(item.resizeMode(), QgsLayoutItemPicture.Stretch)

    def test_places_legends_beside_the_map_over_nothing_with_ids_of_their_own(self):
        from qgis.core import QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize, QgsUnitTypes
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)
        map_item.attemptMove(QgsLayoutPoint(20, 20, QgsUnitTypes.LayoutMillimeters))
        map_item.attemptResize(QgsLayoutSize(150, 120, QgsUnitTypes.LayoutMillimeters))
        layer = pie_layer()
        first = tobrimeer_legend.add_legend(self.layout, layer)
        second = tobrimeer_legend.add_legend(self.layout, layer)
        frame = map_item.sceneBoundingRect()
        self.assertAlmostEqual(first.positionWithUnits().x(), frame.right() + 5)  # right of the map
        self.assertAlmostEqual(first.positionWithUnits().y(), frame.top())
        for item in (first, second):
            self.assertFalse(item.sceneBoundingRect().intersects(frame))
            self.assertTrue(self.layout.pageCollection().page(0).sceneBoundingRect().contains(item.sceneBoundingRect()))
        self.assertFalse(first.sceneBoundingRect().intersects(second.sceneBoundingRect()))
        self.assertEqual(first.id(), "Tobrimeer legend: %s" % layer.name())
        self.assertEqual(second.id(), "Tobrimeer legend: %s (2)" % layer.name())

    def test_every_place_found_keeps_five_millimetres_from_the_pages_edges(self):
        from pie_layers import add_map
        from qgis.core import QgsLayoutSize, QgsUnitTypes
        layer = pie_layer()
        # Room at the map's right for the legend only without the margin.
        add_map(self.layout, layer).attemptResize(QgsLayoutSize(222, 130, QgsUnitTypes.LayoutMillimeters))
        pages = self.layout.pageCollection()
        for _ in range(8):  # beside the map, then wherever the pages have room, then on new pages
            item = tobrimeer_legend.add_legend(self.layout, layer)
            page = pages.page(pages.pageNumberForPoint(item.pos()))
            page = page.mapRectToScene(page.rect())  # the paper, without its shadow
            self.assertTrue(page.adjusted(5, 5, -5, -5).contains(item.sceneBoundingRect()), item.id())

    def test_goes_beside_the_largest_map_at_its_scale_and_a_third_legend_returns_too(self):
        from qgis.core import (QgsCoordinateReferenceSystem, QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize,
                               QgsRectangle, QgsUnitTypes)
        maps = []
        for left, side, metres in ((10, 40, 400), (60, 120, 600)):  # 1:20,000 small, 1:10,000 large
            map_item = QgsLayoutItemMap(self.layout)
            self.layout.addLayoutItem(map_item)
            map_item.attemptMove(QgsLayoutPoint(left, 10, QgsUnitTypes.LayoutMillimeters))
            map_item.attemptResize(QgsLayoutSize(side, side, QgsUnitTypes.LayoutMillimeters))
            map_item.setCrs(QgsCoordinateReferenceSystem("EPSG:28992"))
            map_item.setExtent(QgsRectangle(100000, 400000, 100000 + metres * 2, 400000 + metres * 2))
            maps.append(map_item)
        small, large = maps
        self.assertNotAlmostEqual(small.scale(), large.scale(), delta=1)
        layer = map_unit_pie_layer()
        items = [tobrimeer_legend.add_legend(self.layout, layer) for _ in range(3)]
        self.assertEqual(len({item.id() for item in items}), 3)  # the third returns too, with an id of its own
        self.assertAlmostEqual(items[0].positionWithUnits().x(), large.sceneBoundingRect().right() + 5)
        self.assertEqual(svg_of(items[0]), cli_legend(layer, "--no-frame", "--map-scale", "%.15g" % large.scale()))

    def test_a_legend_item_damaged_outside_the_plugin_is_said_and_keeps_what_it_shows(self):
        from tobrimeer_legend.legend import export_legend
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        shown = item.picturePath()
        for options, said in (("{not json", "do not read"), ("[1, 2]", "do not read")):
            item.setCustomProperty("tobrimeer/options", options)
            with self.assertRaisesRegex(TobrimeerError, said):
                tobrimeer_legend.update_legend(item)
            self.assertEqual(item.picturePath(), shown)  # what it showed stays, marked
            self.assertIn(said, item.toolTip())
        item.setCustomProperty("tobrimeer/options", "{}")
        QgsProject.instance().removeMapLayer(layer.id())
        with self.assertRaisesRegex(TobrimeerError, "no longer in the project"):
            tobrimeer_legend.update_legend(item)
        item.setPicturePath("base64:%%%")
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(TobrimeerError, "holds no SVG to export"):
                export_legend(item, os.path.join(folder, "x.svg"))

    def test_a_full_page_sends_the_legend_to_a_new_page_and_one_too_large_is_said(self):
        from qgis.core import QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize, QgsUnitTypes
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)
        map_item.attemptMove(QgsLayoutPoint(5, 5, QgsUnitTypes.LayoutMillimeters))
        map_item.attemptResize(QgsLayoutSize(287, 200, QgsUnitTypes.LayoutMillimeters))  # the whole A4 page
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        pages = self.layout.pageCollection()
        self.assertEqual(pages.pageCount(), 2)
        self.assertTrue(pages.page(1).sceneBoundingRect().contains(item.sceneBoundingRect()))
        self.assertFalse(item.sceneBoundingRect().intersects(map_item.sceneBoundingRect()))
        before = len(self.layout.items())
        with self.assertRaisesRegex(TobrimeerError, r"larger than the page \(297 × 210 mm\)"):
            tobrimeer_legend.add_legend(self.layout, layer, width=1200, fit=False, title="Wide")
        self.assertEqual(len(self.layout.items()), before)  # nothing put over anything

    def test_a_key_taller_than_the_page_takes_columns_and_a_hollow_line_or_point_class_its_shape(self):
        from qgis.core import QgsCategorizedSymbolRenderer, QgsFillSymbol, QgsMarkerSymbol, QgsRendererCategory
        many = QgsVectorLayer("Polygon?crs=EPSG:28992&field=kind:string", "forty kinds", "memory")
        many.setRenderer(QgsCategorizedSymbolRenderer("kind", [
            QgsRendererCategory("k%d" % k, QgsFillSymbol.createSimple({"color": "%d,%d,128" % (k * 6, 255 - k * 6)}),
                                "Kind %d" % k) for k in range(40)]))
        QgsProject.instance().addMapLayer(many)
        item = tobrimeer_legend.add_legend(self.layout, many, **{"label-size": "14"})
        options = json.loads(item.customProperty("tobrimeer/options"))
        self.assertGreaterEqual(options["columns"], 2)
        page = self.layout.pageCollection().page(0).sceneBoundingRect()
        self.assertTrue(page.contains(item.sceneBoundingRect()))
        # Hollow fills are outline-only boxes; point markers circles.
        hollow = QgsVectorLayer("Polygon?crs=EPSG:28992&field=kind:string", "hollow", "memory")
        hollow.setRenderer(QgsCategorizedSymbolRenderer("kind", [
            QgsRendererCategory("a", QgsFillSymbol.createSimple({"style": "no", "outline_color": "#1b9e77"}), "A")]))
        points = QgsVectorLayer("Point?crs=EPSG:28992&field=kind:string", "points", "memory")
        points.setRenderer(QgsCategorizedSymbolRenderer("kind", [
            QgsRendererCategory("a", QgsMarkerSymbol.createSimple({"color": "#d95f02"}), "A")]))
        for layer in (hollow, points):
            QgsProject.instance().addMapLayer(layer)
        self.assertIn(b'style="fill:none; stroke:#1b9e77', svg_of(tobrimeer_legend.add_legend(self.layout, hollow)))
        self.assertIn(b'<circle', svg_of(tobrimeer_legend.add_legend(self.layout, points)))

    def test_a_single_symbol_gives_a_key_of_one_entry(self):
        from qgis.core import QgsFillSymbol, QgsSingleSymbolRenderer
        hollow = QgsVectorLayer("Polygon?crs=EPSG:28992", "districts", "memory")
        hollow.setRenderer(QgsSingleSymbolRenderer(QgsFillSymbol.createSimple({"style": "no",
                                                                               "outline_color": "#1b9e77"})))
        QgsProject.instance().addMapLayer(hollow)
        drawn = svg_of(tobrimeer_legend.add_legend(self.layout, hollow))
        self.assertEqual(drawn.count(b"<rect"), 1)
        self.assertIn(b'style="fill:none; stroke:#1b9e77', drawn)
        self.assertIn(b">districts<", drawn)

    def test_a_classified_layer_sized_by_the_size_assistant_gives_size_and_colour_in_one_legend(self):
        from qgis.core import (QgsGraduatedSymbolRenderer, QgsMarkerSymbol, QgsProperty, QgsRendererRange,
                               QgsSizeScaleTransformer)
        towns = QgsVectorLayer("Point?crs=EPSG:28992&field=density:double&field=pop:double", "towns", "memory")
        ranges = []
        for lower, upper, colour in ((0, 100, "#fee0d2"), (100, 500, "#fc9272"), (500, 2000, "#de2d26")):
            symbol = QgsMarkerSymbol.createSimple({"color": colour})
            size = QgsProperty.fromField("pop")
            size.setTransformer(QgsSizeScaleTransformer(QgsSizeScaleTransformer.Flannery, 0, 23417, 1, 12, 0, 0.57))
            symbol.setDataDefinedSize(size)
            ranges.append(QgsRendererRange(lower, upper, symbol, "%d - %d" % (lower, upper)))
        towns.setRenderer(QgsGraduatedSymbolRenderer("density", ranges))
        QgsProject.instance().addMapLayer(towns)
        drawn = svg_of(tobrimeer_legend.add_legend(self.layout, towns))
        self.assertIn(b"<!-- Circles with labels -->", drawn)
        self.assertIn(b"<!-- Colored boxes with category names -->", drawn)
        for colour in (b"#fee0d2", b"#fc9272", b"#de2d26"):
            self.assertIn(colour, drawn)
        self.assertIn(b'fill="#8c8c8c"', drawn)  # the size circles in a neutral fill
        self.assertIn(b">23417<", drawn)
    def test_draws_each_class_as_its_layer_does_patterns_outlines_and_line_widths(self):
        fixtures = os.path.join(os.path.dirname(__file__), "..", "qgis")
        drawn = {}
        for geometry, style in (("Polygon", "patterned_fills.qml"), ("LineString", "line_widths.qml")):
            layer = QgsVectorLayer(geometry + "?crs=EPSG:28992&field=cover:string", style, "memory")
            self.assertTrue(layer.loadNamedStyle(os.path.join(fixtures, style))[1])
            QgsProject.instance().addMapLayer(layer)
            drawn[style] = svg_of(tobrimeer_legend.add_legend(self.layout, layer)).decode()
        patterned = drawn["patterned_fills.qml"]
        self.assertIn("stroke:#1f78b4; stroke-width:0.737; fill: none", patterned)  # a hatch in its own outline
        self.assertIn("style=\"fill:none; stroke:#1f78b4; stroke-width:0.5\"", patterned)
        self.assertIn("style=\"fill:#6a3d9a; stroke:none\"", patterned)  # the dense brush's dots
        self.assertIn("stroke:none; fill: #ffffcc", patterned)  # lines over the pale fill, no outline
        self.assertIn("stroke:#7f0000; stroke-width:1.984; fill: #e31a1c", patterned)
        for colour, width in (("#e31a1c", "3.402"), ("#ff7f00", "1.701"), ("#636363", "0.25")):
            self.assertIn("stroke:%s;stroke-width:%s;" % (colour, width), drawn["line_widths.qml"])

    def test_a_legend_wider_than_most_of_the_map_wraps_to_it(self):
        from qgis.core import QgsLayoutItemMap, QgsLayoutSize, QgsUnitTypes
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)
        map_item.attemptResize(QgsLayoutSize(60, 60, QgsUnitTypes.LayoutMillimeters))  # 60 % of it: 102 pt
        title = "Population density of all municipalities of the province, 2023"
        wrapped = tobrimeer_legend.add_legend(self.layout, pie_layer(), title=title)
        self.assertEqual(json.loads(wrapped.customProperty("tobrimeer/options")),
                         {"title": title, "fit": False, "wrap": True, "width": 102, "no_frame": True})
        # The title wraps at 102 pt; the pie and its circles, wider than that, widen the frame to hold them.
        self.assertGreater(svg_of(wrapped).count(b"font-weight:bold"), 1)
        self.assertGreaterEqual(tobrimeer_legend.legend.size_in_points(svg_of(wrapped))[0], 102)
        # Told how wide, or to fit: as told.
        fitted = tobrimeer_legend.add_legend(self.layout, pie_layer(), title=title, fit=True)
        self.assertEqual(json.loads(fitted.customProperty("tobrimeer/options")),
                         {"title": title, "fit": True, "no_frame": True})

    def test_a_narrow_maps_legend_wraps_at_words_and_cuts_nothing(self):
        from qgis.core import (QgsCategorizedSymbolRenderer, QgsFillSymbol, QgsLayoutItemMap, QgsLayoutSize,
                               QgsRendererCategory, QgsUnitTypes)
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)
        map_item.attemptResize(QgsLayoutSize(40, 40, QgsUnitTypes.LayoutMillimeters))  # 60 % of it: 24 mm
        roads = QgsVectorLayer("Polygon?crs=EPSG:28992&field=kind:string", "Settlement and motorway density",
                               "memory")
        roads.setRenderer(QgsCategorizedSymbolRenderer("kind", [
            QgsRendererCategory(kind, QgsFillSymbol.createSimple({"color": colour}), kind)
            for kind, colour in (("Settlement", "#e31a1c"), ("Motorway", "#1f78b4"), ("Built-up", "#33a02c"))]))
        QgsProject.instance().addMapLayer(roads)
        # Words that break at 24 mm; size labels that reach beyond 32 mm, words that do not break there.
        for layer, map_width in ((roads, 40), (pie_layer("pies"), 53)):
            with self.subTest(layer.name()):
                map_item.attemptResize(QgsLayoutSize(map_width, 40, QgsUnitTypes.LayoutMillimeters))
                item = tobrimeer_legend.add_legend(self.layout, layer)
                texts = tobrimeer_legend.legend.texts_of(svg_of(item))
                self.assertEqual([text for text in texts if text.endswith("-") and text != "Built-"], [])
                options = json.loads(item.customProperty("tobrimeer/options"))
                said = tobrimeer_legend.legend.draw(layer, options, os.path.join(tempfile.mkdtemp(), "l.svg"))
                self.assertEqual([line for line in said if "beyond the legend's width" in line], [])

    def test_sizes_in_map_units_follow_the_layouts_map_scale(self):
        from qgis.core import (QgsCoordinateReferenceSystem, QgsLayoutItemMap, QgsLayoutSize, QgsRectangle,
                               QgsUnitTypes)
        layer = map_unit_pie_layer()
        without_map = tobrimeer_legend.add_legend(self.layout, layer)
        self.assertNotIn("<circle", svg_of(without_map).decode())  # classes and colours, no sizes
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)
        map_item.attemptResize(QgsLayoutSize(100, 100, QgsUnitTypes.LayoutMillimeters))
        map_item.setCrs(QgsCoordinateReferenceSystem("EPSG:28992"))  # in metres
        map_item.setExtent(QgsRectangle(100000, 400000, 101000, 401000))  # 1 km on 100 mm: 1:10,000
        self.assertAlmostEqual(map_item.scale(), 10000, delta=1)
        item = tobrimeer_legend.add_legend(self.layout, layer)
        self.assertRegex(svg_of(item).decode(), r" A2\.83\d*,2\.83")  # 20 m at 1:10,000: 2 mm across

    def test_update_legend_follows_a_changed_style(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer, values="nice")
        settings = layer.diagramRenderer().diagramSettings()[0]
        settings.categoryColors = [QColor("#ff0000")] + settings.categoryColors[1:]
        layer.diagramRenderer().setDiagramSettings(settings)
        tobrimeer_legend.update_legend(item)
        drawn = svg_of(item)
        self.assertIn(b"#ff0000", drawn)
        self.assertNotIn(COLOURS[0].encode(), drawn)

    def test_a_legend_lives_in_its_item_and_an_update_is_one_undo_step(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        self.assertTrue(item.picturePath().startswith("base64:"))
        first = svg_of(item)
        self.assertEqual(first, cli_legend(layer, "--no-frame"))
        settings = layer.diagramRenderer().diagramSettings()[0]
        settings.categoryColors = [QColor("#ff0000")] + settings.categoryColors[1:]
        layer.diagramRenderer().setDiagramSettings(settings)
        tobrimeer_legend.update_legend(item)
        second = svg_of(item)
        self.assertIn(b"#ff0000", second)
        stack = self.layout.undoStack().stack()
        self.assertEqual(stack.undoText(), "Update Tobrimeer legend")
        stack.undo()
        self.assertEqual(svg_of(item), first)  # undone: the legend drawn before, never a blank one
        stack.redo()
        self.assertEqual(svg_of(item), second)

    def test_adding_a_legend_is_one_undo_step_and_its_redo_a_live_legend(self):
        from pie_layers import add_map
        layer = pie_layer()
        add_map(self.layout, layer)
        stack = self.layout.undoStack().stack()
        before = stack.count()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        added = (item.uuid(), item.id(), item.pos().x(), item.pos().y(), item.customProperty("tobrimeer/options"))
        self.assertEqual((stack.count(), stack.undoText()), (before + 1, "Add Tobrimeer legend"))
        stack.undo()
        self.assertNotIn(item.uuid(), [other.uuid() for other in self.layout.items() if hasattr(other, "uuid")])
        stack.redo()
        redone = tobrimeer_legend.legend.legend_items()
        self.assertEqual(len(redone), 1)  # the link to its layer came back with it
        item = redone[0]
        redone = (item.uuid(), item.id(), item.pos().x(), item.pos().y(), item.customProperty("tobrimeer/options"))
        self.assertEqual(redone[:2] + redone[4:], added[:2] + added[4:])
        self.assertAlmostEqual(redone[2], added[2], places=6)
        self.assertAlmostEqual(redone[3], added[3], places=6)
        self.assertIs(tobrimeer_legend.legend.legend_layer(item), layer)
        settings = layer.diagramRenderer().diagramSettings()[0]
        settings.categoryColors = [QColor("#ff0000")] + settings.categoryColors[1:]
        layer.diagramRenderer().setDiagramSettings(settings)
        tobrimeer_legend.update_legend(item)
        self.assertIn(b"#ff0000", svg_of(item))

    def test_a_legend_of_an_earlier_file_is_taken_in_when_drawn_again(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        with tempfile.TemporaryDirectory() as folder:
            old = os.path.join(folder, "municipalities-0123abcd.svg")
            with open(old, "wb") as svg:
                svg.write(svg_of(item))
            item.setPicturePath(old)
            self.assertEqual(svg_of(item), cli_legend(layer, "--no-frame"))  # shown from its file
            tobrimeer_legend.update_legend(item)
        self.assertTrue(item.picturePath().startswith("base64:"))
        self.assertEqual(svg_of(item), cli_legend(layer, "--no-frame"))
        item.setPicturePath("base64:not base64!")
        self.assertIsNone(svg_of(item))

    def test_exports_the_legend_it_shows(self):
        from tobrimeer_legend.legend import export_legend
        item = tobrimeer_legend.add_legend(self.layout, pie_layer())
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "legend.svg")
            export_legend(item, path)
            with open(path, "rb") as svg:
                self.assertEqual(svg.read(), svg_of(item))
            with self.assertRaisesRegex(TobrimeerError, "cannot be written"):
                export_legend(item, os.path.join(folder, "no such folder", "legend.svg"))

    def test_a_diagram_size_legend_gives_title_and_circles_in_one_step(self):
        layer = pie_layer("energy")
        legend = QgsDataDefinedSizeLegend()
        legend.setTitle("Energy sources")
        legend.setClasses([QgsDataDefinedSizeLegend.SizeClass(v, str(v)) for v in (25, 50, 100, 200)])
        layer.diagramRenderer().setDataDefinedSizeLegend(legend)
        item = tobrimeer_legend.add_legend(self.layout, layer)
        drawn = svg_of(item)
        for text in (b">Energy sources<", b">200<", b">100<", b">50<", b">25<"):
            self.assertIn(text, drawn)
        self.assertNotIn(b"Description", drawn)
        self.assertEqual(drawn.count(b"<circle"), 4)

    def test_update_keeps_the_options_and_the_true_size(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer, suffix=" ha", fit=True)
        before = self.layout.convertToLayoutUnits(item.sizeWithUnits())
        layer.diagramRenderer().setUpperSize(QSizeF(40, 40))  # twice the diameter
        tobrimeer_legend.update_legend(item)
        drawn = svg_of(item)
        self.assertIn(b" ha<", drawn)
        self.assertIn(b'r= "56.6929"', drawn)
        after = self.layout.convertToLayoutUnits(item.sizeWithUnits())
        self.assertGreater(after.height(), before.height() + 10)

    def test_a_grown_legend_stays_on_its_page_and_says_when_it_moves(self):
        from qgis.core import QgsLayoutItemMap, QgsLayoutPoint, QgsLayoutSize, QgsUnitTypes
        from pie_layers import add_map
        from tobrimeer_legend.placement import page_frame
        cases = (  # where the map is, where the legend stands (None: where it was added), the upper size (mm)
            ("room to grow in place", (10, 10, 180, 130), None, 24, "stays"),
            ("off the page's foot", (10, 10, 180, 130), "foot", 30, "moves up"),
            ("no free place", (5, 5, 287, 200), "foot", 40, "stays over"),
        )
        for name, (x, y, width, height), where, upper, expected in cases:
            with self.subTest(name):
                QgsProject.instance().clear()
                self.setUp()
                page = page_frame(self.layout.pageCollection().page(0))
                layer = pie_layer()
                map_item = add_map(self.layout, layer)
                item = tobrimeer_legend.add_legend(self.layout, layer)
                map_item.attemptMove(QgsLayoutPoint(x, y, QgsUnitTypes.LayoutMillimeters))
                map_item.attemptResize(QgsLayoutSize(width, height, QgsUnitTypes.LayoutMillimeters))
                if where == "foot":  # moved by the user to just above the page's margin, right of the map
                    frame = item.sceneBoundingRect()
                    item.attemptMove(QgsLayoutPoint(page.right() - 5 - frame.width(),
                                                    page.bottom() - 6 - frame.height(), QgsUnitTypes.LayoutMillimeters))
                stood = item.sceneBoundingRect()
                layer.diagramRenderer().setUpperSize(QSizeF(upper, upper))
                notes = []
                tobrimeer_legend.update_legend(item, notes)
                frame = item.sceneBoundingRect()
                self.assertEqual(self.layout.pageCollection().pageCount(), 1)  # never to a new page
                self.assertTrue(page.adjusted(-1e-4, -1e-4, 1e-4, 1e-4).contains(frame))
                if expected == "stays":
                    self.assertEqual((frame.topLeft(), notes), (stood.topLeft(), []))
                elif expected == "moves up":  # the nearest free place: into the page's corner, its margin kept
                    self.assertGreater(frame.height(), stood.height())
                    self.assertAlmostEqual(frame.right(), page.right() - 5, places=4)
                    self.assertAlmostEqual(frame.bottom(), page.bottom() - 5, places=4)
                    self.assertFalse(frame.intersects(map_item.sceneBoundingRect()))
                    self.assertEqual(notes, ["it grew over another item or off its page and moved to the nearest "
                                             "free place on page 1."])
                else:
                    self.assertAlmostEqual(frame.bottom(), page.bottom() - 5, places=4)  # its margin kept
                    self.assertIn("page 1 has no free place for it", notes[0])

    def test_fit_is_a_flag_either_way(self):
        layer = pie_layer()
        fitted = tobrimeer_legend.add_legend(self.layout, layer, fit=True, title="A title much wider than the legend")
        plain = tobrimeer_legend.add_legend(self.layout, layer, fit=False, title="A title much wider than the legend")
        self.assertTrue(json.loads(fitted.customProperty("tobrimeer/options"))["fit"])
        self.assertFalse(json.loads(plain.customProperty("tobrimeer/options"))["fit"])
        # The width typed is the least: the title wider than it widens the frame, as fitting does.
        fitted_width = tobrimeer_legend.legend.size_in_points(svg_of(fitted))[0]
        self.assertGreater(fitted_width, 160)
        self.assertEqual(tobrimeer_legend.legend.size_in_points(svg_of(plain))[0], fitted_width)

    def test_legends_go_with_the_project_wherever_it_is_saved(self):
        project = QgsProject.instance()
        first, second = pie_layer("land use"), pie_layer("land/use")
        drawn = [svg_of(tobrimeer_legend.add_legend(self.layout, layer)) for layer in (first, second)]
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as other:
            project.write(os.path.join(folder, "map.qgz"))
            project.write(os.path.join(other, "copy.qgz"))  # Save As into another folder
            self.assertEqual(os.listdir(folder), ["map.qgz"])  # no file beside it to go stale
            for path in (os.path.join(folder, "map.qgz"), os.path.join(other, "copy.qgz")):
                project.clear()
                self.assertTrue(project.read(path))
                shown = [svg_of(item) for item in tobrimeer_legend.legend.legend_items(project)]
                self.assertEqual(sorted(shown), sorted(drawn))
            project.setFileName("")

    def test_windows_uses_the_carried_program_when_none_is_on_the_path(self):
        from tobrimeer_legend.legend import program
        with tempfile.TemporaryDirectory() as plugin:
            carried = os.path.join(plugin, "bin", "windows", "tobrimeer-cli.exe")
            os.makedirs(os.path.dirname(carried))
            open(carried, "w").close()
            nowhere = lambda name: None  # noqa: E731
            self.assertEqual(program("Windows", nowhere, plugin), carried)
            self.assertEqual(program("Windows", lambda name: "C:/Tobrimeer/tobrimeer-cli.exe", plugin),
                             "C:/Tobrimeer/tobrimeer-cli.exe")  # the PATH first
            with self.assertRaisesRegex(TobrimeerError, "not found: install the Tobrimeer package"):
                program("Linux", nowhere, plugin)
            # Windows' advice is the plugin's zip, never the PATH or a build folder.
            os.remove(carried)
            with self.assertRaisesRegex(TobrimeerError, "not found: install the Tobrimeer legend plugin again"):
                program("Windows", nowhere, plugin)

    def test_file_names_are_safe_on_every_system(self):
        from tobrimeer_legend.legend import file_name
        for name, safe in [("municipalities", "municipalities"), ("aux", "_aux"), ("COM1.2024", "_COM1.2024"),
                           ("nul ", "_nul"), ("Land use: 2024?", "Land_use_2024"), ("trailing.", "trailing"),
                           ("***", "layer"), ("auxiliary", "auxiliary")]:
            self.assertEqual(file_name(name), safe)

    def test_a_run_that_hangs_is_stopped_and_qgis_answers_meanwhile(self):
        from qgis.PyQt.QtCore import QTimer
        from tobrimeer_legend import legend
        ticks = []
        clock = QTimer()
        clock.timeout.connect(lambda: ticks.append(1))
        clock.start(20)
        with tempfile.TemporaryDirectory() as folder:
            hanging = os.path.join(folder, "tobrimeer-cli")
            with open(hanging, "w") as script:
                script.write("#!/bin/sh\nsleep 30\n")
            os.chmod(hanging, 0o755)
            with mock.patch.object(legend, "program", return_value=hanging), \
                    mock.patch.object(legend, "TIME_LIMIT_SECONDS", 0.5):
                with self.assertRaisesRegex(TobrimeerError, "took longer than 0.5 seconds and was stopped"):
                    legend.run(["--version"])
        clock.stop()
        self.assertGreater(len(ticks), 5)  # the interface's events went on during the run

    def test_errors_carry_the_programs_message(self):
        from qgis.core import QgsNullSymbolRenderer
        plain = QgsVectorLayer("Point?crs=EPSG:28992&field=a:double", "plain points", "memory")
        plain.setRenderer(QgsNullSymbolRenderer())  # "No symbols": nothing drawn, nothing to take
        QgsProject.instance().addMapLayer(plain)
        with self.assertRaisesRegex(TobrimeerError, r"^The style of plain points: nothing to take"):
            tobrimeer_legend.add_legend(self.layout, plain)
        with mock.patch.dict(os.environ, {"PATH": "/nonexistent"}):
            with self.assertRaisesRegex(TobrimeerError, "tobrimeer-cli was not found"):
                tobrimeer_legend.add_legend(self.layout, pie_layer())


def marked_pixels(layout):
    """Whether the stale legend's red mark shows on the screen, and in the exported page."""
    from qgis.core import QgsLayoutExporter
    from qgis.PyQt.QtGui import QImage, QPainter
    from qgis.PyQt.QtCore import QRectF
    screen = QImage(594, 420, QImage.Format_ARGB32)
    screen.fill(QColor("white"))
    painter = QPainter(screen)
    layout.render(painter, QRectF(0, 0, 594, 420), QRectF(0, 0, 297, 210))
    painter.end()
    printed = QgsLayoutExporter(layout).renderPageToImage(0, QSize(594, 420))

    def red(image):
        return any(QColor(image.pixel(x, y)).red() > 150 and QColor(image.pixel(x, y)).green() < 80
                   for x in range(0, image.width(), 1) for y in range(0, image.height(), 2))
    return red(screen), red(printed)


class KeepingUp(unittest.TestCase):
    """Legends follow their layer's style, and live in the project: what it saved is what it shows again."""

    def setUp(self):
        from tobrimeer_legend.keeper import LegendKeeper
        QgsProject.instance().clear()
        QgsProject.instance().setFileName("")
        self.layout = QgsPrintLayout(QgsProject.instance())
        self.layout.initializeDefaults()
        QgsProject.instance().layoutManager().addLayout(self.layout)
        self.said = []
        self.keeper = LegendKeeper(QgsProject.instance(), self.said.append)

    def tearDown(self):
        self.keeper.stop()

    @staticmethod
    def recolour(layer, colour):
        """What the layer's diagram properties do on Apply: a new renderer with the changed colour."""
        renderer = layer.diagramRenderer().clone()
        settings = renderer.diagramSettings()[0]
        settings.categoryColors = [QColor(colour)] + settings.categoryColors[1:]
        renderer.setDiagramSettings(settings)
        layer.setDiagramRenderer(renderer)

    def test_a_changed_style_draws_the_legend_again_once_it_settles(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        self.recolour(layer, "#ff0000")
        self.recolour(layer, "#00aa00")
        self.assertTrue(self.keeper.timer.isActive() and self.keeper.timer.isSingleShot())
        self.keeper.timer.stop()
        self.keeper.draw_changed()
        self.assertIn(b"#00aa00", svg_of(item))
        self.assertFalse(self.keeper.timer.isActive())  # drawing is no change of style: no redraw loop
        self.assertEqual(self.said, [])

    def test_a_redraw_that_changes_nothing_keeps_the_users_size_and_a_manual_update_is_a_step_of_its_own(self):
        from qgis.core import QgsLayoutSize, QgsUnitTypes
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        stack = self.layout.undoStack().stack()
        item.attemptResize(QgsLayoutSize(120, 90, QgsUnitTypes.LayoutMillimeters))  # stretched by hand
        steps = stack.count()
        tobrimeer_legend.update_legend(item)  # the same legend again
        self.assertEqual((item.sizeWithUnits().width(), item.sizeWithUnits().height(), stack.count()), (120, 90, steps))
        self.recolour(layer, "#ff0000")
        self.keeper.timer.timeout.emit()  # following the style
        self.assertEqual(stack.count(), steps + 1)
        self.recolour(layer, "#00aa00")
        tobrimeer_legend.update_legend(item)  # by hand: undone on its own
        self.assertEqual((stack.count(), stack.undoText()), (steps + 2, "Update Tobrimeer legend"))
        stack.undo()
        self.assertIn(b"#ff0000", svg_of(item))

    def test_a_renamed_layers_long_title_wraps_within_the_map_and_page(self):
        from pie_layers import add_map
        layer = pie_layer()
        map_item = add_map(self.layout, layer)  # 180 mm: a legend of at most 108 mm by itself
        item = tobrimeer_legend.add_legend(self.layout, layer)
        self.assertEqual(json.loads(item.customProperty("tobrimeer/options")), {"no_frame": True})
        name = "Bevölkerungsdichte ÆøĐŁ² aller Gemeinden und Ortsteile des Landkreises im Jahresmittel 2023 " * 2
        layer.setName(name.strip())
        self.assertTrue(self.keeper.timer.isActive())  # the new name is the title, without a change of style
        self.keeper.timer.timeout.emit()
        frame = item.sceneBoundingRect()
        self.assertLessEqual(frame.width(), 0.6 * map_item.sceneBoundingRect().width() + 1)
        page = self.layout.pageCollection().page(0)
        paper = page.mapRectToScene(page.rect())
        self.assertTrue(paper.adjusted(4.99, 4.99, -4.99, -4.99).contains(frame))  # inside its margin too
        self.assertFalse(frame.intersects(map_item.sceneBoundingRect()))
        self.assertEqual(self.said, [])  # wrapped where it stands: nothing to say
        texts = tobrimeer_legend.legend.texts_of(svg_of(item))
        self.assertIn("Bevölkerungsdichte", " ".join(texts))
        self.assertNotIn(name.strip(), texts)  # wrapped
        self.assertEqual(json.loads(item.customProperty("tobrimeer/options")), {"no_frame": True})  # width not kept

    def test_a_legend_that_cannot_be_drawn_again_is_marked_until_it_is(self):
        layer = pie_layer()
        item = tobrimeer_legend.add_legend(self.layout, layer)
        shown = svg_of(item)
        with mock.patch.dict(os.environ, {"PATH": "/nonexistent"}):
            self.recolour(layer, "#ff0000")
            self.keeper.timer.timeout.emit()
        self.assertEqual(svg_of(item), shown)  # the old legend stays, marked
        self.assertEqual((item.frameEnabled(), item.frameStrokeColor().name()), (True, "#000000"))  # its own frame
        self.assertIn("tobrimeer-cli was not found", item.toolTip())
        self.assertEqual(len(self.said), 1)
        self.assertIn(item.id(), self.said[0])
        self.assertEqual(marked_pixels(self.layout), (True, False))  # on screen, never in the print
        self.recolour(layer, "#00aa00")
        self.keeper.timer.timeout.emit()
        self.assertEqual(marked_pixels(self.layout), (False, False))
        self.assertEqual(item.toolTip(), "")

    def test_a_removed_layers_legend_is_said_at_once_and_marked_only_on_screen(self):
        layer = pie_layer("land use")
        item = tobrimeer_legend.add_legend(self.layout, layer)
        shown = svg_of(item)
        QgsProject.instance().removeMapLayer(layer.id())
        self.assertEqual(self.said, ["The legend %s shows the layer land use, which was removed from the project: it "
                                     "is kept as it was drawn, no longer follows a style, and is marked in the layout "
                                     "(never in the print)." % item.id()])
        self.assertEqual(svg_of(item), shown)
        self.assertIn("land use", item.toolTip())
        self.assertEqual(marked_pixels(self.layout), (True, False))
        with self.assertRaisesRegex(TobrimeerError, "no longer in the project"):
            tobrimeer_legend.update_legend(item)
        self.assertEqual(marked_pixels(self.layout), (True, False))  # an update never prints a mark either

    def test_map_unit_sizes_follow_a_new_scale_of_the_layouts_map(self):
        from qgis.core import QgsCoordinateReferenceSystem, QgsLayoutItemMap, QgsLayoutSize, QgsRectangle, QgsUnitTypes
        from tobrimeer_legend.placement import map_scale_words
        layer = map_unit_pie_layer()
        from qgis.core import QgsLayoutPoint
        map_item = QgsLayoutItemMap(self.layout)
        self.layout.addLayoutItem(map_item)  # watched from its adding on
        map_item.attemptMove(QgsLayoutPoint(150, 100, QgsUnitTypes.LayoutMillimeters))
        map_item.attemptResize(QgsLayoutSize(100, 100, QgsUnitTypes.LayoutMillimeters))
        map_item.setCrs(QgsCoordinateReferenceSystem("EPSG:28992"))
        map_item.setExtent(QgsRectangle(100000, 400000, 101000, 401000))  # 1:10,000
        item = tobrimeer_legend.add_legend(self.layout, layer)
        self.assertRegex(svg_of(item).decode(), r" A2\.83\d*,2\.83")  # 2 mm across
        self.keeper.timer.stop()
        self.keeper.draw_changed()
        steps = self.layout.undoStack().stack().count()
        # Put just above the map by hand: grown, it would lie over the map.
        height = item.sceneBoundingRect().height()
        item.attemptMove(QgsLayoutPoint(150, 100 - 1 - height, QgsUnitTypes.LayoutMillimeters))
        steps = self.layout.undoStack().stack().count()
        map_item.setExtent(QgsRectangle(100000, 400000, 100500, 400500))  # 1:5,000
        self.assertTrue(self.keeper.timer.isActive())
        self.keeper.timer.stop()
        self.keeper.draw_changed()
        self.assertRegex(svg_of(item).decode(), r" A5\.66\d*,5\.66")  # 4 mm across
        self.assertEqual(self.layout.undoStack().stack().count(), steps + 1)
        map_item.setExtent(QgsRectangle(100000, 400000, 100100, 400100))  # 1:1,000: the legend grows
        self.keeper.timer.stop()
        self.keeper.draw_changed()
        self.assertGreater(item.sceneBoundingRect().height(), height + 10)
        self.assertFalse(item.sceneBoundingRect().intersects(map_item.sceneBoundingRect()))  # moved to free space
        self.assertEqual(self.layout.undoStack().stack().count(), steps + 1)  # redraws following the map: one step
        map_item.setExtent(QgsRectangle(100050, 400000, 100150, 400100))  # moved, same scale: nothing
        self.assertFalse(self.keeper.timer.isActive())
        # The scale goes with every digit.
        map_item.setExtent(QgsRectangle(0, 0, 1234567.8, 1234567.8))
        self.assertEqual(map_scale_words(self.layout)[1], "%.15g" % map_item.scale())
        self.assertGreater(len(map_scale_words(self.layout)[1]), 7)

    def test_discarding_changes_keeps_the_legend_drawn_before(self):
        project = QgsProject.instance()
        layer = pie_layer()
        tobrimeer_legend.add_legend(self.layout, layer)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "map.qgz")
            project.write(path)
            saved = [svg_of(item) for item in tobrimeer_legend.legend.legend_items(project)]
            self.recolour(layer, "#ff0000")  # redrawn, then closed without saving
            self.keeper.timer.timeout.emit()
            self.assertIn(b"#ff0000", svg_of(tobrimeer_legend.legend.legend_items(project)[0]))
            project.clear()
            self.assertTrue(project.read(path))
            self.assertEqual([svg_of(item) for item in tobrimeer_legend.legend.legend_items(project)], saved)
            project.setFileName("")


class Dialog(unittest.TestCase):
    def setUp(self):
        QgsProject.instance().clear()
        self.layer = pie_layer()
        self.layout = QgsPrintLayout(QgsProject.instance())
        self.layout.initializeDefaults()
        self.layout.setName("Map")
        QgsProject.instance().layoutManager().addLayout(self.layout)
        self.iface = mock.MagicMock()
        self.iface.mainWindow.return_value = None
        self.iface.activeLayer.return_value = self.layer

    def dialog(self):
        from tobrimeer_legend.dialog import LegendDialog
        return LegendDialog(self.iface, self.layout, [].append)

    def test_shows_the_programs_settings_as_the_style_gives_them(self):
        dialog = self.dialog()
        settings = json.loads(subprocess.run(["tobrimeer-cli", "--list-settings"], capture_output=True,
                                             check=True).stdout)
        self.assertEqual(list(dialog.fields), [setting["key"] for setting in settings] + ["layers"])
        self.assertEqual(dialog.text("type"), "pie-circles")
        self.assertEqual(dialog.text("values"), "nice")  # imported legends never show the fixed series
        self.assertEqual(dialog.text("title"), "municipalities")  # the layer's name
        self.assertEqual(dialog.text("description1"), "")
        self.assertTrue(dialog.value("omit-empty-descriptions"))
        self.assertEqual(dialog.options(), {})  # nothing changed yet
        self.assertTrue(dialog.picture.renderer().isValid())
        # What the import took, as the command line's --verbose says it.
        self.assertIn("Pie diagram with 3 attributes", dialog.notes.text())

    def test_offers_inkscape_layers_and_the_palettes_with_their_colours(self):
        dialog = self.dialog()
        self.assertFalse(dialog.value("layers"))
        dialog.fields["layers"].setChecked(True)
        self.assertEqual(dialog.options(), {"layers": True})
        svg, _ = tobrimeer_legend.legend.preview(self.layer, dialog.options())
        self.assertIn(b'inkscape:groupmode="layer" inkscape:label="Key"', svg)
        # Each palette of the list shows its colours: the swatch's first and last are the palette's.
        palettes = dialog.fields["palette"]
        swatches = [setting for setting in tobrimeer_legend.legend.settings_list()
                    if setting["key"] == "palette"][0]["swatches"]
        for name in ("Blues", "RdBu", "Set2", "viridis"):
            icon = palettes.itemIcon(palettes.findText(name)).pixmap(palettes.iconSize()).toImage()
            self.assertFalse(icon.isNull(), name)
            first, last = QColor(icon.pixel(3, 7)).name(), QColor(icon.pixel(icon.width() - 4, 7)).name()
            self.assertEqual((first, last), (swatches[name][0], swatches[name][-1]), name)
        self.assertTrue(palettes.itemIcon(palettes.findText("")).isNull())  # none: no colours
        palettes.setCurrentText("Set2")
        self.assertEqual(dialog.options(), {"layers": True, "palette": "Set2"})

    def test_typing_redraws_after_a_pause_and_errors_stay_in_the_dialog(self):
        dialog = self.dialog()
        dialog.fields["decimals"].setCurrentText("x")
        self.assertTrue(dialog.timer.isActive())  # drawn once typing pauses
        dialog.timer.timeout.emit()
        self.assertIn("Decimals", dialog.error.text())
        dialog.fields["decimals"].setCurrentText("1")
        dialog.timer.timeout.emit()
        self.assertEqual(dialog.error.text(), "")
        self.assertEqual(dialog.options(), {"decimals": "1"})

    def test_shows_rounded_numbers_with_units_and_names_the_field_of_an_error(self):
        dialog = self.dialog()
        for key, imported, shown in (("size", "28.34645669291339", "28.35"),
                                     ("outline-width", "0.5669291338582678", "0.57"),  # a list that may be typed in
                                     ("values", "0.833333333333333; 0.7916666666666666; 0.5", "0.83; 0.79; 0.5"),
                                     ("max", "5000", "5000"),
                                     ("breaks", "0; 286.7575; 1624.09", "0; 286.7575; 1624.09")):  # the bounds
            dialog.imported[key] = imported
            dialog.set_value(key, imported)
            self.assertEqual(dialog.text(key), shown)
        self.assertEqual(dialog.labels["size"], "Size (pt)")
        self.assertEqual(dialog.options(), {})  # shown rounded, drawn as imported
        for key, typed, named in (("size", "abc", "Size (pt): "), ("leader-width", "20", "Leader width (pt): ")):
            dialog.fields[key].setText(typed) if key == "size" else dialog.fields[key].setCurrentText(typed)
            dialog.redraw()
            self.assertTrue(dialog.error.text().startswith(named), dialog.error.text())
            self.assertEqual(dialog.fields[key].styleSheet(), "border: 1px solid #b00020")
            dialog.set_value(key, dialog.imported[key])
        dialog.redraw()
        self.assertEqual(dialog.error.text(), "")
        self.assertEqual(dialog.fields["size"].styleSheet(), "")

    def test_the_refused_setting_comes_from_the_answer_not_from_its_words(self):
        dialog = self.dialog()
        # The field's label in place of the engine's name for the setting, whatever the words.
        for key, typed, shown in (("leader-width", "20", "Leader width (pt): a number of points above 0 and at most 10."),
                                  ("decimals", "x", "Decimals: a whole number from 0 to 15, or empty.")):
            dialog.fields[key].setCurrentText(typed)
            dialog.redraw()
            self.assertEqual(dialog.error.text(), shown)
            self.assertEqual(dialog.fields[key].styleSheet(), "border: 1px solid #b00020")
            dialog.set_value(key, dialog.imported.get(key, ""))
        # A message that is no answer names no field, even when it reads like one.
        dialog.show_error("Size: said by someone else")
        self.assertEqual(dialog.error.text(), "Size: said by someone else")
        self.assertEqual(dialog.fields["size"].styleSheet(), "")

    def test_edits_the_categories_labels_and_colours(self):
        dialog = self.dialog()
        self.assertEqual(dialog.rows.rowCount(), 3)
        self.assertEqual(dialog.rows.item(0, 0).text(), "Arable land")
        dialog.rows.item(0, 0).setText("Fields")
        dialog.rows.item(2, 1).setText("#ff0000")
        self.assertTrue(dialog.timer.isActive())
        self.assertEqual(dialog.rows.item(2, 1).background().color().name(), "#ff0000")
        self.assertEqual(dialog.options(), {"relabel": {"Arable land": "Fields"}, "recolour": {"Forest": "#ff0000"}})
        dialog.add()
        legend = [item for item in self.layout.items() if tobrimeer_legend.legend.is_legend(item)][0]
        drawn = svg_of(legend).decode()
        self.assertIn(">Fields<", drawn)
        self.assertIn("fill: #ff0000", drawn)

    def test_shift_enter_starts_a_new_line_of_a_title_or_a_label(self):
        from qgis.PyQt.QtCore import Qt
        from qgis.PyQt.QtTest import QTest
        dialog = self.dialog()
        title = dialog.fields["title"]
        title.setText("Land use")
        QTest.keyClick(title, Qt.Key_Return, Qt.ShiftModifier)
        QTest.keyClicks(title, "2023")
        self.assertEqual(dialog.text("title"), "Land use\n2023")
        self.assertTrue(dialog.timer.isActive())
        QTest.keyClick(dialog.fields["suffix"], Qt.Key_Return, Qt.ShiftModifier)  # one line only
        self.assertEqual(dialog.text("suffix"), "")
        dialog.rows.item(0, 0).setText("Arable land\n(crops)")
        dialog.add()
        legend = [item for item in self.layout.items() if tobrimeer_legend.legend.is_legend(item)][0]
        drawn = svg_of(legend).decode()
        for line in (">Land use<", ">2023<", ">Arable land<", ">(crops)<"):
            self.assertIn(line, drawn)

    def test_a_white_pens_size_circles_are_black_and_take_the_colour_typed(self):
        renderer = self.layer.diagramRenderer().clone()
        settings = renderer.diagramSettings()[0]
        settings.penColor = QColor("#ffffff")
        settings.penWidth = 0.2
        renderer.setDiagramSettings(settings)
        self.layer.setDiagramRenderer(renderer)
        dialog = self.dialog()
        self.assertTrue(dialog.fields["circle-color"].isEnabled())
        self.assertEqual(dialog.text("circle-color"), "#000000")  # the pen's white would vanish on the frame
        dialog.fields["circle-color"].setText("#336699")
        dialog.add()
        legend = [item for item in self.layout.items() if tobrimeer_legend.legend.is_legend(item)][0]
        rings = re.findall(r'<circle [^>]*fill="none"', svg_of(legend).decode())
        self.assertTrue(rings)
        self.assertTrue(all('stroke="#336699"' in ring for ring in rings), rings)

    def test_only_the_settings_the_kind_reads_can_be_changed(self):
        dialog = self.dialog()
        self.assertEqual(dialog.text("type"), "pie-circles")
        enabled = lambda: {key for key in ("scaling", "bar-width", "circle-color", "circles", "start-angle", "title")
                           if dialog.fields[key].isEnabled()}
        self.assertEqual(enabled(), {"scaling", "circle-color", "start-angle", "title"})
        self.assertTrue(dialog.rows.isEnabled())
        dialog.fields["type"].setCurrentText("bar")
        self.assertEqual(enabled(), {"bar-width", "title"})
        dialog.fields["type"].setCurrentText("circles")
        self.assertEqual(enabled(), {"scaling", "circle-color", "circles", "title"})
        self.assertFalse(dialog.rows.isEnabled())
        # A key of classes beside the circles takes the categories and the key's settings.
        self.assertFalse(dialog.fields["no-data"].isEnabled())
        dialog.fields["key"].setCurrentText("classes")
        self.assertTrue(dialog.rows.isEnabled())
        self.assertTrue(dialog.fields["no-data"].isEnabled())

    def test_the_wheel_changes_no_list_it_passes_over(self):
        from qgis.PyQt.QtCore import QPoint, QPointF, Qt
        from qgis.PyQt.QtGui import QWheelEvent
        dialog = self.dialog()
        scaling = dialog.fields["scaling"]
        before = scaling.currentText()

        def wheel():
            event = QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(0, 0), QPoint(0, -120), Qt.NoButton,
                                Qt.NoModifier, Qt.NoScrollPhase, False)
            APPLICATION.sendEvent(scaling, event)
        wheel()
        self.assertEqual(scaling.currentText(), before)
        self.assertFalse(dialog.timer.isActive())

    def test_a_failed_add_leaves_no_empty_layout(self):
        from tobrimeer_legend.dialog import NEW_LAYOUT
        dialog = self.dialog()
        dialog.layouts.setCurrentText(NEW_LAYOUT)
        before = len(QgsProject.instance().layoutManager().printLayouts())
        with mock.patch.dict(os.environ, {"PATH": "/nonexistent"}):
            dialog.add()
            dialog.add()
        self.assertIn("tobrimeer-cli was not found", dialog.error.text())
        self.assertEqual(len(QgsProject.instance().layoutManager().printLayouts()), before)
        dialog.add()
        self.assertEqual(len(QgsProject.instance().layoutManager().printLayouts()), before + 1)

    def test_a_project_closed_under_the_open_dialog_ends_it_without_a_change(self):
        from qgis.PyQt.QtWidgets import QDialog
        dialog = self.dialog()
        dialog.show()
        dialog.timer.start()
        QgsProject.instance().clear()  # as QGIS does when it quits or opens another project
        self.assertFalse(dialog.isVisible())
        self.assertEqual(dialog.result(), QDialog.Rejected)
        self.assertFalse(dialog.timer.isActive())
        self.assertIsNone(dialog.added)
        self.assertEqual(dialog.closers, [])
        QgsProject.instance().clear()  # let go: no second close

    def test_edits_a_placed_legend_in_one_undo_step(self):
        from tobrimeer_legend.dialog import LegendDialog
        item = tobrimeer_legend.add_legend(self.layout, self.layer, suffix=" ha", label=["1=Fields"])
        drawn = svg_of(item)
        dialog = LegendDialog(self.iface, self.layout, [].append, None, item)
        self.assertEqual(dialog.add_button.text(), "Apply")
        self.assertFalse(dialog.layer.isEnabled())
        self.assertEqual(dialog.text("suffix"), " ha")  # its own settings, over the style's
        self.assertEqual(dialog.rows.item(0, 0).text(), "Fields")
        dialog.fields["title"].setText("Land use, corrected")
        dialog.add()
        self.assertIs(dialog.added, self.layout)
        edited = svg_of(item)
        for text in (b">Land use, corrected<", b">Fields<", b" ha<"):
            self.assertIn(text, edited)
        self.assertTrue(item.frameEnabled())  # one frame: the item's
        self.assertNotIn(b"Legend frame", edited)
        self.assertEqual(json.loads(item.customProperty("tobrimeer/options"))["title"], "Land use, corrected")
        stack = self.layout.undoStack().stack()
        self.assertEqual(stack.undoText(), "Edit Tobrimeer legend")
        stack.undo()
        self.assertEqual(svg_of(item), drawn)
        # Unticking "No frame": the picture's own frame, and the item's none.
        again = LegendDialog(self.iface, self.layout, [].append, None, item)
        again.fields["no-frame"].setChecked(False)
        again.add()
        self.assertIn(b"Legend frame", svg_of(item))
        self.assertFalse(item.frameEnabled())

    def test_the_edit_dialog_shows_each_kept_label_and_colour_in_its_own_column(self):
        from tobrimeer_legend.dialog import LegendDialog
        for kept, grassland in (({"recolour": {"Forest": "#ff00ff"}}, "Grassland"),  # a colour alone is kept too
                                ({"relabel": {"Grassland": "Meadows"}, "recolour": {"Forest": "#ff00ff"}}, "Meadows"),
                                ({"label": ["2=Meadows"], "color": ["3=#ff00ff"]}, "Meadows")):
            with self.subTest(kept):
                item = tobrimeer_legend.add_legend(self.layout, self.layer, **kept)
                self.assertIn(b"#ff00ff", svg_of(item))
                dialog = LegendDialog(self.iface, self.layout, [].append, None, item)
                cells = [[dialog.rows.item(k, column).text() for column in (0, 1)] for k in range(3)]
                self.assertEqual(cells, [["Arable land", "#e6c86e"], [grassland, "#7fc97f"], ["Forest", "#ff00ff"]])

    def test_a_changed_label_stays_with_its_class(self):
        item = tobrimeer_legend.add_legend(self.layout, self.layer, relabel={"Grassland": "Meadows",
                                                                              "Arable land": "Fields"})
        self.assertIn(b">Meadows<", svg_of(item))
        # The class "Arable land" leaves the diagram: its label goes with it, Grassland's stays on Grassland.
        renderer = self.layer.diagramRenderer().clone()
        settings = renderer.diagramSettings()[0]
        settings.categoryAttributes = settings.categoryAttributes[1:]
        settings.categoryColors = settings.categoryColors[1:]
        settings.categoryLabels = settings.categoryLabels[1:]
        renderer.setDiagramSettings(settings)
        self.layer.setDiagramRenderer(renderer)
        notes = []
        tobrimeer_legend.legend.draw_svg(self.layer, tobrimeer_legend.legend.kept_options(item), (), notes)
        self.assertIn('The class "Arable land" is no longer in the style: its own label is dropped.', notes)
        tobrimeer_legend.update_legend(item)
        drawn = svg_of(item)
        self.assertIn(b">Meadows<", drawn)
        self.assertNotIn(b">Fields<", drawn)
        self.assertNotIn(b">Grassland<", drawn)

    def test_the_form_follows_the_chosen_layouts_scale_and_speaks_qgiss_words(self):
        from tobrimeer_legend import dialog as dialog_module
        from tobrimeer_legend.dialog import NEW_LAYOUT
        from tobrimeer_legend.legend import in_qgis_words
        dialog = self.dialog()
        dialog.fields["suffix"].setText(" ha")  # the user's own: kept
        at_scale = dict(dialog.imported, type="pie-circles", size="31", max="16419.8")
        with mock.patch.object(dialog_module, "imported_settings", return_value=at_scale):
            dialog.layouts.setCurrentText(NEW_LAYOUT)
        self.assertEqual((dialog.text("size"), dialog.text("max"), dialog.text("suffix")), ("31", "16419.8", " ha"))
        self.assertEqual(dialog.options(), {"suffix": " ha"})  # the rest is what the style gives
        self.assertEqual(in_qgis_words("The diagram sizes are in map units: its classes and colours are taken, its "
                                       "sizes are not; give the map's scale (--map-scale) to take them."),
                         "The diagram sizes are in map units: its classes and colours are taken, its sizes are not; "
                         "put a map in the layout to take them.")

    def test_a_long_layer_name_keeps_the_dialog_on_the_screen(self):
        long_named = pie_layer("Gemeenten " * 31)  # 310 characters
        self.iface.activeLayer.return_value = long_named
        dialog = self.dialog()
        self.assertLess(dialog.sizeHint().width(), 1400)

    def test_redraws_once_typing_pauses(self):
        dialog = self.dialog()
        self.assertTrue(dialog.timer.isSingleShot())
        self.assertFalse(dialog.timer.isActive())
        dialog.fields["suffix"].textEdited.emit(" ha")  # a text field waits for the pause too
        self.assertTrue(dialog.timer.isActive())

    def test_adds_the_legend_with_the_changed_settings(self):
        dialog = self.dialog()
        dialog.fields["suffix"].setText(" ha")
        dialog.fields["wrap"].setChecked(True)
        dialog.add()
        self.assertIs(dialog.added, self.layout)
        legends = [item for item in self.layout.items() if tobrimeer_legend.legend.is_legend(item)]
        self.assertEqual(len(legends), 1)
        self.assertEqual(json.loads(legends[0].customProperty("tobrimeer/options")),
                         {"suffix": " ha", "wrap": True, "no_frame": True})

    def test_offers_the_designers_layout_or_else_a_new_one(self):
        from tobrimeer_legend.dialog import NEW_LAYOUT, LegendDialog
        in_designer, in_main_window = self.dialog(), LegendDialog(self.iface, None, [].append)
        self.assertEqual(in_designer.layouts.currentText(), "Map")
        self.assertEqual(in_main_window.layouts.currentText(), NEW_LAYOUT)

    def test_a_raster_layer_is_explained_at_once(self):
        from qgis.core import QgsRasterLayer
        from tobrimeer_legend.dialog import LegendDialog
        QgsProject.instance().clear()  # no vector layer left
        raster = QgsRasterLayer("/nonexistent.tif", "elevation")
        self.iface.activeLayer.return_value = raster
        dialog = LegendDialog(self.iface, None, [].append)
        self.assertIn("elevation is not a vector layer", dialog.error.text())
        self.assertFalse(dialog.add_button.isEnabled())

    def test_a_rasters_pseudocolour_is_offered_and_drawn_as_a_colour_ramp(self):
        from qgis.core import QgsRasterLayer
        with tempfile.TemporaryDirectory() as folder:
            grid = os.path.join(folder, "heights.asc")
            with open(grid, "w") as out:
                out.write("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n"
                          "-5 40\n120 300\n")
            raster = QgsRasterLayer(grid, "heights")
            fixture = os.path.join(os.path.dirname(__file__), "..", "qgis", "raster_pseudocolour.qml")
            self.assertTrue(raster.loadNamedStyle(fixture)[1])
            QgsProject.instance().addMapLayer(raster)
            self.iface.activeLayer.return_value = raster
            dialog = self.dialog()
            self.assertIs(dialog.layer.currentLayer(), raster)
            self.assertEqual(dialog.text("type"), "ramp")
            drawn = svg_of(tobrimeer_legend.add_legend(self.layout, raster))
        for stop in (b'stop-color="#2b83ba"', b'stop-color="#d7191c"', b"<linearGradient"):
            self.assertIn(stop, drawn)

    def test_without_the_program_says_so_and_offers_nothing_to_add(self):
        with mock.patch.dict(os.environ, {"PATH": "/nonexistent"}):
            dialog = self.dialog()
        self.assertIn("tobrimeer-cli was not found", dialog.error.text())
        self.assertFalse(dialog.add_button.isEnabled())
        self.assertEqual(dialog.fields, {})


class Plugin(unittest.TestCase):
    def test_entries_and_errors_in_the_message_bar(self):
        iface = mock.MagicMock()
        iface.mainWindow.return_value = None
        plugin = tobrimeer_legend.classFactory(iface)
        plugin.initGui()
        iface.addPluginToMenu.assert_called_once()
        iface.addToolBarIcon.assert_called_once()
        self.assertEqual(plugin.actions[0].text(), "Tobrimeer legend...")
        # No legend selected: a message, no exception.
        layout = mock.MagicMock()
        layout.selectedLayoutItems.return_value = []
        bar = iface.messageBar()
        bar.createMessage.side_effect = lambda title, text: mock.MagicMock(name=text)
        plugin.update_selected(layout)
        refusal = bar.createMessage.call_args
        self.assertEqual(refusal.args, ("Tobrimeer", "Select a Tobrimeer legend in the layout first."))
        self.assertEqual(bar.pushWidget.call_args.args[1:], (Qgis.Critical, 0))
        # An update says what it did, in place of the refusal: messages never pile up.
        refused = bar.pushWidget.call_args.args[0]
        QgsProject.instance().clear()
        printed = QgsPrintLayout(QgsProject.instance())
        item = tobrimeer_legend.add_legend(printed, pie_layer())
        layout.selectedLayoutItems.return_value = [item]
        plugin.update_selected(layout)
        self.assertEqual(bar.createMessage.call_args.args, ("Tobrimeer", "1 legend drawn again from the current style."))
        self.assertEqual(bar.pushWidget.call_args.args[1], Qgis.Success)
        bar.popWidget.assert_called_once_with(refused)
        # Added on a new page from the designer: said, and no button to the layout the user is in.
        printed.setName("Map")
        printed.initializeDefaults()
        plugin.say_added(printed, "municipalities", bar, new_page=True, offer_layout=False)
        self.assertEqual(bar.createMessage.call_args.args,
                         ("Tobrimeer", "The legend of municipalities is in the layout Map on a new page 1, the others "
                                       "being full."))
        bar.createMessage.return_value.layout().addWidget.assert_not_called()
        plugin.unload()
        self.assertEqual(plugin.actions, [])

    def test_the_designers_entries_work_on_its_print_layout_and_speak_in_its_message_bar(self):
        from qgis.core import QgsLayout
        from qgis.PyQt.QtWidgets import QMainWindow
        iface = mock.MagicMock()
        iface.mainWindow.return_value = None
        plugin = tobrimeer_legend.classFactory(iface)
        plugin.initGui()
        QgsProject.instance().clear()
        printed = QgsPrintLayout(QgsProject.instance())
        printed.setName("Map")
        window = QMainWindow()
        designer = mock.MagicMock()
        designer.window.return_value = window
        designer.layout.return_value = QgsLayout(QgsProject.instance())  # what QGIS 3.22 hands out: no name()
        designer.masterLayout.return_value = printed
        designer.layout.return_value.selectedLayoutItems = mock.MagicMock(return_value=[])
        plugin.add_to_designer(designer)
        add, update, export, edit = plugin.actions[-4:]
        self.assertEqual(edit.text(), "Edit Tobrimeer legend...")
        self.assertEqual(export.text(), "Export Tobrimeer legend as SVG...")
        opened = []
        with mock.patch("tobrimeer_legend.dialog.LegendDialog") as dialog:
            dialog.side_effect = lambda iface, layout, report, parent: opened.append((layout, parent)) or mock.DEFAULT
            dialog.return_value.added = None
            add.trigger()
        self.assertEqual([(layout.name(), parent) for layout, parent in opened], [("Map", window)])  # in front of it
        update.trigger()
        designer.messageBar().createMessage.assert_called_once_with("Tobrimeer", "Select a Tobrimeer legend in the "
                                                                    "layout first.")
        iface.messageBar().createMessage.assert_not_called()
        # Export writes the selected legend's own SVG where the user says.
        legend = tobrimeer_legend.add_legend(printed, pie_layer())
        with tempfile.TemporaryDirectory() as folder:
            chosen = os.path.join(folder, "chosen.svg")
            ask = mock.MagicMock(return_value=(chosen, "SVG (*.svg)"))
            designer.layout.return_value.selectedLayoutItems = mock.MagicMock(return_value=[legend])
            plugin.export_selected(designer.layout(), designer.messageBar(), window, ask)
            self.assertEqual(ask.call_args[0][2], "municipalities.svg")
            with open(chosen, "rb") as svg:
                self.assertEqual(svg.read(), svg_of(legend))
        # A double-clicked legend opens its own dialog; elsewhere QGIS's double-click stays.
        from qgis.gui import QgsLayoutView
        from qgis.PyQt.QtCore import QPoint, Qt
        from qgis.PyQt.QtTest import QTest
        view = QgsLayoutView(window)
        view.setCurrentLayout(printed)
        view.resize(800, 600)
        window.setCentralWidget(view)
        window.show()
        designer.view.return_value = view
        plugin.add_to_designer(designer)
        edited = []
        with mock.patch.object(plugin, "edit_selected", side_effect=lambda layout, bar, parent: edited.append(
                [item for item in printed.selectedLayoutItems()])):
            view.centerOn(legend)
            QTest.mouseDClick(view.viewport(), Qt.LeftButton, Qt.NoModifier,
                              view.mapFromScene(legend.sceneBoundingRect().center()))
            APPLICATION.processEvents()
            self.assertEqual(edited, [[legend]])
            QTest.mouseDClick(view.viewport(), Qt.LeftButton, Qt.NoModifier, QPoint(1, 1))
            APPLICATION.processEvents()
            self.assertEqual(len(edited), 1)
        # A closed designer takes its entries along; unloading still works.
        from qgis.PyQt import sip
        sip.delete(window)
        plugin.unload()
        self.assertEqual(plugin.actions, [])


if __name__ == "__main__":
    unittest.main()
