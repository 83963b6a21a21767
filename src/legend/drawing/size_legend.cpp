#include "legend/drawing/size_legend.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "legend/drawing/build.h"
#include "legend/legend_error.h"
#include "legend/messages.h"

namespace legend {
namespace {

// The top label's middle stays this far (in label sizes) below the group's
// top, as the fixed series' top label has always stood.
constexpr double kFirstLabelMiddle = 0.25;
// The part of a label below its baseline.
constexpr double kDescent = 0.25;

// The nice series shows at most four values and at least two, chosen from
// this many members of the 1-2-5 series: two decades below the largest, so
// that no circle is too small to read beside it.
constexpr int kNiceShown = 4;
constexpr int kNiceLeast = 2;
constexpr int kNiceCandidates = 7;

// The bar scale of the fixed series: a tick at each bar top and one at the
// common foot, from the top down, with their shares of the maximal value.
constexpr std::array<double, 5> kFixedTicks = {0, 0.25, 0.5, 0.75, 1};
constexpr std::array<double, 5> kFixedTickShares = {1, 0.75, 0.5, 0.25, 0};

// The atlas style: its round values show the maximal value and at most
// four below it, tops at least this many label sizes apart, none smaller
// than a radius that still reads; labels at least kAtlasLabelDistance label
// sizes apart, each this gap right of its leader's end.
constexpr int kAtlasShown = 5;
constexpr int kAtlasCandidates = 24;
constexpr double kAtlasTopDistance = 1.25;
constexpr double kAtlasLeastRadius = 2;
constexpr double kAtlasLabelDistance = 1.2;
constexpr double kAtlasLabelGap = 2;
// Between the pie and the size circles beside it, in label sizes.
constexpr double kAtlasBesideGap = 1;
// Separate symbols: each round value's radius at most this part of the
// last one kept (a third less area at least), so that no two look alike.
constexpr double kAtlasVisiblySmaller = 0.8;

// Relative value of the fixed series' circle k: CirkelWaarden[k] / CirkelWaarden[0].
Real Fraction(size_t k)
{
    return Real(CirkelWaarden[k]) / CirkelWaarden[0];
}

struct Value {
    Real value;     // nice and listed values
    Real fraction;  // value / maximal value, for the fixed series
};

// The atlas style's candidates: the maximal value, then the round values
// below it down to the first whose symbol would be too small to read.
std::vector<Value> AtlasCandidates(double maxValue, const SizeRule& rule)
{
    std::vector<Value> values = {{maxValue, 1}};
    const int first = RoundIndexBelow(maxValue);
    for (int k = 0; k < kAtlasCandidates; ++k) {
        const double v = RoundMember(first - k);
        if (!(v > 0))
            break;
        values.push_back({v, Real(v) / maxValue});
        if (rule.Radius(v).value() < kAtlasLeastRadius)
            break;
    }
    return values;
}

std::vector<Value> SeriesValues(const ValueSeries& series, double maxValue, bool atlas, const SizeRule& rule)
{
    std::vector<Value> values;
    switch (series.kind) {
    case SeriesKind::Fixed:
        for (size_t k = 0; k < CirkelWaarden.size(); ++k)
            values.push_back({Fraction(k) * maxValue, Fraction(k)});
        break;
    case SeriesKind::Nice:
        if (atlas) {
            values = AtlasCandidates(maxValue, rule);
            break;
        }
        for (const double v : NiceSeries(maxValue, kNiceCandidates))
            if (v > 0)
                values.push_back({v, Real(v) / maxValue});
        break;
    case SeriesKind::List:
        for (const double v : series.listed)
            values.push_back({v, Real(v) / maxValue});
        break;
    }
    return values;
}

// Each label moves down by the least that keeps `distance` label sizes
// between its baseline and the one above; a label that moves is marked so
// that its leader can bend to it.
void KeepLabelsApart(std::vector<SizeMark>& marks, double distance, double labelSize)
{
    const Real least = Real(labelSize) * distance;
    for (size_t k = 1; k < marks.size(); ++k) {
        const Real lowest = marks[k - 1].labelY + least;
        if (marks[k].labelY.value() < lowest.value()) {
            marks[k].labelY = lowest;
            marks[k].moved = true;
        }
    }
}

Real LowestLabel(const std::vector<SizeMark>& marks, double labelSize)
{
    return marks.back().labelY + Real(labelSize) * kDescent;
}

// The height of four stacked circles of the fixed series as the legend has
// always given it: four diameters with only two gaps between them (the
// space below the last circle is 2 * Marge - CirkelAfstand).
Real StackedFixedHeight(const LegendParameters& p)
{
    const Real M = p.Marge, K = p.KopHoogte, S = p.Straal;
    const auto diameter = [&](size_t i) { return (Sqrt(Real(CirkelWaarden[i]) / CirkelWaarden[0]) * 2) * S; };
    Real height = diameter(0) + (3 * M + K);
    for (size_t i = 1; i < CirkelWaarden.size(); ++i)
        height = height + diameter(i);
    return height + 2 * Real(p.CirkelAfstand);
}

class CirclePlanner {
public:
    CirclePlanner(const Build& b, double maxValue)
        : p_(b.p), settings_(b.legend.sizes),
          fixed_(settings_.series.kind == SeriesKind::Fixed),
          rule_{settings_.exponent, maxValue, p_.Straal, settings_.minValue, settings_.minSize},
          // The series the legend has always drawn, placed with its own arithmetic.
          classic_(fixed_ && !rule_.HasFloor() && settings_.exponent == kAreaExponent),
          pie_(b.kind.sizes == SizeLegendLayout::AroundThePie),
          stacked_(!pie_ && b.legend.circlePositions != kOverlapping),
          inARow_(stacked_ && b.legend.key.horizontal),
          atlas_(settings_.atlas),
          outline_(b.legend.shapes.outlinePoints),
          labelDistance_(atlas_ ? kAtlasLabelDistance : kLabelDistance),
          labelGap_(atlas_ ? kAtlasLabelGap : 4)
    {
    }

