#include "legend/drawing/key_symbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace legend {
namespace {

// As wide as a line symbol is drawn on a map, and never thinner than the
// outlines, where the class gives no width of its own.
constexpr double kKeyLineWidth = 2;

// A class's own line width; 0 is QGIS's hairline, as thin as a print shows.
double LineWidthOf(const CategorySymbol& symbol)
{
    constexpr double kHairline = 0.25;
    return symbol.lineWidth ? std::max(*symbol.lineWidth, kHairline) : kKeyLineWidth;
}

double Value(Real number)
{
    return static_cast<double>(number.value());
}

// The outline a class gives its box: none, or a width and a colour (empty:
// black); nothing where it gives none and the legend's outline draws it.
struct OwnOutline {
    double width;
    std::string colour;
};
std::optional<OwnOutline> OwnOutlineOf(const Build& b, const CategorySymbol& symbol)
{
    if (!symbol.outlineWidth && symbol.outlineColour.empty())
        return std::nullopt;
    const ShapeStyle& shapes = b.legend.shapes;
    const double width = symbol.outlineWidth.value_or(shapes.outlinePoints > 0 ? shapes.outlinePoints : 1);
    if (width <= 0 || symbol.outlineColour == "none")
        return OwnOutline{0, "none"};
    const std::string& legendColour = shapes.outlineColour == "none" ? std::string() : shapes.outlineColour;
    return OwnOutline{width, symbol.outlineColour.empty() ? legendColour : symbol.outlineColour};
}

// The width of the outline drawn around the box, own or the legend's.
double DrawnOutline(const Build& b, const std::optional<OwnOutline>& own)
{
    return own ? own->width : b.legend.shapes.outlinePoints;
}

// A pattern's coordinate to a ten-thousandth of a point: no rounding noise
// of the sines ("-1.77636E-015" for 0) reaches the text.
Real Rounded(double coordinate)
{
    constexpr double kSteps = 10000;
    const double rounded = std::round(coordinate * kSteps) / kSteps;
    return Real(rounded == 0 ? 0.0 : rounded);
}

// The part [from, to] of the line {p : p·normal = c} inside the box, or none.
std::optional<std::pair<PlanPoint, PlanPoint>> Clipped(double nx, double ny, double c, double x0, double y0,
                                                       double x1, double y1)
{
    // Along the line's direction (-ny, nx) from its point nearest the origin.
    const double px = c * nx, py = c * ny, dx = -ny, dy = nx;
    double lo = -1e300, hi = 1e300;
    const auto keep = [&](double p, double d, double low, double high) {
        if (std::abs(d) < 1e-12)
            return p >= low && p <= high;
        double t0 = (low - p) / d, t1 = (high - p) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        return lo < hi;
    };
    // A corner's stub shows as a speck, not as a line of the pattern.
    constexpr double kShortestSegment = 0.5;
    if (!keep(px, dx, x0, x1) || !keep(py, dy, y0, y1) || hi - lo < kShortestSegment)
        return std::nullopt;
    return std::pair{PlanPoint{Rounded(px + lo * dx), Rounded(py + lo * dy)},
                     PlanPoint{Rounded(px + hi * dx), Rounded(py + hi * dy)}};
}

void AddLines(PlanPattern& out, const FillPattern& pattern, double x0, double y0, double x1, double y1)
{
    // Lines closer than this (or than their width) print as a solid fill and
    // would only make the text long: a key box keeps them this far apart.
    constexpr double kLeastSpacing = 0.5;
    const double spacing = std::max({pattern.spacing, pattern.lineWidth, kLeastSpacing});
    for (const double angle : pattern.angles) {
        // Counter-clockwise on paper, whose y runs down: the normal of the
        // direction (cos a, -sin a).
        const double radians = angle * std::numbers::pi / 180;
        const double nx = std::sin(radians), ny = std::cos(radians);
        // The lines through the box's top left corner and every spacing from it.
        const double origin = x0 * nx + y0 * ny;
        double least = 1e300, most = -1e300;
        for (const double x : {x0, x1})
            for (const double y : {y0, y1}) {
                least = std::min(least, x * nx + y * ny - origin);
                most = std::max(most, x * nx + y * ny - origin);
            }
        for (double step = std::ceil(least / spacing); step * spacing <= most; ++step)
            if (auto line = Clipped(nx, ny, origin + step * spacing, x0, y0, x1, y1))
                out.lines.push_back(*line);
    }
}

void AddDots(PlanPattern& out, const FillPattern& pattern, double x0, double y0, double width, double height)
{
    const double cell = pattern.spacing;
    const int columns = static_cast<int>(std::floor(width / cell + 1e-9));
    const int rows = static_cast<int>(std::floor(height / cell + 1e-9));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if ((pattern.dotRows[static_cast<size_t>(r % 4)] >> (c % 4)) & 1)
                out.dots.push_back({Rounded(x0 + c * cell), Rounded(y0 + r * cell)});
    out.dotSize = cell;
}

void AddPatternedBox(Build& b, PlanPoint at, Real width, Real height, const std::string& colour,
                     const CategorySymbol& symbol, const std::optional<OwnOutline>& own)
{
    PlanRect box{RectKind::KeyBox, at, width, height, symbol.background.empty() ? "none" : symbol.background};
    if (own) {
        box.ownLine = own->width;
        box.ownColour = own->colour;
    }
    b.out.Add(box);
    // Inside the outline, which the pattern leaves whole.
    const double inset = std::max(DrawnOutline(b, own), 0.0) / 2;
    PlanPattern pattern = PatternInBox(*symbol.pattern, {Real(Value(at.x) + inset), Real(Value(at.y) + inset)},
                                       Value(width) - 2 * inset, Value(height) - 2 * inset);
    pattern.colour = colour;
    b.out.Add(std::move(pattern));
}

}  // namespace

