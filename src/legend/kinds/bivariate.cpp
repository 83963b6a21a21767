// A bivariate grid: N x N cells of equal squares, one per pair of classes
// of two variables, the x variable rising to the right and the y variable
// upwards; cell k counted from the bottom left, row by row. The break
// values stand at the cells' boundaries along each axis, and an arrow
// beside each axis points to the higher values, its title at the arrow's
// head. Turned into a diamond, the lowest cell stands at the bottom
// corner, the x axis rises along the lower right edge and the y axis along
// the lower left one; every text stays level, so nothing is read sideways.
//
// The grid is as large as a pie of the object size: its side (the square's)
// or its diagonals (the diamond's) are twice the size, so a cell of an
// N x N grid is 2 x size / N wide (2 x size / (N x sqrt 2) turned).
#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <vector>

#include "legend/checks/width_bound.h"
#include "legend/drawing/build.h"
#include "legend/legend_error.h"
#include "legend/legend_form.h"
#include "legend/numbers/label_format.h"
#include "legend/numbers/number_text.h"

namespace legend {

// The form's constant for this kind is its row's index.
static_assert(kLegendKinds[kBivariate].name == "bivariate");

namespace {

// Distances in label sizes: from an edge of the grid to its labels and
// from the labels to the arrow; the arrow's head (its length and its
// half width).
constexpr double kLabelGap = 0.4;
constexpr double kHeadLength = 0.5;
constexpr double kHeadHalfWidth = 0.25;

struct Label {
    PlanPoint at;  // on its baseline, where its anchor says
    std::string text;
    TextAnchor anchor = TextAnchor::Start;
};

struct Arrow {
    PlanPoint from, tip;
};

// The grid as drawn, in coordinates of its own; the body shifts it so that
// it starts at the margin below the title block.
struct GridDrawing {
    std::vector<std::array<PlanPoint, 4>> cells;  // corners, cell 1 first
    std::vector<Label> labels;
    std::vector<Arrow> arrows;
    double left = 0, top = 0, bottom = 0;
};

double D(Real x)
{
    return static_cast<double>(x.value());
}

// A break value as the value labels are written, in plain digits, with
// every digit it has unless decimals are set: a class's bound is that bound.
std::string BreakText(const Build& b, double value)
{
    LabelFormat format = b.legend.sizes.format;
    format.plain = true;
    format.shortest = true;
    return FormatValueLabel(Real(value), format);
}

// The breaks of an axis: none, or one more than the cells a side, rising.
std::vector<std::string> BreakTexts(const Build& b, const std::vector<double>& breaks, Field field, MessageId axis)
{
    const int side = b.legend.grid.side;
    if (breaks.empty())
        return {};
    if (breaks.size() != static_cast<size_t>(side) + 1)
        throw LegendError({MessageId::kGridBreaksCount,
                           {Message(axis), std::to_string(side), std::to_string(side + 1),
                            std::to_string(breaks.size())}},
                          field);
    for (size_t i = 1; i < breaks.size(); ++i)
        if (!(breaks[i] > breaks[i - 1]))
            throw LegendError({MessageId::kGridBreaksNotRising,
                               {Message(axis), PlainNumber(Real(breaks[i])), PlainNumber(Real(breaks[i - 1]))}},
                              field);
    std::vector<std::string> texts;
    for (const double value : breaks)
        texts.push_back(BreakText(b, value));
    return texts;
}

struct Axes {
    std::vector<std::string> x, y;
};

Axes AxesOf(const Build& b)
{
    const GridSettings& grid = b.legend.grid;
    return {BreakTexts(b, grid.xBreaks, Field::XBreaks, MessageId::kXBreaksName),
            BreakTexts(b, grid.yBreaks, Field::YBreaks, MessageId::kYBreaksName)};
}

// The room a label takes: its width's bound where the family has one, so
// that placing the grid needs no font (the labels are anchored at their
// boundaries, and only the room beside them follows the width); measured
// otherwise.
double Room(const Build& b, const std::string& text)
{
    if (const auto bound = WidthBound(text, b.p.Lettertype, b.p.LabelGrootte, false))
        return *bound;
    return b.LabelWidth(text);
}

double Widest(const Build& b, const std::vector<std::string>& texts)
{
    double widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, Room(b, text));
    return widest;
}

// Whether two neighbouring labels centred a cell apart would come closer
// than a gap.
bool Crowded(const Build& b, const std::vector<std::string>& texts, double cell)
{
    const double gap = b.p.LabelGrootte * kLabelGap;
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if ((Room(b, texts[i]) + Room(b, texts[i + 1])) / 2 + gap > cell)
            return true;
    return false;
}

// The square grid: the y labels right-aligned left of it, centred on their
// boundaries, the y arrow left of them with its title above its head; the
// x labels centred under their boundaries (on two lines where they would
// meet), the x arrow under them with its title under its head, ending there.
GridDrawing SquareGrid(const Build& b, const Axes& axes)
{
    const GridSettings& grid = b.legend.grid;
    const Real L = b.p.LabelGrootte, gap = L * kLabelGap;
    const Real side = Real(2) * Real(b.p.Straal), cell = side / Real(grid.side);
    const Real yLabelsWidth = Widest(b, axes.y);
    const Real arrowX = Real(0);
    const Real gridLeft = ((arrowX + gap) + yLabelsWidth) + (axes.y.empty() ? Real(0) : gap);
    const Real titleRoom = grid.yTitle.empty() ? Real(0) : (L + gap);
    const Real gridTop = titleRoom + L * kHeadLength;
    const Real gridBottom = gridTop + side;
    GridDrawing drawing;
    for (int row = 0; row < grid.side; ++row)
        for (int column = 0; column < grid.side; ++column) {
            const Real x0 = gridLeft + cell * Real(column), x1 = gridLeft + cell * Real(column + 1);
            const Real y0 = gridBottom - cell * Real(row + 1), y1 = gridBottom - cell * Real(row);
            drawing.cells.push_back({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}});
        }
    for (size_t i = 0; i < axes.y.size(); ++i) {
        const Real y = gridBottom - cell * Real(static_cast<int>(i));
        drawing.labels.push_back({{gridLeft - gap, y + L * kCentredOnLine}, axes.y[i], TextAnchor::End});
    }
    // Neighbouring x labels wider than their cell stand on two lines, every
    // second one on the lower.
    const bool staggered = Crowded(b, axes.x, D(cell));
    const Real lineStep = L + gap;
    const Real xLabelsBottom =
        axes.x.empty() ? gridBottom : ((gridBottom + gap) + L) + (staggered ? lineStep : Real(0));
    for (size_t i = 0; i < axes.x.size(); ++i) {
        const Real x = gridLeft + cell * Real(static_cast<int>(i));
        const Real drop = staggered && i % 2 == 1 ? lineStep : Real(0);
        drawing.labels.push_back({{x, ((gridBottom + gap) + L * kLabelAscent) + drop}, axes.x[i], TextAnchor::Middle});
    }
    const Real xArrowY = xLabelsBottom + gap;
    drawing.arrows.push_back({{arrowX, gridBottom}, {arrowX, gridTop - L * kHeadLength}});
    drawing.arrows.push_back({{gridLeft, xArrowY}, {(gridLeft + side) + L * kHeadLength, xArrowY}});
    if (!grid.yTitle.empty())
        drawing.labels.push_back({{arrowX - L * kHeadHalfWidth, L * kLabelAscent}, grid.yTitle});
    if (!grid.xTitle.empty()) {
        const Real tip = (gridLeft + side) + L * kHeadLength;
        drawing.labels.push_back({{tip, (xArrowY + gap) + L * kLabelAscent}, grid.xTitle, TextAnchor::End});
    }
    return drawing;
}

