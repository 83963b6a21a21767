"""The dialog: a layer, the legend's settings as the layer's style gives them, a preview, and a layout to put it in.

The settings and their choices come from tobrimeer-cli --list-settings, so the
dialog offers what the program can do and keeps no list of its own.
"""
from qgis.core import QgsMapLayerProxyModel, QgsPrintLayout, QgsProject, QgsVectorLayer
from qgis.gui import QgsMapLayerComboBox
from qgis.PyQt.QtCore import Qt, QTimer
from qgis.PyQt.QtSvg import QSvgWidget
from qgis.PyQt.QtWidgets import (QCheckBox, QComboBox, QDialog, QDialogButtonBox, QFormLayout, QHBoxLayout, QLabel,
                                 QLineEdit, QScrollArea, QVBoxLayout, QWidget)

from .legend import TobrimeerError, add_legend, imported_settings, preview, program, settings_list

NEW_LAYOUT = "New layout"
# Typing pauses this long before the preview is drawn again.
REDRAW_DELAY_MS = 400


def label_of(key):
    return key.replace("-", " ").capitalize()


class LegendDialog(QDialog):
    def __init__(self, iface, layout, report):
        super().__init__(iface.mainWindow())
        self.setWindowTitle("Tobrimeer legend")
        self.iface = iface
        self.report = report
        self.fields = {}
        self.imported = {}
        self.added = None  # the layout the legend went into
        self.timer = QTimer(self)
        self.timer.setSingleShot(True)
        self.timer.setInterval(REDRAW_DELAY_MS)
        self.timer.timeout.connect(self.redraw)

        outer = QVBoxLayout(self)
        self.error = QLabel(self)
        self.error.setWordWrap(True)
        self.error.setStyleSheet("color: #b00020")
        self.notes = QLabel(self)
        self.notes.setWordWrap(True)
        buttons = QDialogButtonBox(QDialogButtonBox.Close, self)
        self.add_button = buttons.addButton("Add to layout", QDialogButtonBox.AcceptRole)
        buttons.accepted.connect(self.add)
        buttons.rejected.connect(self.reject)
        try:
            program()
            settings = settings_list()
        except TobrimeerError as error:
            # Without the program there is nothing to show or add: say why.
            self.error.setText(str(error))
            self.add_button.setEnabled(False)
            outer.addWidget(self.error)
            outer.addWidget(buttons)
            return

        self.layer = QgsMapLayerComboBox(self)
        self.layer.setFilters(QgsMapLayerProxyModel.VectorLayer)
        if iface.activeLayer() is not None:
            self.layer.setLayer(iface.activeLayer())
        form = QFormLayout()
        form.addRow("Layer", self.layer)
        for setting in settings:
            field = self.make_field(setting)
            field.setToolTip(setting["help"])
            self.fields[setting["key"]] = field
            form.addRow(label_of(setting["key"]), field)
        self.layouts = QComboBox(self)
        manager = QgsProject.instance().layoutManager()
        self.layouts.addItems([printed.name() for printed in manager.printLayouts()] + [NEW_LAYOUT])
        # The designer's own layout; from the main window a new one, unless the user picks another.
        self.layouts.setCurrentText(layout.name() if layout is not None else NEW_LAYOUT)
        form.addRow("Layout", self.layouts)
        settings_area = QScrollArea(self)
        settings_area.setWidgetResizable(True)
        holder = QWidget(settings_area)
        holder.setLayout(form)
        settings_area.setWidget(holder)
        settings_area.setMinimumWidth(360)

        self.picture = QSvgWidget(self)
        self.picture.setMinimumSize(280, 280)
        side = QVBoxLayout()
        side.addWidget(self.picture, 1)
        side.addWidget(self.error)
        side.addWidget(self.notes)
        columns = QHBoxLayout()
        columns.addWidget(settings_area)
        columns.addLayout(side, 1)
        outer.addLayout(columns)
        outer.addWidget(buttons)
        self.resize(760, 560)
        self.layer.layerChanged.connect(self.take_settings)
        # Another layout may have a map of another scale, for sizes in map units.
        self.layouts.currentTextChanged.connect(self.timer.start)
        self.take_settings()

    def make_field(self, setting):
        if setting["flag"]:
            field = QCheckBox(self)
            field.toggled.connect(self.timer.start)
        elif setting["choices"] and setting["key"] in ("type", "circles"):
            field = QComboBox(self)
            field.addItems(setting["choices"])
            field.currentTextChanged.connect(self.timer.start)
        elif setting["choices"]:
            field = QComboBox(self)
            field.setEditable(True)
            field.addItems(setting["choices"])
            field.currentTextChanged.connect(self.timer.start)
        else:
            field = QLineEdit(self)
            field.textEdited.connect(self.timer.start)
        return field

    def value(self, key):
        field = self.fields[key]
        if isinstance(field, QCheckBox):
            return field.isChecked()
        return field.text() if isinstance(field, QLineEdit) else field.currentText()

    def text(self, key):
        return str(self.value(key))

    def set_value(self, key, value):
        field = self.fields[key]
        field.blockSignals(True)
        if isinstance(field, QCheckBox):
            field.setChecked(value in (True, "yes", "true"))
        elif isinstance(field, QLineEdit):
            field.setText(str(value))
        else:
            field.setCurrentText(str(value))
        field.blockSignals(False)

    def options(self):
        """The settings the user changed: the rest comes from the style, also when it changes later."""
        options = {}
        for key in self.fields:
            value = self.value(key)
            imported = self.imported.get(key, "")
            if isinstance(value, bool):
                if value != (imported in ("yes", True)):
                    options[key] = value
            elif value != str(imported):
                options[key] = value
        return options

    def take_settings(self):
        """Shows what the import takes from the chosen layer's style."""
        layer = self.layer.currentLayer()
        if layer is None:
            # Nothing to take: say why at once rather than show an empty form.
            active = self.iface.activeLayer()
            if active is not None and not isinstance(active, QgsVectorLayer):
                self.show_error("%s is not a vector layer: a legend shows a vector layer's classes, diagram or "
                                "symbol sizes. Choose one above." % active.name())
            else:
                self.show_error("The project has no vector layer: a legend shows a vector layer's classes, "
                                "diagram or symbol sizes.")
            self.add_button.setEnabled(False)
            return
        self.add_button.setEnabled(True)
        try:
            self.imported = imported_settings(layer, self.chosen_layout())
        except TobrimeerError as error:
            self.show_error(error)
            return
        for key in self.fields:
            self.set_value(key, self.imported.get(key, ""))
        self.redraw()

    def show_error(self, error):
        self.error.setText(str(error) if error else "")

    def redraw(self):
        layer = self.layer.currentLayer()
        if layer is None:
            return
        try:
            svg, said = preview(layer, self.options(), self.chosen_layout())
            self.picture.load(svg)
            # The legend keeps its proportions (set after each load, which resets it).
            self.picture.renderer().setAspectRatioMode(Qt.KeepAspectRatio)
            self.show_error(None)
            # What the import took and left, and the warnings, as the command line says them.
            self.notes.setText("\n".join(said))
        except TobrimeerError as error:
            self.show_error(error)

    def chosen_layout(self):
        """The layout picked below the settings; None for a new one."""
        return QgsProject.instance().layoutManager().layoutByName(self.layouts.currentText())

    def add(self):
        layer = self.layer.currentLayer()
        if layer is None:
            self.show_error("Choose a layer first.")
            return
        manager = QgsProject.instance().layoutManager()
        layout = self.chosen_layout()
        if layout is None:
            layout = QgsPrintLayout(QgsProject.instance())
            layout.initializeDefaults()
            layout.setName(manager.generateUniqueTitle())
            manager.addLayout(layout)
        try:
            add_legend(layout, layer, **self.options())
        except TobrimeerError as error:
            self.show_error(error)
            return
        self.added = layout
        self.accept()
