/*
 * Writes a fixed help text into an SvgText: the first line goes through Replace and the others
 * follow in order through AppendLine.
 */
#include "main/help_text.h"

#include <array>
#include <string_view>

namespace {

// The size 33 has to match the list. One entry more does not compile; one fewer leaves an empty
// string_view at the end, which the loop would append as a blank last line. Empty entries in
// between are the blank lines that separate the sections.
constexpr std::array<std::string_view, 33> kHelpLines = {
    "PURPOSE",
    "",
    "Create legends for maps with pie charts, circles or bar charts, to be used in Quantum GIS (QGIS).",
    "",
    "PROCEDURE",
    "1) Select a diagram type.",
    "2) Modify the settings to your needs.",
    "3) Click button [Build SVG code].",
    "4) Inspect the result.",
    "5) Click [Save to file] button.",
    "6) Check and improve the result with a SVG-editor like Inkscape.",
    "7) Add the legend as an image to a QGIS composer window.",
    "",
    "DIAGRAM TYPES",
    "- Pie chart (colors for category shares)",
    "- Pie chart (colors for category shares, circles for size)",
    "- Circle diagram (with color of choice, two variants)",
    "- Bar chart (colors for categories)",
    "Depending on diagram type, edit boxes are shown or hidden.",
    "",
    "SIZE UNITS",
    "Sizes are measured in points.",
    "- 1 mm = 2.835 points",
    "- 1 cm = 28.346 points",
    "- 1 inch = 72 points",
    "",
    "COLORS",
    "Colors can be given in three ways:",
    "- color names: red, yellow, blue",
    "- hexadecimal codes: #FF0000, #00FF00 #0000FF",
    "- RGB-numbers: rgb(0,128,0)",
    "",
    "(28 April 2012)",
};

}  // namespace

void WriteHelpText(legend::SvgText& text)
{
    // Replace has to come before the loop, which starts at 1 so that the heading is not written
    // twice.
    text.Replace(kHelpLines[0]);
    for (size_t i = 1; i < kHelpLines.size(); ++i)
        text.AppendLine(kHelpLines[i]);
}