// The diamond: grid point (u, v) of the square of `side` stands at
// ((u - v) / sqrt 2, -(u + v) / sqrt 2) from the bottom corner. Each arrow
// runs along its lower edge a little outside it, the labels beyond it at
// their boundaries, each title beyond its arrow's head.
GridDrawing DiamondGrid(const Build& b, const Axes& axes)
{
    const GridSettings& grid = b.legend.grid;
    const Real L = b.p.LabelGrootte, gap = L * kLabelGap;
    const Real r = Real(1) / Sqrt(Real(2));
    const Real side = (Real(2) * Real(b.p.Straal)) * r, cell = side / Real(grid.side);
    const auto at = [&](Real u, Real v) { return PlanPoint{(u - v) * r, Real(0) - (u + v) * r}; };
    // The grid's own points, whole multiples of one step each way: cells
    // that share a corner share its numbers exactly.
    const Real step = cell * r;
    const auto point = [&](int i, int j) { return PlanPoint{Real(i - j) * step, Real(0) - Real(i + j) * step}; };
    GridDrawing drawing;
    for (int row = 0; row < grid.side; ++row)
        for (int column = 0; column < grid.side; ++column)
            drawing.cells.push_back({{point(column, row), point(column + 1, row), point(column + 1, row + 1),
                                      point(column, row + 1)}});
    // Outside an edge by `by`: down to the right of the x edge, down to the left of the y edge.
    const auto outsideX = [&](PlanPoint p, Real by) { return PlanPoint{p.x + by * r, p.y + by * r}; };
    const auto outsideY = [&](PlanPoint p, Real by) { return PlanPoint{p.x - by * r, p.y + by * r}; };
    const Real head = L * kHeadLength;
    const Arrow xArrow{outsideX(at(0, 0), gap), outsideX(at(side + head, 0), gap)};
    const Arrow yArrow{outsideY(at(0, 0), gap), outsideY(at(0, side + head), gap)};
    drawing.arrows = {xArrow, yArrow};
    for (size_t i = 0; i < axes.x.size(); ++i) {
        const PlanPoint p = outsideX(point(static_cast<int>(i), 0), gap);
        drawing.labels.push_back({{p.x + gap, p.y + L * (kLabelGap + kCentredOnLine)}, axes.x[i]});
    }
    for (size_t i = 0; i < axes.y.size(); ++i) {
        const PlanPoint p = outsideY(point(0, static_cast<int>(i)), gap);
        drawing.labels.push_back({{p.x - gap, p.y + L * (kLabelGap + kCentredOnLine)}, axes.y[i], TextAnchor::End});
    }
    if (!grid.xTitle.empty())
        drawing.labels.push_back({{xArrow.tip.x + gap, xArrow.tip.y - gap}, grid.xTitle});
    if (!grid.yTitle.empty())
        drawing.labels.push_back({{yArrow.tip.x - gap, yArrow.tip.y - gap}, grid.yTitle, TextAnchor::End});
    return drawing;
}

