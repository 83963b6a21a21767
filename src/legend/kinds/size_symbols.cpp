#include "legend/kinds/size_symbols.h"

#include <algorithm>

#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

// Symbols side by side, each as wide as it or its label, CirkelAfstand and
// a label size apart, each label centred under its symbol.
void PlaceAcross(const Build& b, SizeLegendPlan& plan)
{
    const LegendParameters& p = b.p;
    Real left = 0;
    for (SizeMark& mark : plan.marks) {
        const double labelWidth = b.LabelWidth(mark.label);
        const Real cell = std::max((2 * mark.radius).value(), static_cast<long double>(labelWidth));
        const Real centre = left + cell / 2;
        mark.x = centre - plan.cx;
        mark.labelX = centre - labelWidth / 2;
        left = (left + cell) + (Real(p.CirkelAfstand) + p.LabelGrootte);
    }
}

// The marks' labels written, and symbols in a row placed across by them.
void PlaceByTheLabels(const Build& b, SizeLegendPlan& plan)
{
    LabelSizeMarks(plan, b.legend.sizes, b.MaxWaarde());
    if (b.legend.circlePositions != kOverlapping && b.legend.key.horizontal)
        PlaceAcross(b, plan);
}

}  // namespace

void AppendSizeSymbols(Build& b, const SizeSymbols& symbols)
{
    b.Comment(std::string(symbols.comment));
    b.OpenGroup(b.p.Marge, BodyTop(b));
    PlaceByTheLabels(b, *b.sizes);
    const bool nested = b.legend.circlePositions == kOverlapping;
    const SizeLegendPlan& plan = *b.sizes;
    for (const SizeMark& mark : plan.marks)
        symbols.symbol(b, plan, mark, nested);
    if (nested)
        AppendLeaders(b, plan, symbols.leaderFrom);
    AppendValueLabels(b, plan);
    b.CloseGroup();
}

double NestedLine(const Build& b, const SizeLegendPlan& plan, bool nested)
{
    // A translucent fill shows the nesting where the symbols overlap.
    const bool opaque = b.legend.shapes.fillOpacity.empty();
    return nested && opaque && b.legend.shapes.outlinePoints <= 0 ? plan.lineWidth : 0;
}

SizeLegendPlan PlanSymbolsAlone(const Build& b)
{
    if (b.legend.circlePositions == kOverlapping)
        return PlanSizeCircles(b, CirclePlacement::Nested);
    return PlanSizeCircles(b, b.legend.key.horizontal ? CirclePlacement::InARow : CirclePlacement::Stacked);
}

SymbolsBlock SizeSymbolsBlock(const Build& b)
{
    SizeLegendPlan plan = *b.sizes;
    PlaceByTheLabels(b, plan);
    // Nested symbols share the largest one's right edge and lead to labels
    // at lineEnd; symbols apart stand at their own x.
    const bool nested = b.legend.circlePositions == kOverlapping;
    Real right = nested ? plan.lineEnd : Real(0);
    for (const SizeMark& mark : plan.marks) {
        const Real symbol = (plan.cx + mark.x) + mark.radius;
        const Real label = mark.labelX.value_or(plan.labelX) + b.LabelWidth(mark.label);
        right = std::max({right.value(), symbol.value(), label.value()});
    }
    return {right, plan.bodyHeight};
}

Real SymbolsHeight(const Build& b)
{
    return b.sizes->legendHeight;
}

}  // namespace legend
