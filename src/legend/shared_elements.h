#pragma once

// Elements that several diagram bodies write alike.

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

// A line element of the scale or a leader line, stroked black and 1 wide.
std::string LineElement(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2);

// A value label of the size circles or the bar scale ("y= " and
// "font-family: " with their blanks).
// valueText is written as given.
std::string ValueLabel(const LegendaParameters& p, const std::string& x, Real y, const std::string& valueText);

}  // namespace legend
