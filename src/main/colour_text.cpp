/*
 * Reads a colour text by trying hex, then rgb(), then a name, and writes a colour back as hex; its
 * own patterns decide which forms reach Qt's parser.
 */
#include "main/colour_text.h"

#include <QRegularExpression>

namespace {

std::optional<int> Channel(const QString& text)
{
    bool ok = false;
    if (text.endsWith(QLatin1Char('%'))) {
        const double percent = text.chopped(1).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // 50% gives 127.5, rounded to 128; 150% is cut to 255.
        return qBound(0, qRound(percent * 255 / 100), 255);  // CSS clips to the range
    }
    // Fails on a fraction such as 12.5, which the pattern lets through; fractions count only in
    // percentages.
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return qBound(0, value, 255);
}

}  // namespace

std::optional<QColor> NamedColour(const QString& text)
{
    const QString colour = text.trimmed();
    // Qt also reads other lengths after #, such as #AARRGGBB, so the pattern admits just three or
    // six digits.
    static const QRegularExpression kHex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    if (kHex.match(colour).hasMatch())
        return QColor::fromString(colour);

    static const QRegularExpression kRgb(
        QStringLiteral(R"(^rgb\(\s*([0-9.]+%?)\s*,\s*([0-9.]+%?)\s*,\s*([0-9.]+%?)\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = kRgb.match(colour); match.hasMatch()) {
        const auto r = Channel(match.captured(1)), g = Channel(match.captured(2)), b = Channel(match.captured(3));
        // Each channel is read by itself, so numbers and percentages may be mixed.
        if (r && g && b)
            return QColor(*r, *g, *b);
        return std::nullopt;
    }

    // Names: letters only; "transparent" names no colour to show.
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z]+$"));
    if (kName.match(colour).hasMatch() && colour.compare(QLatin1String("transparent"), Qt::CaseInsensitive) != 0 &&
        QColor::isValidColorName(colour))
        return QColor::fromString(colour);
    return std::nullopt;
}

QString HexColourText(const QColor& colour)
{
    // HexRgb leaves out the alpha channel.
    return colour.name(QColor::HexRgb).toUpper();
}