    SizeLegendPlan Plan(const std::vector<Value>& values)
    {
        SizeLegendPlan plan;
        plan.lineWidth = settings_.leaderWidth;
        plan.marks = Circles(values);
        if (settings_.series.kind == SeriesKind::Nice && atlas_)
            plan.marks = stacked_ ? AtlasSeparate(std::move(plan.marks)) : AtlasApart(std::move(plan.marks));
        else if (settings_.series.kind == SeriesKind::Nice)
            plan.marks = stacked_ ? FirstNice(std::move(plan.marks)) : NiceApart(std::move(plan.marks));
        if (pie_ && atlas_)
            PlaceBesideThePie(plan);
        else if (pie_)
            PlaceConcentric(plan);
        else if (!stacked_)
            PlaceNested(plan);
        else if (inARow_)
            PlaceInARow(plan);
        else
            PlaceStacked(plan);
        if (!stacked_)
            RouteLeaders(plan);
        Measure(plan);
        plan.warnings = std::move(warnings_);
        return plan;
    }

private:
    std::vector<SizeMark> Circles(const std::vector<Value>& values)
    {
        std::vector<SizeMark> marks;
        for (const Value& v : values) {
            if (settings_.series.kind == SeriesKind::List) {
                if (!rule_.HasFloor() && !(v.value.value() > 0))
                    Fail(MessageId::kListedValueNotPositive);
                if (v.value.value() > rule_.maxValue)
                    warnings_.push_back({MessageId::kListedAboveMax,
                                         {PlainNumber(v.value), PlainNumber(Real(rule_.maxValue))}});
            }
            // The fixed series keeps its relative sizes whatever the maximal value.
            const Real radius = fixed_ && !rule_.HasFloor() ? SizeRule{settings_.exponent, 1, p_.Straal}.Radius(v.fraction)
                                                            : rule_.Radius(v.value);
            SizeMark mark{radius, 0, 0, 0, {}};
            mark.share = fixed_ ? v.fraction : Real(0);
            mark.value = v.value;
            marks.push_back(std::move(mark));
        }
        std::stable_sort(marks.begin(), marks.end(),
                         [](const SizeMark& a, const SizeMark& b) { return a.radius.value() > b.radius.value(); });
        return marks;
    }