// The two strokes of an arrow's head, back from its tip on either side.
std::vector<PlanPoint> HeadOf(const Arrow& arrow, Real length, Real halfWidth)
{
    const Real dx = arrow.tip.x - arrow.from.x, dy = arrow.tip.y - arrow.from.y;
    const Real norm = Sqrt(dx * dx + dy * dy);
    const Real ux = dx / norm, uy = dy / norm;
    const Real backX = arrow.tip.x - ux * length, backY = arrow.tip.y - uy * length;
    return {{backX - uy * halfWidth, backY + ux * halfWidth}, arrow.tip, {backX + uy * halfWidth, backY - ux * halfWidth}};
}

// The extent of what the grid draws, texts from their capitals' top to
// their descenders.
void Measure(const Build& b, GridDrawing& drawing)
{
    const double L = b.p.LabelGrootte;
    double left = 0, top = 0, bottom = 0;
    bool first = true;
    const auto take = [&](double x, double yTop, double yBottom) {
        left = first ? x : std::min(left, x);
        top = first ? yTop : std::min(top, yTop);
        bottom = first ? yBottom : std::max(bottom, yBottom);
        first = false;
    };
    for (const auto& cell : drawing.cells)
        for (const PlanPoint& corner : cell)
            take(D(corner.x), D(corner.y), D(corner.y));
    for (const Label& label : drawing.labels) {
        const double room = label.anchor == TextAnchor::Start ? 0 : Room(b, label.text);
        const double left = D(label.at.x) - (label.anchor == TextAnchor::End ? room : room / 2);
        take(left, D(label.at.y) - kLabelAscent * L, D(label.at.y) + kLabelDescent * L);
    }
    for (const Arrow& arrow : drawing.arrows)
        for (const PlanPoint& point : HeadOf(arrow, L * kHeadLength, L * kHeadHalfWidth))
            take(D(point.x), D(point.y), D(point.y));
    drawing.left = left;
    drawing.top = top;
    drawing.bottom = bottom;
}

