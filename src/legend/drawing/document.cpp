#include "legend/drawing/document.h"

#include "legend/drawing/shape_style.h"

#include <algorithm>

#include "legend/checks/setting_warnings.h"
#include "legend/drawing/build.h"
#include "legend/drawing/shape_style.h"
#include "legend/drawing/shared_elements.h"
#include "legend/drawing/size_rule.h"
#include "legend/drawing/text_settings.h"
#include "legend/drawing/svg_writer.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/checked_real.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

// The height of a pie chart's legend; the other types take it from
// their size legend's plan.
Real PieLegendHeight(const LegendaParameters& p)
{
    const Real M = p.Marge, K = p.KopHoogte, S = p.Straal;
    const Real N = p.AantalParten;
    return ((3 * M + K) + 2 * S) + (Real(p.VakGrootte) + p.VakAfstand) * N;
}

// A legend of classes: the title block, a margin, the key's rows, a margin.
Real ClassesLegendHeight(const LegendaParameters& p)
{
    const Real M = p.Marge, K = p.KopHoogte;
    return (2 * M + K) + (Real(p.VakGrootte) + p.VakAfstand) * Real(p.AantalParten);
}

void AppendBody(Build& b)
{
    switch (b.form.diagramType) {
    case kPieChart:
    case kPieChartWithCircles: MaakTaartDiagram(b); break;
    case kCircleChart: MaakCirkelDiagram(b); break;
    case kBarChart: MaakStaafDiagram(b); break;
    case kClasses: AppendColourKey(b, Real(b.p.Marge) + b.p.KopHoogte, b.p.VakGrootte); break;
    default: break;
    }
}

bool DrawsSizeValues(int diagramType)
{
    return diagramType == kPieChartWithCircles || diagramType == kCircleChart || diagramType == kBarChart;
}

// The baselines of the title block's lines, from the top of the legend:
// the title's lines a title size and kLineGap apart, the first description
// 4 below, every further line a description size and kLineGap apart.
struct TitleLine {
    Real y;
    int size;
    bool bold;
    const std::string* text;
};

std::vector<TitleLine> TitleLines(const TextBlocks& blocks, const LegendaParameters& p)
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

// How much further down the key's wrapped labels reach than one line each.
Real KeyExtraHeight(const Build& b)
{
    if (b.form.diagramType == kCircleChart || b.blocks->labels.empty())
        return 0;
    long long extraLines = 0;
    for (int k = 1; k <= b.p.AantalParten; ++k)
        extraLines += static_cast<long long>(b.blocks->LabelLines(b.form, k).size()) - 1;
    return Real(static_cast<double>(extraLines)) * (b.p.LabelGrootte + kLineGap);
}

void Run(const LegendForm& form, LegendaParameters& p, PlannedLegend& planned, const TextBlocks& blocks)
{
    Build b{form, p, planned.plan};
    b.blocks = &blocks;
    p.DrawnCircles.clear();
    ReadTextSettings(form, p);
    planned.plan.family = p.Lettertype;
    planned.plan.shapes = ReadShapeStyle(form);
    p.Straal = StoreDouble(LeesReeelGetal(b.Text(Field::EditStraal)));

    const int parts = LeesGeheelGetal(b.Text(Field::EditParten));
    if (parts > kMaxCategories)
        Fail({MessageId::kTooManyCategories, {std::to_string(kMaxCategories)}});
    p.AantalParten = parts;
    // A slice, a box and a label per category, and a few dozen elements besides.
    planned.plan.elements.reserve(3 * static_cast<size_t>(std::max(parts, 0)) + 64);

    // The title block ends 2 points below its last baseline.
    p.KopHoogte = StoreDouble(TitleLines(blocks, p).back().y + 2);

    // The value and label settings are read, and the size legend planned,
    // before anything is written. An unknown type keeps the previous height.
    std::optional<SizeLegendSettings> settings;
    std::optional<SizeLegendPlan> plan;
    if (DrawsSizeValues(form.diagramType)) {
        settings = ReadSizeLegendSettings(form);
        plan = PlanSizeLegend(form, p, *settings);
        b.sizes = &*plan;
        b.settings = &*settings;
        p.LegendaHoogte = StoreDouble(plan->legendHeight + KeyExtraHeight(b));
    } else if (form.diagramType == kPieChart) {
        p.LegendaHoogte = StoreDouble(PieLegendHeight(p) + KeyExtraHeight(b));
    } else if (form.diagramType == kClasses) {
        p.LegendaHoogte = StoreDouble(ClassesLegendHeight(p) + KeyExtraHeight(b));
    }

    b.out.Add(PlanFrame{form.Text(Field::EditPaginaBreedte), p.LegendaHoogte, p.Eenheid});
    TitelEnOmschrijving(b);
    AppendBody(b);
    b.out.Add(PlanDocumentEnd{});
    if (plan && form.diagramType != kBarChart && settings->series.kind != SeriesKind::Fixed)
        for (const SizeMark& mark : plan->marks)
            p.DrawnCircles.push_back({mark.label, StoreDouble(mark.radius)});
    planned.warnings = SettingWarnings(form, p, settings ? &*settings : nullptr);
    if (plan)
        planned.warnings.insert(planned.warnings.end(), plan->warnings.begin(), plan->warnings.end());
    p.CodeGemaakt = true;
}

}  // namespace

double Build::MaxWaarde() const
{
    return StoreDouble(LeesReeelGetal(Text(Field::EditMaxWaarde)));
}

void Build::LabelSizeMarks() const
{
    legend::LabelSizeMarks(*sizes, *settings, MaxWaarde());
}

Real BodyTop(const Build& b)
{
    // Adding no drop leaves the top exactly as it was.
    return (Real(b.p.KopHoogte) + b.p.Marge) + (b.sizes ? b.sizes->bodyDrop : Real(0));
}

void TitelEnOmschrijving(Build& b)
{
    const LegendaParameters& p = b.p;
    b.Comment("Title and description");
    for (const TitleLine& line : TitleLines(*b.blocks, p))
        b.out.Add(PlanText{TextKind::TitleLine, {p.Marge, line.y}, *line.text, line.size, line.bold});
}

PlannedLegend PlanLegend(const LegendForm& form, LegendaParameters& p, const TextBlocks& blocks)
{
    PlannedLegend planned;
    try {
        Run(form, p, planned, blocks);
    } catch (const LegendError& error) {
        planned.error = error.message();
    }
    return planned;
}

std::optional<Message> MaakSVGCode(const LegendForm& form, LegendaParameters& p, SvgText& svg,
                                   const TextBlocks& blocks)
{
    PlannedLegend planned = PlanLegend(form, p, blocks);
    WriteSvg(planned.plan, svg);
    return planned.error;
}

std::optional<Message> MaakSVGCode(const LegendForm& form, LegendaParameters& p, SvgText& svg)
{
    return MaakSVGCode(form, p, svg, TypedBlocks(form));
}

}  // namespace legend
