#pragma once

#include <vector>

#include "legend/drawing/legend_plan.h"
#include "legend/messages.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// What a print or a reader would show of a planned legend, one finding each:
// texts below 6 pt and lines below 0.25 pt, which print loses; and, unless
// the colour check is off, key boxes that stand below 3:1 against the
// frame's fill without an outline to show them (WCAG 2.1, 1.4.11), and
// neighbouring categories that a protan, deutan or tritan reader cannot
// tell apart (CIEDE2000 below 10 after the simulation); and, whatever the
// colour check, more than seven classes of a palette that steps in lightness.
std::vector<Message> PrintWarnings(const LegendPlan& plan, const TypedLegend& legend, bool colourCheck);

}  // namespace legend
