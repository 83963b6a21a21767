#include "legend/drawing/size_legend.h"

#include <algorithm>
#include <array>

#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

// The top label stays this far (in font sizes) below the group's top.
constexpr double kFirstLabelBelowTop = 0.6;
// The part of a label below its baseline.
constexpr double kDescent = 0.25;

// The bar scale of the fixed series: a tick at each bar top and one at the
// common foot, from the top down, with their shares of the maximal value.
constexpr std::array<double, 5> kFixedTicks = {0, 0.25, 0.5, 0.75, 1};
constexpr std::array<double, 5> kFixedTickShares = {1, 0.75, 0.5, 0.25, 0};

// Relative value of the fixed series' circle k: CirkelWaarden[k] / CirkelWaarden[0].
Real Fraction(size_t k)
{
    return Real(CirkelWaarden[k]) / CirkelWaarden[0];
}

struct Value {
    Real value;     // nice and listed values
    Real fraction;  // value / maximal value, for the fixed series
};

std::vector<Value> SeriesValues(const ValueSeries& series, double maxWaarde)
{
    std::vector<Value> values;
    switch (series.kind) {
    case SeriesKind::Fixed:
        for (size_t k = 0; k < CirkelWaarden.size(); ++k)
            values.push_back({Fraction(k) * maxWaarde, Fraction(k)});
        break;
    case SeriesKind::Nice:
        for (const double v : NiceSeries(maxWaarde))
            values.push_back({v, Real(v) / maxWaarde});
        break;
    case SeriesKind::List:
        for (const double v : series.listed)
            values.push_back({v, Real(v) / maxWaarde});
        break;
    }
    return values;
}

// Each label moves down by the least that keeps `distance` label sizes
// between its baseline and the one above; a label that moves is marked so
// that its leader can bend to it.
void KeepLabelsApart(std::vector<SizeMark>& marks, double distance, int labelGrootte)
{
    const Real least = Real(labelGrootte) * distance;
    for (size_t k = 1; k < marks.size(); ++k) {
        const Real lowest = marks[k - 1].labelY + least;
        if (marks[k].labelY.value() < lowest.value()) {
            marks[k].labelY = lowest;
            marks[k].moved = true;
        }
    }
}

Real LowestLabel(const std::vector<SizeMark>& marks, int labelGrootte)
{
    return marks.back().labelY + Real(labelGrootte) * kDescent;
}

double LabelDistance(const SizeLegendSettings& settings)
{
    return settings.series.kind == SeriesKind::Fixed ? kFixedLabelDistance : kLabelDistance;
}

// The height of four stacked circles of the fixed series as the legend has
// always given it: four diameters with only two gaps between them (the
// space below the last circle is 2 * Marge - CirkelAfstand).
Real StackedFixedHeight(const LegendaParameters& p)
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
    CirclePlanner(const LegendForm& form, const LegendaParameters& p, const SizeLegendSettings& settings,
                  double maxWaarde)
        : form_(form), p_(p), settings_(settings),
          fixed_(settings.series.kind == SeriesKind::Fixed),
          rule_{settings.exponent, maxWaarde, p.Straal, settings.minValue, settings.minSize},
          // The series the legend has always drawn, placed with its own arithmetic.
          classic_(fixed_ && !rule_.HasFloor() && settings.exponent == kAreaExponent)
    {
    }

    SizeLegendPlan Plan(const std::vector<Value>& values)
    {
        SizeLegendPlan plan;
        plan.marks = Circles(values);
        if (form_.diagramType == kPieChartWithCircles)
            PlaceConcentric(plan);
        else if (form_.circlePositions == kOverlapping)
            PlaceNested(plan);
        else
            PlaceStacked(plan);
        Measure(plan);
        return plan;
    }

private:
    std::vector<SizeMark> Circles(const std::vector<Value>& values) const
    {
        std::vector<SizeMark> marks;
        for (const Value& v : values) {
            if (settings_.series.kind == SeriesKind::List && !rule_.HasFloor() && !(v.value.value() > 0))
                Fail(MessageId::kListedValueNotPositive);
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

    // A value label's own place below its leader line at `top`.
    Real LabelBelowLine(size_t k, Real top) const
    {
        const int L = p_.LabelGrootte;
        if (fixed_)
            return top + Real(L) * LabelVerschuiving[k % LabelVerschuiving.size()];
        const Real centred = top + Real(L) * kCentredOnLine;
        return k == 0 ? Real(std::max(centred.value(), (Real(L) * kFirstLabelBelowTop).value())) : centred;
    }

    // Concentric with the pie.
    void PlaceConcentric(SizeLegendPlan& plan) const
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
        KeepLabelsApart(plan.marks, LabelDistance(settings_), p_.LabelGrootte);
    }

    // Nested, standing on a common foot.
    void PlaceNested(SizeLegendPlan& plan) const
    {
        const Real largest = plan.marks.front().radius;
        plan.cx = largest;
        for (size_t k = 0; k < plan.marks.size(); ++k) {
            SizeMark& mark = plan.marks[k];
            mark.cy = 2 * largest - mark.radius;
            mark.top = classic_ ? (1 - Sqrt(Fraction(k))) * (2 * Real(p_.Straal)) : 2 * largest - 2 * mark.radius;
            mark.labelY = LabelBelowLine(k, mark.top);
        }
        plan.lineEnd = 2 * largest + 5;
        plan.labelX = plan.lineEnd + 4;
        KeepLabelsApart(plan.marks, LabelDistance(settings_), p_.LabelGrootte);
    }

    // Stacked, CirkelAfstand apart, labelled beside their centres. Labels
    // without leader lines cannot move away from their circles: where two
    // would come too close, the circles move apart instead.
    void PlaceStacked(SizeLegendPlan& plan)
    {
        const int L = p_.LabelGrootte;
        const Real least = Real(L) * LabelDistance(settings_);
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
            mark.labelY = Real(L) * 0.5 + centre;
        }
        plan.lineEnd = 2 * largest + 5;
        plan.labelX = plan.lineEnd;
    }

    // The body's height, and the legend's.
    void Measure(SizeLegendPlan& plan) const
    {
        const bool pie = form_.diagramType == kPieChartWithCircles;
        const bool nested = !pie && form_.circlePositions == kOverlapping;
        const Real S = p_.Straal;
        Real bottom = pie ? 2 * S : Real(0);
        if (classic_ && nested)
            bottom = 2 * S;  // the common foot
        else
            for (const SizeMark& mark : plan.marks)
                bottom = std::max(bottom.value(), (mark.cy + mark.radius).value());
        plan.bodyHeight = std::max(bottom.value(), LowestLabel(plan.marks, p_.LabelGrootte).value());

        const Real M = p_.Marge, K = p_.KopHoogte;
        if (classic_ && !pie && !nested)
            plan.legendHeight = StackedFixedHeight(p_) + extraSpace_;
        else
            plan.legendHeight = (3 * M + K) + plan.bodyHeight;
        if (pie)
            plan.legendHeight = plan.legendHeight + (Real(p_.VakGrootte) + p_.VakAfstand) * p_.AantalParten;
    }

    const LegendForm& form_;
    const LegendaParameters& p_;
    const SizeLegendSettings& settings_;
    bool fixed_;
    SizeRule rule_;
    bool classic_;
    Real extraSpace_ = 0;  // what the stacked circles moved apart, in all
};

