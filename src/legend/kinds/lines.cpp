// Proportional lines (flows, traffic, rivers by discharge): level strokes
// whose widths follow the size rule from the maximal value at the object
// size, labelled at the size legend's values; stacked, or standing side by
// side on one base as stairs where the orientation is horizontal. The
// levels are one block (line_levels.h) a margin below the title block.
#include "legend/drawing/build.h"
#include "legend/drawing/measures.h"
#include "legend/kinds/line_levels.h"

namespace legend {
namespace {

// Three margins and the title block above and below the block, as for
// circles alone.
Real HeightAround(const LegendParameters& p, Real blockHeight)
{
    return (3 * Real(p.Marge) + p.KopHoogte) + blockHeight;
}

}  // namespace

SizeLegendPlan PlanLines(const Build& b)
{
    const LineLevels levels(b);
    return levels.SizePlan(HeightAround(b.p, levels.Height()));
}

Real LinesHeight(const Build& b)
{
    return b.sizes->legendHeight;
}

// The block is planned from the numbers alone, so the body plans it again
// where it draws it rather than carrying it through the size legend's plan.
void LinesBody(Build& b)
{
    b.Comment("Proportional lines with labels");
    LineLevels(b).Append(b, {b.p.Marge, BodyTop(b)});
}

// The levels as the block a key of classes stands beside.
SymbolsBlock LinesBlock(const Build& b)
{
    const LineLevels levels(b);
    return {levels.Width(b), levels.Height()};
}

void LineMeasures(const MeasuredForm&, const BuildResults& p, std::vector<Message>& lines)
{
    lines.push_back({MessageId::kWidestLine, {MeasuredMillimetres(p.Straal)}});
    for (const DrawnCircle& line : p.DrawnCircles)
        lines.push_back({MessageId::kDrawnLine, {line.label, MeasuredMillimetres(line.radius)}});
}

}  // namespace legend
