// Texts in every script, fitted and wrapped, as Qt Svg draws them (the
// window's preview, QGIS's pictures): inside the frame, within a point.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "fonts/font_measure.h"
#include "../fonts/script_legends.h"

// Qt Test runs the private slot as a test, and QTEST_MAIN creates the application object that must
// exist before Qt can lay out text in fonts.
class TestQtSvgText : public QObject {
    Q_OBJECT

private slots:
    void textInEveryScriptStaysInsideTheFrame()
    {
        legend::FontMeasure measure;
        for (const auto& [script, text] : legend::testing::kScriptTexts) {
            for (const legend::testing::TextLayout& layout : legend::testing::kTextLayouts) {
                // Names the script and layout in each failure message. QVERIFY2 returns from the
                // slot when it fails, so the first bad pair ends the run and later pairs go
                // unchecked.
                const QByteArray name = QByteArray(script) + ", " + layout.name;
                int frame = 0;
                const std::string svg =
                    legend::testing::OnWideCanvas(legend::testing::ScriptLegend(text, layout, measure), frame);
                QVERIFY2(!svg.empty(), name);
                QSvgRenderer renderer(QByteArray::fromStdString(svg));
                QVERIFY2(renderer.isValid(), name);
                // A point is a pixel.
                QImage picture(renderer.viewBox().size(), QImage::Format_ARGB32);
                // A new QImage holds uninitialised pixels, so without the fill leftover data could
                // count as ink.
                picture.fill(Qt::white);
                QPainter painter(&picture);
                renderer.render(&painter);
                // Painting must be finished before the pixels are read below.
                painter.end();
                const int last = legend::testing::LastInkColumn(picture.width(), picture.height(), frame,
                                                                [&](int x, int y) {
                                                                    const QColor pixel = picture.pixelColor(x, y);
                                                                    // One dark channel is enough: pure red (255,0,0)
                                                                    // counts through its green and blue, while a faint
                                                                    // grey edge of (200,200,200) does not.
                                                                    return pixel.red() < 160 || pixel.green() < 160 ||
                                                                           pixel.blue() < 160;
                                                                });
                // One column of tolerance takes up edge smoothing: with the frame at 300, ink in
                // column 301 passes and 302 fails.
                QVERIFY2(last <= frame + 1,
                         name + ": ink reaches column " + QByteArray::number(last) + ", the frame ends at " +
                             QByteArray::number(frame));
            }
        }
    }
};

QTEST_MAIN(TestQtSvgText)
#include "tst_qt_svg_text.moc"
