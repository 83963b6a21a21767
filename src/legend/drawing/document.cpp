#include "legend/drawing/document.h"
#include "legend/drawing/reader_text.h"

#include <algorithm>

#include "legend/checks/setting_warnings.h"
#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/drawing/svg_writer.h"
#include "legend/legend_error.h"
#include "legend/numbers/checked_real.h"

namespace legend {
namespace {

// The baselines of the title block's lines, from the top of the legend:
// the title's lines a title size and kLineGap apart, the first description
// 4 below, every further line a description size and kLineGap apart.
struct TitleLine {
    Real y;
    double size;
    bool bold;
    const std::string* text;
};

std::vector<TitleLine> TitleLines(const TextBlocks& blocks, const LegendParameters& p)
{
    std::vector<TitleLine> lines;
    Real y = Real(p.TitelGrootte) + p.Marge;
    for (const std::string& line : blocks.title) {
        if (!lines.empty())
            y = y + (p.TitelGrootte + kLineGap);
        lines.push_back({y, p.TitelGrootte, true, &line});
    }
    bool firstDescription = true;
    for (const auto* block : {&blocks.description1, &blocks.description2}) {
        for (const std::string& line : *block) {
            y = y + (p.OmschrijvingGrootte + (firstDescription ? kLineGap + 1 : kLineGap));
            firstDescription = false;
            lines.push_back({y, p.OmschrijvingGrootte, false, &line});
        }
    }
    return lines;
}

// The text settings as this build's parameters: the key's boxes follow the label size.
void StoreTextStyle(const TextStyle& style, LegendParameters& p)
{
    p.Lettertype = style.family;
    p.TitelGrootte = style.titleSize;
    p.OmschrijvingGrootte = style.descriptionSize;
    p.LabelGrootte = style.labelSize;
    p.VakGrootte = p.LabelGrootte;
}

void Run(const TypedLegend& legend, LegendParameters& p, PlannedLegend& planned, const PlanRequest& request)
{
    // The row a legend is drawn by, with its key beside the size symbols where it asks.
    const std::optional<LegendKind> kind = KindOf(legend);
    p.DrawnCircles.clear();
    StoreTextStyle(legend.text, p);
    planned.plan.family = p.Lettertype;
    planned.plan.shapes = legend.shapes;
    // The atlas style, and the kinds whose classic style is too, is read alike by every reader.
    const bool everyReader = legend.style == LegendStyle::Atlas || (kind && kind->classicForEveryReader);
    planned.plan.fontSizeUnit = everyReader;
    p.Straal = legend.objectSize.Get();
    p.AantalParten = legend.categoryCount.Get();
    // A slice, a box and a label per category, and a few dozen elements besides.
    planned.plan.elements.reserve(3 * static_cast<size_t>(std::max(p.AantalParten, 0)) + 64);

    // The title block ends 2 points below its last baseline.
    p.KopHoogte = StoreDouble(TitleLines(request.blocks, p).back().y + 2);
    // The size legend is planned before anything is written. An unknown
    // kind draws no body and keeps the previous height.
    Build b{legend, kind ? *kind : kLegendKinds.front(), p, planned.plan, request.blocks, nullptr, request.measure};
    std::optional<SizeLegendPlan> sizes;
    if (kind && kind->planSizes) {
        sizes = kind->planSizes(b);
        b.sizes = &*sizes;
    }
    if (kind)
        p.LegendaHoogte = StoreDouble(kind->height(b));

    const Real* width = legend.width.If();
    b.out.Add(PlanFrame{std::string(request.frameWidth), p.LegendaHoogte, p.Eenheid,
                        legend.fit || !width ? std::nullopt : std::optional<Real>(*width)});
    TitelEnOmschrijving(b);
    if (kind)
        kind->planBody(b);
    b.out.Add(PlanDocumentEnd{});
    if (kind && everyReader)
        planned.plan.reader = ReaderTextOf(legend, *kind, p.AantalParten, sizes ? &*sizes : nullptr);
    // Round and listed values: the marks drawn, which the measures report
    // gives where the kind's symbols are matched against a map's.
    if (sizes && legend.sizes.series.kind != SeriesKind::Fixed)
        for (const SizeMark& mark : sizes->marks)
            p.DrawnCircles.push_back({mark.label, StoreDouble(mark.radius)});
    planned.warnings = SettingWarnings(legend, p);
    if (sizes)
        planned.warnings.insert(planned.warnings.end(), sizes->warnings.begin(), sizes->warnings.end());
    p.CodeGemaakt = true;
}

}  // namespace

double Build::LabelWidth(const std::string& text) const
{
    if (measure)
        return measure->Width(text, p.Lettertype, p.LabelGrootte, false);
    FixedTextMeasure estimate(0.6);
    return estimate.Width(text, p.Lettertype, p.LabelGrootte, false);
}

void Build::LabelSizeMarks() const
{
    legend::LabelSizeMarks(*sizes, legend.sizes, MaxWaarde());
}

Real BodyTop(const Build& b)
{
    // Adding no drop leaves the top exactly as it was.
    return (Real(b.p.KopHoogte) + b.p.Marge) + (b.sizes ? b.sizes->bodyDrop : Real(0));
}

void TitelEnOmschrijving(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Title and description");
    for (const TitleLine& line : TitleLines(b.blocks, p))
        b.out.Add(PlanText{TextKind::TitleLine, {p.Marge, line.y}, *line.text, line.size, line.bold});
}

PlannedLegend PlanLegend(const TypedLegend& legend, LegendParameters& p, const PlanRequest& request)
{
    PlannedLegend planned;
    try {
        Run(legend, p, planned, request);
    } catch (const LegendError& error) {
        planned.error = error.message();
        planned.errorSetting = error.setting();
    }
    return planned;
}

std::optional<Message> MaakSVGCode(const TypedLegend& legend, LegendParameters& p, SvgText& svg)
{
    const TextBlocks blocks = TypedBlocks(legend);
    PlannedLegend planned = PlanLegend(legend, p, {blocks, legend.widthText});
    WriteSvg(planned.plan, svg);
    return planned.error;
}

}  // namespace legend