PlanPattern PatternInBox(const FillPattern& pattern, PlanPoint at, double width, double height)
{
    PlanPattern out;
    out.lineWidth = pattern.lineWidth;
    if (width <= 0 || height <= 0)
        return out;
    const double x0 = Value(at.x), y0 = Value(at.y);
    if (pattern.IsDots())
        AddDots(out, pattern, x0, y0, width, height);
    else
        AddLines(out, pattern, x0, y0, x0 + width, y0 + height);
    return out;
}

void AddKeyBox(Build& b, PlanPoint at, Real width, Real height, const std::string& colour,
               const CategorySymbol& symbol)
{
    const std::optional<OwnOutline> own = OwnOutlineOf(b, symbol);
    if (symbol.pattern) {
        AddPatternedBox(b, at, width, height, colour, symbol, own);
        return;
    }
    PlanRect box{RectKind::KeyBox, at, width, height, colour};
    if (own) {
        box.ownLine = own->width;
        box.ownColour = own->colour;
    }
    b.out.Add(box);
}

void AddKeySymbol(Build& b, PlanPoint at, Real width, Real height, const std::string& colour,
                  const CategorySymbol& symbol)
{
    switch (b.legend.key.shape) {
    case KeyShape::Box: AddKeyBox(b, at, width, height, colour, symbol); return;
    case KeyShape::Outline: {
        PlanRect box{RectKind::KeyOutline, at, width, height, colour};
        box.ownLine = symbol.outlineWidth.value_or(0);
        b.out.Add(box);
        return;
    }
    case KeyShape::Line: {
        const Real middle = at.y + height / 2;
        b.out.Add(PlanLine{{{at.x, middle}, {at.x + width, middle}}, LineWidthOf(symbol), colour});
        return;
    }
    case KeyShape::Circle: {
        const Real radius = std::min(width.value(), height.value()) / 2;
        PlanCircle circle{{at.x + width / 2, at.y + height / 2}, radius, colour};
        if (const auto own = OwnOutlineOf(b, symbol)) {
            circle.ownLine = own->width > 0 ? own->width : 1;
            circle.ownColour = own->colour;
        }
        b.out.Add(circle);
        return;
    }
    }
}

}  // namespace legend
