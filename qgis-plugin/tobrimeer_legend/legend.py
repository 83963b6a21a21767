"""Legends as picture items of a print layout, drawn by tobrimeer-cli.

add_legend(layout, layer, **options) and update_legend(item) work without the
dialog, for scripts and tests. Options are the long options of tobrimeer-cli
with underscores: values="nice", suffix=" ha", fit=True.
"""
import base64
import binascii
import json
import os
import platform
import re
import shutil
import tempfile
from collections import namedtuple
from contextlib import contextmanager

from qgis.core import QgsLayoutItemPicture, QgsLayoutMeasurement, QgsLayoutPoint, QgsLayoutSize, QgsProject, QgsUnitTypes
from qgis.PyQt.QtCore import QEventLoop, QProcess, QTimer
from qgis.PyQt.QtGui import QColor

from .marks import put_mark, remove_mark
from .placement import (EPSILON_MM, GAP_MM, free_spot, map_scale_words, maps_largest_first, move_frame_to,
                        nearest_spot_on_page, overlapped, page_frame, page_of, unused_id)

PROGRAM = "tobrimeer-cli"
LAYER_PROPERTY = "tobrimeer/layer"
OPTIONS_PROPERTY = "tobrimeer/options"
# Why a legend's last redraw failed; the item's own frame an earlier version kept to give back.
STALE_PROPERTY = "tobrimeer/stale"
FRAME_PROPERTY = "tobrimeer/frame"


class TobrimeerError(Exception):
    """Something the user must hear about: the program's own message."""


PLUGIN_FOLDER = os.path.dirname(os.path.abspath(__file__))


def program(system=None, which=shutil.which, plugin_folder=PLUGIN_FOLDER):
    """The tobrimeer-cli to run, or an error that says how to get it.

    The one on the PATH comes first; on Windows the plugin's zip carries
    bin/windows/tobrimeer-cli.exe, used when there is none on the PATH.
    """
    path = which(PROGRAM)
    if path:
        return path
    if (system or platform.system()) == "Windows":
        carried = os.path.join(plugin_folder, "bin", "windows", PROGRAM + ".exe")
        if os.path.isfile(carried):
            return carried
    if (system or platform.system()) == "Windows":
        raise TobrimeerError("tobrimeer-cli was not found: install the Tobrimeer legend plugin again from its zip, "
                             "which carries tobrimeer-cli.exe, and restart QGIS.")
    raise TobrimeerError("tobrimeer-cli was not found: install the Tobrimeer package (or put the folder that holds "
                         "tobrimeer-cli on the PATH) and restart QGIS.")


def arguments(options):
    """The command line of the options: --name value, or for a flag --name or
    --name=no; a list repeats the option (label=["1=Forest", "3=Water"])."""
    words = []
    for name, value in options.items():
        if value is None:
            continue
        option = "--" + name.replace("_", "-")
        if isinstance(value, bool):
            words.append(option if value else option + "=no")
        elif isinstance(value, (list, tuple)):
            for each in value:
                words += [option, str(each)]
        else:
            words += [option, str(value)]
    return words


# A legend takes the program well under a second; a run that takes this long
# is stopped.
TIME_LIMIT_SECONDS = 60

Ran = namedtuple("Ran", "returncode stdout stderr")


def run(words):
    """Runs tobrimeer-cli in a process of its own while QGIS goes on answering
    (a slow or hanging run never freezes it); its message becomes a TobrimeerError."""
    process = QProcess()
    loop = QEventLoop()
    process.finished.connect(loop.quit)
    process.errorOccurred.connect(loop.quit)
    limit = QTimer()
    limit.setSingleShot(True)
    limit.timeout.connect(loop.quit)
    # On Windows, Qt starts a console program from QGIS without a console window.
    process.start(program(), words)
    limit.start(int(TIME_LIMIT_SECONDS * 1000))
    if process.state() != QProcess.NotRunning:
        loop.exec()
    if process.state() != QProcess.NotRunning:
        process.kill()
        process.waitForFinished(1000)
        raise TobrimeerError("tobrimeer-cli took longer than %s seconds and was stopped." % TIME_LIMIT_SECONDS)
    if process.error() == QProcess.FailedToStart:
        raise TobrimeerError("tobrimeer-cli could not be started: %s" % process.errorString())
    result = Ran(process.exitCode() if process.exitStatus() == QProcess.NormalExit else -1,
                 bytes(process.readAllStandardOutput()).decode("utf-8", "replace"),
                 bytes(process.readAllStandardError()).decode("utf-8", "replace"))
    if result.returncode != 0:
        # The error is the last line; notes and warnings may come before it.
        lines = result.stderr.strip().splitlines()
        raise TobrimeerError(lines[-1].replace("tobrimeer-cli: ", "", 1) if lines else "tobrimeer-cli failed")
    return result


