// Proportional squares: a square's side follows the size rule as a
// circle's diameter does, so the squares take the circles' places: nested
// on one foot with leaders from their top right corners, or stacked apart.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

Real FromTheRightCorner(const SizeLegendPlan& plan, const SizeMark& square)
{
    return plan.cx + square.radius;
}

}  // namespace

void SquaresBody(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Squares with labels");
    b.OpenGroup(p.Marge, BodyTop(b));
    b.LabelSizeMarks();
    const SizeLegendPlan& plan = *b.sizes;
    for (const SizeMark& square : plan.marks) {
        const Real side = 2 * square.radius;
        b.out.Add(PlanRect{RectKind::KeyBox, {plan.cx - square.radius, square.top}, side, side,
                           b.legend.circleColour});
    }
    if (b.legend.circlePositions == kOverlapping)
        AppendLeaders(b, plan, FromTheRightCorner);
    AppendValueLabels(b, plan);
    b.CloseGroup();
}

}  // namespace legend
