"""The dialog: a layer, the legend's settings as the layer's style gives them, a preview, and a layout to put it in.

The settings and their choices come from tobrimeer-cli --list-settings, so the
dialog offers what the program can do and keeps no list of its own.
"""
from qgis.core import QgsMapLayerProxyModel, QgsPrintLayout, QgsProject, QgsVectorLayer
from qgis.gui import QgsMapLayerComboBox
import json
import re

from qgis.PyQt.QtCore import QCoreApplication, QEvent, QObject, QRectF, QSize, Qt, QTimer
from qgis.PyQt.QtGui import QColor, QIcon, QPainter, QPixmap
from qgis.PyQt.QtSvg import QSvgWidget
from qgis.PyQt.QtWidgets import (QCheckBox, QComboBox, QDialog, QDialogButtonBox, QFormLayout, QHBoxLayout, QLabel,
                                 QLineEdit, QScrollArea, QSizePolicy, QStyledItemDelegate, QTableWidget, QTableWidgetItem,
                                 QVBoxLayout, QWidget)

from .legend import (TobrimeerError, add_legend, edit_legend, imported_settings, kept_options, legend_layer, preview,
                     program, settings_list)

NEW_LAYOUT = "New layout"
# Typing pauses this long before the preview is drawn again.
REDRAW_DELAY_MS = 400


def is_new_line_key(event):
    """Shift+Enter: the key that starts a new line in a text of lines (Enter alone keeps its meaning)."""
    return (event.type() == QEvent.KeyPress and event.key() in (Qt.Key_Return, Qt.Key_Enter)
            and event.modifiers() == Qt.ShiftModifier)


class LinesEdit(QLineEdit):
    """A title or description: Shift+Enter puts a line break at the cursor."""

    def keyPressEvent(self, event):
        if is_new_line_key(event):
            self.insert("\n")
            self.textEdited.emit(self.text())
            return
        super().keyPressEvent(event)


class LinesDelegate(QStyledItemDelegate):
    """A label's cell: Shift+Enter puts a line break at the cursor before Enter would end the editing."""

    def eventFilter(self, editor, event):
        if isinstance(editor, QLineEdit) and is_new_line_key(event):
            editor.insert("\n")
            return True
        return super().eventFilter(editor, event)


class WheelOnlyWithFocus(QObject):
    """Scrolling the dialog never changes a list it passes over: a list takes
    the wheel only once it has the focus, as QGIS's own dialogs do."""

    def eventFilter(self, watched, event):
        if event.type() == QEvent.Wheel and not watched.hasFocus():
            event.ignore()
            return True
        return False


def label_of(setting):
    """"Bar width (pt)": the key in words, with the unit of a number."""
    words = setting["key"].replace("-", " ").capitalize()
    return "%s (%s)" % (words, setting["unit"]) if setting.get("unit") else words


def shown_number(text):
    """A long number as the form shows it: at most two decimals ("28.35" for
    28.34645669291339), each of a list too ("0.83; 0.79" for the values
    0.833333333333333; 0.7916666666666666); anything else as it is."""
    if isinstance(text, str) and ";" in text:
        return "; ".join(shown_number(each.strip()) for each in text.split(";"))
    try:
        number = float(text)
    except (TypeError, ValueError):
        return text
    if not re.fullmatch(r"-?\d+\.\d{3,}", str(text)):
        return text
    return ("%.2f" % number).rstrip("0").rstrip(".")


# Settings shown as the style gives them, never rounded: break values are the
# classes' bounds.
EXACT_KEYS = {"breaks"}


def refused_setting(error):
    """An error's text and the key of the setting it is about: read from the
    command line's JSON answer (--json), none for a plain message."""
    text = str(error) if error else ""
    try:
        answer = json.loads(text)
    except ValueError:
        return text, None
    if not isinstance(answer, dict) or not isinstance(answer.get("error"), str):
        return text, None
    return answer["error"], answer.get("setting")


ERROR_STYLE = "border: 1px solid #b00020"

# The legend's parts as Inkscape layers (--layers): how the SVG is written,
# which the settings list leaves out, offered as the settings are.
LAYERS_SETTING = {"key": "layers", "flag": True, "choices": [],
                  "help": "the legend's parts (frame, title, symbols, key) as groups that Inkscape shows as named "
                          "layers, each with a stable id"}

# A palette's swatch in its list: its colours side by side.
SWATCH_SIZE = QSize(60, 14)