    // Where a circle's top stands in the concentric or nested layout, with
    // `largest` the radius of the largest circle drawn.
    Real TopOf(const SizeMark& mark, Real largest) const
    {
        return pie_ && !atlas_ ? Real(p_.Straal) - mark.radius : 2 * largest - 2 * mark.radius;
    }

    // The maximal value, then each round value whose circle's top stands
    // far enough below the last one kept, none too small to read: at most
    // five, and at least two where a second one reads.
    std::vector<SizeMark> AtlasApart(std::vector<SizeMark> candidates) const
    {
        if (candidates.empty())
            return candidates;
        const Real least = Real(p_.LabelGrootte) * kAtlasTopDistance;
        const Real largest = candidates.front().radius;
        std::vector<SizeMark> chosen = {candidates.front()};
        const SizeMark* second = nullptr;
        for (size_t k = 1; k < candidates.size() && chosen.size() < kAtlasShown; ++k) {
            if (candidates[k].radius.value() < kAtlasLeastRadius)
                break;
            if (!second && candidates[k].radius.value() < largest.value())
                second = &candidates[k];
            const Real gap = TopOf(candidates[k], largest) - TopOf(chosen.back(), largest);
            if (gap.value() >= least.value())
                chosen.push_back(candidates[k]);
        }
        if (chosen.size() < 2 && second)
            chosen.push_back(*second);
        return chosen;
    }

    // Separate symbols have no leaders, so their tops need not stand
    // apart: the maximal value, then each round value whose symbol is
    // visibly smaller than the last one kept, none too small to read: at
    // most five, as nested.
    std::vector<SizeMark> AtlasSeparate(std::vector<SizeMark> candidates) const
    {
        if (candidates.empty())
            return candidates;
        std::vector<SizeMark> chosen = {candidates.front()};
        for (size_t k = 1; k < candidates.size() && chosen.size() < kAtlasShown; ++k) {
            if (candidates[k].radius.value() < kAtlasLeastRadius)
                break;
            if (candidates[k].radius.value() <= chosen.back().radius.value() * kAtlasVisiblySmaller)
                chosen.push_back(candidates[k]);
        }
        return chosen;
    }

    // Separate circles have no leaders: the four largest values of the series.
    static std::vector<SizeMark> FirstNice(std::vector<SizeMark> marks)
    {
        marks.resize(std::min(marks.size(), static_cast<size_t>(kNiceShown)));
        return marks;
    }

    // The largest value, then each next value of the series whose circle's
    // top stands a label distance below the last one chosen, so that no
    // label has to move: at most four, and at least two.
    std::vector<SizeMark> NiceApart(std::vector<SizeMark> candidates) const
    {
        if (candidates.size() <= 1)
            return candidates;
        const Real least = Real(p_.LabelGrootte) * kLabelDistance;
        const Real largest = candidates.front().radius;
        std::vector<SizeMark> chosen = {candidates.front()};
        for (size_t k = 1; k < candidates.size() && chosen.size() < kNiceShown; ++k) {
            const Real gap = TopOf(candidates[k], largest) - TopOf(chosen.back(), largest);
            if (gap.value() >= least.value())
                chosen.push_back(candidates[k]);
        }
        if (chosen.size() < kNiceLeast)
            chosen.push_back(candidates[1]);
        return chosen;
    }

