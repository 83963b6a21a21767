#include <array>
#include <string>

#include "legend/build.h"
#include "legend/shared_elements.h"
#include "legend/number_reading.h"
#include "legend/number_text.h"
#include "legend/xml_escape.h"

namespace legend {
namespace {

// Bars 1 to 4 fall from the full object size to a quarter of it; the scale
// has a tick at each bar top and one at the common foot.
constexpr std::array<double, 4> kBarTops = {0, 0.25, 0.5, 0.75};
constexpr std::array<double, 4> kBarHeights = {1, 0.75, 0.5, 0.25};
constexpr std::array<double, 5> kTicks = {0, 0.25, 0.5, 0.75, 1};
constexpr std::array<double, 5> kTickValues = {1, 0.75, 0.5, 0.25, 0};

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

void AppendBarsAndScale(Build& b, double staafBreedte, double maxWaarde)
{
    const LegendaParameters& p = b.p;
    const Real W = staafBreedte, S = p.Straal;
    AppendBars(b, W, S);
    const std::string tickStart = GetalTekst(4 * W + kTickGap);
    const std::string tickEnd = GetalTekst((4 * W + kTickLength) + kTickGap);
    for (const double f : kTicks) {
        const std::string y = GetalTekst(f * S);
        b.svg.AppendLine(LineElement(tickStart, y, tickEnd, y));
    }
    const std::string scaleX = GetalTekst((4 * W + kTickGap) + kTickLength);
    b.svg.AppendLine(LineElement(scaleX, GetalTekst(0), scaleX, GetalTekst(1 * S)));

    const std::string labelX = GetalTekst((4 * W + kTickLength) + kLabelGap);
    const Real halfLabel = Real(p.LabelGrootte) * 0.5;
    for (size_t t = 0; t < kTicks.size(); ++t) {
        const Real y = t == 0 ? halfLabel : kTicks[t] * S + halfLabel;
        const Real value = t + 1 == kTicks.size() ? Real(0) : kTickValues[t] * Real(maxWaarde);
        b.svg.AppendLine(ValueLabel(p, labelX, y, GetalTekst(value)));
    }
}

// The bars as always; the scale's ticks and labels where the plan puts them.
void AppendBarsAndPlannedScale(Build& b, const SizeLegendPlan& plan, double staafBreedte)
{
    const LegendaParameters& p = b.p;
    const Real W = staafBreedte, S = p.Straal;
    AppendBars(b, W, S);
    const std::string tickStart = GetalTekst(4 * W + kTickGap);
    const std::string tickEnd = GetalTekst((4 * W + kTickLength) + kTickGap);
    for (const SizeMark& tick : plan.marks) {
        const std::string y = GetalTekst(tick.top);
        b.svg.AppendLine(LineElement(tickStart, y, tickEnd, y));
    }
    const std::string scaleX = GetalTekst((4 * W + kTickGap) + kTickLength);
    b.svg.AppendLine(LineElement(scaleX, GetalTekst(0), scaleX, GetalTekst(1 * S)));
    const std::string labelX = GetalTekst((4 * W + kTickLength) + kLabelGap);
    for (const SizeMark& tick : plan.marks)
        b.svg.AppendLine(ValueLabel(p, labelX, tick.labelY, XmlEscaped(tick.label)));
}

}  // namespace

void MaakStaafDiagram(Build& b)
{
    const LegendaParameters& p = b.p;
    b.svg.AppendLine("   <!-- Bar chart with labels -->");
    b.svg.AppendLine(GroupLine(p.Marge, 2 * Real(p.Marge) + p.KopHoogte));
    const double staafBreedte = StoreDouble(LeesReeelGetal(b.Text(Field::EditStaafBreedte)));
    const double maxWaarde = StoreDouble(LeesReeelGetal(b.Text(Field::EditMaxWaarde)));
    if (b.plan)
        AppendBarsAndPlannedScale(b, *b.plan, staafBreedte);
    else
        AppendBarsAndScale(b, staafBreedte, maxWaarde);
    b.svg.AppendLine("   </g>");
    // Value labels pushed below the scale's foot push the key down too.
    const Real keyY = (4 * Real(p.Marge) + p.KopHoogte) + p.Straal;
    AppendColourKey(b, b.plan ? keyY + b.plan->keyShift : keyY, staafBreedte);
}

}  // namespace legend
