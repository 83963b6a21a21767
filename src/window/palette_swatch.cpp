#include "window/palette_swatch.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "legend/engine.h"

namespace {

// A strip of 48 by 12 pixels: nine colours of a continuous map read as its
// ramp, and a scheme of twelve classes still gives each four pixels.
constexpr int kSwatchWidth = 48, kSwatchHeight = 12;
constexpr int kContinuousSwatchClasses = 9;

}  // namespace

QSize PaletteSwatchSize()
{
    return {kSwatchWidth, kSwatchHeight};
}

QIcon PaletteSwatch(std::string_view name)
{
    const std::optional<tobrimeer::PaletteEntry> palette = tobrimeer::PaletteNamed(name);
    if (!palette)
        return {};
    const int classes = palette->continuous ? kContinuousSwatchClasses : palette->mostClasses;
    const std::vector<std::string> colours = tobrimeer::PaletteColours(*palette, classes, false);
    QPixmap strip(kSwatchWidth, kSwatchHeight);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        const int left = i * kSwatchWidth / n, right = (i + 1) * kSwatchWidth / n;
        painter.fillRect(left, 0, right - left, kSwatchHeight, QColor(QString::fromLatin1(colours[static_cast<size_t>(i)].c_str())));
    }
    return QIcon(strip);
}
