/*
 * Measures and draws the colour key in four layouts: rows in one or more columns, one row of
 * cells, and touching boxes with break values, either stacked or side by side. The constructor
 * checks the break values, shares the categories among the columns and adds up the room wrapped
 * labels take; after that the object does not change. Below, Height and Width tell how much space
 * the key needs, and Append adds it to the plan. Horizontal positions come from helpers that both
 * sides share, but Below repeats the vertical sums of the drawing methods, so a changed step or
 * gap must be changed in both.
 */
#include "legend/drawing/key_block.h"

#include <algorithm>

#include "legend/drawing/key_symbol.h"
#include "legend/drawing/size_legend.h"
#include "legend/drawing/text_blocks.h"
#include "legend/legend_error.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// The atlas style's least distance between two key rows, in label sizes.
constexpr double kAtlasRowDistance = 1.2;
// Between the cells of a row, in label sizes.
constexpr double kCellGap = 1;
// Each box of a row of break values is at least this many boxes wide.
constexpr int kBreakBoxWidths = 2;
// A label of several lines keeps this much more room below it, in label
// sizes: its further lines stand as far apart as rows do, and would read
// as entries of their own without it.
constexpr double kAfterSeveralLines = 0.5;

// The larger of the classic step and the atlas minimum. With box and label both 10 and a gap of 3
// the classic 13 beats 12; with both at 20 the minimum wins, 24 over 23.
Real AtlasRowStep(const LegendParameters& p)
{
    const Real classic = Real(p.VakGrootte) + p.VakAfstand;
    const Real least = Real(p.LabelGrootte) * kAtlasRowDistance;
    return std::max(classic.value(), least.value());
}

// Gives 0 for an empty list. The widths are estimates when the build has no text measure.
double WidestLine(const Build& b, const std::vector<std::string>& lines)
{
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, b.LabelWidth(line));
    return widest;
}

std::string BreakText(const Build& b, double value)
{
    return BreakValueText(b.legend.sizes, value);
}

// One text per boundary, in the order of the settings; the constructor has made sure there is one
// more than there are classes.
std::vector<std::string> BreakTexts(const Build& b)
{
    std::vector<std::string> texts;
    texts.reserve(b.legend.key.breakValues.size());
    for (const double value : b.legend.key.breakValues)
        texts.push_back(BreakText(b, value));
    return texts;
}

// y is the text's baseline, not its top.
void AddLabel(Build& b, Real x, Real y, const std::string& text)
{
    b.out.Add(PlanText{TextKind::KeyLabel, {x, y}, text, b.p.LabelGrootte});
}

}  // namespace

// The category count and the label size must be stored in b.p before this runs. key_ refers into
// the legend's own settings, so the legend has to outlive the key.
KeyBlock::KeyBlock(const Build& b)
    : key_(b.legend.key), atlas_(b.legend.style == LegendStyle::Atlas), count_(b.p.AantalParten),
      classes_(std::max(b.p.AantalParten, 0))
{
    if (key_.breaks) {
        // Tested before the count, because zero classes would need 0 + 1 values and a single break
        // value would pass.
        if (classes_ < 1)
            throw LegendError(MessageId::kBreaksNeedAClass, Field::Breaks);
        // Touching classes share their bounds: 4 classes have 5 boundaries.
        const size_t needed = static_cast<size_t>(classes_) + 1;
        if (key_.breakValues.size() != needed)
            throw LegendError({MessageId::kBreaksCount,
                               {std::to_string(classes_), std::to_string(needed),
                                std::to_string(key_.breakValues.size())}},
                              Field::Breaks);
    }
    // No more columns than classes, so no column is empty and PlaceOf never divides by zero rows.
    // The inner max keeps the upper limit at 1 or more when there are no classes, as std::clamp
    // needs. The other layouts stay at one column.
    if (!key_.breaks && !key_.horizontal)
        columns_ = std::clamp(key_.columns, 1, std::max(classes_, 1));
    // Division rounded up: 12 classes in 5 columns give (12 + 4) / 5 = 3.
    rowsPerColumn_ = (classes_ + columns_ - 1) / columns_;
    const Real lineDistance = b.p.LabelGrootte + kLineGap;
    noDataLines_ = b.blocks.NoDataLines(b.legend);
    if (key_.HasNoData() && noDataLines_.size() > 1) {
        const auto further = static_cast<int>(noDataLines_.size()) - 1;
        // Kept apart from extra_, because the no-data row stands below all the others and moves
        // none of them.
        noDataExtra_ = Real(further) * lineDistance;
        if (!key_.breaks)
            mostLines_ = static_cast<int>(noDataLines_.size());
    }
    // Without wrapped labels no row moves: nothing to hold.
    if (b.blocks.labels.empty() || key_.breaks)
        return;
    extra_.assign(static_cast<size_t>(classes_) + 1, Real(0));
    for (int k = 0; k < classes_; ++k) {
        const auto lines = static_cast<int>(b.blocks.LabelLines(b.legend, k + 1).size());
        mostLines_ = std::max(mostLines_, lines);
        const Real further = lines > 1 ? Real(lines - 1) * lineDistance + Real(b.p.LabelGrootte) * kAfterSeveralLines
                                       : Real(0);
        extra_[static_cast<size_t>(k) + 1] = extra_[static_cast<size_t>(k)] + further;
    }
}