def export_style(layer, folder):
    """The layer's style, saved by QGIS itself as a .qml in folder."""
    path = os.path.join(folder, "style.qml")
    message, ok = layer.saveNamedStyle(path)
    if not ok:
        raise TobrimeerError("The style of %s cannot be exported: %s" % (layer.name(), message))
    return path


# Names Windows keeps for its devices, whatever the extension.
RESERVED_NAMES = ({"CON", "PRN", "AUX", "NUL"} |
                  {"%s%d" % (device, n) for device in ("COM", "LPT") for n in range(1, 10)})


def file_name(name):
    """A file name made of the name, safe on every system."""
    safe = re.sub(r"[^\w.-]+", "_", name).strip("_").rstrip(". ") or "layer"
    if safe.split(".")[0].upper() in RESERVED_NAMES:
        safe = "_" + safe
    return safe


EMBEDDED = "base64:"


def picture_path_of(svg):
    """The picture path that holds the legend itself: QGIS draws "base64:"
    and the SVG's bytes, and keeps them in the project (undo, discarding
    changes, Save As and mailing the project keep the legend as drawn)."""
    return EMBEDDED + base64.b64encode(svg).decode("ascii")


def svg_of(item):
    """The SVG bytes a legend item shows: held in its path, or in the file an
    earlier version of the plugin drew; None when neither reads."""
    path = item.picturePath()
    if path.startswith(EMBEDDED):
        try:
            return base64.b64decode(path[len(EMBEDDED):], validate=True)
        except (ValueError, binascii.Error):
            return None
    try:
        with open(path, "rb") as svg:
            return svg.read()
    except OSError:
        return None


def draw_svg(layer, options, extra=(), notes=None):
    """The legend of the layer's style as SVG bytes; a note for each class
    whose own label or colour was dropped goes to notes when given."""
    options, dropped = by_row(layer, options)
    if notes is not None:
        notes.extend(dropped)
    return draw_svg_said(layer, options, extra)[0]


def draw_svg_said(layer, options, extra=()):
    """The legend as SVG bytes, and what the program and the class overrides said on the way."""
    with tempfile.TemporaryDirectory(prefix="tobrimeer-") as folder:
        path = os.path.join(folder, "legend.svg")
        said = draw(layer, options, path, extra)
        with open(path, "rb") as svg:
            return svg.read(), said


# The width a warning asks for: "... beyond the legend's width of 68 pt; widen it to 163 or fit the width."
WIDEN_TO = re.compile(r"widen it to (\d+)")
# A wrapped legend widens by at least this much per try, and tries this often.
WIDER_BY = 1.15
MOST_TRIES = 12


def texts_of(svg):
    """The texts of a legend's text elements, in order."""
    return [text for text in re.findall(r"<text[^>]*>([^<]*)</text>", svg.decode("utf-8", "replace"))]


def breaks_a_word(wrapped, whole):
    """Whether a line of the wrapped legend ends in a hyphen its text never had (a word cut apart)."""
    joined = "\n".join(texts_of(whole))
    return any(line.endswith("-") and line not in joined for line in texts_of(wrapped))


def wrapped_within(layer, options, scale, most, fitted):
    """The options and SVG of the legend wrapped to about most points: wider
    where a word would break or a text or symbol reach beyond it (the
    program says how wide it must be), never wider than it is unwrapped
    (fitted); unwrapped when nothing narrower holds it whole."""
    width, widest = int(most), size_in_points(fitted)[0]
    for _ in range(MOST_TRIES):
        if width >= widest:
            break
        wrapped = dict(options, fit=False, wrap=True, width=width)
        svg, said = draw_svg_said(layer, wrapped, scale)
        needed = max([int(asked) for line in said for asked in WIDEN_TO.findall(line)] + [width])
        if needed <= width and not breaks_a_word(svg, fitted):
            return wrapped, svg
        width = max(needed, int(width * WIDER_BY) + 1)
    return options, fitted