    // A value label's own place below its leader line at `top`: the fixed
    // series' shifts, the other series centred on the line.
    Real LabelBelowLine(size_t k, Real top) const
    {
        const double L = p_.LabelGrootte;
        if (fixed_ && !atlas_)
            return top + Real(L) * LabelVerschuiving[k % LabelVerschuiving.size()];
        return top + Real(L) * kCentredOnLine;
    }

    // Labels centred on their lines need room above the top one: the body
    // (the pie too) moves down until the top label's middle stands where the
    // fixed series' top label has always stood.
    void MakeRoomForTheTopLabel(SizeLegendPlan& plan) const
    {
        const Real top = plan.marks.front().top;
        const Real middle = Real(p_.LabelGrootte) * (atlas_ ? kCentredOnLine : kFirstLabelMiddle);
        if ((!fixed_ || atlas_) && top.value() < middle.value())
            plan.bodyDrop = middle - top;
    }

    // Listed values whose circles' radii differ by less than an outline and
    // a point cannot be told apart: drawn as given, and said. (Labels that
    // crowd are moved apart, which needs no word.)
    void WarnOfCirclesTooClose(const SizeLegendPlan& plan)
    {
        if (settings_.series.kind != SeriesKind::List)
            return;
        const Real least = Real(outline_) + 1;
        std::vector<std::string> close;
        for (size_t k = 1; k < plan.marks.size(); ++k) {
            if ((plan.marks[k - 1].radius - plan.marks[k].radius).value() >= least.value())
                continue;
            for (const size_t i : {k - 1, k}) {
                std::string value = PlainNumber(plan.marks[i].value);
                if (close.empty() || close.back() != value)
                    close.push_back(std::move(value));
            }
        }
        if (!close.empty())
            warnings_.push_back({MessageId::kCirclesTooClose, {AndList(close)}});
    }

    // Concentric with the pie.
    void PlaceConcentric(SizeLegendPlan& plan)
    {
        const Real S = p_.Straal;
        plan.cx = S;
        for (size_t k = 0; k < plan.marks.size(); ++k) {
            SizeMark& mark = plan.marks[k];
            mark.cy = S;
            mark.top = classic_ ? S - S / Sqrt(Real(CirkelWaarden[0]) / CirkelWaarden[k]) : S - mark.radius;
            mark.labelY = LabelBelowLine(k, mark.top);
        }
        plan.lineEnd = (S + std::max(S.value(), plan.marks.front().radius.value())) + 5;
        plan.labelX = plan.lineEnd + 4;
        WarnOfCirclesTooClose(plan);
        MakeRoomForTheTopLabel(plan);
        KeepLabelsApart(plan.marks, kLabelDistance, p_.LabelGrootte);
    }

    // Beside the pie, nested on the pie's foot, a gap to its right.
    void PlaceBesideThePie(SizeLegendPlan& plan)
    {
        const Real S = p_.Straal;
        const Real largest = plan.marks.front().radius;
        const Real foot = std::max((2 * S).value(), (2 * largest).value());
        plan.cx = (2 * S + Real(p_.LabelGrootte) * kAtlasBesideGap) + largest;
        for (size_t k = 0; k < plan.marks.size(); ++k) {
            SizeMark& mark = plan.marks[k];
            mark.cy = foot - mark.radius;
            mark.top = mark.cy - mark.radius;
            mark.labelY = LabelBelowLine(k, mark.top);
        }
        plan.lineEnd = (plan.cx + largest) + 5;
        plan.labelX = plan.lineEnd + labelGap_;
        WarnOfCirclesTooClose(plan);
        MakeRoomForTheTopLabel(plan);
        KeepLabelsApart(plan.marks, labelDistance_, p_.LabelGrootte);
    }

