"""The plugin: a toolbar button and menu entries that open the dialog."""
import os

from qgis.core import Qgis, QgsProject
from qgis.PyQt import sip
from qgis.PyQt.QtCore import QEvent, QObject, Qt, QTimer
from qgis.PyQt.QtGui import QIcon
from qgis.PyQt.QtWidgets import QAction, QFileDialog, QGraphicsView, QPushButton

from .keeper import LegendKeeper
from .legend import TobrimeerError, export_legend, file_name, is_legend, legend_layer, update_legend

TITLE = "Tobrimeer legend..."
MENU = "&Tobrimeer"


class LegendDoubleClick(QObject):
    """Opens the dialog of a Tobrimeer legend double-clicked in a designer's
    view, in place of QGIS's own item properties; any other double-click is
    QGIS's."""

    def __init__(self, view, edit):
        super().__init__(view.viewport())
        self.view = view
        self.edit = edit
        view.viewport().installEventFilter(self)

    def eventFilter(self, watched, event):  # noqa: N802 (Qt's name)
        if event.type() != QEvent.MouseButtonDblClick or event.button() != Qt.LeftButton:
            return False
        layout = self.view.currentLayout()
        item = layout.layoutItemAt(self.view.mapToScene(event.pos())) if layout is not None else None
        if item is None or not is_legend(item):
            return False
        layout.setSelectedItem(item)
        # The dialog opens once the click is handled, not inside it.
        QTimer.singleShot(0, self.edit)
        return True


