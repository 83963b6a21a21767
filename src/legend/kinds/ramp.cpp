// A continuous colour ramp: a bar from the minimal to the maximal value
// filled by a gradient whose stops stand where the ramp's colours are,
// ticked and labelled at round values, at listed values, or at the ends and
// three between; standing with its low end at the bottom, or lying with it
// at the left; a no-data box set apart after its high end.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/label_format.h"
#include "legend/kinds/ramp_colours.h"

namespace legend {
namespace {

constexpr std::string_view kGradientId = "tobrimeer-ramp";
constexpr double kTickLength = 4;  // beyond the bar's edge, in points
constexpr double kLabelGap = 2;    // from a tick's end to its label, in points
// The no-data box stands this many label sizes beyond the ramp's high end
// (below a standing ramp; right of a lying one, past its last label).
constexpr double kNoDataGap = 1.5;
// Round values: at most this many ticks; the fixed series: the two ends
// and three between.
constexpr long long kMostRoundTicks = 7;
constexpr int kFixedIntervals = 4;
// Labels of a lying ramp keep this many label sizes between them.
constexpr double kLyingLabelGap = 0.5;
// Multiples of a round step beyond this are no longer counted exactly.
constexpr long double kMostMultiple = 1e15;

// The values from the low end to the high end, which the bar spans.
struct Range {
    double low, high;

    Real Share(double value) const { return (Real(value) - low) / (Real(high) - low); }
};

Range RangeOf(const Build& b)
{
    const double low = b.legend.sizes.minValue, high = b.MaxWaarde();
    if (!(low < high))
        throw LegendError({MessageId::kRampMinNotBelowMax, {PlainNumber(Real(low)), PlainNumber(Real(high))}},
                          Field::MinValue);
    return {low, high};
}

// The bar and its scale: along its axis, a value's coordinate in the
// group (y from the top of a standing ramp, x from the left of a lying one).
struct RampAxis {
    bool horizontal;
    Range range;
    Real length, thickness;
    double labelSize;

    Real At(double value) const
    {
        const Real along = range.Share(value) * length;
        return horizontal ? along : length - along;
    }
};

RampAxis AxisOf(const Build& b)
{
    return {b.legend.key.horizontal, RangeOf(b), b.legend.ramp.length, b.legend.barWidth.Get(), b.p.LabelGrootte};
}

// Member i of the round series 1, 2.5, 5 x 10^k as tenths x 10^exponent,
// so that its multiples are read as the decimals they are.
struct RoundStep {
    long long tenths;
    int exponent;

