#pragma once

#include <string>

#include "legend/build.h"
#include "legend/checked_real.h"

namespace legend {

// The colour key under a pie or the bars: a group of one box per category,
// then one label per category. The boxes are boxWidth wide (the bar width, or
// VakGrootte for square boxes); labels start VakAfstand to their right.
void AppendColourKey(Build& b, Real groupY, Real boxWidth);

// "   <g transform=\"translate(x y) scale(1)\">"
std::string GroupLine(Real x, Real y);

}  // namespace legend
