#!/usr/bin/python3
"""Builds the QGIS fixtures of the style reader's tests with QGIS itself.

Layers are made in memory, styled as a cartographer would (categorized and
graduated renderers, pie and histogram diagrams scaled by area and by
diameter, data-defined marker sizes of every scale type, a size legend),
and saved by QGIS as layer styles (.qml) and as a project (.qgs and .qgz).
Next to them, qgis_record.json records what QGIS itself says: the classes'
labels and colours in order, and the symbol sizes QGIS computes for a few
values through its own API (diagram sizes, size-scale transformers).

Run with Debian's QGIS 3.22 (packages qgis and python3-qgis):
    QT_QPA_PLATFORM=offscreen /usr/bin/python3 scripts/qgis/make-fixtures.py tests/qgis
"""
import json
import os
import sys

from qgis.core import (QgsApplication, QgsCategorizedSymbolRenderer, QgsDataDefinedSizeLegend, QgsLineSymbol,
                       QgsPointClusterRenderer, QgsRuleBasedRenderer,
                       QgsDiagramInterpolationSettings, QgsDiagramLayerSettings, QgsDiagramSettings, QgsFeature,
                       QgsFillSymbol, QgsGraduatedSymbolRenderer, QgsHistogramDiagram,
                       QgsLinearlyInterpolatedDiagramRenderer, QgsMarkerSymbol, QgsMergedFeatureRenderer,
                       QgsPieDiagram, QgsProject,
                       QgsProperty, QgsRenderContext, QgsRendererCategory, QgsRendererRange,
                       QgsSingleCategoryDiagramRenderer, QgsSingleSymbolRenderer, QgsSizeScaleTransformer,
                       QgsUnitTypes, QgsVectorLayer, Qgis)
from qgis.PyQt.QtCore import QSizeF
from qgis.PyQt.QtGui import QColor, QFont

OUT = sys.argv[1] if len(sys.argv) > 1 else "tests/qgis"
RECORD = {}

LAND_USE = [("Arable land", "#e6c86e"), ("Grassland", "#7fc97f"), ("Forest", "#1b7837"),
            ("Water", "#4393c3"), ("Built-up", "#b2182b"), ("Orchards", "#d6604d"),
            ("Heath", "#c2a5cf"), ("Marsh", "#5aae61"), ("Dunes", "#fee090"),
            ("Vineyards", "#762a83"), ("Quarries", "#878787")]
VALUES = [1, 10, 250, 1000, 2500, 5000]


def layer(geometry, name, fields):
    spec = geometry + "?crs=EPSG:28992&" + "&".join("field=%s:%s" % field for field in fields)
    created = QgsVectorLayer(spec, name, "memory")
    assert created.isValid(), name
    return created


def save_style(styled, name, record):
    if name is None:  # a layer only for a project
        return styled
    path = os.path.join(OUT, name)
    message, ok = styled.saveNamedStyle(path)
    assert ok, message
    RECORD[name] = record
    return styled


def categorized(name, geometry):
    styled = layer(geometry, "land use", [("landuse", "string")])
    make = QgsFillSymbol.createSimple if geometry == "Polygon" else QgsMarkerSymbol.createSimple
    categories = [QgsRendererCategory(label, make({"color": colour}), label) for label, colour in LAND_USE]
    hidden = QgsRendererCategory("Other", make({"color": "#000000"}), "Other", False)
    categories.insert(2, hidden)
    translucent = make({"color": "0,0,255,128"})
    categories.append(QgsRendererCategory("Glasshouses", translucent, "Glasshouses"))
    styled.setRenderer(QgsCategorizedSymbolRenderer("landuse", categories))
    classes = [[label, colour] for label, colour in LAND_USE] + [["Glasshouses", "#0000ff"]]
    return save_style(styled, name, {"classes": classes})


def graduated(name):
    styled = layer("Polygon", "density", [("density", "double")])
    ranges, classes = [], []
    for lower, upper, colour in [(0, 50, "#fef0d9"), (50, 200, "#fdcc8a"), (200, 1000, "#fc8d59"),
                                 (1000, 5000, "#d7301f")]:
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, QgsFillSymbol.createSimple({"color": colour}), label))
        classes.append([label, colour])
    styled.setRenderer(QgsGraduatedSymbolRenderer("density", ranges))
    return save_style(styled, name, {"classes": classes})


def diagram_settings(unit, by_area, kind):
    settings = QgsDiagramSettings()
    settings.categoryAttributes = ['"arable"', '"grass"', '"forest"']
    settings.categoryColors = [QColor("#e6c86e"), QColor("#7fc97f"), QColor("#1b7837")]
    settings.categoryLabels = ["Arable land", "", "Forest"]  # the second takes its field's name
    settings.sizeType = unit
    settings.scaleByArea = by_area
    settings.barWidth = 3
    settings.size = QSizeF(15, 15)
    settings.enabled = True
    return settings


