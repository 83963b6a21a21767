#pragma once

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/svg_text.h"

namespace legend {

// The plan as SVG text, one line per element (the frame writes the
// document's head). Texts are escaped here; numbers are written in the
// legend's number text. A plan that holds nothing leaves the text as it was.
void WriteSvg(const LegendPlan& plan, SvgText& svg);

}  // namespace legend