def swatch(colours):
    """A picture of the colours side by side, outlined in grey."""
    picture = QPixmap(SWATCH_SIZE)
    picture.fill(QColor("white"))
    painter = QPainter(picture)
    width = SWATCH_SIZE.width() / len(colours)
    for k, colour in enumerate(colours):
        painter.fillRect(QRectF(k * width, 0, width, SWATCH_SIZE.height()), QColor(colour))
    painter.setPen(QColor("#808080"))
    painter.drawRect(0, 0, SWATCH_SIZE.width() - 1, SWATCH_SIZE.height() - 1)
    painter.end()
    return QIcon(picture)


def show_swatches(field, swatches):
    """Each palette of the list with its colours beside its name."""
    field.setIconSize(SWATCH_SIZE)
    for index in range(field.count()):
        colours = swatches.get(field.itemText(index))
        if colours:
            field.setItemIcon(index, swatch(colours))


class LegendDialog(QDialog):
    def __init__(self, iface, layout, report, parent=None, item=None):
        """parent: the window the dialog was opened from (a layout designer stays in front), else QGIS's.
        item: a placed legend to edit, whose kept settings the form shows; Apply draws it again."""
        super().__init__(parent or iface.mainWindow())
        self.setWindowTitle("Tobrimeer legend")
        self.item = item
        self.iface = iface
        self.report = report
        self.fields = {}
        self.wheel_guard = WheelOnlyWithFocus(self)
        self.kinds = {}  # the kinds of legend that read a setting, where not all do
        self.kinds_with_key = {}  # the kinds that read it with a key of classes beside their size symbols
        self.labels = {}  # each setting's label in the form
        self.imported = {}
        self.shown = {}  # each field's text as first shown
        self.added = None  # the layout the legend went into
        self.new_page = False  # whether it went on a page of its own, the others being full
        self.moved = []  # what an Apply said of the legend's place (it had to move, or lies over others)
        self.timer = QTimer(self)
        self.timer.setSingleShot(True)
        self.timer.setInterval(REDRAW_DELAY_MS)
        self.timer.timeout.connect(self.redraw)
        # QGIS quitting, or its project closed or replaced, ends the dialog:
        # nothing is drawn for a layer or layout that is gone.
        self.closers = [(QgsProject.instance().cleared, self.close_unchanged),
                        (QCoreApplication.instance().aboutToQuit, self.close_unchanged)]
        for signal, slot in self.closers:
            signal.connect(slot)
        self.finished.connect(self.let_go)

        outer = QVBoxLayout(self)
        self.error = QLabel(self)
        self.error.setWordWrap(True)
        self.error.setStyleSheet("color: #b00020")
        self.notes = QLabel(self)
        self.notes.setWordWrap(True)
        buttons = QDialogButtonBox(QDialogButtonBox.Close, self)
        self.add_button = buttons.addButton("Apply" if item is not None else "Add to layout",
                                            QDialogButtonBox.AcceptRole)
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
        # A raster's pseudocolour is drawn as a colour ramp.
        self.layer.setFilters(QgsMapLayerProxyModel.VectorLayer | QgsMapLayerProxyModel.RasterLayer)
        # A long layer name is cut in the list, never widening the dialog beyond the screen.
        self.layer.setSizeAdjustPolicy(QComboBox.AdjustToMinimumContentsLengthWithIcon)
        self.layer.setMinimumContentsLength(30)
        if item is not None and legend_layer(item) is not None:
            self.layer.setLayer(legend_layer(item))
            self.layer.setEnabled(False)  # a placed legend keeps its layer
        elif iface.activeLayer() is not None:
            self.layer.setLayer(iface.activeLayer())
        form = QFormLayout()
        form.addRow("Layer", self.layer)
        for setting in settings:
            field = self.make_field(setting)
            field.setToolTip(setting["help"])
            self.fields[setting["key"]] = field
            if "kinds" in setting:
                self.kinds[setting["key"]] = setting["kinds"]
            self.kinds_with_key[setting["key"]] = setting.get("kindsWithKey", [])
            self.labels[setting["key"]] = label_of(setting)
            form.addRow(self.labels[setting["key"]], field)
        # How the SVG is written rather than what it shows: not among the settings.
        layers = self.make_field(LAYERS_SETTING)
        layers.setToolTip(LAYERS_SETTING["help"])
        self.fields["layers"] = layers
        self.labels["layers"] = "Inkscape layers"
        form.addRow(self.labels["layers"], layers)
        # The categories' labels and colours, as the style gives them.
        self.rows = QTableWidget(0, 2, self)
        self.rows.setMinimumHeight(120)  # a few classes in view
        self.rows.setHorizontalHeaderLabels(["Label", "Colour"])
        self.rows.horizontalHeader().setStretchLastSection(True)
        self.rows.itemChanged.connect(self.row_changed)
        self.rows.setItemDelegateForColumn(0, LinesDelegate(self.rows))
        form.addRow("Categories", self.rows)
        self.layouts = QComboBox(self)
        self.layouts.setSizeAdjustPolicy(QComboBox.AdjustToMinimumContentsLengthWithIcon)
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
        settings_area.setMinimumWidth(480)  # lists with their arrows, no scroll bar across

        self.picture = QSvgWidget(self)
        self.picture.setMinimumSize(280, 280)
        # The preview takes the room the dialog has: a wide legend never widens it.
        self.picture.setSizePolicy(QSizePolicy.Ignored, QSizePolicy.Ignored)
        side = QVBoxLayout()
        side.addWidget(self.picture, 1)
        side.addWidget(self.error)
        side.addWidget(self.notes)
        columns = QHBoxLayout()
        columns.addWidget(settings_area)
        columns.addLayout(side, 1)
        outer.addLayout(columns)
        outer.addWidget(buttons)
        self.resize(960, 640)
        self.layer.layerChanged.connect(self.take_settings)
        self.fields["type"].currentTextChanged.connect(self.follow_type)
        if "key" in self.fields:
            self.fields["key"].currentTextChanged.connect(self.follow_type)
        # Another layout may have a map of another scale, for sizes in map units:
        # the form shows what the style gives at that scale, as the preview draws it.
        self.layouts.currentTextChanged.connect(self.follow_layout)
        self.take_settings()

    def make_field(self, setting):
        if setting["flag"]:
            field = QCheckBox(self)
            field.toggled.connect(self.timer.start)
        elif setting["choices"]:
            field = QComboBox(self)
            # The type and the circle positions are chosen; the others may be typed too.
            field.setEditable(setting["key"] not in ("type", "circles"))
            field.addItems(setting["choices"])
            if setting.get("swatches"):
                show_swatches(field, setting["swatches"])
            field.currentTextChanged.connect(self.timer.start)
            field.setFocusPolicy(Qt.StrongFocus)
            field.installEventFilter(self.wheel_guard)
        else:
            field = LinesEdit(self) if setting.get("lines") else QLineEdit(self)
            if setting.get("lines"):
                field.setPlaceholderText("Shift+Enter starts a new line")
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
        """The field as the style gives it: the text it is compared with to tell a change."""
        self.put_value(key, value, str if key in EXACT_KEYS else lambda text: shown_number(str(text)))
        self.shown[key] = self.value(key)

    def put_value(self, key, value, text_of=str):
        """The field shows value (a text field as text_of gives it), without a redraw."""
        field = self.fields[key]
        field.blockSignals(True)
        if isinstance(field, QCheckBox):
            field.setChecked(value in (True, "yes", "true"))
        elif isinstance(field, QLineEdit):
            field.setText(text_of(value))
        else:  # a list that may be typed in (an outline width) shows its number as a text field does
            field.setCurrentText(text_of(value))
        field.blockSignals(False)

    def put_cell(self, row, column, text):
        """A category's label (column 0) or colour (1), without a redraw."""
        self.rows.blockSignals(True)
        self.rows.item(row, column).setText(text)
        self.rows.blockSignals(False)
        if column == 1:
            self.paint_swatch(row)

    def show_rows(self, rows):
        self.rows.blockSignals(True)
        self.rows.setRowCount(len(rows))
        for k, row in enumerate(rows):
            for column, key in enumerate(("label", "color")):
                self.rows.setItem(k, column, QTableWidgetItem(row.get(key, "")))
            self.paint_swatch(k)
        self.rows.blockSignals(False)

    def paint_swatch(self, k):
        item = self.rows.item(k, 1)
        colour = QColor(item.text())
        item.setBackground(colour if colour.isValid() else QColor("white"))
        item.setForeground(QColor("white") if colour.isValid() and colour.lightness() < 128 else QColor("black"))

    def row_changed(self, item):
        if item.column() == 1:
            self.rows.blockSignals(True)
            self.paint_swatch(item.row())
            self.rows.blockSignals(False)
        self.timer.start()

    def options(self):
        """The settings the user changed: the rest comes from the style, also when it changes later."""
        options = {}
        for key in self.fields:
            value = self.value(key)
            if value != self.shown.get(key, value):
                options[key] = value
        # Classes whose label or colour the user changed, by the class's label
        # in the style: they stay with the class, whatever its row later.
        imported_rows = self.imported.get("rows", [])
        for column, (key, field) in enumerate((("relabel", "label"), ("recolour", "color"))):
            changed = {imported_rows[k].get("label", ""): self.rows.item(k, column).text()
                       for k in range(min(self.rows.rowCount(), len(imported_rows)))
                       if self.rows.item(k, column).text() != imported_rows[k].get(field, "")}
            if changed:
                options[key] = changed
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
        self.show_rows(self.imported.get("rows", []))
        if self.item is not None:
            self.show_kept(kept_options(self.item))
        self.follow_type()
        self.redraw()

    def follow_layout(self):
        """The import at the chosen layout's scale: each setting the user has not changed follows it."""
        layer = self.layer.currentLayer()
        if layer is None:
            return
        try:
            imported = imported_settings(layer, self.chosen_layout())
        except TobrimeerError as error:
            self.show_error(error)
            return
        changed = self.options()
        self.imported = imported
        for key in self.fields:
            if key not in changed:
                self.set_value(key, imported.get(key, ""))
        self.follow_type()
        self.timer.start()

    def show_kept(self, options):
        """A placed legend's own settings over what the style gives: shown as changed."""
        for key, value in options.items():
            key = key.replace("_", "-")
            if key in ("relabel", "recolour"):
                column = 0 if key == "relabel" else 1
                labels = [row.get("label", "") for row in self.imported.get("rows", [])]
                for name, text in value.items():
                    if name in labels and labels.index(name) < self.rows.rowCount():
                        self.put_cell(labels.index(name), column, text)
            elif key in ("label", "color"):
                column = 0 if key == "label" else 1
                for each in value:
                    row, _, text = str(each).partition("=")
                    if row.isdigit() and 0 < int(row) <= self.rows.rowCount():
                        self.put_cell(int(row) - 1, column, text)
            elif key in self.fields:
                self.put_value(key, value)

    def follow_type(self):
        """Only the settings the chosen kind of legend reads can be changed; the others keep their texts."""
        kind = self.text("type")
        keyed = "key" in self.fields and self.text("key") == "classes"
        reads = lambda key: kind in self.kinds.get(key, [kind]) or (keyed and kind in self.kinds_with_key[key])  # noqa: E731
        for key in self.kinds:
            self.fields[key].setEnabled(reads(key))
        self.rows.setEnabled(reads("categories"))

    def show_error(self, error):
        """The error, with the field it is about named and marked."""
        text, key = refused_setting(error)
        for field in self.fields.values():
            field.setStyleSheet("")
        if key in self.fields:
            self.fields[key].setStyleSheet(ERROR_STYLE)
            # The field's label names the setting in place of the engine's own name for it.
            own = key.replace("-", " ") + ": "
            text = "%s: %s" % (self.labels[key], text[len(own):] if text.lower().startswith(own) else text)
        self.error.setText(text)

    def close_unchanged(self):
        """Ends the dialog without a change: what it would draw for is gone."""
        self.timer.stop()
        self.reject()

    def let_go(self):
        for signal, slot in self.closers:
            try:
                signal.disconnect(slot)
            except (TypeError, RuntimeError):  # already let go
                pass
        self.closers = []

    def redraw(self):
        layer = self.layer.currentLayer()
        if layer is None:
            return
        try:
            # The answer in JSON names the setting an error is about.
            svg, said = preview(layer, dict(self.options(), json=True), self.chosen_layout())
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
        if self.item is not None:
            moved = []
            try:
                edit_legend(self.item, self.options(), moved)
                self.moved = moved
            except TobrimeerError as error:
                self.show_error(error)
                return
            # Apply keeps the dialog open for the next change; Close ends it.
            self.added = self.item.layout()
            self.notes.setText("\n".join(["The legend in the layout is drawn with these settings."] +
                                          ["The legend: %s" % note for note in moved]))
            return
        manager = QgsProject.instance().layoutManager()
        layout = self.chosen_layout()
        new = layout is None
        pages = layout.pageCollection().pageCount() if layout is not None else 1
        if new:
            layout = QgsPrintLayout(QgsProject.instance())
            layout.initializeDefaults()
            layout.setName(manager.generateUniqueTitle())
        try:
            add_legend(layout, layer, **self.options())
        except TobrimeerError as error:
            self.show_error(error)  # a new layout that holds nothing is never added
            return
        if new:
            manager.addLayout(layout)
        self.added = layout
        self.new_page = layout.pageCollection().pageCount() > pages
        self.accept()
