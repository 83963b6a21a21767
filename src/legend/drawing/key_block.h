#pragma once

// The colour key under a pie or the bars, or alone: a symbol and a label
// per category. It is laid out in rows (in one column, or in several filled
// column by column), in one row with the labels under the symbols, or as
// boxes that touch with the break values at their boundaries; a no-data box
// follows the classes, set apart by a gap.

#include <string>
#include <utility>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/numbers/checked_real.h"

namespace legend {

// A break value as the value labels are written, in plain digits and, unless
// decimals are set, with every digit it has: a class's bound is that bound.
std::string BreakValueText(const SizeLegendSettings& sizes, double value);

// Between two columns of rows, in label sizes.
inline constexpr double kKeyColumnGap = 1.5;

class KeyBlock {
public:
    // Refuses break values that do not give each class its two bounds.
    explicit KeyBlock(const Build& b);
    // The legend's height with the key below `above` and a margin below it.
    Real Below(Real above, const Build& b) const;
    // The key's group at groupY. The boxes are boxWidth wide (the bar
    // width, or VakGrootte for square boxes); labels beside them start
    // VakAfstand to their right.
    void Append(Build& b, Real groupY, Real boxWidth) const;
    // The same group at groupX, beside what stands at its left.
    void Append(Build& b, PlanPoint group, Real boxWidth) const;
    // How far the key's contents reach right of its group's x, and below
    // its group's y, from the numbers Append places them with.
    Real Width(const Build& b, Real boxWidth) const;
    Real Height(const Build& b) const;

private:
    // How far below its one-line place row k starts, by the further lines
    // of the wrapped labels above it in its column.
    Real ExtraAt(int k) const { return extra_.empty() ? Real(0) : extra_[static_cast<size_t>(k)]; }
    Real ColumnExtra(int column) const;
    // Columns share the rows evenly, the first ones one more where they do
    // not divide: 12 rows in 5 columns are 3, 3, 2, 2, 2.
    int RowsIn(int column) const;
    int FirstRowOf(int column) const;
    // The column and the row within it of category k, from 0.
    std::pair<int, int> PlaceOf(int k) const;
    Real RowStep(const Build& b) const;
    // The bottom of the tallest column of rows, from the key's top.
    Real RowsBottom(const Build& b) const;
    Real NoDataRowTop(const Build& b) const;

    // A cell of a row of cells: its label's lines, colour, left and width.
    struct Cell {
        std::vector<std::string> lines;
        std::string colour;
        CategorySymbol symbol = {};
        Real x = 0, width = 0;
    };
    std::vector<Cell> RowOfCells(const Build& b, Real boxWidth) const;
    // Where each column of rows starts, from the key's left.
    std::vector<Real> ColumnLefts(const Build& b, Real labelX) const;
    // A row of break values: the boxes' width, where the first starts,
    // the values' widths, and the no-data box's left.
    struct BreakRow {
        std::vector<std::string> texts;
        std::vector<double> widths;
        Real box = 0, left = 0, classesEnd = 0, noDataLeft = 0;
    };
    BreakRow RowOfBreaks(const Build& b, Real boxWidth) const;

    // The no-data label's lines, its first baseline at y.
    void AddNoDataLabel(Build& b, Real x, Real y) const;
    void AppendRows(Build& b, Real boxWidth) const;
    void AppendBreaks(Build& b, Real boxWidth) const;
    void AppendRowOfCells(Build& b, Real boxWidth) const;
    void AppendRowOfBreaks(Build& b, Real boxWidth) const;

    const KeySettings& key_;
    bool atlas_;
    int count_;    // the category count as stored, even below 1
    int classes_;  // categories drawn
    int columns_ = 1;
    int rowsPerColumn_ = 0;  // of the columns with the most rows
    // One more entry than rows, the last the further lines of them all;
    // empty when no label wraps.
    std::vector<Real> extra_;
    int mostLines_ = 1;  // of a label, for the row of labels under the boxes
    std::vector<std::string> noDataLines_;
    Real noDataExtra_ = 0;  // what the no-data label's further lines add below its row
};

// The stack of a body and the key below it: the key's group stands
// `margins` margins below the title block and the body's height, and the
// legend ends below the key's contents, a margin further down. The body
// places its key and gives the legend's height from this one place.
struct KeyUnderBody {
    int margins;
    Real bodyHeight;

    Real GroupY(const LegendParameters& p) const
    {
        return (margins * Real(p.Marge) + p.KopHoogte) + bodyHeight;
    }
    Real LegendHeight(const KeyBlock& key, const Build& b) const
    {
        return key.Below(((margins + 1) * Real(b.p.Marge) + b.p.KopHoogte) + bodyHeight, b);
    }
};

}  // namespace legend