Real KeyBlock::RowStep(const Build& b) const
{
    return atlas_ ? AtlasRowStep(b.p) : Real(b.p.VakGrootte) + b.p.VakAfstand;
}

int KeyBlock::RowsIn(int column) const
{
    return classes_ / columns_ + (column < classes_ % columns_ ? 1 : 0);
}

// Each earlier column counts its even share, plus one for each fuller column among them: 12 rows
// in 5 columns start at 0, 3, 6, 8 and 10.
int KeyBlock::FirstRowOf(int column) const
{
    return column * (classes_ / columns_) + std::min(column, classes_ % columns_);
}

// The inverse of FirstRowOf. With 12 categories in 5 columns the two fuller columns hold the first
// 6, so k = 7 is one past the start of the rest: column 2, row 1.
std::pair<int, int> KeyBlock::PlaceOf(int k) const
{
    const int fuller = classes_ % columns_;  // the columns with one row more
    const int inFuller = fuller * rowsPerColumn_;
    if (k < inFuller)
        return {k / rowsPerColumn_, k % rowsPerColumn_};
    const int rows = classes_ / columns_;
    return {fuller + (k - inFuller) / rows, (k - inFuller) % rows};
}

// The totals in extra_ run on across columns, so one column's part is the difference between its
// end and its start.
Real KeyBlock::ColumnExtra(int column) const
{
    const int first = FirstRowOf(column);
    return ExtraAt(first + RowsIn(column)) - ExtraAt(first);
}

Real KeyBlock::RowsBottom(const Build& b) const
{
    const Real step = RowStep(b);
    if (columns_ == 1)
        return step * Real(count_) + ExtraAt(classes_);
    // The first column has the most rows but need not be the tallest. At a step of 13, three plain
    // rows take 39, while two rows with 18 of wrapped lines take 44.
    Real bottom = 0;
    for (int c = 0; c < columns_; ++c)
        bottom = std::max(bottom.value(), (step * Real(RowsIn(c)) + ColumnExtra(c)).value());
    return bottom;
}

// One box height of extra space sets the row apart. With 4 rows at a step of 13 and boxes of 10 it
// starts at 62, while the last box ends at 49.
Real KeyBlock::NoDataRowTop(const Build& b) const
{
    return RowsBottom(b) + b.p.VakGrootte;
}

std::string BreakValueText(const SizeLegendSettings& sizes, double value)
{
    // Changes a copy, so the value labels of the size legend keep their own format.
    LabelFormat format = sizes.format;
    format.plain = true;
    format.shortest = true;
    return FormatValueLabel(Real(value), format);
}

// VakGrootte is set from the label size when the text style is stored, so these boxes are as wide
// as the label size.
double LabelSizedBoxes(const TypedLegend&, const LegendParameters& p)
{
    return p.VakGrootte;
}

Real KeyBlock::Below(Real above, const Build& b) const
{
    const LegendParameters& p = b.p;
    const Real L = p.LabelGrootte, V = p.VakGrootte, A = p.VakAfstand;
    if (key_.horizontal) {
        // Break values take one line each; in a row of cells the label with the most lines decides
        // the height.
        const int lines = key_.breaks ? 1 : mostLines_;
        const Real lastBaseline = (V + A + L * kLabelAscent) + Real(lines - 1) * (L + kLineGap);
        return above + (lastBaseline + A);
    }
    if (key_.breaks) {
        const Real step = RowStep(b);
        // The half label sizes make room for the first and last values, which are centred on the
        // outer edges. Four classes at a step of 13 with label size 10 give 5 + 52 + 5 = 62; a
        // no-data box after a gap of 10 ends at 85.
        Real bottom = (L / 2 + step * Real(classes_)) + L / 2;
        if (key_.HasNoData())
            bottom = (bottom + V) + step;
        if (noDataExtra_.value() > 0)
            bottom = bottom + noDataExtra_;
        return above + (bottom + A);
    }
    const Real step = RowStep(b);
    if (columns_ == 1 && !key_.HasNoData()) {
        // Whole rows first, then what wrapped labels add (nothing, one line each).
        const Real rows = step * Real(count_);
        return (above + rows) + (extra_.empty() ? Real(0) : extra_.back());
    }
    // No VakAfstand is added at the end here, unlike in the layouts above: each row's step already
    // includes the gap below its box.
    Real bottom = RowsBottom(b);
    if (key_.HasNoData())
        bottom = NoDataRowTop(b) + step;
    if (noDataExtra_.value() > 0)
        bottom = bottom + noDataExtra_;
    return above + bottom;
}