def room_where_it_stands(item):
    """The width in points from the item's left edge to its page's right margin; None without a page."""
    if item.layout().pageCollection().pageCount() == 0:
        return None
    page = page_frame(item.layout().pageCollection().page(page_of(item)))
    frame = item.sceneBoundingRect()
    stroke = frame.width() - item.rect().width()  # the frame's stroke, beyond the picture
    return max(0.0, page.right() - GAP_MM - frame.left() - stroke) * 72 / 25.4


def most_width(layout):
    """The widest a legend of the layout goes by itself, in points: 60 % of
    its largest map's width, and never wider than a page within its margins;
    None without a map."""
    maps = maps_largest_first(layout) if layout is not None else []
    if not maps:
        return None
    most = MOST_OF_MAP_WIDTH * maps[0].sceneBoundingRect().width()
    pages = layout.pageCollection()
    if pages.pageCount():
        most = min(most, layout.convertToLayoutUnits(pages.page(0).pageSize()).width() - 2 * GAP_MM)
    return most * 72 / 25.4


# The user's own labels and colours of classes, by the class's label as the
# style gives it: they stay with their class when classes come and go.
CLASS_OVERRIDES = (("relabel", "label"), ("recolour", "color"))


def by_row(layer, options):
    """The options with the labels and colours given by class as rows of
    today's style (--label K=TEXT, --color K=TEXT), and a note for each class
    that is gone."""
    if not any(options.get(key) for key, _ in CLASS_OVERRIDES):
        return options, []
    labels = [row.get("label", "") for row in imported_settings(layer).get("rows", [])]
    options = dict(options)
    notes = []
    for key, option in CLASS_OVERRIDES:
        for name, text in (options.pop(key, None) or {}).items():
            if name in labels:
                options.setdefault(option, [])
                options[option] = list(options[option]) + ["%d=%s" % (labels.index(name) + 1, text)]
            else:
                notes.append("The class \"%s\" is no longer in the style: its own %s is dropped." %
                             (name, "label" if option == "label" else "colour"))
    return options, notes


def export_legend(item, path):
    """Writes the legend an item shows to an SVG file of the user's."""
    svg = svg_of(item)
    if svg is None:
        raise TobrimeerError("The legend %s holds no SVG to export." % item.id())
    try:
        with open(path, "wb") as file:
            file.write(svg)
    except OSError as error:
        raise TobrimeerError("%s cannot be written: %s." % (path, error.strerror)) from None


# What the program says in its own words, as a QGIS user does it in the plugin.
QGIS_WORDS = (
    ("give the map's scale (--map-scale) to take them", "put a map in the layout to take them"),
    ("--font and --label-size set the legend's", "the settings Font and Label size set the legend's"),
)


def in_qgis_words(text):
    for own, plugin in QGIS_WORDS:
        text = text.replace(own, plugin)
    return text


def draw(layer, options, svg_path, extra=()):
    """Writes the legend of the layer's style to svg_path; returns what the
    program said on the way (warnings, and with --verbose what the import took)."""
    options, dropped = by_row(layer, options)
    with tempfile.TemporaryDirectory(prefix="tobrimeer-") as folder:
        style = export_style(layer, folder)
        # The exported style is a temporary file: name the layer instead.
        named = lambda text: in_qgis_words(text.replace('"%s"' % style, "The style of %s" % layer.name()))  # noqa: E731
        try:
            # The layer's name is the title when the style gives none.
            result = run(["--qgis-style", style, "--qgis-layer", layer.name()] + list(extra) + arguments(options) +
                         ["-o", svg_path])
        except TobrimeerError as error:
            raise TobrimeerError(named(str(error))) from None
        return dropped + [named(line.replace("tobrimeer-cli: ", "", 1)) for line in result.stderr.splitlines() if line]


def size_in_points(svg):
    """The legend's width and height in points, as its svg element states them."""
    head = svg[:4096].decode("utf-8", "replace")
    match = re.search(r'<svg[^>]* width="([0-9.]+)pt" height="([0-9.]+)pt"', head)
    if not match:
        raise TobrimeerError("This is not a legend written by Tobrimeer.")
    return float(match.group(1)), float(match.group(2))