def diagram_layer(name):
    return layer("Point", name, [("arable", "double"), ("grass", "double"), ("forest", "double"),
                                 ("total", "double")])


def interpolated(name, kind, by_area, unit=QgsUnitTypes.RenderMillimeters, lower=(0, 0)):
    styled = diagram_layer("municipalities")
    diagram = QgsPieDiagram() if kind == "pie" else QgsHistogramDiagram()
    settings = diagram_settings(unit, by_area, kind)
    interpolation = QgsDiagramInterpolationSettings()
    interpolation.lowerValue, interpolation.upperValue = lower[0], 5000
    interpolation.lowerSize = QSizeF(lower[1], lower[1])
    interpolation.upperSize = QSizeF(20, 20)
    interpolation.classificationField = "total"
    interpolation.classificationAttributeIsExpression = False
    renderer = QgsLinearlyInterpolatedDiagramRenderer()
    renderer.setDiagram(diagram)
    renderer.setDiagramSettings(settings)
    renderer.setLowerValue(interpolation.lowerValue)
    renderer.setUpperValue(interpolation.upperValue)
    renderer.setLowerSize(interpolation.lowerSize)
    renderer.setUpperSize(interpolation.upperSize)
    renderer.setClassificationField("total")
    styled.setDiagramRenderer(renderer)
    styled.setDiagramLayerSettings(QgsDiagramLayerSettings())
    # The diameters QGIS computes for a pie of each value, in the diagram's unit.
    context = QgsRenderContext()
    sizes = []
    for value in VALUES if kind == "pie" else []:
        feature = QgsFeature(styled.fields())
        feature.setAttributes([value * 0.5, value * 0.3, value * 0.2, value])
        size = diagram.diagramSize(feature, context, settings, interpolation)
        sizes.append([value, size.width()])
    classes = [["Arable land", "#e6c86e"], ["grass", "#7fc97f"], ["Forest", "#1b7837"]]
    return save_style(styled, name, {"classes": classes, "unit": QgsUnitTypes.encodeUnit(unit),
                                     "diameters": sizes})


def single_pie(name):
    styled = diagram_layer("municipalities")
    renderer = QgsSingleCategoryDiagramRenderer()
    renderer.setDiagram(QgsPieDiagram())
    renderer.setDiagramSettings(diagram_settings(QgsUnitTypes.RenderMillimeters, True, "pie"))
    styled.setDiagramRenderer(renderer)
    styled.setDiagramLayerSettings(QgsDiagramLayerSettings())
    classes = [["Arable land", "#e6c86e"], ["grass", "#7fc97f"], ["Forest", "#1b7837"]]
    return save_style(styled, name, {"classes": classes, "unit": "MM", "diameters": [[1, 15]]})


def sized_markers(name, scale_type, exponent, min_size, size_legend=False, unit=QgsUnitTypes.RenderMillimeters):
    styled = layer("Point", "population", [("pop", "double")])
    symbol = QgsMarkerSymbol.createSimple({"color": "#3366cc", "size": "4"})
    symbol.setOutputUnit(unit)
    transformer = QgsSizeScaleTransformer(scale_type, 0, 5000, min_size, 12, 0, exponent)
    size = QgsProperty.fromField("pop")
    size.setTransformer(transformer)
    symbol.setDataDefinedSize(size)
    renderer = QgsSingleSymbolRenderer(symbol)
    if size_legend:
        legend = QgsDataDefinedSizeLegend()
        legend.setTitle("Inhabitants")
        legend.setClasses([QgsDataDefinedSizeLegend.SizeClass(v, "%d" % v) for v in (5000, 2000, 500)])
        renderer.setDataDefinedSizeLegend(legend)
    styled.setRenderer(renderer)
    # The transformer's stored exponent (Flannery's is QGIS's own 0.57).
    sizes = [[value, transformer.size(value)] for value in VALUES]
    return save_style(styled, name, {"classes": [], "unit": QgsUnitTypes.encodeUnit(unit), "diameters": sizes,
                                     "exponent": transformer.exponent()})


