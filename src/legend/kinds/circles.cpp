// A circle chart: size circles nested on one foot with leaders to their
// labels, or stacked apart with their labels beside them.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

Real FromTheTop(const SizeLegendPlan& plan, const SizeMark&)
{
    return plan.cx;
}

}  // namespace

void MaakCirkelDiagram(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Circles with labels");
    b.OpenGroup(p.Marge, BodyTop(b));
    b.LabelSizeMarks();
    const SizeLegendPlan& plan = *b.sizes;
    for (const SizeMark& circle : plan.marks)
        b.out.Add(PlanCircle{{plan.cx, circle.cy}, circle.radius, b.legend.circleColour});
    if (b.legend.circlePositions == kOverlapping)
        AppendLeaders(b, plan, FromTheTop);
    AppendValueLabels(b, plan);
    b.CloseGroup();
}

void CirclesBody(Build& b)
{
    MaakCirkelDiagram(b);
}

}  // namespace legend
