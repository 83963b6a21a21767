#include "window/new_legend_texts.h"

#include <QCoreApplication>
#include <string>

#include "window/qt_text.h"

namespace {

constexpr const char* kContext = "NewLegend";
// The engine's start texts that a new legend shows translated; a row's
// label is "Label k".
[[maybe_unused]] constexpr const char* kSampleTexts[] = {
    QT_TRANSLATE_NOOP("NewLegend", "Legend"),
    QT_TRANSLATE_NOOP("NewLegend", "Description 1"),
    QT_TRANSLATE_NOOP("NewLegend", "Description 2"),
};
constexpr const char* kRowLabel = QT_TRANSLATE_NOOP("NewLegend", "Label %1");

}  // namespace

QString NewLegendText(std::string_view start)
{
    const std::string text(start);
    return QCoreApplication::translate(kContext, text.c_str());
}

tobrimeer::Row NewRow(int category)
{
    tobrimeer::Row row = tobrimeer::StartRow(category);
    // Only the engine's own label is a sample text; any other stays.
    if (FromUtf8(row.label) == QString::fromLatin1(kRowLabel).arg(category))
        row.label = QCoreApplication::translate(kContext, kRowLabel).arg(category).toStdString();
    return row;
}
