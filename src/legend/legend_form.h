#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legend/kinds/legend_kinds.h"
#include "legend/settings.h"

namespace legend {

// Items of the two radio groups: the diagram type is a row of kLegendKinds.
// A legend of classes is the title block and the key's rows alone, for a
// map whose symbols are classified without a diagram.
enum DiagramType : int {
    kPieChart = 0,
    kPieChartWithCircles = 1,
    kCircleChart = 2,
    kBarChart = 3,
    kClasses = 4,
    kSquares = 5,
    // The kinds beyond: proportional lines (6), a colour ramp (7).
    kBivariate = 8
};
enum CirclePositions : int { kNoPosition = -1, kOverlapping = 0, kSeparate = 1 };

// The category grid: column 0 number, 1 label, 2 colour; row 0 is the header
// and category k is row k. A cell never written reads as the empty text,
// also far beyond the last row. Beyond the three columns a window shows,
// each row keeps its class's own symbol as a QGIS layer draws it (outline,
// line width, fill pattern); empty cells keep the key's own drawing.
class CategoryGrid {
public:
    static constexpr int kColumns = 3;
    enum Column : int {
        kNumber = 0,
        kLabel = 1,
        kColour = 2,
        // The class's own symbol, kept but not shown as columns of a window.
        kOutlineWidth = 3,   // in points; 0: none
        kOutlineColour = 4,  // a colour text
        kLineWidth = 5,      // of a line symbol, in points
        kPattern = 6,        // a fill pattern in the row's colour (category_symbol.h)
        kBackground = 7,     // the colour under the pattern; empty: none
    };
    static constexpr int kAllColumns = 8;

    const std::string& Cell(int column, int row) const;
    void SetCell(int column, int row, std::string text);
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::array<std::string, kAllColumns>> rows_;
};

// Everything of the window that a build and the measures report read.
struct LegendForm {
    std::array<std::string, kFieldCount> fields;
    CategoryGrid grid;
    int diagramType = kPieChart;
    int circlePositions = kNoPosition;

    const std::string& Text(Field field) const { return fields[static_cast<size_t>(field)]; }
    std::string& Text(Field field) { return fields[static_cast<size_t>(field)]; }
};

// A row's keys in a legend file, each a column of the grid: the label and
// colour every row writes, then the class's own symbol, written only where
// given.
struct RowKey {
    std::string_view key;
    int column;
};
inline constexpr std::array kRowKeys = {
    RowKey{"label", CategoryGrid::kLabel},
    RowKey{"color", CategoryGrid::kColour},
    RowKey{"outline-width", CategoryGrid::kOutlineWidth},
    RowKey{"outline-color", CategoryGrid::kOutlineColour},
    RowKey{"line-width", CategoryGrid::kLineWidth},
    RowKey{"pattern", CategoryGrid::kPattern},
    RowKey{"background", CategoryGrid::kBackground},
};
// The keys up to here are written in every row.
inline constexpr size_t kAlwaysWrittenRowKeys = 2;

// A setting chosen among named items, which the form keeps as the item's
// index: the diagram type and the circle positions. The legend file, the
// command line and --list-settings are made from this table.
struct ChoiceSetting {
    std::string_view key;                     // legend-file key; the option is "--" + key
    std::span<const std::string_view> names;  // the items' names, by index
    int LegendForm::*item;                    // where the form keeps the index
    int start;            // the item a legend file and the command line start with
    std::string_view itemNoun;  // what the messages call one item
    std::string_view help;

    int& In(LegendForm& form) const { return form.*item; }
    int In(const LegendForm& form) const { return form.*item; }
    // The name of the form's item; one not chosen yet is written as the start.
    std::string_view NameIn(const LegendForm& form) const;
    // "--help"'s and --list-settings' text: the help and the start item.
    std::string HelpText() const;
    // The names separated by '|', as the help names an option's value.
    std::string ValueName() const;
};

inline constexpr std::array kChoiceSettings = {
    ChoiceSetting{"type", kDiagramTypeNames, &LegendForm::diagramType, kPieChart, "diagram type",
                  "diagram type; classes: the title and the key's rows alone"},
    ChoiceSetting{"circles", kCirclePositionNames, &LegendForm::circlePositions, kOverlapping, "circle position",
                  "circle positions of the circle chart"},
};
inline constexpr const ChoiceSetting& kCirclePositionsSetting = kChoiceSettings[1];

// The text a field holds in a new legend.
constexpr std::string_view StartText(Field field)
{
    return SettingOf(field).start;
}

// The colour a new category k (from 1) gets: the six standard colours, then
// a qualitative palette.
std::string StartColour(int category);

// Whether category k's colour text gives way to a palette: one left as a
// new row starts it, or emptied. Any other colour is the row's own and wins,
// so a legend of start rows takes the palette whole.
bool GivesWayToPalette(std::string_view colour, int category);

// Cell `column` of row k of a new grid: the number, "Label k" or the start
// colour k.
std::string StartCell(int column, int category);

// Row k of a new grid: the number, "Label k" and the start colour k.
void FillStartRow(CategoryGrid& grid, int category);

// The header row and the rows 1..count of a new grid.
void FillStartGrid(CategoryGrid& grid, int count);

// The window as it opens: start texts, the six default categories, "Pie
// chart", no circle position.
LegendForm StartForm();

// A legend file's and the command line's start: the window's, with every
// choice made (the circle chart's window always has a position selected).
LegendForm ChosenStartForm();

}  // namespace legend