def diagram_size_legend(name, legend_type, labels=None, pen=None, opacity=1.0):
    """A pie diagram scaled by area with QGIS's own size legend for it; the
    classes' labels "N MW" unless given, and the diagram's pen (colour, width
    in mm, alpha) and opacity."""
    styled = layer("Point", "power plants", [("coal", "double"), ("gas", "double"), ("wind", "double"),
                                             ("total", "double")])
    settings = QgsDiagramSettings()
    settings.categoryAttributes = ['"coal"', '"gas"', '"wind"']
    settings.categoryColors = [QColor("#4d4d4d"), QColor("#fdae61"), QColor("#abd9e9")]
    settings.categoryLabels = ["Coal", "Gas", "Wind"]
    settings.sizeType = QgsUnitTypes.RenderMillimeters
    settings.scaleByArea = True
    settings.minimumSize = 2
    settings.enabled = True
    settings.opacity = opacity
    if pen:
        colour, width, alpha = pen
        pen_colour = QColor(colour)
        pen_colour.setAlpha(alpha)
        settings.penColor = pen_colour
        settings.penWidth = width
        settings.lineSizeType = QgsUnitTypes.RenderMillimeters
    renderer = QgsLinearlyInterpolatedDiagramRenderer()
    renderer.setDiagram(QgsPieDiagram())
    renderer.setDiagramSettings(settings)
    renderer.setLowerValue(0)
    renderer.setUpperValue(200)
    renderer.setLowerSize(QSizeF(0, 0))
    renderer.setUpperSize(QSizeF(16, 16))
    renderer.setClassificationField("total")
    legend = QgsDataDefinedSizeLegend()
    legend.setLegendType(legend_type)
    legend.setTitle("Energy sources")
    shown = labels or ["%d MW" % v for v in (25, 50, 100, 200)]
    legend.setClasses([QgsDataDefinedSizeLegend.SizeClass(v, label) for v, label in zip((25, 50, 100, 200), shown)])
    legend.setFont(QFont("DejaVu Serif", 9))
    renderer.setDataDefinedSizeLegend(legend)
    styled.setDiagramRenderer(renderer)
    styled.setDiagramLayerSettings(QgsDiagramLayerSettings())
    classes = [["Coal", "#4d4d4d"], ["Gas", "#fdae61"], ["Wind", "#abd9e9"]]
    record = {"classes": classes, "unit": "MM", "values": [25, 50, 100, 200], "title": "Energy sources"}
    return save_style(styled, name, dict(record, labels=labels) if labels else record)


def rules_at_scales(name):
    """A parent rule "Water" whose "Lake" is drawn alike at two scale ranges,
    and a "River"; merged features around a categorized renderer."""
    styled = layer("Polygon", "water", [("kind", "string")])
    root = QgsRuleBasedRenderer.Rule(None)
    water = QgsRuleBasedRenderer.Rule(None, 0, 0, "\"kind\" IN ('lake', 'river')", "Water")
    for label, colour, kind, largest, smallest in (("Lake", "#4575b4", "lake", 0, 50000),
                                                   ("Lake", "#4575b4", "lake", 50000, 0),
                                                   ("River", "#91bfdb", "river", 0, 0)):
        water.appendChild(QgsRuleBasedRenderer.Rule(QgsFillSymbol.createSimple({"color": colour}), largest, smallest,
                                                    "\"kind\" = '%s'" % kind, label))
    root.appendChild(water)
    styled.setRenderer(QgsRuleBasedRenderer(root))
    return save_style(styled, name, {"classes": [["Water: Lake", "#4575b4"], ["Water: River", "#91bfdb"]]})


def merged_features(name):
    """Merged features drawn by a categorized renderer."""
    styled = layer("Polygon", "provinces", [("kind", "string")])
    categories = [QgsRendererCategory(kind, QgsFillSymbol.createSimple({"color": colour}), label)
                  for kind, colour, label in (("north", "#66c2a5", "North"), ("south", "#fc8d62", "South"))]
    styled.setRenderer(QgsMergedFeatureRenderer(QgsCategorizedSymbolRenderer("kind", categories)))
    return save_style(styled, name, {"classes": [["North", "#66c2a5"], ["South", "#fc8d62"]]})


def rule_based(name):
    """Rules nested two deep, one of them switched off, as a cartographer
    sorts roads: the legend takes the active rules with a symbol, in order,
    a child's label after its parent's."""
    styled = layer("LineString", "roads", [("kind", "string")])
    root = QgsRuleBasedRenderer.Rule(None)
    main = QgsRuleBasedRenderer.Rule(None, 0, 0, "\"kind\" IN ('motorway', 'trunk')", "Main roads")
    for label, colour, kind in (("Motorway", "#e31a1c", "motorway"), ("Trunk road", "#ff7f00", "trunk")):
        main.appendChild(QgsRuleBasedRenderer.Rule(QgsLineSymbol.createSimple({"line_color": colour}), 0, 0,
                                                   "\"kind\" = '%s'" % kind, label))
    root.appendChild(main)
    local = QgsRuleBasedRenderer.Rule(QgsLineSymbol.createSimple({"line_color": "#999999"}), 0, 0,
                                      "\"kind\" = 'local'", "Local road")
    root.appendChild(local)
    track = QgsRuleBasedRenderer.Rule(QgsLineSymbol.createSimple({"line_color": "#8c510a"}), 0, 0,
                                      "\"kind\" = 'track'", "Track")
    track.setActive(False)
    root.appendChild(track)
    styled.setRenderer(QgsRuleBasedRenderer(root))
    classes = [["Main roads: Motorway", "#e31a1c"], ["Main roads: Trunk road", "#ff7f00"], ["Local road", "#999999"]]
    return save_style(styled, name, {"classes": classes})


