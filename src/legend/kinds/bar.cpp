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

// The four bars of old; returns how many.
int AppendFallingBars(Build& b, Real W, Real S)
{
    for (size_t i = 0; i < kBarTops.size(); ++i) {
        const Real x = i == 0 ? Real(0) : Real(static_cast<int>(i)) * W;
        b.out.Add(PlanRect{RectKind::Bar, {x, kBarTops[i] * S}, W, kBarHeights[i] * S});
    }
    return static_cast<int>(kBarTops.size());
}

// The atlas style: a bar for each labelled value above 0, largest first,
// its top level with its tick; returns how many.
int AppendBarsAtTicks(Build& b, const SizeLegendPlan& scale, Real W, Real S)
{
    int bars = 0;
    for (const SizeMark& tick : scale.marks) {
        if (!tick.labelled || !(tick.top.value() < S.value()))
            continue;
        b.out.Add(PlanRect{RectKind::Bar, {Real(bars) * W, tick.top}, W, S - tick.top});
        ++bars;
    }
    return bars;
}

// The bars, then the scale: its ticks, its line and the value labels of
// the ticks that have one, each at its own tick.
void AppendBarsAndScale(Build& b, const SizeLegendPlan& scale, double barWidth)
{
    const LegendParameters& p = b.p;
    const Real W = barWidth, S = p.Straal;
    const auto line = [&](PlanPoint from, PlanPoint to) { b.out.Add(PlanLine{{from, to}, scale.lineWidth}); };
    const int bars = b.legend.sizes.atlas ? AppendBarsAtTicks(b, scale, W, S) : AppendFallingBars(b, W, S);
    const Real barsWidth = Real(bars) * W;
    const Real tickStart = barsWidth + kTickGap;
    const Real tickEnd = (barsWidth + kTickLength) + kTickGap;
    for (const SizeMark& tick : scale.marks)
        line({tickStart, tick.top}, {tickEnd, tick.top});
    const Real scaleX = (barsWidth + kTickGap) + kTickLength;
    // The atlas style's scale runs from its top tick, its labels 2 pt from it.
    const bool atlas = b.legend.sizes.atlas;
    line({scaleX, atlas && !scale.marks.empty() ? scale.marks.front().top : Real(0)}, {scaleX, 1 * S});
    const Real labelStart = atlas ? scaleX + 2 : (barsWidth + kTickLength) + kLabelGap;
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
