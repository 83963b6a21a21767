"""Runs inside QGIS's own window (qgis --code): what verify-in-qgis.sh drives.

Makes a point layer with a pie diagram sized by a field in a new project,
and opens the plugin's dialog from the Plugins menu as a user would; the
shell clicks "Add to layout". Once the layout designer is open, exports the
layout to PDF, changes a colour, updates the legend through the designer's
"Update Tobrimeer legend" and exports again; undoes and redoes it; saves the project for the first
time (it holds its legend), changes a colour as the layer's properties
do and, without a click, exports the followed legend; adds a second legend
through the designer's own entry (the shell clicks again); opens a legend's
own dialog by a double-click on it in the designer (the second legend's
Add undone and redone first); saves the project and opens it again; raises
the diagram's upper size (the legends grow and stay on the map's page);
makes its pen white (the size circles stay visible, black on the frame);
removes the layer (said at once, marked, never printed); then tries the
layers and styles of window_checks.py and the thematic atlas page of
thematic_checks.py; then QGIS quits.
Files go to the folder in TOBRIMEER_GUI_OUT.
"""
import os
import re
import sys

from qgis.core import QgsLayoutExporter, QgsLayoutItemPicture, QgsLayoutPoint, QgsProject, QgsRectangle, QgsUnitTypes
from qgis.PyQt.QtCore import QSize, QSizeF, Qt, QTimer
from qgis.PyQt.QtGui import QColor
from qgis.PyQt.QtTest import QTest
from qgis.PyQt.QtWidgets import QApplication
from qgis.utils import iface, plugins

OUT = os.environ["TOBRIMEER_GUI_OUT"]
sys.path.insert(0, os.path.join(os.environ["TOBRIMEER_SOURCE"], "tests", "qgis_plugin"))
sys.path.insert(0, os.path.join(os.environ["TOBRIMEER_SOURCE"], "scripts", "qgis"))
import pie_layers  # noqa: E402



def shown(picture):
    """The SVG the legend item holds."""
    from tobrimeer_legend.legend import svg_of
    return svg_of(picture) or b""


def log(text):
    with open(os.path.join(OUT, "session.log"), "a") as file:
        file.write(text + "\n")


layer = pie_layers.pie_layer("municipalities", pie_layers.MUNICIPALITIES)
iface.setActiveLayer(layer)
iface.mapCanvas().setExtent(QgsRectangle(*pie_layers.EXTENT))
log("plugin loaded: %s" % ("tobrimeer_legend" in plugins))


def open_dialog():
    for action in iface.pluginMenu().actions():
        for entry in (action.menu().actions() if action.menu() else []):
            if entry.text() == "Tobrimeer legend...":
                log("dialog opened from the Plugins menu")
                entry.trigger()  # blocks while the dialog is open
                return
    log("no Plugins menu entry")


def export(name):
    layout = QgsProject.instance().layoutManager().printLayouts()[0]
    exporter = QgsLayoutExporter(layout)
    result = exporter.exportToPdf(os.path.join(OUT, name), QgsLayoutExporter.PdfExportSettings())
    log("exported %s: %s" % (name, result == QgsLayoutExporter.Success))


def after_adding():
    try:
        check_the_layout()
    except Exception as error:  # noqa: BLE001 (the shell reads the log)
        log("failed: %r" % error)
        open(os.path.join(OUT, "done"), "w").close()


def check_the_layout():
    designers = iface.openLayoutDesigners()
    if not designers:
        QTimer.singleShot(500, after_adding)
        return
    designer = designers[0]
    layout = designer.layout()
    log("designer open: %s" % layout.name())
    # A map beside the legend, as a cartographer lays it out.
    picture = [item for item in layout.items() if isinstance(item, QgsLayoutItemPicture)][0]
    picture.attemptMove(QgsLayoutPoint(200, 10, QgsUnitTypes.LayoutMillimeters))
    pie_layers.add_map(layout, layer)
    export("layout.pdf")
    open(os.path.join(OUT, "added"), "w").close()
    # Change a colour, select the legend and use the designer's Update entry.
    settings = layer.diagramRenderer().diagramSettings()[0]
    settings.categoryColors = [QColor("#d95f02")] + settings.categoryColors[1:]
    layer.diagramRenderer().setDiagramSettings(settings)
    layout.setSelectedItem(picture)
    for action in designer.layoutMenu().actions():
        if action.text() == "Update Tobrimeer legend":
            action.trigger()
            log("updated through the designer's menu")
    log("updated colour in the legend: %s" % (b"#d95f02" in shown(picture)))
    export("layout-updated.pdf")
    # Undone in the designer, the legend drawn before comes back (never a blank one); redone, the update.
    layout.undoStack().stack().undo()
    log("undo shows the legend drawn before: %s" % (b"#d95f02" not in shown(picture) and b"<svg" in shown(picture)))
    layout.undoStack().stack().redo()
    log("redo shows the update: %s" % (b"#d95f02" in shown(picture)))
    # Saved for the first time, the project holds its legend: nothing beside it.
    QgsProject.instance().write(os.path.join(OUT, "map.qgz"))
    log("the saved project holds its legend: %s" %
        (picture.picturePath().startswith("base64:") and not os.path.exists(os.path.join(OUT, "legends"))))
    # Apply in the layer's diagram properties: a new renderer; the legend follows by itself.
    renderer = layer.diagramRenderer().clone()
    settings = renderer.diagramSettings()[0]
    settings.categoryColors = settings.categoryColors[:1] + [QColor("#7570b3")] + settings.categoryColors[2:]
    renderer.setDiagramSettings(settings)
    layer.setDiagramRenderer(renderer)
    QTimer.singleShot(2000, lambda: followed(picture))


