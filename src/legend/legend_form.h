#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace legend {

// The input fields of the window that a build reads, by control name.
enum class Field {
    EditStraal,
    EditPaginaBreedte,
    EditLegendaTitel,
    EditOmschrijving1,
    EditOmschrijving2,
    EditMaxWaarde,
    EditCirkelKleur,
    EditStaafBreedte,
    EditParten,
    // What the size circles and the bar scale show, and how their value
    // labels are written: texts as typed, read when a build needs them.
    Values,        // "fixed", "nice" or a list of values
    Scaling,       // "area", "flannery", "linear" or an exponent
    MinValue,      // minimal value of a size rule with a floor
    MinSize,       // radius of the minimal value, in points
    Decimals,      // empty: the legend's number text; else 0 to 15
    Thousands,     // text between groups of three digits
    DecimalMark,   // text in place of the decimal point
    Prefix,        // text before every value label
    Suffix,        // text after every value label
    // The texts' font and sizes, and whether the width follows the contents.
    Font,             // font family of every text
    TitleSize,        // in points, whole
    DescriptionSize,  // in points, whole
    LabelSize,        // of category and value labels, in points, whole
    FitWidth,         // "yes": the legend as wide as what it holds; else "no"
};
inline constexpr int kFieldCount = 23;

// The texts of a setting that is on or off, such as FitWidth.
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";

// Items of the two radio groups.
enum DiagramType : int { kPieChart = 0, kPieChartWithCircles = 1, kCircleChart = 2, kBarChart = 3 };
enum CirclePositions : int { kNoPosition = -1, kOverlapping = 0, kSeparate = 1 };

// The category grid: column 0 number, 1 label, 2 colour; row 0 is the header
// and category k is row k. A cell never written reads as the empty text,
// also far beyond the last row.
class CategoryGrid {
public:
    static constexpr int kColumns = 3;
    enum Column : int { kNumber = 0, kLabel = 1, kColour = 2 };

    const std::string& Cell(int column, int row) const;
    void SetCell(int column, int row, std::string text);
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::array<std::string, kColumns>> rows_;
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

// The texts every field holds when the window opens.
std::string_view StartText(Field field);

// The colour a new category k (from 1) gets: the six standard colours, then
// a qualitative palette.
std::string StartColour(int category);

// Row k of a new grid: the number, "Label k" and the start colour k.
void FillStartRow(CategoryGrid& grid, int category);

// The header row and the rows 1..count of a new grid.
void FillStartGrid(CategoryGrid& grid, int count);

// The window as it opens: start texts, the six default categories, "Pie
// chart", no circle position.
LegendForm StartForm();

}  // namespace legend