def place(item, svg):
    """Shows the SVG in the item at its true size."""
    width, height = size_in_points(svg)
    item.setPicturePath(picture_path_of(svg), QgsLayoutItemPicture.FormatSVG)
    # Stretched to the item, which takes the legend's own size: Zoom would
    # keep the proportions of the viewBox rounded to whole units, and draw a
    # legend whose size has a fraction up to a point and more narrower.
    item.setResizeMode(QgsLayoutItemPicture.Stretch)
    item.attemptResize(QgsLayoutSize(width, height, QgsUnitTypes.LayoutPoints))
    item.refreshPicture()


def legend_items(project=None):
    """The legend items of every print layout of the project."""
    return [item for printed in (project or QgsProject.instance()).layoutManager().printLayouts()
            for item in printed.items() if is_legend(item)]


def mark_stale(item, reason):
    """Marks a legend that could not be drawn again, in the layout only (a
    hatched mark the print never shows), and why in its tooltip; it stays
    as it was drawn, its own frame too."""
    item.setCustomProperty(STALE_PROPERTY, reason)
    put_mark(item)
    item.setToolTip("Not drawn again: %s" % reason)
    item.update()


def unmark_stale(item):
    """A legend drawn again loses its mark (and the red frame an earlier
    version of the plugin gave it, its own frame back)."""
    remove_mark(item)
    if not item.customProperty(STALE_PROPERTY, ""):
        return
    if item.customProperty(FRAME_PROPERTY, ""):
        enabled, colour, length, units = json.loads(item.customProperty(FRAME_PROPERTY))
        item.setFrameEnabled(enabled)
        item.setFrameStrokeColor(QColor(colour))
        item.setFrameStrokeWidth(QgsLayoutMeasurement(length, units))
    item.setToolTip("")
    item.removeCustomProperty(STALE_PROPERTY)
    item.removeCustomProperty(FRAME_PROPERTY)
    item.update()


def mark_kept_stale(layout):
    """The marks of a layout's legends that were stale when it was saved."""
    for item in layout.items():
        if is_legend(item) and item.customProperty(STALE_PROPERTY, ""):
            put_mark(item)


# A legend never takes more of the map's width than this, unless told.
MOST_OF_MAP_WIDTH = 0.6


def frame_by_item(options):
    """Whether the layout item draws the legend's frame and background: by
    default it does (QGIS's Frame and Background switches then work), and the
    picture has none of its own."""
    return options.get("no-frame", options.get("no_frame", True)) in (True, "yes")


def frame_as_told(item, options):
    """The item's frame and white background when it draws them (the
    picture then has none of its own), else none: one frame either way."""
    by_item = frame_by_item(options)
    item.setFrameEnabled(by_item)
    item.setBackgroundEnabled(by_item)
    if by_item:
        item.setFrameStrokeColor(QColor("black"))
        item.setFrameStrokeWidth(QgsLayoutMeasurement(1, QgsUnitTypes.LayoutPoints))
        item.setBackgroundColor(QColor("white"))


# A key never takes more columns than this to fit on a page.
MOST_COLUMNS = 8


def in_columns_to_fit(layout, layer, options, svg, scale):
    """A legend taller than the page's room, in as few columns of its key as
    bring it within the room (as QGIS splits a long legend); as it was when
    columns do not shorten it (a legend without a key) or none suffice."""
    pages = layout.pageCollection()
    if pages.pageCount() == 0:
        return options, svg
    room = (layout.convertToLayoutUnits(pages.page(0).pageSize()).height() - 2 * GAP_MM) * 72 / 25.4  # in points
    height = size_in_points(svg)[1]
    columns = 1
    while height > room and columns < MOST_COLUMNS:
        columns += 1
        wider = dict(options, columns=columns)
        if "width" in wider and not wider.get("fit"):
            wider["width"] = int(float(wider["width"]) * columns)
        taller = draw_svg(layer, wider, scale)
        if size_in_points(taller)[1] >= height:
            break
        options, svg, height = wider, taller, size_in_points(taller)[1]
    return options, svg