void PlanCircles(SizeLegendPlan& plan, const LegendForm& form, const LegendaParameters& p,
                 const SizeLegendSettings& settings, double maxWaarde)
{
    const bool fixed = settings.series.kind == SeriesKind::Fixed;
    if (!fixed && !(maxWaarde > 0))
        Fail(MessageId::kMaxNotPositive);
    const SizeRule rule{settings.exponent, maxWaarde, p.Straal, settings.minValue, settings.minSize};
    if (rule.HasFloor() && !(settings.minValue < maxWaarde))
        Fail(MessageId::kMinValueNotBelowMax);
    plan = CirclePlanner(form, p, settings, maxWaarde).Plan(SeriesValues(settings.series, maxWaarde));
}

void PlanBarScale(SizeLegendPlan& plan, const LegendaParameters& p, const SizeLegendSettings& settings,
                  double maxWaarde)
{
    const Real S = p.Straal;
    const int L = p.LabelGrootte;
    const Real halfLabel = Real(L) * 0.5;
    std::vector<SizeMark> marks;
    if (settings.series.kind == SeriesKind::Fixed) {
        for (size_t t = 0; t < kFixedTicks.size(); ++t) {
            const Real y = kFixedTicks[t] * S;
            SizeMark tick{0, 0, y, y + halfLabel, {}};
            tick.share = kFixedTickShares[t];
            marks.push_back(std::move(tick));
        }
    } else {
        if (!(maxWaarde > 0))
            Fail(MessageId::kMaxNotPositive);
        std::vector<double> values = settings.series.kind == SeriesKind::Nice ? NiceTicks(maxWaarde)
                                                                               : settings.series.listed;
        if (settings.series.kind == SeriesKind::List) {
            for (const double v : values)
                if (!(v >= 0 && v <= maxWaarde))
                    Fail(MessageId::kBarValueOutOfScale);
            std::sort(values.begin(), values.end(), std::greater<>());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            if (values.back() != 0)
                values.push_back(0);
        }
        for (const double v : values) {
            const Real y = (Real(maxWaarde) - v) / maxWaarde * S;
            SizeMark tick{0, 0, y, y + halfLabel, {}};
            tick.value = v;
            marks.push_back(std::move(tick));
        }
    }
    KeepLabelsApart(marks, LabelDistance(settings), L);
    plan.keyShift = std::max(0.0L, (marks.back().labelY - (S + halfLabel)).value());
    plan.marks = std::move(marks);

    const Real M = p.Marge, K = p.KopHoogte;
    plan.legendHeight = (((5 * M + K) + S) + plan.keyShift) + (Real(p.VakGrootte) + p.VakAfstand) * p.AantalParten;
}

}  // namespace

SizeLegendPlan PlanSizeLegend(const LegendForm& form, const LegendaParameters& p,
                              const SizeLegendSettings& settings)
{
    // The fixed series' places do not depend on the maximal value: its
    // labels are written once the body reads it (LabelSizeMarks).
    const double maxWaarde = settings.series.kind == SeriesKind::Fixed && settings.IsDefault()
                                 ? 1
                                 : StoreDouble(LeesReeelGetal(form.Text(Field::EditMaxWaarde)));
    SizeLegendPlan plan;
    if (form.diagramType == kBarChart)
        PlanBarScale(plan, p, settings, maxWaarde);
    else
        PlanCircles(plan, form, p, settings, maxWaarde);
    return plan;
}

void LabelSizeMarks(SizeLegendPlan& plan, const SizeLegendSettings& settings, double maxWaarde)
{
    for (SizeMark& mark : plan.marks) {
        if (settings.series.kind != SeriesKind::Fixed)
            mark.label = FormatValueLabel(mark.value, settings.format);
        else  // the foot of the bar scale is 0 whatever the maximal value
            mark.label = FormatValueLabel(mark.share.value() == 0 ? Real(0) : mark.share * maxWaarde, settings.format);
    }
}

}  // namespace legend
