"""Where a legend goes in a layout: beside the largest map, over nothing,
with an id of its own; and the scale it is drawn at."""
from qgis.core import QgsLayoutItem, QgsLayoutItemMap, QgsLayoutItemPage, QgsLayoutPoint, QgsUnitTypes
from qgis.PyQt.QtCore import QPointF, QRectF


# Millimetres between a legend and what stands beside it, and from the page's edge.
GAP_MM = 5
# Less than this apart is touching.
EPSILON_MM = 1e-6


def page_frame(page):
    """A page's paper in the layout, without the shadow its bounding rectangle holds."""
    return page.mapRectToScene(page.rect())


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

    # The item's frame, its stroke included, from where the item stands.
    offset = size.topLeft() - item.pos()

    def fits(page, x, y):
        spot = QRectF(x, y, size.width(), size.height())
        return (page.adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM).contains(spot.translated(offset)) and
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
        spot = first_free(page_frame(pages.page(index)))
        if spot is not None:
            return spot
    last = pages.page(pages.pageCount() - 1)
    if not page_frame(last).adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM).contains(
            QRectF(0, 0, size.width(), size.height()).translated(page_frame(last).topLeft() +
                                                                 QPointF(GAP_MM, GAP_MM))):
        return None
    page = QgsLayoutItemPage(layout)
    page.setPageSize(last.pageSize())
    pages.addPage(page)
    frame = page_frame(page)
    return frame.left() + GAP_MM - offset.x(), frame.top() + GAP_MM - offset.y()


def page_of(item):
    """The index of the page the item stands on (where its top left corner is)."""
    pages = item.layout().pageCollection()
    return max(0, min(pages.pageNumberForPoint(item.sceneBoundingRect().topLeft()), pages.pageCount() - 1))


def nearest_spot_on_page(item, index):
    """The free place inside page index (its margin kept) nearest to where
    the item stands, over none of the other items; None when there is none.
    The candidates are the places that touch the page's margin, the item's
    own place, or the side of another item: a free place nearest to the
    item's own has one of these for each of its two coordinates."""
    layout = item.layout()
    size = item.sceneBoundingRect()
    page = page_frame(layout.pageCollection().page(index)).adjusted(GAP_MM, GAP_MM, -GAP_MM, -GAP_MM)
    others = [other.sceneBoundingRect().adjusted(-GAP_MM, -GAP_MM, GAP_MM, GAP_MM) for other in layout.items()
              if isinstance(other, QgsLayoutItem) and not isinstance(other, QgsLayoutItemPage) and other is not item]
    xs = {size.left(), page.left(), page.right() - size.width()}
    ys = {size.top(), page.top(), page.bottom() - size.height()}
    for other in others:
        xs |= {other.right(), other.left() - size.width()}
        ys |= {other.bottom(), other.top() - size.height()}
    # Touching is not overlapping, also after rounding.
    page = page.adjusted(-EPSILON_MM, -EPSILON_MM, EPSILON_MM, EPSILON_MM)
    best = None
    for x in xs:
        for y in ys:
            spot = QRectF(x, y, size.width(), size.height())
            inner = spot.adjusted(EPSILON_MM, EPSILON_MM, -EPSILON_MM, -EPSILON_MM)
            if not page.contains(spot) or any(inner.intersects(other) for other in others):
                continue
            distance = (x - size.left()) ** 2 + (y - size.top()) ** 2
            if best is None or distance < best[0]:
                best = (distance, x, y)
    return None if best is None else best[1:]


def move_frame_to(item, x, y):
    """Moves the item so that its bounding rectangle (its frame's stroke
    included) starts at x, y in millimetres."""
    frame, position = item.sceneBoundingRect(), item.pos()
    item.attemptMove(QgsLayoutPoint(x + position.x() - frame.left(), y + position.y() - frame.top(),
                                    QgsUnitTypes.LayoutMillimeters))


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