def add_legend(layout, layer, **options):
    """Adds the layer's legend to the layout as a picture item and returns it:
    beside the map, over nothing, with an id of its own. A fitted legend wider
    than 60 % of the map wraps its texts to that width, unless the options
    say how wide it is or whether it wraps. The item draws the frame and the
    white background, unless no_frame=False."""
    if "no-frame" not in options:
        options = dict({"no_frame": True}, **options)
    scale = map_scale_words(layout)
    svg = draw_svg(layer, options, scale)
    most = most_width(layout)
    if most is not None and not {"width", "wrap", "fit"} & set(options) and size_in_points(svg)[0] > most:
        options, svg = wrapped_within(layer, options, scale, most, svg)
    if "columns" not in options:
        options, svg = in_columns_to_fit(layout, layer, options, svg, scale)
    item = QgsLayoutItemPicture(layout)
    place(item, svg)
    frame_as_told(item, options)
    # Adding it is one step of the layout's undo, a new page with it.
    layout.undoStack().beginMacro("Add Tobrimeer legend")
    try:
        spot = free_spot(layout, item)
        if spot is None:
            size = item.sceneBoundingRect()
            page = layout.convertToLayoutUnits(layout.pageCollection().page(0).pageSize())
            raise TobrimeerError("The legend is %.0f × %.0f mm, larger than the page (%.0f × %.0f mm) even with "
                                 "its key in columns: give it a smaller width to wrap to, or fewer categories." %
                                 (size.width(), size.height(), page.width(), page.height()))
        x, y = spot
        # The undo step keeps the item as it is when added: its place, id and
        # link to the layer come first, so that a redo brings back a live legend.
        item.attemptMove(QgsLayoutPoint(x, y, QgsUnitTypes.LayoutMillimeters))
        item.setId(unused_id(layout, "Tobrimeer legend: %s" % layer.name()))
        item.setCustomProperty(LAYER_PROPERTY, layer.id())
        item.setCustomProperty(OPTIONS_PROPERTY, json.dumps(options))
        layout.addLayoutItem(item)
    finally:
        layout.undoStack().endMacro()
    return item


@contextmanager
def undo_step(item, text, merge=0, keep_failed=False):
    """What changes the item inside is one step of its layout's undo (steps
    of the same merge id, one after another, are one); a failure inside
    takes the step back, unless keep_failed (a legend marked stale keeps
    its mark)."""
    stack = item.layout().undoStack() if item.layout() is not None else None
    if stack is None:
        yield
        return
    stack.beginCommand(item, text, merge)
    try:
        yield
    except BaseException:
        stack.endCommand() if keep_failed else stack.cancelCommand()
        raise
    stack.endCommand()


# Redraws that follow the style or the map one after another are one undo step.
FOLLOWING_COMMAND = 0x7B01


def update_legend(item, notes=None, following=False):
    """Draws the item's legend again from its layer's current style, as one
    step of the layout's undo (redraws that follow one after another as
    one); one that cannot be drawn is marked in the layout, and the error
    raised."""
    with undo_step(item, "Update Tobrimeer legend", FOLLOWING_COMMAND if following else 0, keep_failed=True):
        try:
            draw_again(item, notes=notes)
        except TobrimeerError as error:
            mark_stale(item, str(error))
            raise
        unmark_stale(item)
    return item


def legend_layer(item):
    """The layer a legend item shows, or None when it left the project."""
    return QgsProject.instance().mapLayer(item.customProperty(LAYER_PROPERTY, ""))


def kept_options(item):
    """The settings a legend item keeps (the options of tobrimeer-cli it was drawn with)."""
    try:
        options = json.loads(item.customProperty(OPTIONS_PROPERTY, "{}") or "{}")
    except ValueError:
        raise TobrimeerError("The settings kept with this legend do not read; add it again.") from None
    if not isinstance(options, dict):
        raise TobrimeerError("The settings kept with this legend do not read; add it again.")
    return options