def clustered(name):
    """A point cluster renderer around a categorized one."""
    styled = layer("Point", "schools", [("kind", "string")])
    categories = [QgsRendererCategory(kind, QgsMarkerSymbol.createSimple({"color": colour}), label)
                  for kind, colour, label in (("primary", "#1b9e77", "Primary school"),
                                              ("secondary", "#d95f02", "Secondary school"))]
    cluster = QgsPointClusterRenderer()
    cluster.setEmbeddedRenderer(QgsCategorizedSymbolRenderer("kind", categories))
    styled.setRenderer(cluster)
    return save_style(styled, name, {"classes": [["Primary school", "#1b9e77"],
                                                 ["Secondary school", "#d95f02"]]})


def expression_size(name):
    """Graduated classes whose marker size is an expression, not the size
    assistant: the classes are taken, the size is not."""
    styled = layer("Point", "storage", [("volume", "double"), ("Type", "string")])
    ranges, classes = [], []
    for lower, upper, colour in [(0, 10, "#ffffb2"), (10, 50, "#fecc5c"), (50, 100, "#fd8d3c"),
                                 (100, 500, "#f03b20"), (500, 1000, "#bd0026")]:
        symbol = QgsMarkerSymbol.createSimple({"color": colour})
        symbol.setDataDefinedSize(QgsProperty.fromExpression("if(Type='TANK',7,0)"))
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, symbol, label))
        classes.append([label, colour])
    styled.setRenderer(QgsGraduatedSymbolRenderer("volume", ranges))
    return save_style(styled, name, {"classes": classes})


def categorized_lines(name):
    styled = layer("LineString", "rivers", [("kind", "string")])
    categories = [QgsRendererCategory(kind, QgsLineSymbol.createSimple({"line_color": colour}), kind)
                  for kind, colour in (("River", "#2166ac"), ("Canal", "#67a9cf"))]
    styled.setRenderer(QgsCategorizedSymbolRenderer("kind", categories))
    return save_style(styled, name, {"classes": [["River", "#2166ac"], ["Canal", "#67a9cf"]]})


def graduated_with_gap(name):
    """Ranges that leave a gap (50 to 60): the classes keep their labels."""
    styled = layer("Polygon", "density", [("density", "double")])
    ranges, classes = [], []
    for lower, upper, colour in [(0, 50, "#edf8fb"), (60, 200, "#b2e2e2"), (200, 1000, "#66c2a4")]:
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, QgsFillSymbol.createSimple({"color": colour}), label))
        classes.append([label, colour])
    styled.setRenderer(QgsGraduatedSymbolRenderer("density", ranges))
    return save_style(styled, name, {"classes": classes})


def rules_with_else(name):
    """Rules for the values a map shows, and an ELSE rule without a label for
    the features none of them takes: the key's no-data box."""
    styled = layer("Polygon", "turnout", [("turnout", "double")])
    root = QgsRuleBasedRenderer.Rule(None)
    classes = []
    for label, colour, test in (("Below 60 %", "#fee8c8", "\"turnout\" < 60"),
                                ("60 % and more", "#e34a33", "\"turnout\" >= 60")):
        root.appendChild(QgsRuleBasedRenderer.Rule(QgsFillSymbol.createSimple({"color": colour}), 0, 0, test, label))
        classes.append([label, colour])
    root.appendChild(QgsRuleBasedRenderer.Rule(QgsFillSymbol.createSimple({"color": "#bdbdbd"}), 0, 0, "ELSE", ""))
    styled.setRenderer(QgsRuleBasedRenderer(root))
    return save_style(styled, name, {"classes": classes, "no-data": ["No data", "#bdbdbd"]})


def rules_with_nested_else(name):
    """Grouped rules, one group with an ELSE of its own (the rest of its
    features, an ordinary class), and a top-level ELSE, hatched: only that
    one is the key's no-data box."""
    styled = layer("Polygon", "settlement", [("density", "double"), ("wooded", "int")])
    root = QgsRuleBasedRenderer.Rule(None)
    classes = []
    groups = (("Dense", "\"density\" >= 300", (("More than 800", "#67000d", "\"density\" > 800"),
                                                  ("300 to 800", "#ef3b2c", "\"density\" <= 800"))),
              ("Rural", "\"density\" < 300", (("Wooded", "#238b45", "\"wooded\" = 1"),
                                                 ("Rural, open", "#c7e9c0", "ELSE"))))
    for group, test, rules in groups:
        parent = QgsRuleBasedRenderer.Rule(None, 0, 0, test, group)
        for label, colour, rule_test in rules:
            parent.appendChild(QgsRuleBasedRenderer.Rule(QgsFillSymbol.createSimple({"color": colour}), 0, 0,
                                                         rule_test, label))
            classes.append(["%s: %s" % (group, label), colour])
        root.appendChild(parent)
    hatched = QgsFillSymbol.createSimple({"color": "#969696", "style": "b_diagonal"})
    root.appendChild(QgsRuleBasedRenderer.Rule(hatched, 0, 0, "ELSE", "No data"))
    styled.setRenderer(QgsRuleBasedRenderer(root))
    return save_style(styled, name, {"classes": classes, "no-data": ["No data", "#969696"]})


