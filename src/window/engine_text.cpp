/*
 * Turns engine messages into text for the window. Translated does the work, calling itself for the
 * messages nested as values; the public functions differ in whether they add a full stop or join
 * several lines.
 */
#include "window/engine_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "window/qt_text.h"

namespace {

// The measures report's lines, whose figure (their last value, after a
// drawn circle's label) is written with the decimal point of the language
// the window speaks.
bool IsMeasure(legend::MessageId id)
{
    using legend::MessageId;
    for (const MessageId measure : {MessageId::kLegendWidth, MessageId::kLegendHeight, MessageId::kBarHeight,
                                    MessageId::kBarWidth, MessageId::kCircleRadius, MessageId::kCircleDiameter,
                                    MessageId::kDrawnCircle})
        if (id == measure)
            return true;
    return false;
}

std::string Translated(const legend::Message& message)
{
    // Literal text has no entry to look up, so it is returned untranslated.
    if (message.Id() == legend::MessageId::kText)
        return message.Text();
    // The English text is the lookup key, so rewording it loses its translation until the
    // catalogue follows.
    const std::string english(legend::EnglishText(message.Id()));
    const std::string text = QCoreApplication::translate("legend", english.c_str()).toStdString();
    std::vector<std::string> values;
    for (const legend::Message& value : message.Values())
        values.push_back(Translated(value));
    // A measure must carry at least one value, as back() requires. Only the last changes, from
    // 12.5 to 12,5 where the comma is the decimal point, so dots in a circle's label stay.
    if (IsMeasure(message.Id()))
        values.back() = QString::fromStdString(values.back())
                            .replace(QLatin1Char('.'), QLocale().decimalPoint())
                            .toStdString();
    return legend::Filled(text, values);
}

}  // namespace

QString EngineText(const legend::Message& message)
{
    return FromUtf8(Translated(message));
}

QString EngineMessage(const legend::Message& message)
{
    return FromUtf8(legend::WithFullStop(Translated(message)));
}

QString EngineReport(const std::vector<legend::Message>& lines)
{
    QStringList shown;
    for (const legend::Message& line : lines)
        shown << EngineText(line);
    return shown.join(QLatin1Char('\n'));
}
