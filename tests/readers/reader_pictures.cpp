// The cross-reader picture test's own tool: it splits a legend into its
// shapes and its texts, draws a file with Qt Svg, cuts a picture out of a
// browser's screenshot, and compares two readers' pictures.
//
// Shapes are compared pixel by pixel after a light blur, each pixel against
// the nearest within one pixel of the other picture (at 2 pixels a point), so
// antialiasing and a half-pixel rounding pass while a part drawn elsewhere or
// at another size, by half a point or more, does not. Texts are compared by their boxes: each text of a legend is
// drawn alone in a colour of its own, and its box (the pixels of its hue) is
// compared edge by edge, so the readers' glyph rasterisation does not count
// but a text drawn at another size or place does.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kPixelsPerPoint = 2;
constexpr int kNear = 1;              // pixels a shape's edge may move
constexpr int kColourTolerance = 32;  // per channel, after the blur
// Isolated differences let pass: a turned grid's many diagonal seams
// antialias differently in each reader (a circle half a point larger
// differs in some 60 pixels).
constexpr int kStrayPixels = 16;
constexpr double kTextEdge = 1.5;     // pixels a text box's edge may move
constexpr double kTextWidthShare = 0.04;  // and its far end, of its width
constexpr int kInkChroma = 60;        // a text pixel's least colourfulness

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

QColor TextColour(int index, int count)
{
    return QColor::fromHsvF(static_cast<float>(index) / static_cast<float>(count), 1.0f, 0.85f);
}

bool IsShape(const QString& line)
{
    static const QRegularExpression shape(R"(^\s*<(rect|circle|ellipse|line|polyline|polygon|path)\b)");
    return shape.match(line).hasMatch();
}

bool IsText(const QString& line) { return line.trimmed().startsWith("<text"); }

// The text's colour, written after whatever the text itself says.
QString Coloured(QString line, const QColor& colour)
{
    const QString name = colour.name();
    const qsizetype style = line.indexOf("style=\"");
    if (style >= 0) {
        const qsizetype end = line.indexOf('"', style + 7);
        QString inside = line.mid(style + 7, end - style - 7);
        if (!inside.trimmed().endsWith(';') && !inside.trimmed().isEmpty())
            inside += ';';
        return line.left(style + 7) + inside + "fill:" + name + "\"" + line.mid(end + 1);
    }
    return line.replace("<text ", "<text fill=\"" + name + "\" ");
}

double PointsOf(const QString& svg, const char* attribute)
{
    const QRegularExpression size(QString(R"(<svg\b[^>]*\b%1="([0-9.]+))").arg(attribute));
    return size.match(svg).captured(1).toDouble();
}

// split LEGEND STEM: STEM.shapes.svg, STEM.texts.svg and STEM.texts.txt
// (one text a line); prints the pictures' size in pixels.
int Split(const QString& legend, const QString& stem)
{
    const QString svg = ReadText(legend);
    if (svg.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(legend));
        return 2;
    }
    const QStringList lines = svg.split('\n');
    const auto count = std::count_if(lines.begin(), lines.end(), IsText);
    QStringList shapes, texts, names;
    int index = 0;
    static const QRegularExpression content(R"(>([^<]*)</text>)");
    for (const QString& line : lines) {
        if (IsText(line)) {
            texts << Coloured(line, TextColour(index++, static_cast<int>(count)));
            names << content.match(line).captured(1);
            continue;
        }
        if (!IsShape(line))
            texts << line;
        shapes << line;
    }
    if (!WriteText(stem + ".shapes.svg", shapes.join('\n')) || !WriteText(stem + ".texts.svg", texts.join('\n')) ||
        !WriteText(stem + ".texts.txt", names.join('\n') + '\n')) {
        std::fprintf(stderr, "cannot write %s.*\n", qPrintable(stem));
        return 2;
    }
    std::printf("%d %d\n", static_cast<int>(std::lround(PointsOf(svg, "width") * kPixelsPerPoint)),
                static_cast<int>(std::lround(PointsOf(svg, "height") * kPixelsPerPoint)));
    return 0;
}

// qt SVG PNG WIDTH HEIGHT: the file as Qt Svg draws it, on white.
int DrawWithQt(const QString& svg, const QString& png, int width, int height)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "Qt Svg cannot read %s\n", qPrintable(svg));
        return 2;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return picture.save(png) ? 0 : 2;
}

// crop SHEET X Y WIDTH HEIGHT PNG: one legend's picture out of a page's.
int Crop(const QString& sheet, int x, int y, int width, int height, const QString& png)
{
    const QImage page(sheet);
    if (page.isNull() || page.width() < x + width || page.height() < y + height) {
        std::fprintf(stderr, "%s holds no %dx%d picture at %d,%d\n", qPrintable(sheet), width, height, x, y);
        return 2;
    }
    return page.copy(x, y, width, height).convertToFormat(QImage::Format_RGB32).save(png) ? 0 : 2;
}

QImage Opened(const QString& path, QSize size)
{
    QImage image(path);
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    // A picture with transparency is seen on white, as on paper.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    if (size.isValid() && onWhite.size() != size)
        return {};
    return onWhite;
}

// A 3 × 3 box blur: an edge antialiased across one pixel or two reads alike.
std::vector<int> Blurred(const QImage& image, int channel)
{
    const int w = image.width(), h = image.height();
    const auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
    std::vector<int> values(static_cast<size_t>(w) * h), blurred(values.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            values[at(x, y)] = channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0, n = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx, ++n)
                    sum += values[at(nx, ny)];
            blurred[at(x, y)] = sum / n;
        }
    return blurred;
}