def single_hollow(name):
    """A single symbol, a hollow fill: QGIS's legend shows one entry, the
    layer's name beside its outline."""
    styled = layer("Polygon", "districts", [("name", "string")])
    styled.setRenderer(QgsSingleSymbolRenderer(QgsFillSymbol.createSimple(
        {"style": "no", "outline_color": "#1b9e77", "outline_width": "0.5"})))
    return save_style(styled, name, {"classes": [["districts", "#1b9e77"]], "layer": "districts"})


def hollow_categorized(name):
    """Hollow fills (outlines only) by category, with QGIS's "all other
    values" category: outline-only boxes and a no-data box."""
    styled = layer("Polygon", "districts", [("district", "string")])
    categories, classes = [], []
    for value, colour in (("North", "#1b9e77"), ("South", "#d95f02")):
        symbol = QgsFillSymbol.createSimple({"style": "no", "outline_color": colour, "outline_width": "0.5"})
        categories.append(QgsRendererCategory(value, symbol, value))
        classes.append([value, colour])
    other = QgsFillSymbol.createSimple({"style": "no", "outline_color": "#7570b3"})
    categories.append(QgsRendererCategory("", other, "Not assigned"))
    styled.setRenderer(QgsCategorizedSymbolRenderer("district", categories))
    return save_style(styled, name, {"classes": classes, "no-data": ["Not assigned", "#7570b3"]})


def hollow_other_points(name):
    """Points by category, the category of all other values a hollow marker
    (a transparent fill, a grey outline): QGIS draws its outline, the key's
    no-data box takes that colour."""
    styled = layer("Point", "stations", [("kind", "string")])
    categories, classes = [], []
    for value, colour in (("Train", "#e41a1c"), ("Bus", "#377eb8")):
        categories.append(QgsRendererCategory(value, QgsMarkerSymbol.createSimple({"color": colour}), value))
        classes.append([value, colour])
    other = QgsMarkerSymbol.createSimple({"color": "255,255,255,0", "outline_color": "#636363"})
    categories.append(QgsRendererCategory("", other, "Other"))
    styled.setRenderer(QgsCategorizedSymbolRenderer("kind", categories))
    return save_style(styled, name, {"classes": classes, "no-data": ["Other", "#636363"]})


def graduated_size_curve(name):
    """Graduated points whose marker size follows the population through a
    size assistant with a curve: the classes stay, the sizes are left out."""
    from qgis.core import QgsCurveTransform, QgsPointXY
    styled = layer("Point", "towns", [("density", "double"), ("pop", "double")])
    ranges, classes = [], []
    for lower, upper, colour in ((0, 100, "#fee0d2"), (100, 500, "#fc9272"), (500, 2000, "#de2d26")):
        symbol = QgsMarkerSymbol.createSimple({"color": colour})
        transformer = QgsSizeScaleTransformer(QgsSizeScaleTransformer.Linear, 0, 5000, 1, 12, 0, 1)
        transformer.setCurveTransform(QgsCurveTransform([QgsPointXY(0, 0), QgsPointXY(0.4, 0.7), QgsPointXY(1, 1)]))
        size = QgsProperty.fromField("pop")
        size.setTransformer(transformer)
        symbol.setDataDefinedSize(size)
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, symbol, label))
        classes.append([label, colour])
    styled.setRenderer(QgsGraduatedSymbolRenderer("density", ranges))
    return save_style(styled, name, {"classes": classes})


def roads_with_casing(name):
    """Road classes drawn as a grey casing under a coloured line, the casing
    listed last and put under by symbol levels (its rendering pass 0, the
    line's 1), as road styles often are: QGIS shows the line's colour."""
    from qgis.core import QgsSimpleLineSymbolLayer
    styled = layer("LineString", "roads", [("kind", "string")])
    categories, classes = [], []
    for value, colour in (("Motorway", "#e31a1c"), ("Main road", "#ff7f00")):
        symbol = QgsLineSymbol.createSimple({"line_color": colour, "line_width": "0.8"})
        casing = QgsSimpleLineSymbolLayer(QColor("#636363"), 1.4)
        symbol.appendSymbolLayer(casing)
        symbol.symbolLayer(0).setRenderingPass(1)
        casing.setRenderingPass(0)
        categories.append(QgsRendererCategory(value, symbol, value))
        classes.append([value, colour])
    renderer = QgsCategorizedSymbolRenderer("kind", categories)
    renderer.setUsingSymbolLevels(True)
    styled.setRenderer(renderer)
    return save_style(styled, name, {"classes": classes})


