// A bar chart: four bars falling from the object size to a quarter of it,
// the value scale beside them, and the key below.
#include <array>
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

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
    for (size_t i = 0; i < kBarTops.size(); ++i) {
        const Real x = i == 0 ? Real(0) : Real(static_cast<int>(i)) * W;
        b.out.Add(PlanRect{RectKind::Bar, {x, kBarTops[i] * S}, W, kBarHeights[i] * S});
    }
}

// The bars, then the scale: its ticks, its line and the value labels of
// the ticks that have one, each at its own tick.
void AppendBarsAndScale(Build& b, const SizeLegendPlan& scale, double barWidth)
{
    const LegendParameters& p = b.p;
    const Real W = barWidth, S = p.Straal;
    const auto line = [&](PlanPoint from, PlanPoint to) { b.out.Add(PlanLine{{from, to}, scale.lineWidth}); };
    AppendBars(b, W, S);
    const Real tickStart = 4 * W + kTickGap;
    const Real tickEnd = (4 * W + kTickLength) + kTickGap;
    for (const SizeMark& tick : scale.marks)
        line({tickStart, tick.top}, {tickEnd, tick.top});
    const Real scaleX = (4 * W + kTickGap) + kTickLength;
    line({scaleX, 0}, {scaleX, 1 * S});
    const Real labelStart = (4 * W + kTickLength) + kLabelGap;
    for (const SizeMark& tick : scale.marks)
        if (tick.labelled)
            b.out.Add(ValueLabel(p, labelStart, tick.labelY, tick.label));
}

}  // namespace

void MaakStaafDiagram(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Bar chart with labels");
    b.OpenGroup(p.Marge, 2 * Real(p.Marge) + p.KopHoogte);
    const double barWidth = b.legend.barWidth.Get();
    b.LabelSizeMarks();
    AppendBarsAndScale(b, *b.sizes, barWidth);
    b.CloseGroup();
    KeyBlock(b).Append(b, (4 * Real(p.Marge) + p.KopHoogte) + p.Straal, barWidth);
}

Real BarHeight(const Build& b)
{
    const Real M = b.p.Marge, K = b.p.KopHoogte, S = b.p.Straal;
    return KeyBlock(b).Below((5 * M + K) + S, b);
}

}  // namespace legend
