// The builds of a form: its reading, then the build of the legend read.
#include "legend/drawing/document.h"
#include "legend/drawing/legend_build.h"
#include "legend/drawing/measures.h"
#include "legend/reading/legend_reader.h"

namespace legend {

std::optional<Message> MaakSVGCode(const LegendForm& form, LegendParameters& p, SvgText& svg)
{
    // The form is read in full before the build starts, so a reading error returns with the
    // parameters and the SVG text unchanged.
    const LegendReading reading = ReadLegend(form);
    if (reading.error)
        return reading.error->message;
    return MaakSVGCode(*reading.legend, p, svg);
}

PlannedLegend PlanLegend(const LegendForm& form, LegendParameters& p)
{
    const LegendReading reading = ReadLegend(form);
    if (reading.error) {
        // A refused form gives an empty plan that carries just the message.
        PlannedLegend refused;
        refused.error = reading.error->message;
        return refused;
    }
    // The request holds a reference to these blocks and a view of the width text, so both the
    // blocks and the reading must stay alive until PlanLegend returns.
    const TextBlocks blocks = TypedBlocks(*reading.legend);
    return PlanLegend(*reading.legend, p, {blocks, reading.legend->widthText});
}

BuildOutcome BuildLegend(const LegendForm& form, LegendParameters& p, SvgText& svg, TextMeasure& measure)
{
    const LegendReading reading = ReadLegend(form);
    // On a reading error neither the parameters, the SVG text nor the measure is used.
    if (reading.error) {
        BuildOutcome refused;
        refused.error = reading.error->message;
        return refused;
    }
    return BuildLegend(*reading.legend, p, svg, measure);
}

namespace {

// What the measures report reads of a form; a form that does not read
// fails there with its setting's message.
MeasuredForm MeasuredFormOf(const LegendForm& form)
{
    const LegendReading reading = ReadLegend(form);
    if (reading.error)
        throw LegendError(reading.error->message, reading.error->field);
    return MeasuredOf(*reading.legend);
}

}  // namespace

std::vector<Message> MeasuresLines(const LegendForm& form, const BuildResults& p)
{
    return MeasuresLines(MeasuredFormOf(form), p);
}

std::string MeasuresReport(const LegendForm& form, const BuildResults& p)
{
    return MeasuresReport(MeasuredFormOf(form), p);
}

}  // namespace legend
