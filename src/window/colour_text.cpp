/*
 * Decides which typed texts count as a colour and explains the others. NamedColour tries
 * hexadecimal, rgb() and name forms in turn, with Channel reading each rgb() part. ColourProblem
 * calls it first and words a reason only when it finds nothing, so both share one rule. The
 * remaining functions prepare what the grid shows or writes.
 */
#include "window/colour_text.h"

#include <QObject>
#include <QStyle>
#include <QWidget>
#include <QRegularExpression>

namespace {

// Reads one part of rgb(): 50% gives 127.5, rounded to 128, and 300 gives 255. A fraction without
// a percent sign, such as 12.5, fails toInt and gives nothing, as does 1.2.3%.
std::optional<int> Channel(const QString& text)
{
    bool ok = false;
    if (text.endsWith(QLatin1Char('%'))) {
        const double percent = text.chopped(1).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return qBound(0, qRound(percent * 255 / 100), 255);  // CSS clips to the range
    }
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return qBound(0, value, 255);
}

}  // namespace

std::optional<QColor> NamedColour(const QString& text)
{
    const QString colour = text.trimmed();
    // Qt's own parser also takes longer hexadecimal forms, among them one with alpha, so the
    // pattern admits three or six digits only.
    static const QRegularExpression kHex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    if (kHex.match(colour).hasMatch())
        return QColor::fromString(colour);

    static const QRegularExpression kRgb(
        QStringLiteral(R"(^rgb\(\s*([0-9.]+%?)\s*,\s*([0-9.]+%?)\s*,\s*([0-9.]+%?)\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = kRgb.match(colour); match.hasMatch()) {
        const auto r = Channel(match.captured(1)), g = Channel(match.captured(2)), b = Channel(match.captured(3));
        if (r && g && b)
            return QColor(*r, *g, *b);
        return std::nullopt;
    }

    // Names: letters only; "transparent" names no colour to show.
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z]+$"));
    // The letters-only pattern keeps out names with blanks, such as "light blue", which
    // ColourProblem explains separately.
    if (kName.match(colour).hasMatch() && colour.compare(QLatin1String("transparent"), Qt::CaseInsensitive) != 0 &&
        QColor::isValidColorName(colour))
        return QColor::fromString(colour);
    return std::nullopt;
}

// Holds a value exactly when NamedColour holds none. The grid dereferences this result untested in
// that case, so the two must keep agreeing.
std::optional<QString> ColourProblem(const QString& text)
{
    if (NamedColour(text))
        return std::nullopt;
    const QString colour = text.trimmed();
    QString why;
    static const QRegularExpression kHexWithAlpha(QStringLiteral("^#([0-9A-Fa-f]{4}|[0-9A-Fa-f]{8})$"));
    // For "light blue" this is "lightblue", which NamedColour knows, so the message can name the
    // spelling that works. The first matching reason below wins.
    QString joined = colour;
    joined.remove(QLatin1Char(' '));
    if (colour.isEmpty())
        why = QObject::tr("No colour: the shape is drawn black.");
    else if (colour.contains(QLatin1Char(';')) || colour.contains(QLatin1Char(':')))
        why = QObject::tr("\"%1\" holds ; or :, which changes the style beyond the colour.").arg(colour);
    else if (kHexWithAlpha.match(colour).hasMatch())
        why = QObject::tr("\"%1\" has an opacity digit pair: QGIS draws it black, other readers see through it.")
                  .arg(colour);
    else if (joined != colour && NamedColour(joined))
        why = QObject::tr("Colour names have no blanks: \"%1\" is %2 in QGIS but black elsewhere.")
                  .arg(colour, joined);
    else
        why = QObject::tr("\"%1\" is not a colour: SVG readers draw it black or not at all.").arg(colour);
    return why + QLatin1Char(' ') +
           QObject::tr("Every SVG reader draws these alike: a colour name such as red or LightBlue, #rgb, "
                       "#rrggbb, rgb(n,n,n) or rgb(p%,p%,p%).");
}

// The text may quote what the user typed, so it is escaped: a < in it would otherwise be read as
// markup.
QString WrappedToolTip(const QString& text)
{
    // Qt wraps the tooltips that are rich text.
    return text.isEmpty() ? text : QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// HexRgb leaves out any alpha, and name() writes small letters, so #ff8000 becomes #FF8000.
QString HexColourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

QIcon WarningIcon(const QWidget& widget)
{
    return widget.style()->standardIcon(QStyle::SP_MessageBoxWarning);
}