GridDrawing DrawingOf(const Build& b)
{
    const Axes axes = AxesOf(b);
    GridDrawing drawing = b.legend.grid.diamond ? DiamondGrid(b, axes) : SquareGrid(b, axes);
    Measure(b, drawing);
    return drawing;
}

}  // namespace

// The height plans the grid; the body draws that plan.
Real BivariateHeight(const Build& b)
{
    GridDrawing drawing = DrawingOf(b);
    const Real height = ((Real(b.p.KopHoogte) + b.p.Marge) + (drawing.bottom - drawing.top)) + b.p.Marge;
    b.kindPlan = std::move(drawing);
    return height;
}

void BivariateBody(Build& b)
{
    GridDrawing* planned = std::any_cast<GridDrawing>(&b.kindPlan);
    const GridDrawing drawing = planned ? std::move(*planned) : DrawingOf(b);
    const Real L = b.p.LabelGrootte;
    const PlanPoint origin{Real(b.p.Marge) - drawing.left, (Real(b.p.KopHoogte) + b.p.Marge) - drawing.top};
    b.Comment("Bivariate grid");
    b.OpenGroup(origin.x, origin.y);
    for (size_t k = 0; k < drawing.cells.size(); ++k) {
        const std::string& colour = b.CategoryAt(static_cast<int>(k) + 1).colour;
        const auto& corners = drawing.cells[k];
        if (b.legend.grid.diamond)
            b.out.Add(PlanPolygon{{corners.begin(), corners.end()}, colour});
        else
            b.out.Add(PlanRect{RectKind::KeyBox, corners.front(), corners[1].x - corners[0].x,
                               corners[2].y - corners[1].y, colour});
    }
    b.CloseGroup();
    b.Comment("Axes of the bivariate grid");
    b.OpenGroup(origin.x, origin.y);
    const double line = b.legend.sizes.leaderWidth;
    for (const Arrow& arrow : drawing.arrows) {
        b.out.Add(PlanLine{{arrow.from, arrow.tip}, line});
        b.out.Add(PlanLine{HeadOf(arrow, L * kHeadLength, L * kHeadHalfWidth), line});
    }
    for (const Label& label : drawing.labels)
        b.out.Add(PlanText{TextKind::KeyLabel, label.at, label.text, b.p.LabelGrootte, false, label.anchor});
    b.CloseGroup();
}

std::string BivariateShows(const TypedLegend& legend)
{
    const GridSettings& grid = legend.grid;
    const std::string side = std::to_string(grid.side);
    const auto axis = [](std::string_view name, const std::string& title, const std::vector<double>& breaks) {
        std::string text = std::string(name) + (title.empty() ? "" : " " + title);
        if (!breaks.empty())
            text += " from " + PlainNumber(Real(breaks.front())) + " to " + PlainNumber(Real(breaks.back()));
        return text;
    };
    return side + " by " + side + " classes, " + axis("x", grid.xTitle, grid.xBreaks) + ", " +
           axis("y", grid.yTitle, grid.yBreaks);
}

}  // namespace legend
