// A circle chart: size circles nested on one foot with leaders to their
// labels, or stacked apart with their labels beside them.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/kinds/size_symbols.h"

namespace legend {
namespace {

void Circle(Build& b, const SizeLegendPlan& plan, const SizeMark& circle, bool nested)
{
    b.out.Add(PlanCircle{{plan.cx + circle.x, circle.cy}, circle.radius, b.legend.circleColour,
                         NestedLine(b, plan, nested)});
}

// Every leader starts at its circle's top.
Real FromTheTop(const SizeLegendPlan& plan, const SizeMark&)
{
    return plan.cx;
}

}  // namespace

void MaakCirkelDiagram(Build& b)
{
    AppendSizeSymbols(b, {"Circles with labels", Circle, FromTheTop});
}

}  // namespace legend
