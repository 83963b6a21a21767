#include "legend/kinds/line_levels.h"

#include <algorithm>

#include "legend/checks/width_bound.h"
#include "legend/drawing/shared_elements.h"
#include "legend/legend_error.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// A stroke is at least this many label sizes long, and at least this many
// times as long as the widest line is wide, so that it reads as a line.
constexpr double kStrokeInLabels = 3;
constexpr double kStrokePerWidth = 1.5;
// From a stroke's end to its label, and between two stairs, in label sizes.
constexpr double kLabelGap = 0.5;
constexpr double kStairsGap = 1;
// Round values: the four largest of the 1-2-5 series; in the atlas style the
// maximal value and at most four round values below it, each visibly
// thinner than the last one kept.
constexpr int kNiceShown = 4;
constexpr int kNiceCandidates = 7;
constexpr int kAtlasShown = 5;
constexpr int kAtlasCandidates = 24;
constexpr double kVisiblyThinner = 0.8;

struct Candidate {
    Real value;
    Real share;
};

std::vector<Candidate> FixedValues(double maxValue)
{
    std::vector<Candidate> values;
    for (const int relative : CirkelWaarden) {
        const Real share = Real(relative) / CirkelWaarden[0];
        values.push_back({share * maxValue, share});
    }
    return values;
}

std::vector<Candidate> RoundValues(double maxValue, bool atlas)
{
    std::vector<Candidate> values;
    if (atlas) {
        values.push_back({maxValue, 1});
        const int first = RoundIndexBelow(maxValue);
        for (int k = 0; k < kAtlasCandidates; ++k)
            if (const double v = RoundMember(first - k); v > 0)
                values.push_back({v, Real(v) / maxValue});
        return values;
    }
    for (const double v : NiceSeries(maxValue, kNiceCandidates))
        if (v > 0)
            values.push_back({v, Real(v) / maxValue});
    return values;
}

// Listed values stand in their order, widest first: each must lie below
// the one before it.
std::vector<Candidate> ListedValues(const std::vector<double>& listed, double maxValue, bool floor)
{
    std::vector<Candidate> values;
    for (const double v : listed) {
        if (!floor && !(v > 0))
            throw LegendError(MessageId::kListedValueNotPositive, Field::Values);
        if (!values.empty() && !(Real(v).value() < values.back().value.value()))
            throw LegendError({MessageId::kLinesListNotFalling, {PlainNumber(v), PlainNumber(values.back().value)}},
                              Field::Values);
        values.push_back({v, Real(v) / maxValue});
    }
    return values;
}

// Of the round values, the ones shown, widest first: one at least, then
// those whose lines print, as many as the style shows (the atlas style's
// each visibly thinner than the last one kept).
std::vector<Candidate> ChooseRound(const std::vector<Candidate>& candidates, const SizeRule& rule, bool atlas)
{
    std::vector<Candidate> chosen;
    Real last = 0;
    for (const Candidate& candidate : candidates) {
        const Real width = rule.Radius(candidate.value);
        if (!chosen.empty() && (width.value() < kThinnestLine ||
                                (atlas && width.value() > (last * kVisiblyThinner).value())))
            continue;
        chosen.push_back(candidate);
        last = width;
        if (static_cast<int>(chosen.size()) == (atlas ? kAtlasShown : kNiceShown))
            break;
    }
    return chosen;
}

// The values shown, widest first; the maximal value where the round ones
// fall below the doubles.
std::vector<Candidate> ValuesOf(const SizeLegendSettings& settings, double maxValue, const SizeRule& rule)
{
    std::vector<Candidate> values;
    switch (settings.series.kind) {
    case SeriesKind::Fixed: values = FixedValues(maxValue); break;
    case SeriesKind::Nice: values = ChooseRound(RoundValues(maxValue, settings.atlas), rule, settings.atlas); break;
    case SeriesKind::List: values = ListedValues(settings.series.listed, maxValue, rule.HasFloor()); break;
    }
    if (values.empty())
        values.push_back({maxValue, 1});
    return values;
}

// The labels are the size legend's, written as its marks' are.
std::vector<std::string> LabelsOf(const std::vector<Candidate>& values, const SizeLegendSettings& settings,
                                  double maxValue)
{
    SizeLegendPlan plan;
    for (const Candidate& v : values) {
        SizeMark mark{};
        mark.value = v.value;
        mark.share = settings.series.kind == SeriesKind::Fixed ? v.share : Real(0);
        plan.marks.push_back(mark);
    }
    LabelSizeMarks(plan, settings, maxValue);
    std::vector<std::string> labels;
    for (SizeMark& mark : plan.marks)
        labels.push_back(std::move(mark.label));
    return labels;
}

}  // namespace

LineLevels::LineLevels(const Build& b) : stairs_(b.legend.key.horizontal), lineWidth_(b.Settings().leaderWidth)
{
    ChooseValues(b);
    Measure(b);
    if (stairs_)
        StandAsStairs(b);
    else
        Stack(b);
}

