#include "legend/drawing/shared_elements.h"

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
    const Real lineDistance = p.LabelGrootte + kLineGap;
    const auto labelLines = [&](int category) {
        return b.blocks->labels.empty() ? std::vector<std::string>{b.Cell(CategoryGrid::kLabel, category)}
                                        : b.blocks->LabelLines(b.form, category);
    };
    const auto furtherLines = [&](const std::vector<std::string>& lines) {
        return Real(static_cast<double>(lines.size() - 1)) * lineDistance;
    };
    Real extra = 0;
    for (int k = 0; k < n; ++k) {
        b.svg.AppendLine("      <rect x=\"0\" y=\"" + GetalTekst(Real(k) * (Real(p.VakGrootte) + 3) + extra) +
                         "\" height=\"" + height + "\" width=\"" + width + "\" style=\"stroke:#000000; fill: " +
                         XmlEscaped(b.Cell(CategoryGrid::kColour, k + 1)) + "\"/>");
        if (!b.blocks->labels.empty())
            extra = extra + furtherLines(labelLines(k + 1));
    }
    extra = 0;
    for (int k = 0; k < n; ++k) {
        const std::vector<std::string> lines = labelLines(k + 1);
        Real y = (Real(p.VakGrootte) + p.VakAfstand) * k + p.VakGrootte + extra;
        for (const std::string& line : lines) {
            b.svg.AppendLine("      <text x=\"" + labelX + "\" y=\"" + GetalTekst(y) + labelStyle + XmlEscaped(line) +
                             "</text>");
            y = y + lineDistance;
        }
        extra = extra + furtherLines(lines);
    }
    b.svg.AppendLine("   </g>");
}

}  // namespace legend
