#pragma once

#include <optional>
#include <string>

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/svg_text.h"
#include "legend/drawing/text_blocks.h"
#include "legend/messages.h"
#include "legend/parameters.h"
#include "legend/reading/typed_legend.h"
#include "legend/text_measure.h"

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
    std::optional<Field> errorSetting;  // the setting whose text the error is about
    std::vector<Message> warnings;  // settings and values that make a misleading legend
};

// How a plan is asked for: the text blocks as lines (typed or wrapped), and
// the width the frame gets until fitting gives it its own.
struct PlanRequest {
    const TextBlocks& blocks;
    std::string_view frameWidth;
    TextMeasure* measure = nullptr;  // for the layouts that place texts by their width
};

// Stores Straal, AantalParten, KopHoogte and LegendaHoogte, and plans the
// legend of its kind.
PlannedLegend PlanLegend(const TypedLegend& legend, LegendParameters& p, const PlanRequest& request);

// "Build SVG code" of a legend as read: stores Straal, AantalParten,
// KopHoogte and LegendaHoogte, replaces the SVG text with the legend and
// sets CodeGemaakt. On a failure the build stops where it arises and the
// message is returned; what was stored or written before stays,
// CodeGemaakt is left as it was.
std::optional<Message> MaakSVGCode(const TypedLegend& legend, LegendParameters& p, SvgText& svg);

}  // namespace legend
