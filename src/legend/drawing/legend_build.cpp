#include "legend/drawing/legend_build.h"

#include <cmath>

#include "legend/checks/legend_reach.h"
#include "legend/checks/width_bound.h"
#include "legend/drawing/document.h"
#include "legend/drawing/svg_writer.h"
#include "legend/drawing/text_settings.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

// Whole points up, in plain digits however large (a width beyond the
// integers is no conversion to one).
std::string WidthText(double width)
{
    return FixedText(std::ceil(width), 0);
}

// The form without the texts that wrap: what the drawing alone needs.
LegendForm WithoutWrappingTexts(LegendForm form, int categories)
{
    for (const Field field : {Field::EditLegendaTitel, Field::EditOmschrijving1, Field::EditOmschrijving2})
        form.Text(field).clear();
    for (int k = 1; k <= categories; ++k)
        form.grid.SetCell(CategoryGrid::kLabel, k, "");
    return form;
}

// The room the legend gives its texts at a width: the title block from the
// margin to the margin, the key's labels from their start to the margin.
TextRooms RoomsAt(double width, const LegendForm& form, const LegendaParameters& p, bool fit)
{
    const double boxWidth = form.diagramType == kBarChart
                                ? static_cast<double>(ParseReal(form.Text(Field::EditStaafBreedte)).value_or(0))
                                : p.VakGrootte;
    return {width - 2 * p.Marge, width - 2 * p.Marge - boxWidth - p.VakAfstand, fit};
}

// The text blocks wrapped to the room a build gives them, or nothing when
// the width does not read as a number.
std::optional<TextBlocks> Wrapped(const LegendForm& form, LegendaParameters& p, TextMeasure& measure, bool fit)
{
    double width = 0;
    if (fit) {
        LegendaParameters drawing = p;
        const LegendForm drawingOnly = WithoutWrappingTexts(form, p.AantalParten);
        const PlannedLegend drawn = PlanLegend(drawingOnly, drawing, TypedBlocks(drawingOnly));
        if (drawn.error)
            return std::nullopt;
        width = SurveyPlan(drawn.plan, measure).reach.right + p.Marge;
    } else if (const auto typed = ParseReal(form.Text(Field::EditPaginaBreedte))) {
        width = static_cast<double>(*typed);
    } else {
        return std::nullopt;
    }
    return WrappedBlocks(form, p, measure, RoomsAt(width, form, p, fit));
}

}  // namespace

BuildOutcome BuildLegend(const LegendForm& form, LegendaParameters& p, SvgText& svg, TextMeasure& measure)
{
    BuildOutcome outcome;
    const bool fit = FlagIsOn(form.Text(Field::FitWidth));
    const bool wrap = FlagIsOn(form.Text(Field::Wrap));
    // A fitted legend does not use the width typed (a literal here trips g++ 12's -Wrestrict).
    std::optional<LegendForm> withoutWidth;
    if (fit) {
        withoutWidth = form;
        withoutWidth->Text(Field::EditPaginaBreedte) = std::string(1, '1');
    }
    const LegendForm& fitted = withoutWidth ? *withoutWidth : form;
    p.FittedWidth.clear();
    PlannedLegend planned = PlanLegend(fitted, p, TypedBlocks(form));
    // The first plan read the fonts and the category count that wrapping needs.
    if (!planned.error && wrap) {
        if (auto wrapped = Wrapped(fitted, p, measure, fit))
            planned = PlanLegend(fitted, p, *wrapped);
    }
    if (planned.error) {
        WriteSvg(planned.plan, svg);
        outcome.error = std::move(planned.error);
        return outcome;
    }
    // A legend whose texts provably fit needs no font: the bound decides
    // first, and the fonts measure only what it cannot bound, or everything
    // once the bound finds something to report (its figures must be exact).
    const bool exact = fit || wrap;
    BoundingMeasure bounding(measure);
    Survey survey = SurveyPlan(planned.plan, exact ? measure : static_cast<TextMeasure&>(bounding));
    const auto typedWidth = ParseReal(form.Text(Field::EditPaginaBreedte));
    const auto beyondTheWidth = [&] { return typedWidth && survey.reach.right > static_cast<double>(*typedWidth); };
    bool usedTheFonts = exact || bounding.UsedTheFonts();
    if (!usedTheFonts && (beyondTheWidth() || !survey.overlaps.empty())) {
        survey = SurveyPlan(planned.plan, measure);
        usedTheFonts = true;
    }
    if (fit) {
        // Only the frame follows the width: nothing else moves.
        p.FittedWidth = WidthText(survey.reach.right + p.Marge);
        planned.plan.Frame()->width = p.FittedWidth;
    } else if (beyondTheWidth()) {
        outcome.warnings.push_back({MessageId::kBeyondTheWidth,
                                    {survey.reach.element, WidthText(survey.reach.right),
                                     form.Text(Field::EditPaginaBreedte), WidthText(survey.reach.right + p.Marge)}});
    }
    WriteSvg(planned.plan, svg);
    for (Message& finding : survey.overlaps)
        outcome.warnings.push_back(std::move(finding));
    for (Message& warning : planned.warnings)
        outcome.warnings.push_back(std::move(warning));
    if (auto note = usedTheFonts ? measure.FallbackNote(p.Lettertype) : std::nullopt)
        outcome.warnings.push_back(std::move(*note));
    return outcome;
}

}  // namespace legend