def draw_again(item, options=None, notes=None):
    layer = legend_layer(item)
    if layer is None:
        raise TobrimeerError("The layer of this legend is no longer in the project.")
    options = kept_options(item) if options is None else options
    scale = map_scale_words(item.layout())
    svg = draw_svg(layer, options, scale, notes)
    # Grown wider than a legend goes by itself (a longer title, a renamed
    # layer) or than the room from where it stands to its page's margin, it
    # wraps as it would when added: its width is not kept, so a shorter
    # text unwraps again.
    most = min([width for width in (most_width(item.layout()), room_where_it_stands(item)) if width is not None],
               default=None)
    if most is not None and not {"width", "wrap", "fit"} & set(options) and size_in_points(svg)[0] > most:
        svg = wrapped_within(layer, options, scale, most, svg)[1]
    if svg != svg_of(item) or not item.picturePath().startswith(EMBEDDED):  # the same legend again is no change
        before, page, stood = overlapped(item), page_of(item), item.sceneBoundingRect()
        place(item, svg)
        keep_on_its_page(item, page, before, stood, notes)
    item.setCustomProperty(OPTIONS_PROPERTY, json.dumps(options))


def keep_on_its_page(item, index, before, stood, notes=None):
    """A legend that grew over another item, off its page, or into the
    page's margin it stood inside (before: the items it overlapped; stood:
    its frame) moves to the nearest free place on the same page (the page
    with its map keeps its legend), said in notes; with none free it stays
    on the page, over the others, said too."""
    if item.layout().pageCollection().pageCount() == 0:
        return
    page = page_frame(item.layout().pageCollection().page(index))
    inner = page.adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM)
    room = inner if inner.contains(stood) else page
    frame = item.sceneBoundingRect()
    within = room.adjusted(-EPSILON_MM, -EPSILON_MM, EPSILON_MM, EPSILON_MM).contains(frame)
    if within and not overlapped(item) - before:
        return
    said = notes if notes is not None else []
    spot = nearest_spot_on_page(item, index)
    if spot is not None:
        move_frame_to(item, *spot)
        said.append("it grew over another item or off its page and moved to the nearest free place on page %d." %
                    (index + 1))
        return
    # Inside the page's margin where it fits there, else inside the page; its top left corner on the page.
    room = inner if inner.width() >= frame.width() and inner.height() >= frame.height() else page
    x = max(room.left(), min(frame.left(), room.right() - frame.width()))
    y = max(room.top(), min(frame.top(), room.bottom() - frame.height()))
    move_frame_to(item, x, y)
    if frame.width() > page.width() or frame.height() > page.height():
        said.append("it is now %.0f × %.0f mm, larger than page %d: give it a smaller width to wrap to, or fewer "
                    "categories." % (frame.width(), frame.height(), index + 1))
    else:
        said.append("it grew and page %d has no free place for it: it now lies over other items; make room for it "
                    "or move it." % (index + 1))


def edit_legend(item, options, notes=None):
    """Draws a placed legend with the settings the dialog gives and keeps them
    on the item, as one step of the layout's undo; nothing changes when the
    legend cannot be drawn. What the user must hear (a legend that moved)
    goes to notes."""
    if "no-frame" not in options and "no_frame" not in options:
        options = dict({"no_frame": True}, **options)  # as it was added: the item draws the frame
    with undo_step(item, "Edit Tobrimeer legend"):
        draw_again(item, options, notes)
        unmark_stale(item)
        frame_as_told(item, options)


def is_legend(item):
    return isinstance(item, QgsLayoutItemPicture) and bool(item.customProperty(LAYER_PROPERTY, ""))


_SETTINGS = []


def settings_list():
    """Every setting of a legend, as tobrimeer-cli --list-settings describes them."""
    if not _SETTINGS:
        _SETTINGS.extend(json.loads(run(["--list-settings"]).stdout))
    return _SETTINGS


def imported_settings(layer, layout=None):
    """What tobrimeer-cli takes from the layer's style: the legend file's
    settings, with the plugin's own default of a frame drawn by the item."""
    with tempfile.TemporaryDirectory(prefix="tobrimeer-") as folder:
        saved = os.path.join(folder, "taken.tobrimeer")
        draw(layer, {}, os.path.join(folder, "legend.svg"), ["--save-legend", saved] + map_scale_words(layout))
        with open(saved, encoding="utf-8") as file:
            return dict(json.load(file), **{"no-frame": "yes"})


def preview(layer, options, layout=None):
    """The legend's SVG text for the dialog's preview, and what the import
    took and left and the build's warnings, a line each."""
    with tempfile.TemporaryDirectory(prefix="tobrimeer-") as folder:
        path = os.path.join(folder, "preview.svg")
        said = draw(layer, options, path, ["--verbose"] + map_scale_words(layout))
        with open(path, "rb") as svg:
            return svg.read(), said
