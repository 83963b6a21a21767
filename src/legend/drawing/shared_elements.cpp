#include "legend/drawing/shared_elements.h"

#include <algorithm>

#include "legend/drawing/size_legend.h"
#include "legend/drawing/text_blocks.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_text.h"

namespace legend {

std::string GroupLine(Real x, Real y)
{
    return "   <g transform=\"translate(" + GetalTekst(x) + " " + GetalTekst(y) + ") scale(1)\">";
}

std::string LineElement(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2)
{
    return "      <line x1=\"" + x1 + "\" y1=\"" + y1 + "\" x2=\"" + x2 + "\" y2=\"" + y2 +
           "\" style=\"stroke:#000000;stroke-width:1;\"/>";
}

std::string BentLeader(const std::vector<LinePoint>& points)
{
    std::string list;
    for (const LinePoint& point : points)
        list += (list.empty() ? "" : " ") + point.x + "," + point.y;
    return "      <polyline points=\"" + list + "\" style=\"fill:none;stroke:#000000;stroke-width:1;\"/>";
}

LinePoint LabelReach(const LegendaParameters& p, Real labelX, Real labelY)
{
    // A point's gap before the text, so that the line does not touch the first digit.
    constexpr double kGapBeforeLabel = 1;
    return {GetalTekst(labelX - kGapBeforeLabel), GetalTekst(labelY - Real(p.LabelGrootte) * kCentredOnLine)};
}

std::string ValueLabel(const LegendaParameters& p, const std::string& x, Real y, const std::string& valueText)
{
    return "      <text x=\"" + x + "\" y= \"" + GetalTekst(y) + "\" style=\"font-family: " + p.Lettertype +
           ";font-size:" + IntegerText(p.LabelGrootte) + ";\">" + valueText + "</text>";
}

void AppendColourKey(Build& b, Real groupY, Real boxWidth)
{
    const LegendaParameters& p = b.p;
    const int n = p.AantalParten;
    const std::string height = GetalTekst(p.VakGrootte);
    const std::string width = GetalTekst(boxWidth);
    const std::string labelX = GetalTekst(boxWidth + p.VakAfstand);
    const std::string labelStyle =
        "\" style=\"font-family:" + p.Lettertype + ";font-size:" + IntegerText(p.LabelGrootte) + ";\">";

    b.svg.AppendLine("   <!-- Colored boxes with category names -->");
    b.svg.AppendLine(GroupLine(p.Marge, groupY));
    // Boxes step by VakGrootte + 3, labels by VakGrootte + VakAfstand: with
    // the fixed VakAfstand of 3 each label's baseline meets its box's foot.
    // The further lines of a wrapped label push the rows below it down.
    // A wrapped label's further lines push the rows below it down.
    const Real lineDistance = p.LabelGrootte + kLineGap;
    const bool wrapped = !b.blocks->labels.empty();
    std::vector<Real> extra(static_cast<size_t>(std::max(n, 0)) + 1, Real(0));
    for (int k = 0; wrapped && k < n; ++k) {
        const auto further = static_cast<double>(b.blocks->LabelLines(b.form, k + 1).size() - 1);
        extra[static_cast<size_t>(k) + 1] = extra[static_cast<size_t>(k)] + Real(further) * lineDistance;
    }
    for (int k = 0; k < n; ++k) {
        b.svg.AppendLine("      <rect x=\"0\" y=\"" +
                         GetalTekst(Real(k) * (Real(p.VakGrootte) + 3) + extra[static_cast<size_t>(k)]) +
                         "\" height=\"" + height + "\" width=\"" + width + "\" style=\"stroke:#000000; fill: " +
                         XmlEscaped(b.Cell(CategoryGrid::kColour, k + 1)) + "\"/>");
    }
    const auto labelLine = [&](Real y, const std::string& text) {
        b.svg.AppendLine("      <text x=\"" + labelX + "\" y=\"" + GetalTekst(y) + labelStyle + XmlEscaped(text) +
                         "</text>");
    };
    for (int k = 0; k < n; ++k) {
        Real y = (Real(p.VakGrootte) + p.VakAfstand) * k + p.VakGrootte + extra[static_cast<size_t>(k)];
        if (!wrapped) {
            labelLine(y, b.Cell(CategoryGrid::kLabel, k + 1));
            continue;
        }
        for (const std::string& line : b.blocks->LabelLines(b.form, k + 1)) {
            labelLine(y, line);
            y = y + lineDistance;
        }
    }
    b.svg.AppendLine("   </g>");
}

}  // namespace legend
