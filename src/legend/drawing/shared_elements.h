#pragma once

// Elements that several diagram bodies write alike.

#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/numbers/checked_real.h"

namespace legend {

// The colour key under a pie or the bars: a group of one box per category,
// then one label per category. The boxes are boxWidth wide (the bar width, or
// VakGrootte for square boxes); labels start VakAfstand to their right.
void AppendColourKey(Build& b, Real groupY, Real boxWidth);

// "   <g transform=\"translate(x y) scale(1)\">"
std::string GroupLine(Real x, Real y);

// A line element of the scale or a leader line, stroked black and 1 wide.
std::string LineElement(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2);

// A point of a line, as the legend writes its coordinates.
struct LinePoint {
    std::string x, y;
};

// A leader line that bends: a polyline through the points, stroked as lines are.
std::string BentLeader(const std::vector<LinePoint>& points);

// Where a leader reaches a moved value label that starts at labelX with its
// baseline at labelY: just before the label, at the middle of its digits.
LinePoint LabelReach(const LegendaParameters& p, Real labelX, Real labelY);

// A value label of the size circles or the bar scale ("y= " and
// "font-family: " with their blanks).
// valueText is written as given.
std::string ValueLabel(const LegendaParameters& p, const std::string& x, Real y, const std::string& valueText);

}  // namespace legend
