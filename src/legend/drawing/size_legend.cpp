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

// The nice series shows at most four values and at least two, chosen from
// this many members of the 1-2-5 series: two decades below the largest, so
// that no circle is too small to read beside it.
constexpr int kNiceShown = 4;
constexpr int kNiceLeast = 2;
constexpr int kNiceCandidates = 7;

// The atlas style: its round values show the maximal value and at most
// four below it, tops at least this many label sizes apart, none smaller
// than a radius that still reads; labels at least kAtlasLabelDistance label
// sizes apart, each this gap right of its leader's end.
constexpr int kAtlasShown = 5;
constexpr int kAtlasCandidates = 24;
constexpr double kAtlasTopDistance = 1.25;
// Where those tops leave fewer than three circles (a small symbol beside
// large labels), three are shown whose tops stand at least this many label
// sizes apart, each visibly smaller than the one before: their labels keep
// apart below them, their leaders bending down to them.
constexpr int kAtlasLeastShown = 3;
constexpr double kAtlasCrowdedTopDistance = 0.5;
constexpr double kAtlasLeastRadius = 2;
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
    return marks.back().labelY + Real(labelSize) * kLabelDescent;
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

// The steps every placement of size circles shares: the circles of the
// series' values, the nice series' choice, the labels' own places, room
// for the top label, the leaders' bends, and the body's and the legend's
// height. A placement (below) stands the circles where it puts them.
class CirclePlanner {
public:
    CirclePlanner(const Build& b, double maxValue)
        : p_(b.p), settings_(b.legend.sizes),
          fixed_(settings_.series.kind == SeriesKind::Fixed),
          rule_{settings_.exponent, maxValue, p_.Straal, settings_.minValue, settings_.minSize},
          // The series the legend has always drawn, placed with its own arithmetic.
          classic_(fixed_ && !rule_.HasFloor() && settings_.exponent == kAreaExponent),
          atlas_(settings_.atlas),
          outline_(b.legend.shapes.outlinePoints),
          labelDistance_(atlas_ ? kAtlasLabelDistance : kLabelDistance),
          labelGap_(atlas_ ? kAtlasLabelGap : 4)
    {
    }
    virtual ~CirclePlanner() = default;
    CirclePlanner(const CirclePlanner&) = delete;
    CirclePlanner& operator=(const CirclePlanner&) = delete;

    SizeLegendPlan Plan(const std::vector<Value>& values)
    {
        SizeLegendPlan plan;
        plan.lineWidth = settings_.leaderWidth;
        plan.marks = Circles(values);
        if (settings_.series.kind == SeriesKind::Nice)
            plan.marks = ChooseNice(std::move(plan.marks));
        Place(plan);
        Measure(plan);
        plan.warnings = std::move(warnings_);
        return plan;
    }

protected:
    // Where the circles stand, their tops and their labels' baselines.
    virtual void Place(SizeLegendPlan& plan) = 0;
    // Of the nice series' candidates, the ones shown: circles with leaders
    // keep their tops apart.
    virtual std::vector<SizeMark> ChooseNice(std::vector<SizeMark> candidates) const
    {
        return atlas_ ? AtlasApart(std::move(candidates)) : NiceApart(std::move(candidates));
    }
    // The lowest point the circles (or the pie beside them) reach.
    virtual Real Bottom(const SizeLegendPlan& plan) const { return LowestOf(plan, 0); }
    // LegendaHoogte without a key: three margins and the title block above and below the body.
    virtual Real LegendHeight(const SizeLegendPlan& plan) const
    {
        const Real M = p_.Marge, K = p_.KopHoogte;
        return (3 * M + K) + plan.bodyHeight;
    }

    // Where a circle's top stands in the concentric or nested layout, with
    // `largest` the radius of the largest circle drawn.
    virtual Real TopOf(const SizeMark& mark, Real largest) const
    {
        return 2 * largest - 2 * mark.radius;
    }

