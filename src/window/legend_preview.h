#pragma once

#include <QBrush>
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// Draws an SVG text scaled to fit its contents rectangle, its aspect ratio
// kept, on a light checkerboard; or a short grey note when the text cannot
// be drawn.
class LegendPreview : public QWidget {
    Q_OBJECT

public:
    explicit LegendPreview(QWidget* parent = nullptr);
    ~LegendPreview() override;

    void ShowSvg(const QByteArray& svg);
    // The note shown instead of a picture; empty while a legend is drawn.
    QString Note() const { return note_; }
    // Where the legend's point (in its own viewBox units) lies on the widget.
    QPointF ToWidget(QPointF legendPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF TargetRect() const;

    std::unique_ptr<QSvgRenderer> renderer_;
    QString note_;
    QBrush checker_;  // the background, so that the legend's white frame shows
};
