#include <array>
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

// Bars 1 to 4 fall from the full object size to a quarter of it.
constexpr std::array<double, 4> kBarTops = {0, 0.25, 0.5, 0.75};
constexpr std::array<double, 4> kBarHeights = {1, 0.75, 0.5, 0.25};

constexpr int kTickGap = 4;      // from the right edge of bar 4 to the ticks
constexpr int kTickLength = 5;   // the scale line stands at the ticks' right end
constexpr int kLabelGap = 2 * 4; // from the scale line to the value labels

void AppendBars(Build& b, Real W, Real S)
{
    const std::string width = GetalTekst(W);
    for (size_t i = 0; i < kBarTops.size(); ++i) {
        const std::string x = i == 0 ? "0" : GetalTekst(Real(static_cast<int>(i)) * W);
        b.svg.AppendLine("      <rect x=\"" + x + "\" y=\"" + GetalTekst(kBarTops[i] * S) + "\" height=\"" +
                         GetalTekst(kBarHeights[i] * S) + "\" width=\"" + width +
                         "\" style=\"stroke:#000000; fill:#FFFFFF\"/>");
    }
}

// The bars, then the scale: its ticks, its line and the ticks' value
// labels. A label moved down to clear the one above gets a short connector
// from its tick to the middle of its digits.
void AppendBarsAndScale(Build& b, const std::vector<SizeMark>& ticks, double staafBreedte)
{
    const LegendaParameters& p = b.p;
    const Real W = staafBreedte, S = p.Straal;
    AppendBars(b, W, S);
    const std::string tickStart = GetalTekst(4 * W + kTickGap);
    const std::string tickEnd = GetalTekst((4 * W + kTickLength) + kTickGap);
    for (const SizeMark& tick : ticks) {
        const std::string y = GetalTekst(tick.top);
        b.svg.AppendLine(LineElement(tickStart, y, tickEnd, y));
    }
    const std::string scaleX = GetalTekst((4 * W + kTickGap) + kTickLength);
    b.svg.AppendLine(LineElement(scaleX, GetalTekst(0), scaleX, GetalTekst(1 * S)));
    const Real labelStart = (4 * W + kTickLength) + kLabelGap;
    for (const SizeMark& tick : ticks) {
        if (tick.moved) {
            const LinePoint reach = LabelReach(p, labelStart, tick.labelY);
            b.svg.AppendLine(LineElement(scaleX, GetalTekst(tick.top), reach.x, reach.y));
        }
    }
    const std::string labelX = GetalTekst(labelStart);
    for (const SizeMark& tick : ticks)
        b.svg.AppendLine(ValueLabel(p, labelX, tick.labelY, XmlEscaped(tick.label)));
}

}  // namespace

void MaakStaafDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Bar chart with labels -->");
    b.svg.AppendLine(GroupLine(p.Marge, 2 * Real(p.Marge) + p.KopHoogte));
    const double staafBreedte = StoreDouble(LeesReeelGetal(b.Text(Field::EditStaafBreedte)));
    b.LabelSizeMarks();
    AppendBarsAndScale(b, b.plan->marks, staafBreedte);
    b.svg.AppendLine("   </g>");
    // Value labels pushed below the scale's foot push the key down too.
    const Real keyY = (4 * Real(p.Marge) + p.KopHoogte) + p.Straal;
    AppendColourKey(b, keyY + b.plan->keyShift, staafBreedte);
}

}  // namespace legend
