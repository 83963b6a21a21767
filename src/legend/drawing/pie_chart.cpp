#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

// The ten-digit value of pi that places the rim points: the last rim point
// misses the full turn by about 1.2e-9 radians.
constexpr long double kPi = 3.141592653L;

struct RimPoint {
    std::string x, y;
};

// Point j of N on the rim, counter-clockwise from the rightmost point, as
// stored doubles; nothing is snapped to whole values.
RimPoint RimPointAt(int j, int n, Real radius)
{
    const Real angle = Real(j) / n * 2 * kPi;
    const double x = StoreDouble(Cos(angle) * radius + radius);
    const double y = StoreDouble(radius - Sin(angle) * radius);
    return {GetalTekst(x), GetalTekst(y)};
}

std::string SliceStyle(std::string_view colour)
{
    return "style=\"fill:" + XmlEscaped(colour) + "; fill-opacity: 1; stroke:black; stroke-width: 1\"/>";
}

void AppendSlices(Build& b)
{
    const int n = b.p.AantalParten;
    const std::string r = XmlEscaped(b.Text(Field::EditStraal));
    const auto colour = [&](int i) -> const std::string& { return b.Cell(CategoryGrid::kColour, i + 1); };

    // A single slice would be an arc from a point to itself, which SVG leaves
    // out: draw the full disc instead.
    if (n == 1) {
        b.svg.AppendLine("      <circle cx=\"" + r + "\" cy=\"" + r + "\" r=\"" + r + "\" " + SliceStyle(colour(0)));
        return;
    }
    RimPoint start = n > 0 ? RimPointAt(0, n, b.p.Straal) : RimPoint{};
    for (int i = 0; i < n; ++i) {
        RimPoint end = RimPointAt(i + 1, n, b.p.Straal);
        b.svg.AppendLine("      <path d=\"M" + r + "," + r + " L" + start.x + "," + start.y + " A" + r + "," + r +
                         " 0 0,0 " + end.x + "," + end.y + " z\" " + SliceStyle(colour(i)));
        start = std::move(end);
    }
}

}  // namespace

void MaakTaartDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Colored pies -->");
    b.svg.AppendLine(GroupLine(p.Marge, Real(p.KopHoogte) + p.Marge));
    AppendSlices(b);
    if (b.form.diagramType == kPieChartWithCircles)
        CirkelsVoorTaartdiagram(b);
    b.svg.AppendLine("   </g>");
    // Size circles larger than the pie push the key down.
    const Real bodyHeight = b.form.diagramType == kPieChartWithCircles ? b.plan->bodyHeight : 2 * Real(p.Straal);
    AppendColourKey(b, (2 * Real(p.Marge) + p.KopHoogte) + bodyHeight, p.VakGrootte);
}

}  // namespace legend