struct Channels {
    std::vector<int> rgb[3];
    int width = 0, height = 0;
    int At(int channel, int x, int y) const { return rgb[channel][static_cast<size_t>(y) * width + x]; }
};

Channels Prepared(const QImage& image)
{
    Channels c;
    c.width = image.width();
    c.height = image.height();
    for (int channel = 0; channel < 3; ++channel)
        c.rgb[channel] = Blurred(image, channel);
    return c;
}

// Whether the pixel of one picture has a match within kNear in the other.
bool Matched(const Channels& from, const Channels& in, int x, int y)
{
    for (int dy = -kNear; dy <= kNear; ++dy)
        for (int dx = -kNear; dx <= kNear; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= in.width || ny >= in.height)
                continue;
            bool near = true;
            for (int channel = 0; channel < 3 && near; ++channel)
                near = std::abs(from.At(channel, x, y) - in.At(channel, nx, ny)) <= kColourTolerance;
            if (near)
                return true;
        }
    return false;
}

// shapes REFERENCE OTHER: whether OTHER draws the shapes as REFERENCE does.
int CompareShapes(const QString& referencePath, const QString& otherPath)
{
    const QImage reference = Opened(referencePath, {});
    const QImage other = Opened(otherPath, reference.size());
    if (reference.isNull() || other.isNull()) {
        std::printf("cannot compare %s with %s (missing, or of another size)\n", qPrintable(otherPath),
                    qPrintable(referencePath));
        return 1;
    }
    const Channels a = Prepared(reference), b = Prepared(other);
    int differing = 0, left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!Matched(a, b, x, y) || !Matched(b, a, x, y)) {
                ++differing;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (differing <= kStrayPixels)
        return 0;
    std::printf("%s: %d pixels differ from %s, from %.1f,%.1f to %.1f,%.1f pt\n", qPrintable(otherPath), differing,
                qPrintable(referencePath), left / kPixelsPerPoint, top / kPixelsPerPoint,
                (right + 1) / kPixelsPerPoint, (bottom + 1) / kPixelsPerPoint);
    return 1;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    void Add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
};

std::vector<Box> TextBoxes(const QImage& image, int count)
{
    std::vector<Box> boxes(static_cast<size_t>(count));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const int chroma = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                               std::min({pixel.red(), pixel.green(), pixel.blue()});
            if (chroma < kInkChroma)
                continue;
            const double hue = pixel.hsvHueF();  // of the same hue as the text's colour, lighter
            const int index = static_cast<int>(std::lround(hue * count)) % count;
            boxes[static_cast<size_t>(index)].Add(x, y);
        }
    return boxes;
}

// texts REFERENCE OTHER NAMES: whether OTHER draws each text in the box
// REFERENCE does.
int CompareTexts(const QString& referencePath, const QString& otherPath, const QString& namesPath)
{
    QStringList names = ReadText(namesPath).split('\n');
    names.removeLast();
    const QImage reference = Opened(referencePath, {});
    const QImage other = Opened(otherPath, reference.size());
    if (reference.isNull() || other.isNull()) {
        std::printf("cannot compare %s with %s (missing, or of another size)\n", qPrintable(otherPath),
                    qPrintable(referencePath));
        return 1;
    }
    if (names.isEmpty())
        return 0;
    const int count = static_cast<int>(names.size());
    const std::vector<Box> a = TextBoxes(reference, count), b = TextBoxes(other, count);
    int faults = 0;
    for (int i = 0; i < count; ++i) {
        const Box& r = a[static_cast<size_t>(i)];
        const Box& o = b[static_cast<size_t>(i)];
        if (r.Empty() && o.Empty())
            continue;  // a blank text
        const double far = kTextEdge + kTextWidthShare * (r.right - r.left);
        const bool same = !r.Empty() && !o.Empty() && std::abs(r.left - o.left) <= kTextEdge &&
                          std::abs(r.top - o.top) <= kTextEdge && std::abs(r.bottom - o.bottom) <= kTextEdge &&
                          std::abs(r.right - o.right) <= far;
        if (same)
            continue;
        ++faults;
        const auto show = [](const Box& box) {
            return box.Empty() ? QString("nowhere")
                               : QString("%1,%2 to %3,%4 pt")
                                     .arg(box.left / kPixelsPerPoint)
                                     .arg(box.top / kPixelsPerPoint)
                                     .arg(box.right / kPixelsPerPoint)
                                     .arg(box.bottom / kPixelsPerPoint);
        };
        std::printf("%s: text \"%s\" at %s, in %s at %s\n", qPrintable(otherPath), qPrintable(names[i]),
                    qPrintable(show(o)), qPrintable(referencePath), qPrintable(show(r)));
    }
    return faults == 0 ? 0 : 1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: tobrimeer-reader-pictures split LEGEND STEM\n"
                 "       tobrimeer-reader-pictures qt SVG PNG WIDTH HEIGHT\n"
                 "       tobrimeer-reader-pictures crop SHEET X Y WIDTH HEIGHT PNG\n"
                 "       tobrimeer-reader-pictures shapes REFERENCE OTHER\n"
                 "       tobrimeer-reader-pictures texts REFERENCE OTHER NAMES\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const QString command = a.value(1);
    if (command == "split" && a.size() == 4)
        return Split(a[2], a[3]);
    if (command == "qt" && a.size() == 6)
        return DrawWithQt(a[2], a[3], a[4].toInt(), a[5].toInt());
    if (command == "crop" && a.size() == 8)
        return Crop(a[2], a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt(), a[7]);
    if (command == "shapes" && a.size() == 4)
        return CompareShapes(a[2], a[3]);
    if (command == "texts" && a.size() == 5)
        return CompareTexts(a[2], a[3], a[4]);
    return Usage();
}
