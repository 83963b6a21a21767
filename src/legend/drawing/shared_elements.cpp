#include "legend/drawing/shared_elements.h"

#include <algorithm>

#include "legend/drawing/text_blocks.h"

namespace legend {
namespace {

// Where a leader reaches a moved value label that starts at labelX with its
// baseline at labelY: just before the label, at the middle of its digits.
PlanPoint LabelReach(const LegendParameters& p, Real labelX, Real labelY, bool atlas)
{
    // A point's gap before the text, so that the line does not touch the
    // first digit; the atlas style keeps the gap of its straight leaders.
    const double gapBeforeLabel = atlas ? 2 : 1;
    return {labelX - gapBeforeLabel, labelY - Real(p.LabelGrootte) * kCentredOnLine};
}

// The atlas style's least distance between two key rows, in label sizes.
constexpr double kAtlasRowDistance = 1.2;

Real AtlasRowStep(const LegendParameters& p)
{
    const Real classic = Real(p.VakGrootte) + p.VakAfstand;
    const Real least = Real(p.LabelGrootte) * kAtlasRowDistance;
    return std::max(classic.value(), least.value());
}

}  // namespace

PlanText ValueLabel(const LegendParameters& p, Real x, Real y, std::string valueText)
{
    return {TextKind::ValueLabel, {x, y}, std::move(valueText), p.LabelGrootte};
}

void AppendValueLabels(Build& b, const SizeLegendPlan& plan)
{
    for (const SizeMark& mark : plan.marks)
        b.out.Add(ValueLabel(b.p, plan.labelX, mark.labelY, mark.label));
}

void AppendLeaders(Build& b, const SizeLegendPlan& plan, Real (*from)(const SizeLegendPlan&, const SizeMark&))
{
    for (const SizeMark& mark : plan.marks) {
        const Real x = from(plan, mark);
        PlanLine leader{{{x, mark.top}, {plan.lineEnd, mark.top}}, plan.lineWidth};
        if (mark.moved) {
            const PlanPoint reach = LabelReach(b.p, plan.labelX, mark.labelY, b.legend.sizes.atlas);
            leader.points = {{x, mark.top}, {mark.bendX, mark.top}, {mark.bendX, reach.y}, reach};
        }
        b.out.Add(std::move(leader));
    }
}

KeyBlock::KeyBlock(const Build& b) : atlas(b.legend.style == LegendStyle::Atlas)
{
    const int n = b.p.AantalParten;
    // Without wrapped labels no row moves: nothing to hold.
    if (b.blocks.labels.empty())
        return;
    extra.assign(static_cast<size_t>(std::max(n, 0)) + 1, Real(0));
    const Real lineDistance = b.p.LabelGrootte + kLineGap;
    for (int k = 0; k < n; ++k) {
        const auto further = static_cast<double>(b.blocks.LabelLines(b.legend, k + 1).size() - 1);
        extra[static_cast<size_t>(k) + 1] = extra[static_cast<size_t>(k)] + Real(further) * lineDistance;
    }
}

Real KeyBlock::Below(Real above, const Build& b) const
{
    const Real step = atlas ? AtlasRowStep(b.p) : Real(b.p.VakGrootte) + b.p.VakAfstand;
    const Real rows = step * Real(b.p.AantalParten);
    // Whole rows first, then what wrapped labels add (nothing, one line each).
    return (above + rows) + (extra.empty() ? Real(0) : extra.back());
}

void KeyBlock::Append(Build& b, Real groupY, Real boxWidth) const
{
    const LegendParameters& p = b.p;
    const int n = p.AantalParten;
    const Real labelX = boxWidth + p.VakAfstand;

    b.Comment("Colored boxes with category names");
    b.OpenGroup(p.Marge, groupY);
    // Boxes step by VakGrootte + 3, labels by VakGrootte + VakAfstand: with
    // the fixed VakAfstand of 3 each label's baseline meets its box's foot.
    const Real lineDistance = p.LabelGrootte + kLineGap;
    const bool wrapped = !b.blocks.labels.empty();
    const Real atlasStep = AtlasRowStep(p);
    // In the atlas style the first line's digits are centred on the box.
    const Real atlasBaseline = Real(p.VakGrootte) / 2 + Real(p.LabelGrootte) * kCentredOnLine;
    for (int k = 0; k < n; ++k) {
        const Real y = atlas ? Real(k) * atlasStep + ExtraAt(k)
                             : Real(k) * (Real(p.VakGrootte) + 3) + ExtraAt(k);
        b.out.Add(PlanRect{RectKind::KeyBox, {0, y}, boxWidth, p.VakGrootte, b.CategoryAt(k + 1).colour});
    }
    const auto label = [&](Real y, const std::string& text) {
        b.out.Add(PlanText{TextKind::KeyLabel, {labelX, y}, text, p.LabelGrootte});
    };
    for (int k = 0; k < n; ++k) {
        Real y = atlas ? (Real(k) * atlasStep + atlasBaseline) + ExtraAt(k)
                       : (Real(p.VakGrootte) + p.VakAfstand) * k + p.VakGrootte + ExtraAt(k);
        if (!wrapped) {
            label(y, b.CategoryAt(k + 1).label);
            continue;
        }
        for (const std::string& line : b.blocks.LabelLines(b.legend, k + 1)) {
            label(y, line);
            y = y + lineDistance;
        }
    }
    b.CloseGroup();
}

void AppendSizeSymbols(Build& b, const SizeSymbols& symbols)
{
    b.Comment(std::string(symbols.comment));
    b.OpenGroup(b.p.Marge, BodyTop(b));
    b.LabelSizeMarks();
    const SizeLegendPlan& plan = *b.sizes;
    const bool nested = b.legend.circlePositions == kOverlapping;
    for (const SizeMark& mark : plan.marks)
        symbols.symbol(b, plan, mark, nested);
    if (nested)
        AppendLeaders(b, plan, symbols.leaderFrom);
    AppendValueLabels(b, plan);
    b.CloseGroup();
}

Real SymbolsHeight(const Build& b)
{
    return b.sizes->legendHeight;
}

}  // namespace legend
