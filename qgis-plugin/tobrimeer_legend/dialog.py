"""The dialog: a layer, what Tobrimeer takes from its style, a preview, and a layout to put it in."""
from qgis.core import QgsMapLayerProxyModel, QgsPrintLayout, QgsProject
from qgis.gui import QgsMapLayerComboBox
from qgis.PyQt.QtSvg import QSvgWidget
from qgis.PyQt.QtWidgets import (QComboBox, QDialog, QDialogButtonBox, QFormLayout, QHBoxLayout, QLineEdit,
                                 QVBoxLayout)

from .legend import TobrimeerError, add_legend, imported_settings, preview

TYPES = ["pie", "pie-circles", "circles", "bar"]
# The settings the dialog shows, with the choices the window offers.
SETTINGS = [("title", "Title", None), ("values", "Values", ["fixed", "nice"]),
            ("decimals", "Decimals", ["", "0", "1", "2", "3"]), ("thousands", "Thousands", ["", ",", ".", " "]),
            ("suffix", "Suffix", None)]
NEW_LAYOUT = "New layout"


class LegendDialog(QDialog):
    def __init__(self, iface, layout, report):
        super().__init__(iface.mainWindow())
        self.setWindowTitle("Tobrimeer legend")
        self.report = report
        self.layer = QgsMapLayerComboBox(self)
        self.layer.setFilters(QgsMapLayerProxyModel.VectorLayer)
        if iface.activeLayer() is not None:
            self.layer.setLayer(iface.activeLayer())
        self.type = QComboBox(self)
        self.type.addItems(TYPES)
        self.fields = {}
        form = QFormLayout()
        form.addRow("Layer", self.layer)
        form.addRow("Diagram type", self.type)
        for key, label, choices in SETTINGS:
            if choices is None:
                field = QLineEdit(self)
                field.editingFinished.connect(self.redraw)
            else:
                field = QComboBox(self)
                field.setEditable(True)
                field.addItems(choices)
                field.currentTextChanged.connect(self.redraw)
            self.fields[key] = field
            form.addRow(label, field)
        self.layouts = QComboBox(self)
        manager = QgsProject.instance().layoutManager()
        self.layouts.addItems([printed.name() for printed in manager.printLayouts()] + [NEW_LAYOUT])
        if layout is not None:
            self.layouts.setCurrentText(layout.name())
        form.addRow("Layout", self.layouts)
        self.picture = QSvgWidget(self)
        self.picture.setMinimumSize(240, 240)
        buttons = QDialogButtonBox(QDialogButtonBox.Close, self)
        buttons.addButton("Add to layout", QDialogButtonBox.AcceptRole)
        buttons.accepted.connect(self.add)
        buttons.rejected.connect(self.reject)
        columns = QHBoxLayout()
        columns.addLayout(form)
        columns.addWidget(self.picture, 1)
        outer = QVBoxLayout(self)
        outer.addLayout(columns)
        outer.addWidget(buttons)
        self.type.currentTextChanged.connect(self.redraw)
        self.layer.layerChanged.connect(self.take_settings)
        self.take_settings()

    def text(self, key):
        field = self.fields[key]
        return field.text() if isinstance(field, QLineEdit) else field.currentText()

    def options(self):
        options = {key: self.text(key) for key, _, _ in SETTINGS}
        options["type"] = self.type.currentText()
        return options

    def take_settings(self):
        """Shows what the import takes from the chosen layer's style."""
        layer = self.layer.currentLayer()
        if layer is None:
            return
        try:
            taken = imported_settings(layer)
        except TobrimeerError as error:
            self.report(error)
            return
        for widget in [self.type] + list(self.fields.values()):
            widget.blockSignals(True)
        self.type.setCurrentText(taken.get("type", "pie"))
        for key, _, _ in SETTINGS:
            field = self.fields[key]
            value = str(taken.get(key, ""))
            field.setText(value) if isinstance(field, QLineEdit) else field.setCurrentText(value)
        for widget in [self.type] + list(self.fields.values()):
            widget.blockSignals(False)
        self.redraw()

    def redraw(self):
        layer = self.layer.currentLayer()
        if layer is None:
            return
        try:
            self.picture.load(preview(layer, self.options()))
        except TobrimeerError as error:
            self.report(error)

    def add(self):
        layer = self.layer.currentLayer()
        if layer is None:
            self.report("Choose a layer first.")
            return
        manager = QgsProject.instance().layoutManager()
        layout = manager.layoutByName(self.layouts.currentText())
        if layout is None:
            layout = QgsPrintLayout(QgsProject.instance())
            layout.initializeDefaults()
            layout.setName(manager.generateUniqueTitle())
            manager.addLayout(layout)
        try:
            add_legend(layout, layer, **self.options())
        except TobrimeerError as error:
            self.report(error)
            return
        self.accept()
