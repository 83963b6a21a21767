#include "legend/drawing/legend_build.h"

#include <algorithm>
#include <cmath>

#include "legend/checks/legend_reach.h"
#include "legend/checks/width_bound.h"
#include "legend/drawing/document.h"
#include "legend/drawing/key_block.h"
#include "legend/drawing/svg_writer.h"
#include "legend/numbers/float_chars.h"

namespace legend {
namespace {

// Whole points up, in plain digits however large (a width beyond the
// integers is no conversion to one).
std::string WidthText(double width)
{
    return FixedText(std::ceil(width), 0);
}

// The room the legend gives its texts at a width: the title block from the
// margin to the margin, the key's labels from their start to the margin
// (of their column).
TextRooms RoomsAt(double width, const TypedLegend& legend, const LegendParameters& p)
{
    // The key's boxes are as wide as the kind makes them.
    const LegendKind* kind = KindOf(legend.kind);
    const double boxWidth = (kind ? kind->keyBoxWidth : LabelSizedBoxes)(legend, p);
    // A key in columns shares the width among them, a column gap apart.
    const double columns = legend.key.IsPlainColumn() || legend.key.breaks || legend.key.horizontal
                               ? 1
                               : std::max(legend.key.columns, 1);
    const double keyRoom = (width - 2 * p.Marge - (columns - 1) * kKeyColumnGap * legend.text.labelSize) / columns;
    // The no-data row stands below every column, from the labels' start to the margin.
    const double noDataRoom = width - 2 * p.Marge - boxWidth - p.VakAfstand;
    return {width - 2 * p.Marge, keyRoom - boxWidth - p.VakAfstand, noDataRoom, legend.fit};
}

// The text blocks wrapped to the room a build gives them, or nothing when
// the width does not read as a number. Wrapped and fitted, texts wrap at
// the width typed (never narrower than the drawing), and the legend is then
// as wide as what it holds; so too in the atlas style, whose frame widens to
// hold its drawing.
std::optional<TextBlocks> Wrapped(const TypedLegend& legend, LegendParameters& p, TextMeasure& measure,
                                  std::string_view frameWidth)
{
    const Real* typed = legend.width.If();
    if (!legend.fit && !typed)
        return std::nullopt;
    double width = typed ? static_cast<double>(typed->value()) : 0;
    if (legend.fit || legend.style == LegendStyle::Atlas) {
        LegendParameters drawing = p;
        const TextBlocks drawingOnly = EmptyBlocks(legend);
        const PlannedLegend drawn = PlanLegend(legend, drawing, {drawingOnly, frameWidth, &measure});
        if (drawn.error)
            return std::nullopt;
        width = std::max(width, SurveyPlan(drawn.plan, measure).reach.right + p.Marge);
    }
    return WrappedBlocks(legend, measure, RoomsAt(width, legend, p));
}

}  // namespace

BuildOutcome BuildLegend(const TypedLegend& legend, LegendParameters& p, SvgText& svg, TextMeasure& measure)
{
    BuildOutcome outcome;
    const bool fit = legend.fit;
    // A fitted legend does not use the width typed: its frame is widened once the contents are known.
    const std::string_view frameWidth = fit ? std::string_view("1") : std::string_view(legend.widthText);
    p.FittedWidth.clear();
    p.FittedPoints = 0;
    const TextBlocks typed = TypedBlocks(legend);
    PlannedLegend planned = PlanLegend(legend, p, {typed, frameWidth, &measure});
    if (!planned.error && legend.wrap) {
        if (auto wrapped = Wrapped(legend, p, measure, frameWidth))
            planned = PlanLegend(legend, p, {*wrapped, frameWidth, &measure});
    }
    if (planned.error) {
        WriteSvg(planned.plan, svg);
        outcome.error = std::move(planned.error);
        outcome.errorSetting = planned.errorSetting;
        outcome.plan = std::move(planned.plan);
        return outcome;
    }
    // A legend whose texts provably fit needs no font: the bound decides
    // first, and the fonts measure only what it cannot bound, or everything
    // once the bound finds something to report (its figures must be exact).
    const bool exact = fit || legend.wrap;
    BoundingMeasure bounding(measure);
    Survey survey = SurveyPlan(planned.plan, exact ? measure : static_cast<TextMeasure&>(bounding));
    const Real* typedWidth = legend.width.If();
    // The atlas style holds its right margin too, as fitting does.
    const bool atlas = legend.style == LegendStyle::Atlas;
    const auto beyondTheWidth = [&] {
        const double needed = survey.reach.right + (atlas ? p.Marge : 0);
        return typedWidth && needed > static_cast<double>(typedWidth->value());
    };
    bool usedTheFonts = exact || bounding.UsedTheFonts();
    if (!usedTheFonts && (beyondTheWidth() || !survey.overlaps.empty())) {
        survey = SurveyPlan(planned.plan, measure);
        usedTheFonts = true;
    }
    // Only the frame follows the width: nothing else moves.
    const auto widenTheFrame = [&] {
        p.FittedWidth = WidthText(survey.reach.right + p.Marge);
        planned.plan.Frame()->width = p.FittedWidth;
        planned.plan.Frame()->widthNumber = Real(std::ceil(survey.reach.right + p.Marge));
        p.FittedPoints = std::ceil(survey.reach.right + p.Marge);
    };
    if (fit) {
        widenTheFrame();
    } else if (beyondTheWidth() && atlas) {
        // A printed legend never cuts what it draws: the typed width is its
        // least, and what reaches further widens the frame, which is said.
        widenTheFrame();
        outcome.warnings.push_back({MessageId::kWidenedToHold,
                                    {survey.reach.element, WidthText(survey.reach.right), legend.widthText,
                                     p.FittedWidth}});
    } else if (beyondTheWidth()) {
        outcome.warnings.push_back({MessageId::kBeyondTheWidth,
                                    {survey.reach.element, WidthText(survey.reach.right), legend.widthText,
                                     WidthText(survey.reach.right + p.Marge)}});
    }
    WriteSvg(planned.plan, svg);
    for (Message& finding : survey.overlaps)
        outcome.warnings.push_back(std::move(finding));
    for (Message& warning : planned.warnings)
        outcome.warnings.push_back(std::move(warning));
    if (auto note = usedTheFonts ? measure.FallbackNote(p.Lettertype) : std::nullopt)
        outcome.warnings.push_back(std::move(*note));
    outcome.plan = std::move(planned.plan);
    return outcome;
}

}  // namespace legend
