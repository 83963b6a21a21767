#include "window/engine_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "window/qt_text.h"

namespace {

// The id's text translated, with %1 to %9 replaced by the values in one
// pass: a value that holds "%2" itself stays as it is.
QString Translated(const tobrimeer::Message& message)
{
    if (message.id.empty())
        return FromUtf8(message.english);
    const QString text = QCoreApplication::translate("legend", message.id.c_str());
    QStringList values;
    for (const tobrimeer::Message& value : message.values)
        values << Translated(value);
    // A measure's figure is written with the decimal mark of the language
    // the window speaks.
    if (message.figure && !values.isEmpty())
        values.back().replace(QLatin1Char('.'), QLocale().decimalPoint());
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype value = i + 1 < text.size() && text[i] == QLatin1Char('%') ? text[i + 1].digitValue() : -1;
        if (value >= 1 && value <= values.size()) {
            filled += values[value - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

QString EngineText(const tobrimeer::Message& message)
{
    return Translated(message);
}

QString EngineMessage(const tobrimeer::Message& message)
{
    const QString text = Translated(message);
    return FromUtf8(tobrimeer::WithFullStop({text.toStdString(), {}, {}}));
}

QString EngineReport(const std::vector<tobrimeer::Message>& lines)
{
    QStringList shown;
    for (const tobrimeer::Message& line : lines)
        shown << EngineText(line);
    return shown.join(QLatin1Char('\n'));
}
