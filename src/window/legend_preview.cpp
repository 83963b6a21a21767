/*
 * Parses an SVG text into a renderer and paints it centred on a checkerboard, or paints a note
 * where there is no picture. ShowSvg leaves either renderer_ set and note_ cleared, or renderer_
 * null and a note; paintEvent and ToWidget rely on that pair. Both take their place on the widget
 * from TargetRect, so points given by ToWidget match the drawn picture.
 */
#include "window/legend_preview.h"

#include <QPainter>
#include <QSvgRenderer>


namespace {

// Drawing a legend of hundreds of thousands of elements would hold up the
// window for seconds; such a legend gets a note instead.
constexpr qsizetype kLargestPreview = 4 * 1024 * 1024;
constexpr int kMargin = 8;
constexpr int kCheckerSize = 8;

// A light checkerboard: one tile of four squares, repeated by the brush.
QBrush CheckerBrush()
{
    QPixmap tile(2 * kCheckerSize, 2 * kCheckerSize);
    tile.fill(QColor(0xF8, 0xF8, 0xF8));
    QPainter painter(&tile);
    painter.fillRect(kCheckerSize, 0, kCheckerSize, kCheckerSize, QColor(0xE8, 0xE8, 0xE8));
    painter.fillRect(0, kCheckerSize, kCheckerSize, kCheckerSize, QColor(0xE8, 0xE8, 0xE8));
    return QBrush(tile);
}

}  // namespace

LegendPreview::LegendPreview(QWidget* parent)
    : QWidget(parent), note_(tr("No legend to show")), checker_(CheckerBrush())
{
    // With kMargin on both sides and no contents margins, 60 pixels leave 60 - 2 * 8 = 44 for the
    // picture.
    setMinimumWidth(60);
}

LegendPreview::~LegendPreview() = default;

void LegendPreview::ShowSvg(const QByteArray& svg)
{
    // Dropped first, so that the branches which only set a note cannot leave the previous legend
    // on show.
    renderer_.reset();
    if (!svg.contains("<svg")) {
        note_ = tr("No legend to show");
    } else if (svg.size() > kLargestPreview) {
        note_ = tr("The legend is too large to preview");
    } else {
        auto renderer = std::make_unique<QSvgRenderer>(svg);
        // The viewBox must have an area: ToWidget divides by its width and height.
        if (renderer->isValid() && !renderer->viewBoxF().isEmpty()) {
            renderer->setAspectRatioMode(Qt::KeepAspectRatio);
            renderer_ = std::move(renderer);
            note_.clear();
        } else {
            note_ = tr("The SVG code cannot be drawn");
        }
    }
    update();
}

QRectF LegendPreview::TargetRect() const
{
    const QRectF area = QRectF(contentsRect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (!renderer_ || area.isEmpty())
        return {};
    QSizeF size = renderer_->viewBoxF().size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    // Half of the spare room goes on each side. In a widget of 216 x 116 the area is 200 x 100 at
    // (8, 8); a square viewBox becomes 100 x 100 and starts at (8 + 50, 8).
    return QRectF(area.topLeft() + QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                  size);
}

QPointF LegendPreview::ToWidget(QPointF legendPoint) const
{
    const QRectF target = TargetRect();
    if (!renderer_ || target.isEmpty())
        return {};
    const QRectF box = renderer_->viewBoxF();
    // Moves the point to the box's origin, then scales it. With the target at (58, 8), 100 x 100,
    // and a viewBox of 0 0 50 50, the point (25, 25) lands on (108, 58).
    return {target.left() + (legendPoint.x() - box.left()) * target.width() / box.width(),
            target.top() + (legendPoint.y() - box.top()) * target.height() / box.height()};
}

void LegendPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), checker_);
    if (renderer_) {
        renderer_->render(&painter, TargetRect());
        return;
    }
    painter.setPen(Qt::gray);
    painter.drawText(contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter | Qt::TextWordWrap,
                     note_);
}
