#include <string>

#include "legend/build.h"
#include "legend/shared_elements.h"
#include "legend/number_reading.h"
#include "legend/number_text.h"
#include "legend/xml_escape.h"

namespace legend {
namespace {

constexpr size_t kCircles = CirkelWaarden.size();

// Relative value of circle k: CirkelWaarden[k] / CirkelWaarden[0].
Real Fraction(size_t k)
{
    return Real(CirkelWaarden[k]) / CirkelWaarden[0];
}

// Radius of circle k: its area is proportional to its value.
Real Radius(size_t k, Real straal)
{
    return Sqrt(Fraction(k)) * straal;
}

double ReadMaxWaarde(const Build& b)
{
    return StoreDouble(LeesReeelGetal(b.Text(Field::EditMaxWaarde)));
}

Real LabelBelow(const LegendaParameters& p, Real top, size_t k)
{
    return top + Real(p.LabelGrootte) * LabelVerschuiving[k];
}

// Writes the circles, then the leader lines (when the layout has them), then
// the value labels.
void AppendCircles(Build& b, const SizeLegendPlan& plan, bool leaderLines, std::string_view fillText)
{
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
            b.svg.AppendLine(LineElement(cx, y, x2, y));
        }
    }
    const std::string x = GetalTekst(plan.labelX);
    for (const SizeMark& circle : plan.marks)
        b.svg.AppendLine(ValueLabel(b.p, x, circle.labelY, XmlEscaped(circle.label)));
}

// The four circles of the maximal value and its half, fifth and tenth, the
// largest of radius Straal centred on x = Straal; MaxWaarde is read before
// any line is written. place(k) gives circle k's centre, top and label baseline.
template <typename Place>
SizeLegendPlan FixedCircles(const Build& b, Real labelX, Place place)
{
    const double maxWaarde = ReadMaxWaarde(b);
    const Real S = b.p.Straal;
    SizeLegendPlan plan;
    plan.cx = S;
    plan.lineEnd = (S + S) + 5;
    plan.labelX = labelX;
    for (size_t k = 0; k < kCircles; ++k) {
        SizeMark mark = place(k);
        mark.radius = Radius(k, S);
        mark.label = GetalTekst(Fraction(k) * maxWaarde);
        plan.marks.push_back(std::move(mark));
    }
    return plan;
}

constexpr std::string_view kNoFill = "none";

}  // namespace

void CirkelsVoorTaartdiagram(Build& b)
{
    if (b.plan) {
        b.svg.AppendLine("      <!-- Circles with lines and labels -->");
        AppendCircles(b, *b.plan, true, kNoFill);
        return;
    }
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    // Concentric with the pie.
    const SizeLegendPlan plan = FixedCircles(b, (2 * S + 5) + 4, [&](size_t k) {
        const Real top = S - S / Sqrt(Real(CirkelWaarden[0]) / CirkelWaarden[k]);
        return SizeMark{0, S, top, LabelBelow(p, top, k), {}};
    });
    b.svg.AppendLine("      <!-- Circles with lines and labels -->");
    AppendCircles(b, plan, true, kNoFill);
}

void CirkelsVoorCirkelDiagram1(Build& b)
{
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    // Nested circles standing on the common bottom line y = 2 * Straal.
    const SizeLegendPlan plan = FixedCircles(b, (2 * S + 5) + 4, [&](size_t k) {
        const Real top = (1 - Sqrt(Fraction(k))) * (2 * S);
        return SizeMark{0, 2 * S - Radius(k, S), top, LabelBelow(p, top, k), {}};
    });
    AppendCircles(b, plan, true, b.Text(Field::EditCirkelKleur));
}

void CirkelsVoorCirkelDiagram2(Build& b)
{
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    // Stacked circles, CirkelAfstand apart; each centre is stored.
    double centre = p.Straal;
    const SizeLegendPlan plan = FixedCircles(b, 2 * S + 5, [&](size_t k) {
        if (k > 0)
            centre = StoreDouble(((centre + Radius(k - 1, S)) + p.CirkelAfstand) + Radius(k, S));
        return SizeMark{0, centre, 0, Real(p.LabelGrootte) * 0.5 + centre, {}};
    });
    AppendCircles(b, plan, false, b.Text(Field::EditCirkelKleur));
}

void MaakCirkelDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Circles with labels -->");
    b.svg.AppendLine(GroupLine(p.Marge, Real(p.KopHoogte) + p.Marge));
    if (b.plan)
        AppendCircles(b, *b.plan, b.form.circlePositions == kOverlapping, b.Text(Field::EditCirkelKleur));
    else if (b.form.circlePositions == kOverlapping)
        CirkelsVoorCirkelDiagram1(b);
    else
        CirkelsVoorCirkelDiagram2(b);
    b.svg.AppendLine("   </g>");
}

}  // namespace legend
