// Proportional squares: a square's side follows the size rule as a
// circle's diameter does, so the squares take the circles' places: nested
// in the largest one's bottom right corner, each leader running right from
// its square's top right corner clear of the others; or stacked apart.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

// Nested squares share the largest one's right edge.
Real RightEdge(const SizeLegendPlan& plan, const SizeMark&)
{
    return plan.cx + plan.marks.front().radius;
}

}  // namespace

void SquaresBody(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Squares with labels");
    b.OpenGroup(p.Marge, BodyTop(b));
    b.LabelSizeMarks();
    const SizeLegendPlan& plan = *b.sizes;
    const bool nested = b.legend.circlePositions == kOverlapping;
    for (const SizeMark& square : plan.marks) {
        const Real side = 2 * square.radius;
        const Real left = nested ? RightEdge(plan, square) - side : plan.cx - square.radius;
        b.out.Add(PlanRect{RectKind::KeyBox, {left, square.top}, side, side, b.legend.circleColour});
    }
    if (nested)
        AppendLeaders(b, plan, RightEdge);
    AppendValueLabels(b, plan);
    b.CloseGroup();
}

}  // namespace legend
