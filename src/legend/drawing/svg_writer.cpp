#include "legend/drawing/svg_writer.h"

#include "legend/drawing/document.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kInGroup = "      ";
constexpr std::string_view kTopLevel = "   ";

struct LineWriter {
    SvgText& svg;

    void operator()(const PlanFrame& frame) const
    {
        const std::string width = XmlEscaped(frame.width);
        const std::string height = GetalTekst(frame.height);
        svg.Replace(kHeaderLine1);
        svg.AppendLine(kHeaderLine2);
        svg.AppendLine("<svg xmlns=\"" + std::string(kSvgNamespace) + "\" version=\"1.1\" width=\"" + width +
                       frame.unit + "\" height=\"" + height + frame.unit + "\" viewBox=\"0 0 " + width + " " +
                       height + "\">");
        svg.AppendLine("   <!-- Legend frame -->");
        svg.AppendLine("   <rect x=\"0\" y=\"0\" height=\"" + height + "\" width=\"" + width +
                       "\" style=\"stroke:#000000; fill:white\" />");
    }

    void operator()(const PlanComment& comment) const
    {
        svg.AppendLine(std::string(static_cast<size_t>(comment.indent), ' ') + "<!-- " + comment.text + " -->");
    }

    void operator()(const PlanGroup& group) const
    {
        svg.AppendLine("   <g transform=\"translate(" + GetalTekst(group.origin.x) + " " + GetalTekst(group.origin.y) +
                       ") scale(1)\">");
    }

    void operator()(const PlanGroupEnd&) const { svg.AppendLine("   </g>"); }
    void operator()(const PlanDocumentEnd&) const { svg.AppendLine("</svg>"); }

    void operator()(const PlanText& text) const
    {
        const std::string x = GetalTekst(text.at.x), y = GetalTekst(text.at.y), size = IntegerText(text.size);
        const std::string content = XmlEscaped(text.text) + "</text>";
        switch (text.kind) {
        case TextKind::TitleLine:
            svg.AppendLine(std::string(kTopLevel) + "<text x=\"" + x + "\" y= \"" + y + "\" style=\"font-family:" +
                           text.family + ";font-size:" + size + ";font-weight:" + (text.bold ? "bold" : "normal") +
                           "\">" + content);
            break;
        case TextKind::ValueLabel:
            svg.AppendLine(std::string(kInGroup) + "<text x=\"" + x + "\" y= \"" + y + "\" style=\"font-family: " +
                           text.family + ";font-size:" + size + ";\">" + content);
            break;
        case TextKind::KeyLabel:
            svg.AppendLine(std::string(kInGroup) + "<text x=\"" + x + "\" y=\"" + y + "\" style=\"font-family:" +
                           text.family + ";font-size:" + size + ";\">" + content);
            break;
        }
    }

    void operator()(const PlanCircle& circle) const
    {
        svg.AppendLine(std::string(kInGroup) + "<circle cx=\"" + GetalTekst(circle.centre.x) + "\" cy=\"" +
                       GetalTekst(circle.centre.y) + "\" r= \"" + GetalTekst(circle.radius) +
                       "\" stroke=\"black\" stroke-width=\"1\" fill=\"" + XmlEscaped(circle.fill) + "\"/>");
    }

    void operator()(const PlanLine& line) const
    {
        const std::string stroke = "stroke:#000000;stroke-width:" + GetalTekst(line.width) + ";\"/>";
        if (line.points.size() == 2) {
            const PlanPoint& a = line.points[0];
            const PlanPoint& b = line.points[1];
            svg.AppendLine(std::string(kInGroup) + "<line x1=\"" + GetalTekst(a.x) + "\" y1=\"" + GetalTekst(a.y) +
                           "\" x2=\"" + GetalTekst(b.x) + "\" y2=\"" + GetalTekst(b.y) + "\" style=\"" + stroke);
            return;
        }
        std::string list;
        for (const PlanPoint& point : line.points)
            list += (list.empty() ? "" : " ") + GetalTekst(point.x) + "," + GetalTekst(point.y);
        svg.AppendLine(std::string(kInGroup) + "<polyline points=\"" + list + "\" style=\"fill:none;" + stroke);
    }

    void operator()(const PlanRect& rect) const
    {
        const std::string place = "<rect x=\"" + GetalTekst(rect.at.x) + "\" y=\"" + GetalTekst(rect.at.y) +
                                  "\" height=\"" + GetalTekst(rect.height) + "\" width=\"" + GetalTekst(rect.width);
        const std::string fill = rect.kind == RectKind::Bar ? "fill:#FFFFFF" : "fill: " + XmlEscaped(rect.fill);
        svg.AppendLine(std::string(kInGroup) + place + "\" style=\"stroke:#000000; " + fill + "\"/>");
    }

    void operator()(const PlanSlice& slice) const
    {
        const std::string r = XmlEscaped(slice.radiusText);
        const std::string style =
            "style=\"fill:" + XmlEscaped(slice.fill) + "; fill-opacity: 1; stroke:black; stroke-width: 1\"/>";
        if (slice.fullDisc) {
            svg.AppendLine(std::string(kInGroup) + "<circle cx=\"" + r + "\" cy=\"" + r + "\" r=\"" + r + "\" " +
                           style);
            return;
        }
        svg.AppendLine(std::string(kInGroup) + "<path d=\"M" + r + "," + r + " L" + GetalTekst(slice.from.x) + "," +
                       GetalTekst(slice.from.y) + " A" + r + "," + r + " 0 0,0 " + GetalTekst(slice.to.x) + "," +
                       GetalTekst(slice.to.y) + " z\" " + style);
    }
};

}  // namespace

void WriteSvg(const LegendPlan& plan, SvgText& svg)
{
    const LineWriter writer{svg};
    for (const PlanElement& element : plan.elements)
        std::visit(writer, element);
}

}  // namespace legend