    // Nested, standing on a common foot.
    void PlaceNested(SizeLegendPlan& plan)
    {
        const Real largest = plan.marks.front().radius;
        plan.cx = largest;
        for (size_t k = 0; k < plan.marks.size(); ++k) {
            SizeMark& mark = plan.marks[k];
            mark.cy = 2 * largest - mark.radius;
            mark.top = classic_ ? (1 - Sqrt(Fraction(k))) * (2 * Real(p_.Straal)) : TopOf(mark, largest);
            mark.labelY = LabelBelowLine(k, mark.top);
        }
        plan.lineEnd = 2 * largest + 5;
        plan.labelX = plan.lineEnd + labelGap_;
        WarnOfCirclesTooClose(plan);
        MakeRoomForTheTopLabel(plan);
        KeepLabelsApart(plan.marks, labelDistance_, p_.LabelGrootte);
    }

    // The leaders of moved labels bend down right of the circles (and the
    // pie), each a gap apart: the lowest bends first, so no two cross, and
    // the labels move right when the bends need the room.
    void RouteLeaders(SizeLegendPlan& plan) const
    {
        const double width = plan.lineWidth;
        const Real outline = plan.lineEnd - 5;  // the rightmost circle's (or the pie's) rightmost point
        const Real firstBend = outline + (width / 2 + 1.5);  // half its outline, a gap, half the leader
        const Real step = width + 1;                          // a visible gap between two bends
        std::vector<SizeMark*> moved;
        for (SizeMark& mark : plan.marks)
            if (mark.moved)
                moved.push_back(&mark);
        for (size_t i = 0; i < moved.size(); ++i)
            moved[i]->bendX = firstBend + Real(static_cast<int>(moved.size() - 1 - i)) * step;
        if (moved.empty())
            return;
        const Real leastLabelX = moved.front()->bendX + 4;
        if (leastLabelX.value() > plan.labelX.value()) {
            plan.labelX = leastLabelX;
            plan.lineEnd = plan.labelX - labelGap_;
        }
    }

    // Stacked, CirkelAfstand apart, labelled beside their centres. Labels
    // without leader lines cannot move away from their circles: where two
    // would come too close, the circles move apart instead.
    void PlaceStacked(SizeLegendPlan& plan)
    {
        const double L = p_.LabelGrootte;
        const Real least = Real(L) * labelDistance_;
        const Real largest = plan.marks.front().radius;
        plan.cx = largest;
        Real centre = plan.marks.front().radius;
        for (size_t k = 0; k < plan.marks.size(); ++k) {
            SizeMark& mark = plan.marks[k];
            if (k > 0) {
                const Real previous = centre;
                centre = ((centre + plan.marks[k - 1].radius) + p_.CirkelAfstand) + mark.radius;
                if (classic_)
                    centre = StoreDouble(centre);
                if ((centre - previous).value() < least.value()) {
                    extraSpace_ = extraSpace_ + ((previous + least) - centre);
                    centre = previous + least;
                }
            }
            mark.cy = centre;
            mark.top = centre - mark.radius;
            mark.labelY = Real(L) * (atlas_ ? kCentredOnLine : 0.5) + centre;
        }
        plan.lineEnd = 2 * largest + 5;
        plan.labelX = plan.lineEnd;
    }

    // Side by side on one foot, each labelled under it: the body places
    // them across once their labels are written (PlaceAcross).
    void PlaceInARow(SizeLegendPlan& plan) const
    {
        const Real largest = plan.marks.front().radius;
        const Real foot = 2 * largest;
        plan.cx = largest;
        for (SizeMark& mark : plan.marks) {
            mark.cy = foot - mark.radius;
            mark.top = mark.cy - mark.radius;
            mark.labelY = (foot + p_.VakAfstand) + Real(p_.LabelGrootte) * kLabelAscent;
        }
        plan.lineEnd = plan.labelX = 2 * largest + 5;
    }