void LineLevels::ChooseValues(const Build& b)
{
    const SizeLegendSettings& settings = b.Settings();
    if (!(b.p.Straal > 0))
        throw LegendError(MessageId::kLinesSizeNotPositive, Field::EditStraal);
    const double maxValue = b.MaxWaarde();
    if (!(maxValue > 0))
        throw LegendError(MessageId::kLinesMaxNotPositive, Field::EditMaxWaarde);
    const SizeRule rule{settings.exponent, maxValue, b.p.Straal, settings.minValue, settings.minSize};
    if (rule.HasFloor() && !(settings.minValue < maxValue))
        throw LegendError(MessageId::kMinValueNotBelowMax, Field::MinValue);
    const std::vector<Candidate> values = ValuesOf(settings, maxValue, rule);
    std::vector<std::string> labels = LabelsOf(values, settings, maxValue);
    std::vector<std::string> thin;
    for (size_t k = 0; k < values.size(); ++k) {
        Real width = rule.Radius(values[k].value);
        if (width.value() < kThinnestLine) {
            thin.push_back(labels[k]);
            width = kThinnestLine;
        }
        if (settings.series.kind == SeriesKind::List && values[k].value.value() > maxValue)
            warnings_.push_back({MessageId::kListedAboveMax, {PlainNumber(values[k].value), PlainNumber(maxValue)}});
        levels_.push_back({values[k].value, values[k].share, width, 0, 0, std::move(labels[k]), 0, 0});
    }
    if (!thin.empty())
        warnings_.push_back({MessageId::kLinesThinnerThanPrint, {AndList(thin), PlainNumber(kThinnestLine)}});
}

void LineLevels::Measure(const Build& b)
{
    Real widest = 0;
    for (const LineLevel& level : levels_)
        widest = std::max(widest.value(), level.width.value());
    length_ = std::max((Real(b.p.LabelGrootte) * kStrokeInLabels).value(), (widest * kStrokePerWidth).value());
}

// One under another, each labelled beside its middle: the middles stand
// the strokes a gap apart, and the labels at least the atlas style's label
// distance apart (in either style: a line's label has no leader to move it).
void LineLevels::Stack(const Build& b)
{
    const LegendParameters& p = b.p;
    const double L = p.LabelGrootte;
    const Real least = Real(L) * kAtlasLabelDistance;
    const Real labelX = length_ + Real(L) * kLabelGap;
    // The first label's digits stay inside the block's top.
    Real middle = std::max((levels_.front().width / 2).value(), (Real(L) * (kLabelAscent - kCentredOnLine)).value());
    for (size_t k = 0; k < levels_.size(); ++k) {
        LineLevel& level = levels_[k];
        if (k > 0) {
            const Real apart = ((levels_[k - 1].width / 2) + p.CirkelAfstand) + level.width / 2;
            middle = middle + std::max(apart.value(), least.value());
        }
        level.middle = middle;
        level.labelX = labelX;
        level.labelY = middle + Real(L) * kCentredOnLine;
    }
    const LineLevel& last = levels_.back();
    height_ = std::max((last.middle + last.width / 2).value(), (last.labelY + Real(L) * kLabelDescent).value());
}

// Side by side on one base, widest first, each as wide as its stroke or its
// label and a gap from the next: the strokes' bottoms on the base, the
// labels centred under them.
namespace {

// The room a stair's label takes: its width's bound where the family has
// one, so that standing the stairs loads no font; measured otherwise.
double LabelRoom(const Build& b, const std::string& text)
{
    if (const auto bound = WidthBound(text, b.p.Lettertype, b.p.LabelGrootte, false))
        return *bound;
    return b.LabelWidth(text);
}

}  // namespace

void LineLevels::StandAsStairs(const Build& b)
{
    const LegendParameters& p = b.p;
    const double L = p.LabelGrootte;
    const Real base = levels_.front().width;
    const Real labelY = (base + p.VakAfstand) + Real(L) * kLabelAscent;
    Real left = 0;
    for (LineLevel& level : levels_) {
        const double labelWidth = LabelRoom(b, level.label);
        const Real cell = std::max(length_.value(), static_cast<long double>(labelWidth));
        const Real centre = left + cell / 2;
        level.left = centre - length_ / 2;
        level.middle = base - level.width / 2;
        level.labelX = centre;
        level.labelY = labelY;
        level.labelAnchor = TextAnchor::Middle;
        width_ = left + cell;
        left = width_ + Real(L) * kStairsGap;
    }
    height_ = labelY + Real(L) * kLabelDescent;
}

Real LineLevels::Width(const Build& b) const
{
    if (stairs_)
        return width_;
    Real width = length_;
    for (const LineLevel& level : levels_)
        width = std::max(width.value(), (level.labelX + b.LabelWidth(level.label)).value());
    return width;
}

void LineLevels::Append(Build& b, PlanPoint origin) const
{
    b.OpenGroup(origin.x, origin.y);
    for (const LineLevel& level : levels_)
        b.out.Add(PlanLine{{{level.left, level.middle}, {level.left + length_, level.middle}},
                           StoreDouble(level.width), b.legend.circleColour});
    for (const LineLevel& level : levels_) {
        PlanText label = ValueLabel(b.p, level.labelX, level.labelY, level.label);
        label.anchor = level.labelAnchor;
        b.out.Add(std::move(label));
    }
    b.CloseGroup();
}

SizeLegendPlan LineLevels::SizePlan(Real legendHeight) const
{
    SizeLegendPlan plan;
    for (const LineLevel& level : levels_) {
        SizeMark mark{level.width, level.middle, level.middle - level.width / 2, level.labelY, level.label};
        mark.value = level.value;
        mark.share = level.share;
        mark.x = level.left;
        mark.labelX = level.labelX;
        plan.marks.push_back(std::move(mark));
    }
    plan.cx = 0;
    plan.lineEnd = length_;
    plan.labelX = 0;
    plan.bodyHeight = height_;
    plan.legendHeight = legendHeight;
    plan.lineWidth = lineWidth_;
    plan.warnings = warnings_;
    return plan;
}

}  // namespace legend