class TobrimeerLegendPlugin:
    def __init__(self, iface):
        self.iface = iface
        self.actions = []
        self.double_clicks = []  # one per designer: a double-clicked legend opens its dialog
        self.said = {}  # the message shown last in each message bar
        self.icon = QIcon(os.path.join(os.path.dirname(__file__), "icon.svg"))

    def initGui(self):  # noqa: N802 (QGIS's name)
        action = QAction(self.icon, TITLE, self.iface.mainWindow())
        action.triggered.connect(lambda: self.open_dialog(None))
        self.iface.addPluginToMenu(MENU, action)
        self.iface.addToolBarIcon(action)
        self.actions.append(action)
        self.iface.layoutDesignerOpened.connect(self.add_to_designer)
        # Legends follow their layer's style without a click.
        self.keeper = LegendKeeper(QgsProject.instance(), lambda text: self.say(None, Qgis.Warning, text))

    def unload(self):
        self.iface.layoutDesignerOpened.disconnect(self.add_to_designer)
        self.keeper.stop()
        for action in self.actions[:1]:
            self.iface.removePluginMenu(MENU, action)
            self.iface.removeToolBarIcon(action)
        for action in self.actions:
            if not sip.isdeleted(action):  # a closed designer took its own along
                action.deleteLater()
        self.actions = []
        for watcher in self.double_clicks:
            if not sip.isdeleted(watcher) and not sip.isdeleted(watcher.view):
                watcher.view.viewport().removeEventFilter(watcher)
                watcher.deleteLater()
        self.double_clicks = []

    def add_to_designer(self, designer):
        """The same entry in each layout designer, and "Update legend" for a selected legend.

        What they say goes to the designer's own message bar, where the user looks.
        """
        add = QAction(self.icon, TITLE, designer.window())
        # The print layout itself (designer.layout() is its QgsLayout base, without a name).
        add.triggered.connect(lambda: self.open_dialog(designer.masterLayout(), designer.messageBar(),
                                                       designer.window()))
        update = QAction("Update Tobrimeer legend", designer.window())
        update.triggered.connect(lambda: self.update_selected(designer.layout(), designer.messageBar()))
        edit = QAction("Edit Tobrimeer legend...", designer.window())
        edit.triggered.connect(lambda: self.edit_selected(designer.layout(), designer.messageBar(), designer.window()))
        export = QAction("Export Tobrimeer legend as SVG...", designer.window())
        export.triggered.connect(lambda: self.export_selected(designer.layout(), designer.messageBar(),
                                                              designer.window()))
        designer.layoutMenu().addAction(add)
        designer.layoutMenu().addAction(edit)
        designer.layoutMenu().addAction(update)
        designer.layoutMenu().addAction(export)
        designer.actionsToolbar().addAction(add)
        self.actions += [add, update, export, edit]
        view = designer.view()
        if isinstance(view, QGraphicsView):
            self.double_clicks.append(LegendDoubleClick(view, edit.trigger))

    def say(self, bar, level, text, button=None):
        """One message in the bar (the main window's by default), in place of what the plugin said there before:
        messages never pile up."""
        bar = bar or self.iface.messageBar()
        previous = self.said.get(id(bar))
        if previous is not None:
            try:
                bar.popWidget(previous)
            except RuntimeError:  # the bar let it go already
                pass
        item = bar.createMessage("Tobrimeer", text)
        if button is not None:
            item.layout().addWidget(button)
        bar.pushWidget(item, level, 0 if level == Qgis.Critical else 8)
        self.said[id(bar)] = item

    def report(self, error, bar=None):
        """Errors go to the message bar, never up as a Python exception."""
        self.say(bar, Qgis.Critical, str(error))

    def selected_legends(self, layout, bar, one=False):
        """The legends selected in the layout (exactly one when one is asked for); none, said."""
        legends = [item for item in layout.selectedLayoutItems() if is_legend(item)]
        if not legends or (one and len(legends) != 1):
            self.report("Select %s Tobrimeer legend in the layout first." % ("one" if one else "a"), bar)
            return []
        return legends

    def edit_selected(self, layout, bar=None, parent=None):
        """The dialog with the selected legend's own settings; Apply draws it again, one undo step."""
        legends = self.selected_legends(layout, bar, one=True)
        if not legends:
            return
        if legend_layer(legends[0]) is None:
            self.report("The layer of this legend is no longer in the project: it cannot be edited.", bar)
            return
        try:
            from .dialog import LegendDialog
            dialog = LegendDialog(self.iface, legends[0].layout(), lambda error: self.report(error, bar), parent,
                                  legends[0])
            dialog.exec()
        except TobrimeerError as error:
            self.report(error, bar)
            return
        if dialog.added is not None and legend_layer(legends[0]) is not None:
            said = "The legend of %s is drawn with its new settings." % legend_layer(legends[0]).name()
            self.say(bar, Qgis.Warning if dialog.moved else Qgis.Success,
                     " ".join([said] + ["It %s" % note[len("it "):] for note in dialog.moved]))

    def open_dialog(self, layout, bar=None, parent=None):
        try:
            from .dialog import LegendDialog
            dialog = LegendDialog(self.iface, layout, lambda error: self.report(error, bar), parent)
            dialog.exec()
        except TobrimeerError as error:
            self.report(error, bar)
            return
        if dialog.added is None:
            return
        self.say_added(dialog.added, dialog.layer.currentLayer().name(), bar, dialog.new_page, layout is None)
        # From the main window the user cannot see the layout yet: open it.
        if layout is None:
            self.iface.openLayoutDesigner(dialog.added)

    def say_added(self, layout, layer_name, bar=None, new_page=False, offer_layout=True):
        """What was done, in the message bar, with a way to the layout when the user is not in it."""
        button = None
        if offer_layout:
            button = QPushButton("Open layout")
            button.clicked.connect(lambda: self.iface.openLayoutDesigner(layout))
        where = (" on a new page %d, the others being full" % layout.pageCollection().pageCount()) if new_page else ""
        self.say(bar, Qgis.Success, "The legend of %s is in the layout %s%s." % (layer_name, layout.name(), where),
                 button)

    def export_selected(self, layout, bar=None, parent=None, ask=QFileDialog.getSaveFileName):
        """The selected legend as an SVG file of the user's (the project holds its own copy)."""
        legends = self.selected_legends(layout, bar, one=True)
        if not legends:
            return
        name = file_name(legends[0].id().replace("Tobrimeer legend: ", "", 1))[:64] + ".svg"
        # Beside the project, where a user keeps what belongs to it.
        folder = QgsProject.instance().absolutePath()
        path, _ = ask(parent, "Export Tobrimeer legend", os.path.join(folder, name) if folder else name, "SVG (*.svg)")
        if not path:
            return
        try:
            export_legend(legends[0], path)
        except TobrimeerError as error:
            self.report(error, bar)
            return
        self.say(bar, Qgis.Success, "The legend is saved as %s." % path)

    def update_selected(self, layout, bar=None):
        legends = self.selected_legends(layout, bar)
        if not legends:
            return
        updated, notes = 0, []
        for item in legends:
            said = []
            try:
                update_legend(item, said)
                updated += 1
            except TobrimeerError as error:
                self.report(error, bar)
            notes += ["The legend %s: %s" % (item.id(), note) for note in said]
        if updated:
            drawn = "%d legend%s drawn again from the current style." % (updated, "" if updated == 1 else "s")
            # A legend that had to move, or lies over others, is said with it.
            self.say(bar, Qgis.Warning if notes else Qgis.Success, " ".join([drawn] + notes))