    // The body's height, and the legend's.
    void Measure(SizeLegendPlan& plan) const
    {
        const bool nested = !pie_ && !stacked_;
        const Real S = p_.Straal;
        Real bottom = pie_ ? 2 * S : Real(0);
        if (pie_ && atlas_)
            bottom = plan.marks.front().cy + plan.marks.front().radius;
        if (classic_ && nested)
            bottom = 2 * S;  // the common foot
        else
            for (const SizeMark& mark : plan.marks)
                bottom = std::max(bottom.value(), (mark.cy + mark.radius).value());
        plan.bodyHeight = std::max(bottom.value(), LowestLabel(plan.marks, p_.LabelGrootte).value()) + plan.bodyDrop;

        const Real M = p_.Marge, K = p_.KopHoogte;
        if (classic_ && stacked_ && !inARow_)
            plan.legendHeight = StackedFixedHeight(p_) + extraSpace_;
        else
            plan.legendHeight = (3 * M + K) + plan.bodyHeight;
    }

    const LegendParameters& p_;
    const SizeLegendSettings& settings_;
    bool fixed_;
    SizeRule rule_;
    bool classic_;
    bool pie_;
    bool stacked_;
    bool inARow_;  // stacked side by side instead of one under another
    bool atlas_;
    double outline_;        // the symbols' outline width, in points
    double labelDistance_;  // the least distance between two labels' baselines, in label sizes
    double labelGap_;       // from a leader's end to its label
    Real extraSpace_ = 0;  // what the stacked circles moved apart, in all
    std::vector<Message> warnings_;
};

void PlanSymbols(SizeLegendPlan& plan, const Build& b, double maxValue)
{
    const SizeLegendSettings& settings = b.legend.sizes;
    const bool fixed = settings.series.kind == SeriesKind::Fixed;
    if (!fixed && !(maxValue > 0))
        Fail(MessageId::kMaxNotPositive);
    const SizeRule rule{settings.exponent, maxValue, b.p.Straal, settings.minValue, settings.minSize};
    if (rule.HasFloor() && !(settings.minValue < maxValue))
        Fail(MessageId::kMinValueNotBelowMax);
    plan = CirclePlanner(b, maxValue).Plan(SeriesValues(settings.series, maxValue, settings.atlas, rule));
}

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

void PlanBarScale(SizeLegendPlan& plan, const LegendParameters& p, const SizeLegendSettings& settings,
                  double maxValue)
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

}  // namespace

SizeLegendPlan PlanSizeLegend(const Build& b)
{
    const SizeLegendSettings& settings = b.legend.sizes;
    // The fixed series' places do not depend on the maximal value: its
    // labels are written once the body reads it (LabelSizeMarks).
    const double maxValue = settings.series.kind == SeriesKind::Fixed && settings.IsDefault() ? 1 : b.MaxWaarde();
    SizeLegendPlan plan;
    if (b.kind.sizes == SizeLegendLayout::BarScale)
        PlanBarScale(plan, b.p, settings, maxValue);
    else
        PlanSymbols(plan, b, maxValue);
    return plan;
}

void LabelSizeMarks(SizeLegendPlan& plan, const SizeLegendSettings& settings, double maxValue)
{
    const std::vector<double>& listed = settings.series.listed;
    LabelFormat maxFormat = settings.format;
    if (!maxFormat.decimals)
        maxFormat.decimals = settings.maxDecimals;
    for (SizeMark& mark : plan.marks) {
        // A listed value's own label, where the list of labels gives one.
        const auto place = std::find(listed.begin(), listed.end(), static_cast<double>(mark.value.value()));
        const size_t k = static_cast<size_t>(place - listed.begin());
        if (k < settings.listedLabels.size() && !settings.listedLabels[k].empty())
            mark.label = settings.listedLabels[k];
        else if (settings.atlas && mark.value.value() == maxValue)
            mark.label = FormatValueLabel(mark.value, maxFormat);
        else if (settings.series.kind != SeriesKind::Fixed)
            mark.label = FormatValueLabel(mark.value, settings.format);
        else  // the foot of the bar scale is 0 whatever the maximal value
            mark.label = FormatValueLabel(mark.share.value() == 0 ? Real(0) : mark.share * maxValue, settings.format);
    }
}

}  // namespace legend