    explicit RoundStep(int i)
    {
        static constexpr long long kTenths[] = {10, 25, 50};
        const int decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
        tenths = kTenths[i - 3 * decade];
        exponent = decade - 1;
    }
    // k steps, as the nearest double of the decimal k x tenths x 10^exponent.
    double Times(long long k) const
    {
        char text[48];
        const int length = std::snprintf(text, sizeof text, "%llde%d", k * tenths, exponent);
        return ReadDecimal(std::string_view(text, static_cast<size_t>(length))).value;
    }
};

// The label of a value, as the size legends write theirs: a listed value's
// own label, the atlas style's maximal value with the decimals it was typed
// with. Round and listed values are decimals whose every digit counts (ticks
// 25 apart from 1234500 would read alike at six digits): without decimals
// of the user's they are written in their shortest digits.
std::string LabelOf(const Build& b, const Range& range, double value)
{
    const SizeLegendSettings& settings = b.legend.sizes;
    const std::vector<double>& listed = settings.series.listed;
    const size_t k = static_cast<size_t>(std::find(listed.begin(), listed.end(), value) - listed.begin());
    if (settings.series.kind == SeriesKind::List && k < settings.listedLabels.size() &&
        !settings.listedLabels[k].empty())
        return settings.listedLabels[k];
    LabelFormat format = settings.format;
    format.shortest = settings.series.kind != SeriesKind::Fixed;
    if (settings.atlas && value == range.high && !format.decimals)
        format.decimals = settings.maxDecimals;
    return FormatValueLabel(Real(value), format);
}

struct Tick {
    double value;
    std::string label;
};

std::vector<Tick> TicksAt(const Build& b, const Range& range, const std::vector<double>& values)
{
    std::vector<Tick> ticks;
    for (const double value : values)
        ticks.push_back({value, LabelOf(b, range, value)});
    return ticks;
}

// Whether neighbouring labels keep apart: a label distance between the
// baselines of a standing ramp's, a gap between the widths of a lying one's.
bool LabelsApart(const Build& b, const RampAxis& axis, const std::vector<Tick>& ticks)
{
    const double least = axis.labelSize * (b.legend.sizes.atlas ? kAtlasLabelDistance : kLabelDistance);
    for (size_t k = 1; k < ticks.size(); ++k) {
        const Real step = axis.At(ticks[k].value) - axis.At(ticks[k - 1].value);
        const double apart = std::fabs(static_cast<double>(step.value()));
        const double needed = axis.horizontal ? (b.LabelWidth(ticks[k].label) + b.LabelWidth(ticks[k - 1].label)) / 2 +
                                                    kLyingLabelGap * axis.labelSize
                                              : least;
        if (apart < needed)
            return false;
    }
    return true;
}

// The multiples of a step within the range, lowest first; none where they
// are too many to count.
std::vector<double> MultiplesWithin(const RoundStep& step, const Range& range)
{
    const long double size = step.Times(1);
    const long double first = std::ceil(range.low / size), last = std::floor(range.high / size);
    if (!(std::fabs(first) < kMostMultiple && std::fabs(last) < kMostMultiple) || last - first >= kMostRoundTicks)
        return {};
    auto k = static_cast<long long>(first), end = static_cast<long long>(last);
    // Decided on the decimal multiples themselves, as the bar scale's are.
    while (step.Times(k) < range.low)
        ++k;
    while (step.Times(k - 1) >= range.low)
        --k;
    while (step.Times(end) > range.high)
        --end;
    while (step.Times(end + 1) <= range.high)
        ++end;
    std::vector<double> values;
    for (; k <= end; ++k)
        values.push_back(step.Times(k));
    return values;
}

// Round values of the atlas series within the range, at the smallest step
// that keeps at most seven ticks with their labels apart; the two ends where
// no step shows two.
std::vector<Tick> RoundTicks(const Build& b, const RampAxis& axis)
{
    const Range& range = axis.range;
    const Real span = Real(range.high) - range.low;
    if (std::isfinite(static_cast<double>(span.value()))) {
        const double least = static_cast<double>(span.value()) / kMostRoundTicks;
        const int first = least > 0 ? RoundIndexBelow(least) : 0;
        // Each step larger than the one before; thirty reach 10^10 times the first.
        for (int i = first; i < first + 30; ++i) {
            const std::vector<double> values = MultiplesWithin(RoundStep(i), range);
            if (values.empty())
                continue;
            if (values.size() < 2)
                break;
            std::vector<Tick> ticks = TicksAt(b, range, values);
            if (LabelsApart(b, axis, ticks))
                return ticks;
        }
    }
    return TicksAt(b, range, {range.low, range.high});
}

// The two ends and three values evenly between them.
std::vector<Tick> FixedTicks(const Build& b, const Range& range)
{
    std::vector<double> values;
    for (int i = 0; i <= kFixedIntervals; ++i)
        values.push_back(i == kFixedIntervals ? range.high
                                              : StoreDouble(Real(range.low) + (Real(range.high) - range.low) *
                                                                                  (Real(i) / kFixedIntervals)));
    return TicksAt(b, range, values);
}

std::vector<Tick> ListedTicks(const Build& b, const Range& range)
{
    std::vector<double> values = b.legend.sizes.series.listed;
    for (const double value : values)
        if (!(value >= range.low && value <= range.high))
            throw LegendError(
                {MessageId::kRampListedOutsideRange, {PlainNumber(Real(range.low)), PlainNumber(Real(range.high))}},
                Field::Values);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return TicksAt(b, range, values);
}

std::vector<Tick> TicksOf(const Build& b, const RampAxis& axis)
{
    switch (b.legend.sizes.series.kind) {
    case SeriesKind::Fixed: return FixedTicks(b, axis.range);
    case SeriesKind::Nice: return RoundTicks(b, axis);
    case SeriesKind::List: break;
    }
    return ListedTicks(b, axis.range);
}

// Where a lying ramp's labels stand: under their ticks, on one baseline.
Real LyingBaseline(const RampAxis& axis)
{
    return (axis.thickness + kTickLength + kLabelGap) + Real(axis.labelSize) * kLabelAscent;
}

// How far the top label reaches above the top of a standing ramp.
Real StandingDrop(const RampAxis& axis)
{
    return Real(axis.labelSize) * (kLabelAscent - kCentredOnLine);
}

// The no-data box: its corner in the group, its side the bar's thickness.
PlanPoint NoDataCorner(const Build& b, const RampAxis& axis, const SizeLegendPlan& plan)
{
    if (!axis.horizontal)
        return {0, axis.length + Real(axis.labelSize) * kNoDataGap};
    // Past the last label too, as far from it as from the bar.
    Real reach = axis.length;
    for (const SizeMark& mark : plan.marks)
        reach = std::max(reach.value(), (*mark.labelX + b.LabelWidth(mark.label)).value());
    const Real labelHalf = Real(b.LabelWidth(b.legend.key.noData)) / 2;
    const Real pastLabels = (reach + Real(axis.labelSize) * kNoDataGap) + (labelHalf - axis.thickness / 2);
    const Real pastBar = axis.length + Real(axis.labelSize) * kNoDataGap;
    return {std::max(pastLabels.value(), pastBar.value()), 0};
}

// From the group's top to the lowest point drawn.
Real BodyBottom(const Build& b, const RampAxis& axis, const SizeLegendPlan& plan)
{
    const Real descent = Real(axis.labelSize) * kLabelDescent;
    if (axis.horizontal)
        return LyingBaseline(axis) + descent;
    Real bottom = (axis.length + Real(axis.labelSize) * kCentredOnLine) + descent;
    if (b.legend.key.HasNoData()) {
        const Real boxTop = NoDataCorner(b, axis, plan).y;
        const Real labelBottom = ((boxTop + axis.thickness / 2) + Real(axis.labelSize) * kCentredOnLine) + descent;
        bottom = std::max({bottom.value(), (boxTop + axis.thickness).value(), labelBottom.value()});
    }
    return bottom;
}

// How far right the group moves so that a lying ramp's first label starts
// within the margin.
Real LyingShift(const SizeLegendPlan& plan)
{
    Real shift = 0;
    for (const SizeMark& mark : plan.marks)
        shift = std::max(shift.value(), (Real(0) - *mark.labelX).value());
    return shift;
}

// The gradient's stops: the colours at their values, or spread evenly.
std::vector<PlanStop> StopsOf(const Build& b, const Range& range)
{
    const RampSettings& ramp = b.legend.ramp;
    std::vector<PlanStop> stops;
    if (!ramp.own.values.empty()) {
        for (size_t k = 0; k < ramp.own.values.size(); ++k) {
            const double value = ramp.own.values[k];
            if (!(value >= range.low && value <= range.high))
                throw LegendError({MessageId::kRampValueOutsideRange,
                                   {PlainNumber(Real(value)), PlainNumber(Real(range.low)),
                                    PlainNumber(Real(range.high))}},
                                  Field::Ramp);
            stops.push_back({range.Share(value), ramp.own.colours[k]});
        }
        return stops;
    }
    const std::vector<std::string> colours = RampColoursOf(ramp);
    const int last = static_cast<int>(colours.size()) - 1;
    for (int k = 0; k <= last; ++k)
        stops.push_back({k == last ? Real(1) : Real(k) / last, colours[static_cast<size_t>(k)]});
    return stops;
}

void AppendBar(Build& b, const RampAxis& axis, const std::vector<PlanStop>& stops)
{
    const Real L = axis.length, W = axis.thickness;
    const PlanPoint low = axis.horizontal ? PlanPoint{0, 0} : PlanPoint{0, L};
    const PlanPoint high = axis.horizontal ? PlanPoint{L, 0} : PlanPoint{0, 0};
    b.out.Add(PlanGradient{std::string(kGradientId), low, high, stops});
    const std::string fill = "url(#" + std::string(kGradientId) + ")";
    b.out.Add(axis.horizontal ? PlanRect{RectKind::KeyBox, {0, 0}, L, W, fill}
                              : PlanRect{RectKind::KeyBox, {0, 0}, W, L, fill});
}

void AppendTicks(Build& b, const RampAxis& axis, const SizeLegendPlan& plan)
{
    const Real W = axis.thickness, end = W + kTickLength;
    for (const SizeMark& mark : plan.marks) {
        if (axis.horizontal)
            b.out.Add(PlanLine{{{mark.top, W}, {mark.top, end}}, plan.lineWidth});
        else
            b.out.Add(PlanLine{{{W, mark.top}, {end, mark.top}}, plan.lineWidth});
    }
    AppendValueLabels(b, plan);
}

void AppendNoData(Build& b, const RampAxis& axis, const SizeLegendPlan& plan)
{
    const KeySettings& key = b.legend.key;
    const PlanPoint corner = NoDataCorner(b, axis, plan);
    const Real W = axis.thickness;
    b.out.Add(PlanRect{RectKind::KeyBox, corner, W, W, key.noDataColour});
    const Real L = axis.labelSize;
    const PlanPoint at = axis.horizontal
                             ? PlanPoint{(corner.x + W / 2) - Real(b.LabelWidth(key.noData)) / 2, LyingBaseline(axis)}
                             : PlanPoint{plan.labelX, (corner.y + W / 2) + L * kCentredOnLine};
    b.out.Add(PlanText{TextKind::KeyLabel, at, key.noData, axis.labelSize});
}

}  // namespace

SizeLegendPlan PlanRampTicks(const Build& b)
{
    const RampAxis axis = AxisOf(b);
    StopsOf(b, axis.range);  // colours placed outside the range refuse the legend before anything is drawn
    SizeLegendPlan plan;
    plan.lineWidth = b.legend.sizes.leaderWidth;
    plan.labelX = (axis.thickness + kTickLength) + kLabelGap;
    std::vector<Tick> ticks = TicksOf(b, axis);
    // Highest first, as the size legends list their marks.
    std::reverse(ticks.begin(), ticks.end());
    for (Tick& tick : ticks) {
        SizeMark mark{0, 0, axis.At(tick.value), 0, std::move(tick.label)};
        mark.value = tick.value;
        if (axis.horizontal) {
            mark.labelY = LyingBaseline(axis);
            mark.labelX = mark.top - Real(b.LabelWidth(mark.label)) / 2;
        } else {
            mark.labelY = mark.top + Real(axis.labelSize) * kCentredOnLine;
        }
        plan.marks.push_back(std::move(mark));
    }
    plan.bodyDrop = axis.horizontal ? Real(0) : StandingDrop(axis);
    plan.bodyHeight = BodyBottom(b, axis, plan);
    const Real M = b.p.Marge;
    plan.legendHeight = ((Real(b.p.KopHoogte) + M) + plan.bodyDrop) + plan.bodyHeight + M;
    return plan;
}

Real RampHeight(const Build& b)
{
    return b.sizes->legendHeight;
}

void RampBody(Build& b)
{
    const RampAxis axis = AxisOf(b);
    const SizeLegendPlan& plan = *b.sizes;
    b.Comment("Colour ramp");
    const Real shift = axis.horizontal ? LyingShift(plan) : Real(0);
    b.OpenGroup(Real(b.p.Marge) + shift, BodyTop(b));
    AppendBar(b, axis, StopsOf(b, axis.range));
    AppendTicks(b, axis, plan);
    if (b.legend.key.HasNoData())
        AppendNoData(b, axis, plan);
    b.CloseGroup();
}

}  // namespace legend
