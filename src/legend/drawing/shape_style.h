#pragma once

#include "legend/drawing/legend_plan.h"
#include "legend/legend_form.h"

namespace legend {

// The outlines, fill opacity and frame of the form's settings; settings at
// their start values leave the plan's texts empty, so that a legend drawn
// as before has the same bytes.
ShapeStyle ReadShapeStyle(const LegendForm& form);

}  // namespace legend
