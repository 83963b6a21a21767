#include "legend/drawing/shared_elements.h"

#include <algorithm>

#include "legend/drawing/text_blocks.h"

namespace legend {

PlanText ValueLabel(const LegendaParameters& p, Real x, Real y, std::string valueText)
{
    return {TextKind::ValueLabel, {x, y}, std::move(valueText), p.LabelGrootte};
}

void AppendColourKey(Build& b, Real groupY, Real boxWidth)
{
    const LegendaParameters& p = b.p;
    const int n = p.AantalParten;
    const Real labelX = boxWidth + p.VakAfstand;

    b.Comment("Colored boxes with category names");
    b.OpenGroup(p.Marge, groupY);
    // Boxes step by VakGrootte + 3, labels by VakGrootte + VakAfstand: with
    // the fixed VakAfstand of 3 each label's baseline meets its box's foot.
    // A wrapped label's further lines push the rows below it down.
    const Real lineDistance = p.LabelGrootte + kLineGap;
    const bool wrapped = !b.blocks->labels.empty();
    std::vector<Real> extra(static_cast<size_t>(std::max(n, 0)) + 1, Real(0));
    for (int k = 0; wrapped && k < n; ++k) {
        const auto further = static_cast<double>(b.blocks->LabelLines(b.form, k + 1).size() - 1);
        extra[static_cast<size_t>(k) + 1] = extra[static_cast<size_t>(k)] + Real(further) * lineDistance;
    }
    for (int k = 0; k < n; ++k) {
        const Real y = Real(k) * (Real(p.VakGrootte) + 3) + extra[static_cast<size_t>(k)];
        b.out.Add(PlanRect{RectKind::KeyBox, {0, y}, boxWidth, p.VakGrootte, b.Cell(CategoryGrid::kColour, k + 1)});
    }
    const auto label = [&](Real y, const std::string& text) {
        b.out.Add(PlanText{TextKind::KeyLabel, {labelX, y}, text, p.LabelGrootte});
    };
    for (int k = 0; k < n; ++k) {
        Real y = (Real(p.VakGrootte) + p.VakAfstand) * k + p.VakGrootte + extra[static_cast<size_t>(k)];
        if (!wrapped) {
            label(y, b.Cell(CategoryGrid::kLabel, k + 1));
            continue;
        }
        for (const std::string& line : b.blocks->LabelLines(b.form, k + 1)) {
            label(y, line);
            y = y + lineDistance;
        }
    }
    b.CloseGroup();
}

}  // namespace legend
