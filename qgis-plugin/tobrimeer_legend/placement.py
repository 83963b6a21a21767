"""Where a legend goes in a layout: beside the largest map, over nothing,
with an id of its own; and the scale it is drawn at."""
from qgis.core import QgsLayoutItem, QgsLayoutItemMap, QgsLayoutItemPage
from qgis.PyQt.QtCore import QPointF, QRectF


# Millimetres between a legend and what stands beside it, and from the page's edge.
GAP_MM = 5


def maps_largest_first(layout):
    """The layout's map items, the largest first."""
    maps = [item for item in layout.items() if isinstance(item, QgsLayoutItemMap)]
    return sorted(maps, key=lambda m: -m.sceneBoundingRect().width() * m.sceneBoundingRect().height())


def map_scale_words(layout):
    """--map-scale with the scale of the layout's largest map, which turns
    sizes in map units into points; nothing without a map."""
    maps = maps_largest_first(layout) if layout is not None else []
    return ["--map-scale", "%.15g" % maps[0].scale()] if maps and maps[0].scale() > 0 else []  # every digit


def free_spot(layout, item):
    """Where the item overlaps nothing and stays inside a page: beside a map
    (right, below, left, above), else the first free place on a page from its
    top left; on a new page when every page is full. None when the item is
    larger than a page."""
    size = item.sceneBoundingRect()
    pages = layout.pageCollection()
    others = [other.sceneBoundingRect().adjusted(-GAP_MM, -GAP_MM, GAP_MM, GAP_MM) for other in layout.items()
              if isinstance(other, QgsLayoutItem) and not isinstance(other, QgsLayoutItemPage) and other is not item]
    if pages.pageCount() == 0:
        return 0.0, 0.0

    def fits(page, x, y):
        spot = QRectF(x, y, size.width(), size.height())
        return (page.adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM).contains(spot) and
                not any(spot.intersects(other) for other in others))

    def first_free(page):
        for map_item in maps_largest_first(layout):
            frame = map_item.sceneBoundingRect()
            for x, y in ((frame.right() + GAP_MM, frame.top()), (frame.left(), frame.bottom() + GAP_MM),
                         (frame.left() - GAP_MM - size.width(), frame.top()),
                         (frame.left(), frame.top() - GAP_MM - size.height())):
                if fits(page, x, y):
                    return x, y
        for y in range(int(page.top()) + GAP_MM, int(page.bottom()), GAP_MM):
            for x in range(int(page.left()) + GAP_MM, int(page.right()), GAP_MM):
                if fits(page, x, y):
                    return x, y
        return None

    for index in range(pages.pageCount()):
        spot = first_free(pages.page(index).sceneBoundingRect())
        if spot is not None:
            return spot
    last = pages.page(pages.pageCount() - 1)
    if not last.sceneBoundingRect().adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM).contains(
            QRectF(0, 0, size.width(), size.height()).translated(last.sceneBoundingRect().topLeft() +
                                                                 QPointF(GAP_MM, GAP_MM))):
        return None
    page = QgsLayoutItemPage(layout)
    page.setPageSize(last.pageSize())
    pages.addPage(page)
    frame = page.sceneBoundingRect()
    return frame.left() + GAP_MM, frame.top() + GAP_MM


def overlapped(item):
    """The uuids of the items (not pages) an item overlaps."""
    frame = item.sceneBoundingRect()
    return {other.uuid() for other in item.layout().items()
            if isinstance(other, QgsLayoutItem) and not isinstance(other, QgsLayoutItemPage) and other is not item and
            frame.intersects(other.sceneBoundingRect())}


def unused_id(layout, wanted):
    """The id, or with a number when another item of the layout has it."""
    taken = {other.id() for other in layout.items() if isinstance(other, QgsLayoutItem)}
    candidate, number = wanted, 2
    while candidate in taken:
        candidate, number = "%s (%d)" % (wanted, number), number + 1
    return candidate
