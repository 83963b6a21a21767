#pragma once

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/size_legend.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// What a screen reader or a search says of a legend: its title, and its
// descriptions with what it shows ("A pie chart with circles: 3 categories (Arable,
// Grass, Forest) and circles for 250 to 5000").
ReaderText ReaderTextOf(const TypedLegend& legend, const LegendKind& kind, int categories,
                        const SizeLegendPlan* sizes);

}  // namespace legend
