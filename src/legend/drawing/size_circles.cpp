#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

constexpr std::string_view kNoFill = "none";

// Where a leader reaches a moved value label that starts at labelX with its
// baseline at labelY: just before the label, at the middle of its digits.
PlanPoint LabelReach(const LegendaParameters& p, Real labelX, Real labelY)
{
    // A point's gap before the text, so that the line does not touch the first digit.
    constexpr double kGapBeforeLabel = 1;
    return {labelX - kGapBeforeLabel, labelY - Real(p.LabelGrootte) * kCentredOnLine};
}

// Places the circles, then the leader lines (when the layout has them), then
// the value labels. A label moved down to clear the one above is reached by
// its leader: along the circle's top to its bend right of the circles, down
// to the middle of the label's digits, and on to the label.
void AppendCircles(Build& b, bool leaderLines, std::string_view fill)
{
    const SizeLegendPlan& plan = *b.sizes;
    for (const SizeMark& circle : plan.marks)
        b.out.Add(PlanCircle{{plan.cx, circle.cy}, circle.radius, std::string(fill)});
    if (leaderLines) {
        for (const SizeMark& circle : plan.marks) {
            PlanLine leader{{{plan.cx, circle.top}, {plan.lineEnd, circle.top}}, plan.lineWidth};
            if (circle.moved) {
                const PlanPoint reach = LabelReach(b.p, plan.labelX, circle.labelY);
                leader.points = {{plan.cx, circle.top}, {circle.bendX, circle.top}, {circle.bendX, reach.y}, reach};
            }
            b.out.Add(std::move(leader));
        }
    }
    for (const SizeMark& circle : plan.marks)
        b.out.Add(ValueLabel(b.p, plan.labelX, circle.labelY, circle.label));
}

}  // namespace

void CirkelsVoorTaartdiagram(Build& b)
{
    b.LabelSizeMarks();
    b.Comment("Circles with lines and labels", 6);
    AppendCircles(b, true, kNoFill);
}

void MaakCirkelDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.Comment("Circles with labels");
    b.OpenGroup(p.Marge, BodyTop(b));
    b.LabelSizeMarks();
    AppendCircles(b, b.form.circlePositions == kOverlapping, b.Text(Field::EditCirkelKleur));
    b.CloseGroup();
}

}  // namespace legend
