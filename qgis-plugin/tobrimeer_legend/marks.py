"""The mark of a legend that could not be drawn again: seen in the layout
designer, never in what is printed or exported."""
from qgis.PyQt import sip
from qgis.PyQt.QtCore import Qt
from qgis.PyQt.QtGui import QBrush, QColor, QPen
from qgis.PyQt.QtWidgets import QGraphicsRectItem

MARK_COLOUR = "#d00000"
# Each legend's mark by the legend's uuid: Python keeps the painting object alive.
_MARKS = {}


class StaleMark(QGraphicsRectItem):
    """A dashed red frame and a light hatch over the legend, painted only
    while the layout is shown on screen (QGIS's exports render without the
    preview flag)."""

    def __init__(self, item):
        super().__init__(item.rect(), item)
        self.legend = item
        pen = QPen(QColor(MARK_COLOUR), 0, Qt.DashLine)
        pen.setCosmetic(True)  # as thin at every zoom
        self.setPen(pen)
        hatch = QColor(MARK_COLOUR)
        hatch.setAlpha(90)
        self.setBrush(QBrush(hatch, Qt.BDiagPattern))
        self.setZValue(1)
        self.setAcceptedMouseButtons(Qt.NoButton)  # clicks select the legend under it
        item.sizePositionChanged.connect(self.follow)

    def follow(self):
        self.setRect(self.legend.rect())

    def paint(self, painter, option, widget=None):
        layout = self.legend.layout()
        if layout is not None and layout.renderContext().isPreviewRender():
            super().paint(painter, option, widget)


def put_mark(item):
    """The item's mark; a new one where the one kept went with a deleted item
    (an undone Add, redone, brings the same uuid back)."""
    mark = _MARKS.get(item.uuid())
    if mark is None or sip.isdeleted(mark) or mark.parentItem() is not item:
        _MARKS[item.uuid()] = StaleMark(item)


def remove_mark(item):
    mark = _MARKS.pop(item.uuid(), None)
    if mark is not None and not sip.isdeleted(mark):
        try:
            item.sizePositionChanged.disconnect(mark.follow)
        except (TypeError, RuntimeError):
            pass
        mark.setParentItem(None)
        if mark.scene() is not None:
            mark.scene().removeItem(mark)