def followed(picture):
    log("legend followed the style without a click: %s" % (b"#7570b3" in shown(picture)))
    export("layout-followed.pdf")
    # The designer's own entry: the shell clicks "Add to layout" once more.
    open(os.path.join(OUT, "designer-dialog"), "w").close()
    QTimer.singleShot(100, from_the_designer)


def from_the_designer():
    designer = iface.openLayoutDesigners()[0]
    for action in designer.layoutMenu().actions():
        if action.text() == "Tobrimeer legend...":
            action.trigger()  # blocks while the dialog is open
            break
    layout = designer.masterLayout()
    legends = [item for item in layout.items() if isinstance(item, QgsLayoutItemPicture)]
    log("added through the designer's entry to its layout: %s" % (len(legends) == 2))
    export("layout-designer.pdf")
    # Undone and redone, the added legend is a live one again.
    from tobrimeer_legend.legend import legend_items
    layout.undoStack().stack().undo()
    layout.undoStack().stack().redo()
    legends = legend_items()
    log("undo then redo of Add keeps a live legend: %s" % (len(legends) == 2))
    double_click_opens_the_legends_dialog(designer, legends[0])
    # Saved and opened again, the project shows the legends it saved.
    saved = sorted(shown(legend) for legend in legends)
    path = os.path.join(OUT, "map.qgz")
    QgsProject.instance().write(path)
    iface.addProject(path)
    reopened = QgsProject.instance().layoutManager().printLayouts()[0]
    again = sorted(shown(item) for item in reopened.items() if isinstance(item, QgsLayoutItemPicture))
    log("reopened, the project shows the legends it saved: %s" % (again == saved and len(again) == 2))
    # The diagram's upper size raised: the legends grow and stay on the map's page.
    reopened_layer = QgsProject.instance().mapLayersByName("municipalities")[0]
    renderer = reopened_layer.diagramRenderer().clone()
    renderer.setUpperSize(QSizeF(40, 40))
    reopened_layer.setDiagramRenderer(renderer)
    QTimer.singleShot(2000, lambda: grown(reopened, reopened_layer))


def grown(layout, grown_layer):
    from tobrimeer_legend.legend import legend_items
    pages = layout.pageCollection()
    paper = pages.page(0).mapRectToScene(pages.page(0).rect())
    log("grown legends stay on the map's page: %s" % (
        pages.pageCount() == 1 and all(paper.contains(item.sceneBoundingRect()) and b"56.69" in shown(item)
                                       for item in legend_items())))
    # A white pen of 0.2 mm, a common choice for slices: the size circles stay visible, black on the white frame.
    renderer = grown_layer.diagramRenderer().clone()
    settings = renderer.diagramSettings()[0]
    settings.penColor = QColor("#ffffff")
    settings.penWidth = 0.2
    renderer.setDiagramSettings(settings)
    grown_layer.setDiagramRenderer(renderer)
    QTimer.singleShot(2000, lambda: white_pen(layout, grown_layer))


def white_pen(layout, grown_layer):
    from tobrimeer_legend.legend import legend_items
    rings = [re.findall(rb'<circle [^>]*fill="none"', shown(item)) for item in legend_items()]
    log("a white pen leaves the size circles visible: %s" % (
        all(each and all(b'stroke="#000000"' in ring for ring in each) for each in rings)))
    # Its layer removed: said at once, marked on screen, never in the print.
    QgsProject.instance().removeMapLayer(grown_layer.id())
    said = iface.messageBar().currentItem()
    log("a removed layer's legend is said at once: %s" % (said is not None and "was removed" in said.text()))
    page = QgsLayoutExporter(layout).renderPageToImage(0, QSize(297, 210))
    pixels = [QColor(page.pixel(x, y)) for x in range(page.width()) for y in range(page.height())]
    # The mark's red (#d00000), never the slices' orange (#d95f02) or its darker edges.
    log("its mark never prints: %s" % (not any(c.red() > 150 and c.green() < 30 and c.blue() < 30 for c in pixels) and
                                       all("removed" in item.toolTip() for item in legend_items())))
    export("layout-removed.pdf")
    # Then the layers and styles users meet, each legend checked in the layout and the PDF.
    import window_checks
    import thematic_checks
    done = lambda: QTimer.singleShot(3000, lambda: open(os.path.join(OUT, "done"), "w").close())  # noqa: E731
    window_checks.run(log, OUT, lambda: thematic_checks.run(log, OUT, done))


def double_click_opens_the_legends_dialog(designer, legend):
    """A double-click on a legend in the designer opens its own dialog, to
    edit it ("Apply"); closed again unchanged."""
    seen = []

    def close_it():
        for widget in QApplication.topLevelWidgets():
            if widget.isVisible() and widget.windowTitle() == "Tobrimeer legend" and hasattr(widget, "add_button"):
                seen.append(widget.add_button.text())
                widget.reject()
        if not seen:
            QTimer.singleShot(500, close_it)

    QTimer.singleShot(1500, close_it)
    view = designer.view()
    view.ensureVisible(legend)
    QTest.mouseDClick(view.viewport(), Qt.LeftButton, Qt.NoModifier,
                      view.mapFromScene(legend.sceneBoundingRect().center()))
    for _ in range(100):
        if seen:
            break
        QApplication.processEvents()
        QTest.qWait(50)
    log("a double-clicked legend opens its own dialog: %s" % (seen == ["Apply"]))


QTimer.singleShot(1500, open_dialog)
QTimer.singleShot(2000, after_adding)