def patterned_fills(name):
    """Land cover whose classes QGIS draws each its own way: a hatch and a
    dense brush outlined in their own colours, a line pattern fill over a
    pale fill, and a solid fill with a wide dark outline."""
    from qgis.core import QgsLinePatternFillSymbolLayer, QgsSimpleFillSymbolLayer
    styled = layer("Polygon", "land cover", [("cover", "string")])
    wetland = QgsFillSymbol.createSimple({"color": "#1f78b4", "style": "b_diagonal", "outline_color": "#1f78b4",
                                          "outline_width": "0.26"})
    quarry = QgsFillSymbol.createSimple({"color": "#6a3d9a", "style": "dense5", "outline_color": "#232323",
                                         "outline_width": "0.26"})
    orchard = QgsFillSymbol.createSimple({"color": "#ffffcc", "outline_style": "no"})
    lines = QgsLinePatternFillSymbolLayer()
    lines.setLineAngle(30)
    lines.setDistance(1.0)
    lines.setSubSymbol(QgsLineSymbol.createSimple({"line_color": "#33a02c", "line_width": "0.3"}))
    orchard.appendSymbolLayer(lines)
    built = QgsFillSymbol.createSimple({"color": "#e31a1c", "outline_color": "#7f0000", "outline_width": "0.7"})
    classes = [("Wetland", "#1f78b4", wetland), ("Quarry", "#6a3d9a", quarry), ("Orchard", "#33a02c", orchard),
               ("Built-up", "#e31a1c", built)]
    styled.setRenderer(QgsCategorizedSymbolRenderer(
        "cover", [QgsRendererCategory(label, symbol, label) for label, _, symbol in classes]))
    return save_style(styled, name, {"classes": [[label, colour] for label, colour, _ in classes]})


def line_widths(name):
    """Road classes of their own widths, the track a hairline (width 0)."""
    styled = layer("LineString", "roads", [("kind", "string")])
    classes = (("Motorway", "#e31a1c", "1.2"), ("Main road", "#ff7f00", "0.6"), ("Track", "#636363", "0"))
    styled.setRenderer(QgsCategorizedSymbolRenderer("kind", [
        QgsRendererCategory(kind, QgsLineSymbol.createSimple({"line_color": colour, "line_width": width}), kind)
        for kind, colour, width in classes]))
    return save_style(styled, name, {"classes": [[kind, colour] for kind, colour, _ in classes]})


def graduated_grouped_labels(name):
    """Quantile classes whose labels QGIS writes in English, grouping the
    thousands ("1,624.0900 - 5,000.0000"), with a bound of four decimals."""
    from qgis.PyQt.QtCore import QLocale
    styled = layer("Polygon", "density", [("density", "double")])
    bounds = (0, 286.7575, 1624.09, 5000)
    colours = ("#fee5d9", "#fcae91", "#de2d26")
    renderer = QgsGraduatedSymbolRenderer("density", [
        QgsRendererRange(bounds[k], bounds[k + 1], QgsFillSymbol.createSimple({"color": colours[k]}), "")
        for k in range(3)])
    before = QLocale()
    QLocale.setDefault(QLocale(QLocale.English, QLocale.UnitedStates))
    renderer.updateRangeLabels()
    QLocale.setDefault(before)
    styled.setRenderer(renderer)
    return save_style(styled, name, {"classes": [[r.label(), c] for r, c in zip(renderer.ranges(), colours)]})


def graduated_sizes(name):
    """A graduated renderer of sizes (method "Size"): five classes of one
    colour from 2 to 10 mm; the legend draws each class's circle at its
    size, labelled with its range."""
    styled = layer("Point", "storage", [("volume", "double")])
    ranges, sizes = [], []
    bounds = [(0, 10), (10, 50), (50, 100), (100, 500), (500, 1000)]
    for (lower, upper), size in zip(bounds, (2, 4, 6, 8, 10)):
        symbol = QgsMarkerSymbol.createSimple({"color": "#fd8d3c", "size": str(size)})
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, symbol, label))
        sizes.append([label, size])
    renderer = QgsGraduatedSymbolRenderer("volume", ranges)
    renderer.setGraduatedMethod(QgsGraduatedSymbolRenderer.GraduatedSize)
    styled.setRenderer(renderer)
    return save_style(styled, name, {"sizes": sizes, "unit": "MM"})


