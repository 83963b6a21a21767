#pragma once

#include <optional>
#include <string>

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/svg_text.h"
#include "legend/drawing/text_blocks.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"

namespace legend {

inline constexpr std::string_view kHeaderLine1 =
    "<!-- SVG legend for maps with piecharts or circles, for use in Quantum GIS (QGIS).  -->";
inline constexpr std::string_view kHeaderLine2 =
    "<!-- Made by Tobrimeer, a legend tool for thematic maps (2011)                      -->";

// A build's plan, and why it stopped where it stopped, if it did: the plan
// then holds what was placed before (nothing, when the build stopped before
// the frame).
struct PlannedLegend {
    LegendPlan plan;
    std::optional<Message> error;
    std::vector<Message> warnings;  // settings and values that make a misleading legend
};

// Stores Straal, AantalParten, KopHoogte and LegendaHoogte, and plans the
// legend of the selected diagram type with these text blocks.
PlannedLegend PlanLegend(const LegendForm& form, LegendaParameters& p, const TextBlocks& blocks);

// "Build SVG code": stores Straal, AantalParten, KopHoogte and LegendaHoogte,
// replaces the SVG text with the legend of the selected diagram type and
// sets CodeGemaakt. On a failure the build stops where it arises and the
// message is returned; what was stored or written
// before stays, CodeGemaakt is left as it was.
std::optional<Message> MaakSVGCode(const LegendForm& form, LegendaParameters& p, SvgText& svg);

// The same with the text blocks given as lines (wrapped ones); MaakSVGCode
// writes them as typed.
std::optional<Message> MaakSVGCode(const LegendForm& form, LegendaParameters& p, SvgText& svg,
                                   const TextBlocks& blocks);

}  // namespace legend
