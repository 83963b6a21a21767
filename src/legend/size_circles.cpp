#include <array>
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

struct Circle {
    Real cy, top, labelY;
};

// Writes the circles, then the leader lines (when the layout has them), then
// the value labels. MaxWaarde is read before any line is written.
void AppendCircles(Build& b, const std::array<Circle, kCircles>& circles, bool leaderLines, Real labelX,
                   Real maxWaarde, std::string_view fillText)
{
    const LegendaParameters& p = b.p;
    const std::string cx = GetalTekst(p.Straal);
    const std::string fill = XmlEscaped(fillText);
    for (size_t k = 0; k < kCircles; ++k) {
        b.svg.AppendLine("      <circle cx=\"" + cx + "\" cy=\"" + GetalTekst(circles[k].cy) + "\" r= \"" +
                         GetalTekst(Radius(k, p.Straal)) + "\" stroke=\"black\" stroke-width=\"1\" fill=\"" +
                         fill + "\"/>");
    }
    if (leaderLines) {
        const std::string x2 = GetalTekst((Real(p.Straal) + p.Straal) + 5);
        for (const Circle& circle : circles) {
            const std::string y = GetalTekst(circle.top);
            b.svg.AppendLine(LineElement(cx, y, x2, y));
        }
    }
    const std::string x = GetalTekst(labelX);
    for (size_t k = 0; k < kCircles; ++k)
        b.svg.AppendLine(ValueLabel(p, x, circles[k].labelY, GetalTekst(Fraction(k) * maxWaarde)));
}

// The circles of a plan: circles, leader lines (when the layout has them),
// value labels.
void AppendPlannedCircles(Build& b, const SizeLegendPlan& plan, bool leaderLines, std::string_view fillText)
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

constexpr std::string_view kNoFill = "none";

double ReadMaxWaarde(const Build& b)
{
    return StoreDouble(LeesReeelGetal(b.Text(Field::EditMaxWaarde)));
}

Real LabelBelow(const LegendaParameters& p, Real top, size_t k)
{
    return top + Real(p.LabelGrootte) * LabelVerschuiving[k];
}

}  // namespace

void CirkelsVoorTaartdiagram(Build& b)
{
    if (b.plan) {
        b.svg.AppendLine("      <!-- Circles with lines and labels -->");
        AppendPlannedCircles(b, *b.plan, true, kNoFill);
        return;
    }
    const double maxWaarde = ReadMaxWaarde(b);
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    std::array<Circle, kCircles> circles;
    for (size_t k = 0; k < kCircles; ++k) {
        const Real top = S - S / Sqrt(Real(CirkelWaarden[0]) / CirkelWaarden[k]);
        circles[k] = {S, top, LabelBelow(p, top, k)};
    }
    b.svg.AppendLine("      <!-- Circles with lines and labels -->");
    AppendCircles(b, circles, true, (2 * S + 5) + 4, maxWaarde, kNoFill);
}

void CirkelsVoorCirkelDiagram1(Build& b)
{
    const double maxWaarde = ReadMaxWaarde(b);
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    std::array<Circle, kCircles> circles;
    // Nested circles standing on the common bottom line y = 2 * Straal.
    for (size_t k = 0; k < kCircles; ++k) {
        const Real top = (1 - Sqrt(Fraction(k))) * (2 * S);
        circles[k] = {2 * S - Radius(k, S), top, LabelBelow(p, top, k)};
    }
    AppendCircles(b, circles, true, (2 * S + 5) + 4, maxWaarde, b.Text(Field::EditCirkelKleur));
}

void CirkelsVoorCirkelDiagram2(Build& b)
{
    const double maxWaarde = ReadMaxWaarde(b);
    const LegendaParameters& p = b.p;
    const Real S = p.Straal;
    std::array<Circle, kCircles> circles;
    // Stacked circles, CirkelAfstand apart; each centre is stored.
    double centre = p.Straal;
    for (size_t k = 0; k < kCircles; ++k) {
        if (k > 0)
            centre = StoreDouble(((centre + Radius(k - 1, S)) + p.CirkelAfstand) + Radius(k, S));
        circles[k] = {centre, 0, Real(p.LabelGrootte) * 0.5 + centre};
    }
    AppendCircles(b, circles, false, 2 * S + 5, maxWaarde, b.Text(Field::EditCirkelKleur));
}

void MaakCirkelDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Circles with labels -->");
    b.svg.AppendLine(GroupLine(p.Marge, Real(p.KopHoogte) + p.Marge));
    if (b.plan)
        AppendPlannedCircles(b, *b.plan, b.form.circlePositions == kOverlapping, b.Text(Field::EditCirkelKleur));
    else if (b.form.circlePositions == kOverlapping)
        CirkelsVoorCirkelDiagram1(b);
    else
        CirkelsVoorCirkelDiagram2(b);
    b.svg.AppendLine("   </g>");
}

}  // namespace legend
