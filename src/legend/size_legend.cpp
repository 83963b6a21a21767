/*
 * Computes where the size marks and their labels go and how high the legend becomes, from the
 * maximal value in the form and the value and label settings. PlanSizeLegend reads the maximum
 * once and passes it to PlanBarScale for a bar chart, otherwise to PlanCircles. Both gather marks
 * in a local vector, settle the label baselines and only then derive heights from the last label,
 * so that order has to stay. Settings that do not fit end in Fail.
 */
#include "legend/size_legend.h"

#include <algorithm>
#include <array>

#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/number_reading.h"

namespace legend {
namespace {

// Baseline of a label centred on its line: half the height of a digit.
constexpr double kCentredOnLine = 0.35;
// The top label stays this far (in font sizes) below the group's top.
constexpr double kFirstLabelBelowTop = 0.6;
// The part of a label below its baseline.
constexpr double kDescent = 0.25;

// The value feeds the label and the size rule; the fraction only sets the radius in the fixed
// series without a floor.
struct Value {
    Real value;
    Real fraction;  // value / maximal value, for the fixed series
};

// The fixed series takes its fractions from the table alone, so it works for a maximum of 0. The
// other kinds divide by maxWaarde, which PlanCircles has checked to be positive beforehand.
std::vector<Value> SeriesValues(const ValueSeries& series, double maxWaarde)
{
    std::vector<Value> values;
    switch (series.kind) {
    case SeriesKind::Fixed:
        for (const int v : CirkelWaarden) {
            const Real fraction = Real(v) / CirkelWaarden[0];
            values.push_back({fraction * maxWaarde, fraction});
        }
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

// Labels follow their ideal baselines; in a series other than the fixed
// one each is pushed down by the least that clears the one above.
void PlaceLabels(std::vector<SizeMark>& marks, bool pushApart, int labelGrootte)
{
    if (!pushApart)
        return;
    // Runs from the top down, because each label is measured against the one above after that one
    // has moved. With size 10, baselines 10, 12 and 30 become 10, 20 and 30.
    for (size_t k = 1; k < marks.size(); ++k)
        marks[k].labelY = std::max(marks[k].labelY.value(), (marks[k - 1].labelY + labelGrootte).value());
}

// Takes the last mark as the lowest, so marks must be in drawing order and not empty.
Real LowestLabel(const std::vector<SizeMark>& marks, int labelGrootte)
{
    return marks.back().labelY + Real(labelGrootte) * kDescent;
}

void PlanCircles(SizeLegendPlan& plan, const LegendForm& form, const LegendaParameters& p,
                 const SizeLegendSettings& settings, double maxWaarde)
{
    const bool fixed = settings.series.kind == SeriesKind::Fixed;
    // Written as a negated comparison so that NaN fails as well.
    if (!fixed && !(maxWaarde > 0))
        Fail(kMaxNotPositive);
    const SizeRule rule{settings.exponent, maxWaarde, p.Straal, settings.minValue, settings.minSize};
    // The minimum must lie strictly below the maximum; equal values fail too.
    if (rule.HasFloor() && !(settings.minValue < maxWaarde))
        Fail(kMinValueNotBelowMax);

    const Real S = p.Straal;
    const int L = p.LabelGrootte;
    std::vector<SizeMark> marks;
    for (const Value& v : SeriesValues(settings.series, maxWaarde)) {
        // Without a floor, each listed value has to be positive; with one, zero and below pass
        // this check.
        if (settings.series.kind == SeriesKind::List && !rule.HasFloor() && !(v.value.value() > 0))
            Fail(kListedValueNotPositive);
        // The fixed series keeps its relative sizes whatever the maximal value.
        const Real radius = fixed && !rule.HasFloor() ? SizeRule{settings.exponent, 1, p.Straal}.Radius(v.fraction)
                                                      : rule.Radius(v.value);
        // Centre, top and baseline stay 0 for now: the layouts below need the sorted order and the
        // largest radius first.
        marks.push_back({radius, 0, 0, 0, FormatValueLabel(v.value, settings.format)});
    }
    // Largest first, whatever the order of the list: front() must give the largest radius, and
    // PlaceLabels needs the marks from the top down. Equal radii keep their series order.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const SizeMark& a, const SizeMark& b) { return a.radius.value() > b.radius.value(); });
    const Real largest = marks.front().radius;

    // The fixed series takes its shift from a table by index. Otherwise the label is centred on
    // the line, but the first is kept from sticking out at the top: with L = 10 and top 0, 3.5
    // becomes 6, while a later label at top 20 gets 23.5.
    const auto labelBelowLine = [&](size_t k, Real top) {
        if (fixed)
            return top + Real(L) * LabelVerschuiving[k % LabelVerschuiving.size()];
        const Real centred = top + Real(L) * kCentredOnLine;
        return k == 0 ? Real(std::max(centred.value(), (Real(L) * kFirstLabelBelowTop).value())) : centred;
    };

    if (form.diagramType == kPieChartWithCircles) {
        // Concentric with the pie.
        plan.cx = S;
        for (size_t k = 0; k < marks.size(); ++k) {
            marks[k].cy = S;
            marks[k].top = S - marks[k].radius;
            marks[k].labelY = labelBelowLine(k, marks[k].top);
        }
        // Lines end 5 beyond the pie or the largest circle, whichever is wider: with S = 50 and
        // radius 60, at 115.
        plan.lineEnd = (S + std::max(S.value(), largest.value())) + 5;
        plan.labelX = plan.lineEnd + 4;
    } else if (form.circlePositions == kOverlapping) {
        // Nested, standing on a common foot.
        plan.cx = largest;
        for (size_t k = 0; k < marks.size(); ++k) {
            // Centre plus radius is 2 * largest for each circle, which gives the common foot. With
            // largest 50, a radius of 20 has its centre at 80 and its top at 60.
            marks[k].cy = 2 * largest - marks[k].radius;
            marks[k].top = 2 * largest - 2 * marks[k].radius;
            marks[k].labelY = labelBelowLine(k, marks[k].top);
        }
        plan.lineEnd = 2 * largest + 5;
        plan.labelX = plan.lineEnd + 4;
    } else {
        // Stacked, CirkelAfstand apart, labelled beside their centres.
        plan.cx = largest;
        Real centre = marks.front().radius;
        for (size_t k = 0; k < marks.size(); ++k) {
            // Steps over the rest of the previous circle, the gap and the new radius: radii 50 and
            // 30 with a gap of 5 put the second centre at 135.
            if (k > 0)
                centre = ((centre + marks[k - 1].radius) + p.CirkelAfstand) + marks[k].radius;
            marks[k].cy = centre;
            marks[k].top = centre - marks[k].radius;
            marks[k].labelY = Real(L) * 0.5 + centre;
        }
        plan.lineEnd = 2 * largest + 5;
        // MaakCirkelDiagram draws no leader lines in this layout, so the labels need no extra gap
        // of 4.
        plan.labelX = plan.lineEnd;
    }
    // Must come before bodyHeight, which depends on the final baselines.
    PlaceLabels(marks, !fixed, L);

    // The pie itself reaches down to 2 * S, even when the circles are smaller.
    Real bottom = form.diagramType == kPieChartWithCircles ? 2 * S : Real(0);
    for (const SizeMark& mark : marks)
        bottom = std::max(bottom.value(), (mark.cy + mark.radius).value());
    plan.bodyHeight = std::max(bottom.value(), LowestLabel(marks, L).value());
    plan.marks = std::move(marks);

    const Real M = p.Marge, K = p.KopHoogte;
    plan.legendHeight = (3 * M + K) + plan.bodyHeight;
    // The pie also has a colour key below, one row per category: 4 rows of 15 + 5 add 80.
    if (form.diagramType == kPieChartWithCircles)
        plan.legendHeight = plan.legendHeight + (Real(p.VakGrootte) + p.VakAfstand) * p.AantalParten;
}

void PlanBarScale(SizeLegendPlan& plan, const LegendaParameters& p, const SizeLegendSettings& settings,
                  double maxWaarde)
{
    const Real S = p.Straal;
    const int L = p.LabelGrootte;
    const Real halfLabel = Real(L) * 0.5;
    std::vector<SizeMark> marks;
    if (settings.series.kind == SeriesKind::Fixed) {
        marks = FixedScaleTicks(S, L, maxWaarde, settings.format);
    } else {
        if (!(maxWaarde > 0))
            Fail(kMaxNotPositive);
        std::vector<double> values = settings.series.kind == SeriesKind::Nice ? NiceTicks(maxWaarde)
                                                                               : settings.series.listed;
        if (settings.series.kind == SeriesKind::List) {
            // NaN fails this test too.
            for (const double v : values)
                if (!(v >= 0 && v <= maxWaarde))
                    Fail(kBarValueOutOfScale);
            // unique removes only neighbouring duplicates, so the sort has to come first. The list
            // 20, 80, 20 becomes 80, 20 and then gets a 0 for the foot. It must hold at least one
            // value, since back() is read.
            std::sort(values.begin(), values.end(), std::greater<>());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            if (values.back() != 0)
                values.push_back(0);
        }
        for (const double v : values) {
            // The maximum lies at 0 and zero at S: with maximum 200 and S = 100, value 50 lies at
            // 75.
            const Real y = (Real(maxWaarde) - v) / maxWaarde * S;
            marks.push_back({0, 0, y, y + halfLabel, FormatValueLabel(v, settings.format)});
        }
        PlaceLabels(marks, true, L);
    }
    // An unmoved foot label has its baseline at S + halfLabel; anything beyond that moves the key
    // down. With S = 100 and L = 20, ticks at 90 and 100 give baselines 100 and 120, a shift of
    // 10.
    plan.keyShift = std::max(0.0L, (marks.back().labelY - (S + halfLabel)).value());
    plan.marks = std::move(marks);

    const Real M = p.Marge, K = p.KopHoogte;
    plan.legendHeight = (((5 * M + K) + S) + plan.keyShift) + (Real(p.VakGrootte) + p.VakAfstand) * p.AantalParten;
}

}  // namespace

std::vector<SizeMark> FixedScaleTicks(Real straal, int labelGrootte, double maxWaarde, const LabelFormat& format)
{
    // A tick at each bar top and one at the common foot, from the top down.
    static constexpr std::array<double, 5> kTicks = {0, 0.25, 0.5, 0.75, 1};
    static constexpr std::array<double, 5> kTickValues = {1, 0.75, 0.5, 0.25, 0};
    const Real halfLabel = Real(labelGrootte) * 0.5;
    std::vector<SizeMark> ticks;
    for (size_t t = 0; t < kTicks.size(); ++t) {
        const Real y = kTicks[t] * straal;
        // The foot is a plain 0, as a product with a negative maximum could give minus zero.
        const Real value = t + 1 == kTicks.size() ? Real(0) : kTickValues[t] * Real(maxWaarde);
        ticks.push_back({0, 0, y, y + halfLabel, FormatValueLabel(value, format)});
    }
    return ticks;
}

SizeLegendPlan PlanSizeLegend(const LegendForm& form, const LegendaParameters& p,
                              const SizeLegendSettings& settings)
{
    const double maxWaarde = StoreDouble(LeesReeelGetal(form.Text(Field::EditMaxWaarde)));
    // PlanBarScale does not set cx, lineEnd, labelX or bodyHeight, and PlanCircles does not set
    // keyShift.
    SizeLegendPlan plan;
    if (form.diagramType == kBarChart)
        PlanBarScale(plan, p, settings, maxWaarde);
    else
        PlanCircles(plan, form, p, settings, maxWaarde);
    return plan;
}

}  // namespace legend