// Includes the gap that Below leaves under the key.
Real KeyBlock::Height(const Build& b) const
{
    return Below(Real(0), b);
}

Real KeyBlock::Width(const Build& b, Real boxWidth) const
{
    const Real labelX = boxWidth + b.p.VakAfstand;
    const auto furthest = [](Real a, Real c) { return std::max(a.value(), c.value()); };
    const Real noData = key_.HasNoData() ? labelX + WidestLine(b, noDataLines_) : Real(0);
    if (key_.horizontal && key_.breaks) {
        const BreakRow row = RowOfBreaks(b, boxWidth);
        if (!key_.HasNoData())
            return row.classesEnd;
        // The no-data label is centred under its box and may be wider, so the end further to the
        // right counts.
        const Real middle = row.noDataLeft + row.box / 2;
        return furthest(row.noDataLeft + row.box, middle + b.LabelWidth(key_.noData) / 2);
    }
    if (key_.horizontal) {
        const std::vector<Cell> cells = RowOfCells(b, boxWidth);
        // Ends at the last cell itself, without the gap RowOfCells adds before a next one.
        return cells.empty() ? Real(0) : cells.back().x + cells.back().width;
    }
    if (key_.breaks) {
        double widest = 0;
        for (const std::string& text : BreakTexts(b))
            widest = std::max(widest, b.LabelWidth(text));
        return furthest(labelX + widest, noData);
    }
    const std::vector<Real> columnX = ColumnLefts(b, labelX);
    Real right = noData;
    for (int k = 0; k < classes_; ++k) {
        const Real left = columnX[static_cast<size_t>(PlaceOf(k).first)] + labelX;
        right = furthest(right, left + WidestLine(b, b.blocks.LabelLines(b.legend, k + 1)));
    }
    // The box width decides only when there is no label to measure, since labels start to the
    // right of the box.
    return furthest(right, boxWidth);
}

void KeyBlock::Append(Build& b, Real groupY, Real boxWidth) const
{
    Append(b, {b.p.Marge, groupY}, boxWidth);
}

// The four layouts place everything from (0, 0) within the group opened here, so moving the key
// changes only the group's position.
void KeyBlock::Append(Build& b, PlanPoint group, Real boxWidth) const
{
    b.Comment("Colored boxes with category names");
    b.OpenGroup(group.x, group.y);
    if (key_.horizontal && key_.breaks)
        AppendRowOfBreaks(b, boxWidth);
    else if (key_.horizontal)
        AppendRowOfCells(b, boxWidth);
    else if (key_.breaks)
        AppendBreaks(b, boxWidth);
    else
        AppendRows(b, boxWidth);
    b.CloseGroup();
}

// With labels starting at 13, a widest line of 40 and label size 10, the second column starts at
// 13 + 40 + 15 = 68. The no-data label is not counted, as it stands below the columns.
std::vector<Real> KeyBlock::ColumnLefts(const Build& b, Real labelX) const
{
    // Each column starts right of the widest label of the one before.
    std::vector<Real> columnX(static_cast<size_t>(columns_), Real(0));
    for (int c = 1; c < columns_; ++c) {
        double widest = 0;
        for (int k = FirstRowOf(c - 1); k < FirstRowOf(c); ++k)
            widest = std::max(widest, WidestLine(b, b.blocks.LabelLines(b.legend, k + 1)));
        columnX[static_cast<size_t>(c)] =
            (columnX[static_cast<size_t>(c) - 1] + labelX) + (widest + Real(b.p.LabelGrootte) * kKeyColumnGap);
    }
    return columnX;
}

