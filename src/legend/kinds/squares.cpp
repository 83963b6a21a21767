// Proportional squares: a square's side follows the size rule as a
// circle's diameter does, so the squares take the circles' places: nested
// in the largest one's bottom right corner, each leader running right from
// its square's top right corner clear of the others; or stacked apart.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/kinds/size_symbols.h"

namespace legend {
namespace {

// Nested squares share the largest one's right edge.
Real RightEdge(const SizeLegendPlan& plan, const SizeMark&)
{
    return plan.cx + plan.marks.front().radius;
}

void Square(Build& b, const SizeLegendPlan& plan, const SizeMark& square, bool nested)
{
    const Real side = 2 * square.radius;
    const Real left = nested ? RightEdge(plan, square) - side : (plan.cx + square.x) - square.radius;
    b.out.Add(PlanRect{RectKind::KeyBox, {left, square.top}, side, side, b.legend.circleColour,
                       NestedLine(b, plan, nested)});
}

}  // namespace

void SquaresBody(Build& b)
{
    AppendSizeSymbols(b, {"Squares with labels", Square, RightEdge});
}

}  // namespace legend
