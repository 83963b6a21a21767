#include "legend/document.h"

#include "legend/build.h"
#include "legend/checked_real.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/number_reading.h"
#include "legend/number_text.h"
#include "legend/size_rule.h"
#include "legend/text_settings.h"
#include "legend/xml_escape.h"

namespace legend {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// Step 4: the height of the whole legend for the selected diagram type.
// Returns nothing for an unknown type, which keeps the previous height.
std::optional<Real> LegendHeight(const LegendaParameters& p, int diagramType, int circlePositions)
{
    const Real M = p.Marge, K = p.KopHoogte, S = p.Straal;
    const Real N = p.AantalParten;
    switch (diagramType) {
    case kPieChart:
    case kPieChartWithCircles:
        return ((3 * M + K) + 2 * S) + (Real(p.VakGrootte) + p.VakAfstand) * N;
    case kCircleChart: {
        if (circlePositions == kOverlapping)
            return (3 * M + K) + 2 * S;
        // Four stacked diameters with only two gaps between them: the space
        // below the last circle is 2 * Marge - CirkelAfstand.
        const auto diameter = [&](size_t i) {
            return (Sqrt(Real(CirkelWaarden[i]) / CirkelWaarden[0]) * 2) * S;
        };
        Real height = diameter(0) + (3 * M + K);
        for (size_t i = 1; i < CirkelWaarden.size(); ++i)
            height = height + diameter(i);
        return height + 2 * Real(p.CirkelAfstand);
    }
    case kBarChart:
        return ((5 * M + K) + S) + (Real(p.VakGrootte) + p.VakAfstand) * N;
    default:
        return std::nullopt;
    }
}

void AppendHeader(Build& b)
{
    const LegendaParameters& p = b.p;
    const std::string width = XmlEscaped(b.Text(Field::EditPaginaBreedte));
    const std::string height = GetalTekst(p.LegendaHoogte);

    b.svg.Replace(kHeaderLine1);
    b.svg.AppendLine(kHeaderLine2);
    b.svg.AppendLine("<svg xmlns=\"" + std::string(kSvgNamespace) + "\" version=\"1.1\" width=\"" + width +
                     p.Eenheid + "\" height=\"" + height + p.Eenheid + "\" viewBox=\"0 0 " + width + " " +
                     height + "\">");
    b.svg.AppendLine("   <!-- Legend frame -->");
    b.svg.AppendLine("   <rect x=\"0\" y=\"0\" height=\"" + height + "\" width=\"" + width +
                     "\" style=\"stroke:#000000; fill:white\" />");
}

void AppendBody(Build& b)
{
    switch (b.form.diagramType) {
    case kPieChart:
    case kPieChartWithCircles: MaakTaartDiagram(b); break;
    case kCircleChart: MaakCirkelDiagram(b); break;
    case kBarChart: MaakStaafDiagram(b); break;
    default: break;
    }
}

bool DrawsSizeValues(int diagramType)
{
    return diagramType == kPieChartWithCircles || diagramType == kCircleChart || diagramType == kBarChart;
}

void Run(const LegendForm& form, LegendaParameters& p, SvgText& svg)
{
    Build b{form, p, svg};
    ReadTextSettings(form, p);
    p.Straal = StoreDouble(LeesReeelGetal(b.Text(Field::EditStraal)));

    const int parts = LeesGeheelGetal(b.Text(Field::EditParten));
    if (parts > kMaxCategories)
        Fail(kTooManyCategories);
    p.AantalParten = parts;

    p.KopHoogte = StoreDouble(Real(2 * p.OmschrijvingGrootte + p.TitelGrootte) + p.Marge + 9);

    // Value and label settings other than the default ones are read, and
    // the size legend planned, before anything is written.
    std::optional<SizeLegendPlan> plan;
    if (DrawsSizeValues(form.diagramType)) {
        if (const SizeLegendSettings settings = ReadSizeLegendSettings(form); !settings.IsDefault())
            plan = PlanSizeLegend(form, p, settings);
    }
    b.plan = plan ? &*plan : nullptr;
    if (plan)
        p.LegendaHoogte = StoreDouble(plan->legendHeight);
    else if (const auto height = LegendHeight(p, form.diagramType, form.circlePositions))
        p.LegendaHoogte = StoreDouble(*height);

    AppendHeader(b);
    TitelEnOmschrijving(b);
    AppendBody(b);
    b.svg.AppendLine("</svg>");
    p.CodeGemaakt = true;
}

}  // namespace

void TitelEnOmschrijving(Build& b)
{
    const LegendaParameters& p = b.p;
    const std::string x = GetalTekst(p.Marge);
    const Real titleBaseline = Real(p.TitelGrootte) + p.Marge;
    const auto textLine = [&](Real y, int size, std::string_view weight, Field field) {
        return "   <text x=\"" + x + "\" y= \"" + GetalTekst(y) + "\" style=\"font-family:" + p.Lettertype +
               ";font-size:" + IntegerText(size) + ";font-weight:" + std::string(weight) + "\">" +
               XmlEscaped(b.Text(field)) + "</text>";
    };
    b.svg.AppendLine("   <!-- Title and description -->");
    b.svg.AppendLine(textLine(titleBaseline, p.TitelGrootte, "bold", Field::EditLegendaTitel));
    b.svg.AppendLine(textLine(titleBaseline + p.OmschrijvingGrootte + 4, p.OmschrijvingGrootte, "normal",
                              Field::EditOmschrijving1));
    b.svg.AppendLine(textLine(titleBaseline + 2 * Real(p.OmschrijvingGrootte) + 7, p.OmschrijvingGrootte,
                              "normal", Field::EditOmschrijving2));
}

std::optional<std::string> MaakSVGCode(const LegendForm& form, LegendaParameters& p, SvgText& svg)
{
    try {
        Run(form, p, svg);
    } catch (const LegendError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace legend