    // The lowest of `from` and the circles' lowest points.
    static Real LowestOf(const SizeLegendPlan& plan, Real from)
    {
        Real bottom = from;
        for (const SizeMark& mark : plan.marks)
            bottom = std::max(bottom.value(), (mark.cy + mark.radius).value());
        return bottom;
    }

    // The maximal value, then each round value whose circle's top stands
    // far enough below the last one kept, none too small to read: at most
    // five, and at least two where a second one reads.
    std::vector<SizeMark> AtlasApart(std::vector<SizeMark> candidates) const
    {
        if (candidates.empty())
            return candidates;
        std::vector<SizeMark> chosen = TopsApart(candidates, kAtlasTopDistance, 1, kAtlasShown);
        if (chosen.size() < kAtlasLeastShown) {
            std::vector<SizeMark> crowded =
                TopsApart(candidates, kAtlasCrowdedTopDistance, kAtlasVisiblySmaller, kAtlasLeastShown);
            if (crowded.size() == kAtlasLeastShown)
                return crowded;
        }
        const Real largest = candidates.front().radius;
        const auto second = std::find_if(candidates.begin() + 1, candidates.end(), [&](const SizeMark& mark) {
            return mark.radius.value() >= kAtlasLeastRadius && mark.radius.value() < largest.value();
        });
        if (chosen.size() < 2 && second != candidates.end())
            chosen.push_back(*second);
        return chosen;
    }

    // The maximal value, then each round value whose top stands `distance`
    // label sizes below the last one kept and whose radius is at most
    // `smaller` of that one's, none too small to read: at most `most`.
    std::vector<SizeMark> TopsApart(const std::vector<SizeMark>& candidates, double distance, double smaller,
                                    size_t most) const
    {
        const Real least = Real(p_.LabelGrootte) * distance;
        const Real largest = candidates.front().radius;
        std::vector<SizeMark> chosen = {candidates.front()};
        for (size_t k = 1; k < candidates.size() && chosen.size() < most; ++k) {
            if (candidates[k].radius.value() < kAtlasLeastRadius)
                break;
            const Real gap = TopOf(candidates[k], largest) - TopOf(chosen.back(), largest);
            const bool visiblySmaller = candidates[k].radius.value() <= chosen.back().radius.value() * smaller;
            if (gap.value() >= least.value() && visiblySmaller)
                chosen.push_back(candidates[k]);
        }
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

    const LegendParameters& p_;
    const SizeLegendSettings& settings_;
    bool fixed_;
    SizeRule rule_;
    bool classic_;
    bool atlas_;
    double outline_;        // the symbols' outline width, in points
    double labelDistance_;  // the least distance between two labels' baselines, in label sizes
    double labelGap_;       // from a leader's end to its label
    std::vector<Message> warnings_;

private:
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

    // The body's height, and the legend's.
    void Measure(SizeLegendPlan& plan) const
    {
        plan.bodyHeight = std::max(Bottom(plan).value(), LowestLabel(plan.marks, p_.LabelGrootte).value()) + plan.bodyDrop;
        plan.legendHeight = LegendHeight(plan);
    }
};

// Concentric with the pie, the leaders running right across it.
class Concentric final : public CirclePlanner {
public:
    using CirclePlanner::CirclePlanner;

protected:
    // Concentric with the pie.
    void Place(SizeLegendPlan& plan) override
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
        RouteLeaders(plan);
    }

    Real TopOf(const SizeMark& mark, Real) const override { return Real(p_.Straal) - mark.radius; }
    Real Bottom(const SizeLegendPlan& plan) const override { return LowestOf(plan, 2 * Real(p_.Straal)); }
};

