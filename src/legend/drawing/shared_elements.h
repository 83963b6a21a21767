#pragma once

// Elements that several diagram bodies place alike.

#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/numbers/checked_real.h"

namespace legend {

// The colour key under a pie or the bars: a group of one box per category,
// then one label per category. The boxes are boxWidth wide (the bar width, or
// VakGrootte for square boxes); labels start VakAfstand to their right.
void AppendColourKey(Build& b, Real groupY, Real boxWidth);

// A value label of the size circles or the bar scale.
PlanText ValueLabel(const LegendaParameters& p, Real x, Real y, std::string valueText);

}  // namespace legend
