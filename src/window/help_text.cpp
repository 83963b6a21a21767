/*
 * Builds the program's help text from a fixed table of lines. HelpText walks the table in order,
 * passes each entry through HelpLine for its translation, and joins the results with CR LF. Where
 * a break goes depends on how the text built so far ends, so the order of the entries shapes the
 * spacing as well as the wording.
 */
#include "window/help_text.h"

#include <QCoreApplication>
#include <array>
#include <string>
#include <string_view>

namespace {

// Each line is translated in the context "HelpText".
constexpr std::array<const char*, 33> kHelpLines = {
    QT_TRANSLATE_NOOP("HelpText", "PURPOSE"),
    "",
    QT_TRANSLATE_NOOP("HelpText",
                      "Create legends for maps with pie charts, circles or bar charts, to be used in Quantum GIS (QGIS)."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "PROCEDURE"),
    QT_TRANSLATE_NOOP("HelpText", "1) Select a diagram type."),
    QT_TRANSLATE_NOOP("HelpText", "2) Modify the settings to your needs."),
    QT_TRANSLATE_NOOP("HelpText", "3) Click button [Build SVG code]."),
    QT_TRANSLATE_NOOP("HelpText", "4) Inspect the result."),
    QT_TRANSLATE_NOOP("HelpText", "5) Click [Save to file] button."),
    QT_TRANSLATE_NOOP("HelpText", "6) Check and improve the result with a SVG-editor like Inkscape."),
    QT_TRANSLATE_NOOP("HelpText", "7) Add the legend as an image to a QGIS composer window."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "DIAGRAM TYPES"),
    QT_TRANSLATE_NOOP("HelpText", "- Pie chart (colors for category shares)"),
    QT_TRANSLATE_NOOP("HelpText", "- Pie chart (colors for category shares, circles for size)"),
    QT_TRANSLATE_NOOP("HelpText", "- Circle diagram (with color of choice, two variants)"),
    QT_TRANSLATE_NOOP("HelpText", "- Bar chart (colors for categories)"),
    QT_TRANSLATE_NOOP("HelpText", "Depending on diagram type, edit boxes are shown or hidden."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "SIZE UNITS"),
    QT_TRANSLATE_NOOP("HelpText", "Sizes are measured in points."),
    QT_TRANSLATE_NOOP("HelpText", "- 1 mm = 2.835 points"),
    QT_TRANSLATE_NOOP("HelpText", "- 1 cm = 28.346 points"),
    QT_TRANSLATE_NOOP("HelpText", "- 1 inch = 72 points"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "COLORS"),
    QT_TRANSLATE_NOOP("HelpText", "Colors can be given in three ways:"),
    QT_TRANSLATE_NOOP("HelpText", "- color names: red, yellow, blue"),
    QT_TRANSLATE_NOOP("HelpText", "- hexadecimal codes: #FF0000, #00FF00 #0000FF"),
    QT_TRANSLATE_NOOP("HelpText", "- RGB-numbers: rgb(0,128,0)"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "(28 April 2012)"),
};

// Looks the line up at each call, so the text follows the translators installed by then. An empty
// entry skips the lookup and stays empty. The pointer is read unchecked: the table's declared size
// must match its entries, as a larger one would leave null pointers at its end.
std::string HelpLine(const char* line)
{
    return *line ? QCoreApplication::translate("HelpText", line).toStdString() : std::string();
}

}  // namespace

std::string HelpText()
{
    constexpr std::string_view kLineBreak = "\r\n";
    std::string text = HelpLine(kHelpLines[0]);
    for (size_t i = 1; i < kHelpLines.size(); ++i) {
        // True from the third entry on: "PURPOSE" has no break, so the empty second entry adds one
        // before itself, giving "PURPOSE\r\n". The third then becomes its line plus CR LF, and the
        // empty fourth adds a bare CR LF, which shows as a blank line.
        const bool afterBreak = text.empty() || text.back() == '\n';
        const std::string line = HelpLine(kHelpLines[i]);
        text += afterBreak ? line + std::string(kLineBreak) : std::string(kLineBreak) + line;
    }
    return text;
}
