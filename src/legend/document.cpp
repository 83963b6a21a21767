/*
 * Writes a legend's SVG text straight from a form. MaakSVGCode calls Run, which stores the sizes
 * and counts it reads in the parameters, plans the size legend for the types that have one, and
 * then writes header, title block, body and closing tag in that order. The steps share one Build,
 * which refers to the form, the parameters and the SVG text and points to the plan and its
 * settings. The heights must be stored before the header is written, because the header prints
 * them. A LegendError stops the build at that point and becomes the returned message.
 */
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

// Step 4: the height of a pie chart's legend; the other types take it from
// their size legend's plan.
Real PieLegendHeight(const LegendaParameters& p)
{
    const Real M = p.Marge, K = p.KopHoogte, S = p.Straal;
    const Real N = p.AantalParten;
    // With Marge 10, KopHoogte 50, Straal 20, boxes of 10 with 3 between and 4 categories: (30 +
    // 50) + 40 + 13 * 4 = 172.
    return ((3 * M + K) + 2 * S) + (Real(p.VakGrootte) + p.VakAfstand) * N;
}

void AppendHeader(Build& b)
{
    const LegendaParameters& p = b.p;
    // The width is used as the text typed in the form, so it is escaped here instead of being
    // formatted as a number.
    const std::string width = XmlEscaped(b.Text(Field::EditPaginaBreedte));
    const std::string height = GetalTekst(p.LegendaHoogte);

    // Replace drops the previous legend; every later line is appended. Until this call the old SVG
    // text is untouched.
    b.svg.Replace(kHeaderLine1);
    b.svg.AppendLine(kHeaderLine2);
    // The viewBox repeats the width and height, so one drawing unit equals one Eenheid.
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

// Must list each type whose body uses the size plan: Run leaves b.plan and b.settings unset for
// the others.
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

    // This lies 2 below the last description's baseline. With title size 16, description size 12
    // and Marge 10 that baseline is 16 + 10 + 24 + 7 = 57, and KopHoogte is 24 + 16 + 10 + 9 = 59.
    p.KopHoogte = StoreDouble(Real(2 * p.OmschrijvingGrootte + p.TitelGrootte) + p.Marge + 9);

    // The value and label settings are read, and the size legend planned,
    // before anything is written. An unknown type keeps the previous height.
    std::optional<SizeLegendSettings> settings;
    std::optional<SizeLegendPlan> plan;
    if (DrawsSizeValues(form.diagramType)) {
        settings = ReadSizeLegendSettings(form);
        plan = PlanSizeLegend(form, p, *settings);
        // Build only points at the two optionals, which live in this function, so both must
        // outlast the drawing below.
        b.plan = &*plan;
        b.settings = &*settings;
        p.LegendaHoogte = StoreDouble(plan->legendHeight);
    } else if (form.diagramType == kPieChart) {
        p.LegendaHoogte = StoreDouble(PieLegendHeight(p));
    }

    AppendHeader(b);
    TitelEnOmschrijving(b);
    AppendBody(b);
    b.svg.AppendLine("</svg>");
    // Reached only when no step threw, so a failed build leaves the flag as it was.
    p.CodeGemaakt = true;
}

}  // namespace

double Build::MaxWaarde() const
{
    return StoreDouble(LeesReeelGetal(Text(Field::EditMaxWaarde)));
}

// Needs plan and settings to be set, as Run does for the types in DrawsSizeValues. The namespace
// is spelled out because the member's name hides the free function.
void Build::LabelSizeMarks() const
{
    legend::LabelSizeMarks(*plan, *settings, MaxWaarde());
}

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
    // The offset of 7 is the first description's 4 plus 3 more, so the two description baselines
    // lie a description size plus 3 apart.
    b.svg.AppendLine(textLine(titleBaseline + 2 * Real(p.OmschrijvingGrootte) + 7, p.OmschrijvingGrootte,
                              "normal", Field::EditOmschrijving2));
}

// Returns nothing on success. Only LegendError is caught, and what was stored or written before it
// stays in place.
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
