// A bar chart: four bars falling from the object size to a quarter of it,
// the value scale beside them, and the key below; the scale's ticks and
// their labels, and what the measures report says of the bars.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/drawing/measures.h"
#include "legend/drawing/shared_elements.h"
#include "legend/legend_error.h"
#include "legend/messages.h"

namespace legend {
namespace {

// Bars 1 to 4 fall from the full object size to a quarter of it.
constexpr std::array<double, 4> kBarTops = {0, 0.25, 0.5, 0.75};
constexpr std::array<double, 4> kBarHeights = {1, 0.75, 0.5, 0.25};

constexpr int kTickGap = 4;      // from the right edge of bar 4 to the ticks
constexpr int kTickLength = 5;   // the scale line stands at the ticks' right end
constexpr int kLabelGap = 2 * 4; // from the scale line to the value labels

// The bar scale of the fixed series: a tick at each bar top and one at the
// common foot, from the top down, with their shares of the maximal value.
constexpr std::array<double, 5> kFixedTicks = {0, 0.25, 0.5, 0.75, 1};
constexpr std::array<double, 5> kFixedTickShares = {1, 0.75, 0.5, 0.25, 0};

// A crowded scale labels fewer ticks: the top one and 0 always, and every
// second (third ...) tick from the top, the fewest skipped that keep
// labelled ticks a label distance apart. A scale too short for two labels
// labels its top alone. Every tick stays.
void LabelEveryFewTicks(std::vector<SizeMark>& ticks, double labelSize, double distance)
{
    const Real least = Real(labelSize) * distance;
    const auto apart = [&](size_t upper, size_t lower) {
        return (ticks[lower].top - ticks[upper].top).value() >= least.value();
    };
    const size_t last = ticks.size() - 1;
    std::vector<size_t> labelled = {0};
    for (size_t stride = 1; stride <= last && last > 0; ++stride) {
        labelled.clear();
        for (size_t t = 0; t < last; t += stride)
            labelled.push_back(t);
        // The foot is labelled: a tick too close above it is not.
        if (labelled.size() > 1 && !apart(labelled.back(), last))
            labelled.pop_back();
        labelled.push_back(last);
        bool allApart = true;
        for (size_t i = 1; i < labelled.size(); ++i)
            allApart = allApart && apart(labelled[i - 1], labelled[i]);
        if (allApart)
            break;
        labelled = {0};
    }
    for (size_t t = 0; t <= last; ++t)
        ticks[t].labelled = std::find(labelled.begin(), labelled.end(), t) != labelled.end();
}

// A value the user listed keeps its tick on a crowded scale but may lose
// its label: said, since the legend then shows less than was asked for.
// (The foot's 0, added when not listed, is always labelled.)
void WarnOfUnlabelledListedTicks(SizeLegendPlan& plan, const std::vector<SizeMark>& ticks)
{
    std::vector<std::string> unlabelled;
    for (const SizeMark& tick : ticks)
        if (!tick.labelled)
            unlabelled.push_back(PlainNumber(tick.value));
    if (!unlabelled.empty())
        plan.warnings.push_back({MessageId::kListedTickUnlabelled, {AndList(unlabelled)}});
}

void PlanTicks(SizeLegendPlan& plan, const LegendParameters& p, const SizeLegendSettings& settings, double maxValue)
{
    const Real S = p.Straal;
    const double L = p.LabelGrootte;
    // The atlas style centres each label on its tick.
    const Real halfLabel = Real(L) * (settings.atlas ? kCentredOnLine : 0.5);
    std::vector<SizeMark> marks;
    if (settings.series.kind == SeriesKind::Fixed) {
        for (size_t t = 0; t < kFixedTicks.size(); ++t) {
            const Real y = kFixedTicks[t] * S;
            SizeMark tick{0, 0, y, y + halfLabel, {}};
            tick.share = kFixedTickShares[t];
            marks.push_back(std::move(tick));
        }
    } else {
        if (!(maxValue > 0))
            Fail(MessageId::kMaxNotPositive);
        std::vector<double> values = settings.series.kind == SeriesKind::Nice ? NiceTicks(maxValue)
                                                                               : settings.series.listed;
        if (settings.series.kind == SeriesKind::List) {
            for (const double v : values)
                if (!(v >= 0 && v <= maxValue))
                    Fail(MessageId::kBarValueOutOfScale);
            std::sort(values.begin(), values.end(), std::greater<>());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            if (values.back() != 0)
                values.push_back(0);
        }
        for (const double v : values) {
            const Real y = (Real(maxValue) - v) / maxValue * S;
            SizeMark tick{0, 0, y, y + halfLabel, {}};
            tick.value = v;
            marks.push_back(std::move(tick));
        }
    }
    LabelEveryFewTicks(marks, L, settings.atlas ? kAtlasLabelDistance : kLabelDistance);
    if (settings.series.kind == SeriesKind::List)
        WarnOfUnlabelledListedTicks(plan, marks);
    plan.marks = std::move(marks);
    plan.lineWidth = settings.leaderWidth;
}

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

// The bars are the object size tall; the key stands four margins below the title block and them.
KeyUnderBody KeyUnderBars(const Build& b)
{
    return {4, b.p.Straal};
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
    KeyBlock(b).Append(b, KeyUnderBars(b).GroupY(p), barWidth);
}

SizeLegendPlan PlanBarScale(const Build& b)
{
    SizeLegendPlan plan;
    PlanTicks(plan, b.p, b.legend.sizes, SizeLegendMaxValue(b));
    return plan;
}

double BarKeyBoxWidth(const TypedLegend& legend, const LegendParameters&)
{
    // The key's boxes are as wide as the bars.
    const double* barWidth = legend.barWidth.If();
    return barWidth ? *barWidth : 0;
}

void BarMeasures(const MeasuredForm& form, const BuildResults& p, std::vector<Message>& lines)
{
    // The bar width is the form's as it stands now.
    const std::string width = MeasuredMillimetres(form.barWidth.Get());
    lines.push_back({MessageId::kBarHeight, {MeasuredMillimetres(p.Straal)}});
    lines.push_back({MessageId::kBarWidth, {width}});
}

Real BarHeight(const Build& b)
{
    return KeyUnderBars(b).LegendHeight(KeyBlock(b), b);
}

}  // namespace legend