void KeyBlock::AppendRows(Build& b, Real boxWidth) const
{
    const LegendParameters& p = b.p;
    const int n = classes_;
    const Real labelX = boxWidth + p.VakAfstand;
    const Real atlasStep = AtlasRowStep(p);
    // In the atlas style the first line's digits are centred on the box.
    const Real atlasBaseline = Real(p.VakGrootte) / 2 + Real(p.LabelGrootte) * kCentredOnLine;
    const Real lineDistance = p.LabelGrootte + kLineGap;
    const bool wrapped = !extra_.empty();

    const std::vector<Real> columnX = ColumnLefts(b, labelX);
    // Boxes step by VakGrootte + 3, labels by VakGrootte + VakAfstand: with
    // the fixed VakAfstand of 3 each label's baseline meets its box's foot.
    for (int k = 0; k < n; ++k) {
        const auto [c, row] = PlaceOf(k);
        // Each column starts again at the top, so what wrapped labels added in earlier columns is
        // taken off.
        const Real moved = ExtraAt(k) - ExtraAt(FirstRowOf(c));
        const Real y = atlas_ ? Real(row) * atlasStep + moved : Real(row) * (Real(p.VakGrootte) + 3) + moved;
        AddKeySymbol(b, {columnX[static_cast<size_t>(c)], y}, boxWidth, p.VakGrootte, b.CategoryAt(k + 1).colour,
                     b.CategoryAt(k + 1).symbol);
    }
    const Real noDataTop = key_.HasNoData() ? NoDataRowTop(b) : Real(0);
    if (key_.HasNoData())
        AddKeySymbol(b, {0, noDataTop}, boxWidth, p.VakGrootte, key_.noDataColour);
    // The classic baseline is the foot of the row's box: with boxes of 10 and a gap of 3, row 2
    // has its box at 26 and its baseline at 36. `top` carries any further shift, which for the
    // no-data row is its whole offset.
    const auto baselineOf = [&](Real top, int row) {
        return atlas_ ? (Real(row) * atlasStep + atlasBaseline) + top
                      : (Real(p.VakGrootte) + p.VakAfstand) * row + p.VakGrootte + top;
    };
    for (int k = 0; k < n; ++k) {
        const auto [c, row] = PlaceOf(k);
        const Real x = columns_ == 1 ? labelX : columnX[static_cast<size_t>(c)] + labelX;
        Real y = baselineOf(ExtraAt(k) - ExtraAt(FirstRowOf(c)), row);
        if (!wrapped) {
            AddLabel(b, x, y, b.CategoryAt(k + 1).label);
            continue;
        }
        for (const std::string& line : b.blocks.LabelLines(b.legend, k + 1)) {
            AddLabel(b, x, y, line);
            y = y + lineDistance;
        }
    }
    if (key_.HasNoData())
        AddNoDataLabel(b, labelX, baselineOf(noDataTop, 0));
}

void KeyBlock::AddNoDataLabel(Build& b, Real x, Real y) const
{
    const Real lineDistance = b.p.LabelGrootte + kLineGap;
    for (size_t i = 0; i < noDataLines_.size(); ++i)
        AddLabel(b, x, i == 0 ? y : y + Real(static_cast<int>(i)) * lineDistance, noDataLines_[i]);
}

// Boxes are a full row step high, so each begins where the one before ends, and value i stands at
// the top edge of box i. The last value stands at the foot of the last box.
void KeyBlock::AppendBreaks(Build& b, Real boxWidth) const
{
    const LegendParameters& p = b.p;
    const Real L = p.LabelGrootte, step = RowStep(b);
    const Real top = L / 2;  // room for the upper half of the first value
    const Real labelX = boxWidth + p.VakAfstand;
    for (int k = 0; k < classes_; ++k)
        AddKeyBox(b, {0, top + step * Real(k)}, boxWidth, step, b.CategoryAt(k + 1).colour, b.CategoryAt(k + 1).symbol);
    // Must match the sum in Below, or the legend's height no longer fits the no-data box.
    const Real noDataTop = ((top + step * Real(classes_)) + L / 2) + p.VakGrootte;
    if (key_.HasNoData())
        AddKeyBox(b, {0, noDataTop}, boxWidth, step, key_.noDataColour);
    const std::vector<std::string> texts = BreakTexts(b);
    for (size_t i = 0; i < texts.size(); ++i)
        AddLabel(b, labelX, (top + step * Real(static_cast<double>(i))) + L * kCentredOnLine, texts[i]);
    if (key_.HasNoData())
        AddNoDataLabel(b, labelX, (noDataTop + step / 2) + L * kCentredOnLine);
}