def graduated_line_widths(name):
    """A road layer graduated by traffic with the method "Size": four classes
    of one colour whose line widths QGIS spreads from 0.4 to 2.4 mm; the
    legend draws each class's line at its width, labelled with its range."""
    styled = layer("LineString", "roads", [("traffic", "double")])
    ranges = []
    for lower, upper in [(0, 1000), (1000, 5000), (5000, 20000), (20000, 60000)]:
        symbol = QgsLineSymbol.createSimple({"line_color": "#d7301f", "line_width": "1"})
        ranges.append(QgsRendererRange(lower, upper, symbol, "%d - %d" % (lower, upper)))
    renderer = QgsGraduatedSymbolRenderer("traffic", ranges)
    renderer.setGraduatedMethod(QgsGraduatedSymbolRenderer.GraduatedSize)
    renderer.setSymbolSizes(0.4, 2.4)
    styled.setRenderer(renderer)
    widths = [[each.label(), each.symbol().width()] for each in renderer.ranges()]
    return save_style(styled, name, {"widths": widths, "unit": "MM", "colour": "#d7301f"})
def graduated_sized_towns(name):
    """Towns coloured by density class (a graduated renderer) and sized by
    population through the size assistant (Flannery): the legend is the
    size circles in a neutral fill beside the classes' key."""
    styled = layer("Point", "towns", [("density", "double"), ("pop", "double")])
    ranges, classes = [], []
    transformer = QgsSizeScaleTransformer(QgsSizeScaleTransformer.Flannery, 0, 23417, 1, 12, 0, 0.57)
    for lower, upper, colour in ((0, 100, "#fee0d2"), (100, 500, "#fc9272"), (500, 2000, "#de2d26")):
        symbol = QgsMarkerSymbol.createSimple({"color": colour})
        size = QgsProperty.fromField("pop")
        size.setTransformer(transformer.clone())
        symbol.setDataDefinedSize(size)
        label = "%d - %d" % (lower, upper)
        ranges.append(QgsRendererRange(lower, upper, symbol, label))
        classes.append([label, colour])
    styled.setRenderer(QgsGraduatedSymbolRenderer("density", ranges))
    sizes = [[value, transformer.size(value)] for value in (1000, 5000, 10000, 23417)]
    return save_style(styled, name, {"classes": classes, "unit": "MM", "diameters": sizes, "key": "classes"})


def categorized_expression_size(name):
    """Stations by kind (a categorized renderer) sized by the expression
    scale_linear("passengers", 1000, 50000, 2, 10): the legend is the size
    circles beside the categories' key, at the sizes QGIS evaluates."""
    from qgis.core import QgsExpression, QgsExpressionContext
    styled = layer("Point", "stations", [("kind", "string"), ("passengers", "double")])
    expression = 'scale_linear("passengers", 1000, 50000, 2, 10)'
    categories, classes = [], []
    for value, colour in (("Train", "#e41a1c"), ("Metro", "#377eb8"), ("Tram", "#4daf4a")):
        symbol = QgsMarkerSymbol.createSimple({"color": colour})
        symbol.setDataDefinedSize(QgsProperty.fromExpression(expression))
        categories.append(QgsRendererCategory(value, symbol, value))
        classes.append([value, colour])
    styled.setRenderer(QgsCategorizedSymbolRenderer("kind", categories))
    sizes = []
    for passengers in (1000, 5000, 20000, 50000):
        feature = QgsFeature(styled.fields())
        feature.setAttribute("passengers", passengers)
        context = QgsExpressionContext()
        context.setFeature(feature)
        sizes.append([passengers, QgsExpression(expression).evaluate(context)])
    return save_style(styled, name, {"classes": classes, "unit": "MM", "diameters": sizes, "key": "classes"})


def switched_off_project(name, land_use, markers):
    """A project whose diagram layer has its diagram switched off and whose
    marker layer has its data-defined size switched off: neither is offered;
    the land-use layer and a layer sized by the size assistant are."""
    project = QgsProject.instance()
    project.clear()
    off = interpolated(None, "pie", True)
    settings = off.diagramRenderer().diagramSettings()[0]
    settings.enabled = False
    off.diagramRenderer().setDiagramSettings(settings)
    off.setName("diagrams off")
    plain = sized_markers(None, QgsSizeScaleTransformer.Area, 0.5, 0)
    symbol = plain.renderer().symbol()
    size = symbol.dataDefinedSize()
    size.setActive(False)
    symbol.setDataDefinedSize(size)
    plain.setName("size off")
    land_use.setName("land use")
    markers.setName("population")
    for styled in (off, plain, land_use, markers):
        project.addMapLayer(styled)
    assert project.write(os.path.join(OUT, name)), name
    RECORD[name] = {"layers": ["land use", "population"], "left out": ["diagrams off", "size off"],
                    "layer": "land use", "classes": RECORD["landuse_categorized.qml"]["classes"]}


