#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

constexpr std::string_view kNoFill = "none";

// Writes the circles, then the leader lines (when the layout has them), then
// the value labels. A label moved down to clear the one above is reached by
// its leader: along the circle's top to the lines' end, then down to the
// middle of the label's digits where the label starts.
void AppendCircles(Build& b, bool leaderLines, std::string_view fillText)
{
    const SizeLegendPlan& plan = *b.plan;
    const std::string cx = GetalTekst(plan.cx);
    const std::string fill = XmlEscaped(fillText);
    for (const SizeMark& circle : plan.marks) {
        b.svg.AppendLine("      <circle cx=\"" + cx + "\" cy=\"" + GetalTekst(circle.cy) + "\" r= \"" +
                         GetalTekst(circle.radius) + "\" stroke=\"black\" stroke-width=\"1\" fill=\"" + fill +
                         "\"/>");
    }
    if (leaderLines) {
        const std::string x2 = GetalTekst(plan.lineEnd);
        for (const SizeMark& circle : plan.marks) {
            const std::string y = GetalTekst(circle.top);
            if (circle.moved)
                b.svg.AppendLine(BentLeader({{cx, y}, {x2, y}, LabelReach(b.p, plan.labelX, circle.labelY)}));
            else
                b.svg.AppendLine(LineElement(cx, y, x2, y));
        }
    }
    const std::string x = GetalTekst(plan.labelX);
    for (const SizeMark& circle : plan.marks)
        b.svg.AppendLine(ValueLabel(b.p, x, circle.labelY, XmlEscaped(circle.label)));
}

}  // namespace

void CirkelsVoorTaartdiagram(Build& b)
{
    b.LabelSizeMarks();
    b.svg.AppendLine("      <!-- Circles with lines and labels -->");
    AppendCircles(b, true, kNoFill);
}

void MaakCirkelDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Circles with labels -->");
    b.svg.AppendLine(GroupLine(p.Marge, Real(p.KopHoogte) + p.Marge));
    b.LabelSizeMarks();
    AppendCircles(b, b.form.circlePositions == kOverlapping, b.Text(Field::EditCirkelKleur));
    b.svg.AppendLine("   </g>");
}

}  // namespace legend