// Beside the pie (the atlas style), on its foot.
class BesideThePie final : public CirclePlanner {
public:
    using CirclePlanner::CirclePlanner;

protected:
    // Beside the pie, nested on the pie's foot, a gap to its right.
    void Place(SizeLegendPlan& plan) override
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
        RouteLeaders(plan);
    }

    Real Bottom(const SizeLegendPlan& plan) const override
    {
        return LowestOf(plan, plan.marks.front().cy + plan.marks.front().radius);
    }
};

// Alone, nested on one foot, leaders to their labels.
class Nested final : public CirclePlanner {
public:
    using CirclePlanner::CirclePlanner;

protected:
    // Nested, standing on a common foot.
    void Place(SizeLegendPlan& plan) override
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
        RouteLeaders(plan);
    }

    Real Bottom(const SizeLegendPlan& plan) const override
    {
        return classic_ ? 2 * Real(p_.Straal) : LowestOf(plan, 0);  // the common foot
    }
};

// Symbols apart have no leaders: the nice series shows its largest values,
// or in the atlas style the ones visibly smaller than the last.
class Apart : public CirclePlanner {
public:
    using CirclePlanner::CirclePlanner;

protected:
    std::vector<SizeMark> ChooseNice(std::vector<SizeMark> candidates) const override
    {
        return atlas_ ? AtlasSeparate(std::move(candidates)) : FirstNice(std::move(candidates));
    }
};

// Alone, one under another, each labelled beside its centre.
class Stacked final : public Apart {
public:
    using Apart::Apart;

protected:
    // Stacked, CirkelAfstand apart, labelled beside their centres. Labels
    // without leader lines cannot move away from their circles: where two
    // would come too close, the circles move apart instead.
    void Place(SizeLegendPlan& plan) override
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

    Real LegendHeight(const SizeLegendPlan& plan) const override
    {
        return classic_ ? StackedFixedHeight(p_) + extraSpace_ : Apart::LegendHeight(plan);
    }

private:
    Real extraSpace_ = 0;  // what the stacked circles moved apart, in all
};

// Alone, side by side on one foot, each labelled under it.
class InARow final : public Apart {
public:
    using Apart::Apart;

protected:
    // Side by side on one foot, each labelled under it: the body places
    // them across once their labels are written (PlaceAcross).
    void Place(SizeLegendPlan& plan) override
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
};

template <class Placement>
SizeLegendPlan PlanWith(const Build& b, double maxValue, const std::vector<Value>& values)
{
    return Placement(b, maxValue).Plan(values);
}

// The placements by CirclePlacement's order.
constexpr std::array kPlacements = {PlanWith<Concentric>, PlanWith<BesideThePie>, PlanWith<Nested>,
                                    PlanWith<Stacked>, PlanWith<InARow>};

void PlanSymbols(SizeLegendPlan& plan, const Build& b, double maxValue, CirclePlacement placement)
{
    const SizeLegendSettings& settings = b.legend.sizes;
    const bool fixed = settings.series.kind == SeriesKind::Fixed;
    if (!fixed && !(maxValue > 0))
        Fail(MessageId::kMaxNotPositive);
    const SizeRule rule{settings.exponent, maxValue, b.p.Straal, settings.minValue, settings.minSize};
    if (rule.HasFloor() && !(settings.minValue < maxValue))
        Fail(MessageId::kMinValueNotBelowMax);
    plan = kPlacements[static_cast<size_t>(placement)](b, maxValue, SeriesValues(settings.series, maxValue, settings.atlas, rule));
}

}  // namespace

double SizeLegendMaxValue(const Build& b)
{
    const SizeLegendSettings& settings = b.legend.sizes;
    // The fixed series' places do not depend on the maximal value: its
    // labels are written once the body reads it (LabelSizeMarks).
    return settings.series.kind == SeriesKind::Fixed && settings.IsDefault() ? 1 : b.MaxWaarde();
}

SizeLegendPlan PlanSizeCircles(const Build& b, CirclePlacement placement)
{
    SizeLegendPlan plan;
    PlanSymbols(plan, b, SizeLegendMaxValue(b), placement);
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