def main():
    application = QgsApplication([], False)
    application.initQgis()
    os.makedirs(OUT, exist_ok=True)

    land_use = categorized("landuse_categorized.qml", "Polygon")
    density = graduated("density_graduated.qml")
    pie_area = interpolated("pie_area.qml", "pie", True)
    interpolated("pie_diameter.qml", "pie", False)
    interpolated("pie_area_points.qml", "pie", True, QgsUnitTypes.RenderPoints)
    interpolated("pie_diameter_floor.qml", "pie", False, lower=(500, 4))
    interpolated("histogram.qml", "histogram", False)
    interpolated("pie_map_units.qml", "pie", True, QgsUnitTypes.RenderMapUnits)
    single_pie("pie_single.qml")
    sized_markers("markers_linear.qml", QgsSizeScaleTransformer.Linear, 1, 0)
    sized_markers("markers_area.qml", QgsSizeScaleTransformer.Area, 0.5, 0)
    sized_markers("markers_area_min.qml", QgsSizeScaleTransformer.Area, 0.5, 2)
    sized_markers("markers_flannery.qml", QgsSizeScaleTransformer.Flannery, 0.57, 0)
    sized_markers("markers_exponential_min.qml", QgsSizeScaleTransformer.Exponential, 0.8, 1.5)
    sized_markers("markers_size_legend.qml", QgsSizeScaleTransformer.Area, 0.5, 0, size_legend=True)
    sized_markers("markers_points.qml", QgsSizeScaleTransformer.Area, 0.5, 0, unit=QgsUnitTypes.RenderPoints)

    # A project with two layers to take from: --qgis-layer chooses.
    project = QgsProject.instance()
    pie_area.setName("municipalities")
    land_use.setName("land use")
    density.setName("density")
    for styled in (pie_area, land_use, density):
        project.addMapLayer(styled)
    for name in ("landuse.qgs", "landuse.qgz"):
        assert project.write(os.path.join(OUT, name)), name
    RECORD["landuse.qgz"] = dict(RECORD["pie_area.qml"], layer="municipalities",
                                 layers=["municipalities", "land use", "density"])
    RECORD["landuse.qgs"] = RECORD["landuse.qgz"]

    # Styles and projects from the wild: size legends of diagrams, rules,
    # clusters, sizes the legend cannot follow, switched-off legends.
    diagram_size_legend("pie_size_legend_collapsed.qml", QgsDataDefinedSizeLegend.LegendCollapsed)
    diagram_size_legend("pie_size_legend_separated.qml", QgsDataDefinedSizeLegend.LegendSeparated)
    diagram_size_legend("pie_size_legend_labels.qml", QgsDataDefinedSizeLegend.LegendCollapsed,
                        labels=["малые", "средние", "крупные", "2'000 MW"], pen=("#333333", 0.5, 255), opacity=0.708)
    diagram_size_legend("pie_hidden_pen.qml", QgsDataDefinedSizeLegend.LegendCollapsed, pen=("#000000", 0.5, 0))
    diagram_size_legend("pie_white_pen.qml", QgsDataDefinedSizeLegend.LegendCollapsed, pen=("#ffffff", 0.2, 255))
    rule_based("rule_based.qml")
    rules_at_scales("rules_at_scales.qml")
    merged_features("merged_features.qml")
    clustered("cluster.qml")
    expression_size("markers_expression_size.qml")
    categorized_lines("lines_categorized.qml")
    graduated_with_gap("graduated_gap.qml")
    rules_with_else("rules_else.qml")
    rules_with_nested_else("rules_nested_else.qml")
    single_hollow("single_hollow.qml")
    hollow_other_points("hollow_other_points.qml")
    graduated_size_curve("graduated_size_curve.qml")
    roads_with_casing("roads_casing_levels.qml")
    hollow_categorized("hollow_categorized.qml")
    categorized("landuse_points.qml", "Point")
    graduated_sizes("graduated_sizes.qml")
    graduated_line_widths("roads_traffic_widths.qml")
    graduated_sized_towns("graduated_sized_towns.qml")
    categorized_expression_size("categorized_expression_size.qml")
    patterned_fills("patterned_fills.qml")
    line_widths("line_widths.qml")
    graduated_grouped_labels("graduated_grouped.qml")
    markers = sized_markers("markers_area.qml", QgsSizeScaleTransformer.Area, 0.5, 0)
    switched_off_project("switched_off.qgs", categorized("landuse_categorized.qml", "Polygon"), markers)

    with open(os.path.join(OUT, "qgis_record.json"), "w") as record:
        json.dump({"qgis": Qgis.version(), "fixtures": RECORD}, record, indent=1, sort_keys=True)
        record.write("\n")
    application.exitQgis()


main()
