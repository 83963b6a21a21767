"""The plugin: a toolbar button and menu entries that open the dialog."""
import os

from qgis.core import Qgis
from qgis.PyQt.QtGui import QIcon
from qgis.PyQt.QtWidgets import QAction, QPushButton

from .legend import TobrimeerError, is_legend, update_legend

TITLE = "Tobrimeer legend..."
MENU = "&Tobrimeer"


class TobrimeerLegendPlugin:
    def __init__(self, iface):
        self.iface = iface
        self.actions = []
        self.icon = QIcon(os.path.join(os.path.dirname(__file__), "icon.svg"))

    def initGui(self):  # noqa: N802 (QGIS's name)
        action = QAction(self.icon, TITLE, self.iface.mainWindow())
        action.triggered.connect(lambda: self.open_dialog(None))
        self.iface.addPluginToMenu(MENU, action)
        self.iface.addToolBarIcon(action)
        self.actions.append(action)
        self.iface.layoutDesignerOpened.connect(self.add_to_designer)

    def unload(self):
        self.iface.layoutDesignerOpened.disconnect(self.add_to_designer)
        for action in self.actions[:1]:
            self.iface.removePluginMenu(MENU, action)
            self.iface.removeToolBarIcon(action)
        for action in self.actions:
            action.deleteLater()
        self.actions = []

    def add_to_designer(self, designer):
        """The same entry in each layout designer, and "Update legend" for a selected legend."""
        add = QAction(self.icon, TITLE, designer.window())
        add.triggered.connect(lambda: self.open_dialog(designer.layout()))
        update = QAction("Update Tobrimeer legend", designer.window())
        update.triggered.connect(lambda: self.update_selected(designer.layout()))
        designer.layoutMenu().addAction(add)
        designer.layoutMenu().addAction(update)
        designer.actionsToolbar().addAction(add)
        self.actions += [add, update]

    def report(self, error):
        """Errors go to the message bar, never up as a Python exception."""
        self.iface.messageBar().pushCritical("Tobrimeer", str(error))

    def open_dialog(self, layout):
        try:
            from .dialog import LegendDialog
            dialog = LegendDialog(self.iface, layout, self.report)
            dialog.exec()
        except TobrimeerError as error:
            self.report(error)
            return
        if dialog.added is None:
            return
        self.say_added(dialog.added, dialog.layer.currentLayer().name())
        # From the main window the user cannot see the layout yet: open it.
        if layout is None:
            self.iface.openLayoutDesigner(dialog.added)

    def say_added(self, layout, layer_name):
        """What was done, in the message bar, with a way to the layout."""
        bar = self.iface.messageBar()
        message = bar.createMessage("Tobrimeer", "The legend of %s is in the layout %s." % (layer_name, layout.name()))
        button = QPushButton("Open layout", message)
        button.clicked.connect(lambda: self.iface.openLayoutDesigner(layout))
        message.layout().addWidget(button)
        bar.pushWidget(message, Qgis.Success, 8)

    def update_selected(self, layout):
        legends = [item for item in layout.selectedLayoutItems() if is_legend(item)]
        if not legends:
            self.report("Select a Tobrimeer legend in the layout first.")
            return
        updated = 0
        for item in legends:
            try:
                update_legend(item)
                updated += 1
            except TobrimeerError as error:
                self.report(error)
        if updated:
            self.iface.messageBar().pushSuccess(
                "Tobrimeer", "%d legend%s drawn again from the current style." % (updated, "" if updated == 1 else "s"))
