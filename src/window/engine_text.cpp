#include "window/engine_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <vector>

#include "legend/messages.h"
#include "window/qt_text.h"

namespace {

constexpr const char* kContext = "legend";

// The engine's fixed messages, with their source texts for the translation
// files; the check below keeps the two alike.
struct FixedText {
    std::string_view engine;
    const char* source;
};
constexpr std::array<FixedText, 18> kFixedTexts = {{
    {legend::kFloatingPointOverflow, QT_TRANSLATE_NOOP("legend", "Floating point overflow")},
    {legend::kDivisionByZero, QT_TRANSLATE_NOOP("legend", "Floating point division by zero")},
    {legend::kInvalidOperation, QT_TRANSLATE_NOOP("legend", "Invalid floating point operation")},
    {legend::kTooManyCategories, QT_TRANSLATE_NOOP("legend", "At most 100000 categories can be drawn")},
    {legend::kGenerateFirst, QT_TRANSLATE_NOOP("legend", "Generate SVG code first!")},
    {legend::kRealExpected, QT_TRANSLATE_NOOP("legend", "Real number expected, with point as decimal sign!")},
    {legend::kPositiveExpected, QT_TRANSLATE_NOOP("legend", "Positive number expected!")},
    {legend::kTooManyValues, QT_TRANSLATE_NOOP("legend", "At most 8 values can be shown")},
    {legend::kNoValues,
     QT_TRANSLATE_NOOP("legend", "Values: fixed, nice, or 1 to 8 numbers separated by ; or blanks")},
    {legend::kListedValueNotPositive, QT_TRANSLATE_NOOP("legend", "Listed values must be above 0")},
    {legend::kBarValueOutOfScale,
     QT_TRANSLATE_NOOP("legend", "Listed values of the bar chart must lie between 0 and the maximal value")},
    {legend::kMaxNotPositive,
     QT_TRANSLATE_NOOP("legend", "The maximal value must be above 0 for nice or listed values")},
    {legend::kBadScaling,
     QT_TRANSLATE_NOOP("legend", "Scaling: area, flannery, linear, or an exponent above 0 and at most 2")},
    {legend::kBadDecimals, QT_TRANSLATE_NOOP("legend", "Decimals: a whole number from 0 to 15, or empty")},
    {legend::kMinValueNotBelowMax, QT_TRANSLATE_NOOP("legend", "The minimal value must be below the maximal value")},
    {legend::kNegativeMinSize, QT_TRANSLATE_NOOP("legend", "The minimal size must not be negative")},
    {"Measures in millimeters", QT_TRANSLATE_NOOP("legend", "Measures in millimeters")},
    {legend::kBadFont, QT_TRANSLATE_NOOP("legend", "Font: a family name, without ; : { } < > & \\ or quotes")},
}};
static_assert([] {
    for (const FixedText& text : kFixedTexts)
        if (text.engine != text.source)
            return false;
    return true;
}());

// Texts with values: the engine's form as a regular expression, and the
// translatable text with %1, %2, ... for what its groups capture.
struct PatternText {
    const char* pattern;
    const char* source;
};
constexpr PatternText kPatternTexts[] = {
    {"^'(.*)' is not a valid floating point value$",
     QT_TRANSLATE_NOOP("legend", "'%1' is not a valid floating point value")},
    {"^''(.*)'' is not a valid integer value$", QT_TRANSLATE_NOOP("legend", "''%1'' is not a valid integer value")},
    {"^Legend width: (.*)$", QT_TRANSLATE_NOOP("legend", "Legend width: %1")},
    {"^Legend height: (.*)$", QT_TRANSLATE_NOOP("legend", "Legend height: %1")},
    {"^Bar height: (.*)$", QT_TRANSLATE_NOOP("legend", "Bar height: %1")},
    {"^Bar width: (.*)$", QT_TRANSLATE_NOOP("legend", "Bar width: %1")},
    {"^Circle radius: (.*)$", QT_TRANSLATE_NOOP("legend", "Circle radius: %1")},
    {"^Circle diameter: (.*)$", QT_TRANSLATE_NOOP("legend", "Circle diameter: %1")},
    {"^Title size: a whole number of points from (\\d+) to (\\d+)$",
     QT_TRANSLATE_NOOP("legend", "Title size: a whole number of points from %1 to %2")},
    {"^Description size: a whole number of points from (\\d+) to (\\d+)$",
     QT_TRANSLATE_NOOP("legend", "Description size: a whole number of points from %1 to %2")},
    {"^Label size: a whole number of points from (\\d+) to (\\d+)$",
     QT_TRANSLATE_NOOP("legend", "Label size: a whole number of points from %1 to %2")},
    {"^the text \"(.*)\" reaches (\\d+) pt, beyond the legend's width of (.*) pt; widen it to (\\d+) or fit the "
     "width$",
     QT_TRANSLATE_NOOP("legend",
                       "the text \"%1\" reaches %2 pt, beyond the legend's width of %3 pt; widen it to %4 or fit "
                       "the width")},
    {"^font family \"(.*)\" is not on this machine; text is measured with (.*)$",
     QT_TRANSLATE_NOOP("legend", "font family \"%1\" is not on this machine; text is measured with %2")},
};

// The translation with %1, %2, ... replaced by what the groups captured, in
// one pass: a captured text that holds "%2" itself stays as it is.
QString Filled(const QString& translation, const QRegularExpressionMatch& match)
{
    QString filled;
    for (qsizetype i = 0; i < translation.size(); ++i) {
        const int group = i + 1 < translation.size() ? translation[i + 1].digitValue() : -1;
        if (translation[i] == QLatin1Char('%') && group >= 1 && group <= match.lastCapturedIndex()) {
            filled += match.captured(group);
            ++i;
        } else {
            filled += translation[i];
        }
    }
    return filled;
}

QString Translated(const QString& text)
{
    for (const FixedText& fixed : kFixedTexts)
        if (text == QLatin1String(fixed.source))
            return QCoreApplication::translate(kContext, fixed.source);
    // Compiled once, for every message and every line of a report.
    static const std::vector<QRegularExpression> kExpressions = [] {
        std::vector<QRegularExpression> expressions;
        for (const PatternText& pattern : kPatternTexts)
            expressions.emplace_back(QString::fromLatin1(pattern.pattern),
                                     QRegularExpression::DotMatchesEverythingOption);
        return expressions;
    }();
    for (size_t i = 0; i < kExpressions.size(); ++i)
        if (const auto match = kExpressions[i].match(text); match.hasMatch())
            return Filled(QCoreApplication::translate(kContext, kPatternTexts[i].source), match);
    return text;
}

}  // namespace

QString EngineMessage(std::string_view message)
{
    const std::string translated = Translated(FromUtf8(std::string(message))).toStdString();
    return FromUtf8(legend::WithFullStop(translated));
}

QString EngineReport(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << Translated(FromUtf8(line));
    return shown.join(QLatin1Char('\n'));
}