std::vector<KeyBlock::Cell> KeyBlock::RowOfCells(const Build& b, Real boxWidth) const
{
    const Real L = b.p.LabelGrootte, V = b.p.VakGrootte;
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(classes_) + 1);
    for (int k = 0; k < classes_; ++k)
        cells.push_back({b.blocks.LabelLines(b.legend, k + 1), b.CategoryAt(k + 1).colour, b.CategoryAt(k + 1).symbol});
    if (key_.HasNoData())
        cells.push_back({noDataLines_, key_.noDataColour});
    Real x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // A no-data cell that is alone in the row stays at 0, as it has nothing to stand apart
        // from.
        if (key_.HasNoData() && i + 1 == cells.size() && i > 0)
            x = x + V;  // the no-data cell stands apart
        cells[i].x = x;
        // Box and label lines are both centred in the cell, so it takes the wider of them. A box
        // of 10 over a label of 30 gives a cell of 30 with the box 10 in from its left; at label
        // size 10 the next cell starts at 40.
        cells[i].width = std::max(boxWidth.value(), static_cast<long double>(WidestLine(b, cells[i].lines)));
        x = (x + cells[i].width) + L * kCellGap;
    }
    return cells;
}

void KeyBlock::AppendRowOfCells(Build& b, Real boxWidth) const
{
    const LegendParameters& p = b.p;
    const Real L = p.LabelGrootte, V = p.VakGrootte, A = p.VakAfstand;
    const Real firstBaseline = (V + A) + L * kLabelAscent;
    const Real lineDistance = L + kLineGap;
    const std::vector<Cell> cells = RowOfCells(b, boxWidth);
    for (const Cell& cell : cells)
        AddKeySymbol(b, {cell.x + (cell.width - boxWidth) / 2, 0}, boxWidth, V, cell.colour, cell.symbol);
    for (const Cell& cell : cells) {
        Real y = firstBaseline;
        for (const std::string& line : cell.lines) {
            AddLabel(b, cell.x + (cell.width - b.LabelWidth(line)) / 2, y, line);
            y = y + lineDistance;
        }
    }
}

KeyBlock::BreakRow KeyBlock::RowOfBreaks(const Build& b, Real boxWidth) const
{
    const Real L = b.p.LabelGrootte;
    BreakRow row;
    row.texts = BreakTexts(b);
    for (const std::string& text : row.texts)
        row.widths.push_back(b.LabelWidth(text));
    const std::vector<double>& widths = row.widths;
    // Boxes of one width, wide enough that two neighbouring values never meet.
    row.box = boxWidth * kBreakBoxWidths;
    // Values are centred on the boundaries, so two neighbours each reach half their width into the
    // box between them. Widths of 24 and 30 at label size 10 need 27 + 10 = 37, which beats the 20
    // of two box widths of 10.
    for (size_t i = 0; i + 1 < widths.size(); ++i)
        row.box = std::max(row.box.value(), ((widths[i] + widths[i + 1]) / 2 + L * kCellGap).value());
    // front() and back() need at least one value; the constructor's check guarantees two or more.
    row.left = widths.front() / 2;  // room for the left half of the first value
    row.classesEnd = (row.left + row.box * Real(classes_)) + widths.back() / 2;
    if (key_.HasNoData()) {
        const double textWidth = b.LabelWidth(key_.noData);
        // A label wider than its box sticks out on both sides, so the box moves right by the
        // overhang on its left. A text of 57 under a box of 37 moves it by 10, which keeps the gap
        // to the last value free.
        row.noDataLeft =
            (row.classesEnd + L * kCellGap) + std::max(0.0, (textWidth - static_cast<double>(row.box.value())) / 2);
    }
    return row;
}

void KeyBlock::AppendRowOfBreaks(Build& b, Real boxWidth) const
{
    const LegendParameters& p = b.p;
    const Real L = p.LabelGrootte, V = p.VakGrootte, A = p.VakAfstand;
    const Real baseline = (V + A) + L * kLabelAscent;
    const BreakRow row = RowOfBreaks(b, boxWidth);
    const std::vector<std::string>& texts = row.texts;
    const std::vector<double>& widths = row.widths;
    const Real box = row.box, left = row.left, noDataLeft = row.noDataLeft;
    for (int k = 0; k < classes_; ++k)
        AddKeyBox(b, {left + box * Real(k), 0}, box, V, b.CategoryAt(k + 1).colour, b.CategoryAt(k + 1).symbol);
    if (key_.HasNoData())
        AddKeyBox(b, {noDataLeft, 0}, box, V, key_.noDataColour);
    // Texts are placed by their left end, so half the measured width is taken off to centre each
    // value on its boundary.
    for (size_t i = 0; i < texts.size(); ++i)
        AddLabel(b, (left + box * Real(static_cast<double>(i))) - widths[i] / 2, baseline, texts[i]);
    if (key_.HasNoData())
        AddLabel(b, (noDataLeft + box / 2) - b.LabelWidth(key_.noData) / 2, baseline, key_.noData);
}

}  // namespace legend
