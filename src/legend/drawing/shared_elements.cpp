#include "legend/drawing/shared_elements.h"

#include <algorithm>

#include "legend/drawing/text_blocks.h"

namespace legend {
namespace {

// Where a leader reaches a moved value label that starts at labelX with its
// baseline at labelY: just before the label, at the middle of its digits.
PlanPoint LabelReach(const LegendParameters& p, Real labelX, Real labelY, bool atlas)
{
    // A point's gap before the text, so that the line does not touch the
    // first digit; the atlas style keeps the gap of its straight leaders.
    const double gapBeforeLabel = atlas ? 2 : 1;
    return {labelX - gapBeforeLabel, labelY - Real(p.LabelGrootte) * kCentredOnLine};
}

}  // namespace

PlanText ValueLabel(const LegendParameters& p, Real x, Real y, std::string valueText)
{
    return {TextKind::ValueLabel, {x, y}, std::move(valueText), p.LabelGrootte};
}

void AppendValueLabels(Build& b, const SizeLegendPlan& plan)
{
    for (const SizeMark& mark : plan.marks)
        b.out.Add(ValueLabel(b.p, mark.labelX.value_or(plan.labelX), mark.labelY, mark.label));
}

void AppendLeaders(Build& b, const SizeLegendPlan& plan, Real (*from)(const SizeLegendPlan&, const SizeMark&))
{
    for (const SizeMark& mark : plan.marks) {
        const Real x = from(plan, mark);
        PlanLine leader{{{x, mark.top}, {plan.lineEnd, mark.top}}, plan.lineWidth};
        if (mark.moved) {
            const PlanPoint reach = LabelReach(b.p, plan.labelX, mark.labelY, b.legend.sizes.atlas);
            leader.points = {{x, mark.top}, {mark.bendX, mark.top}, {mark.bendX, reach.y}, reach};
        }
        b.out.Add(std::move(leader));
    }
}

}  // namespace legend
