#pragma once

// Elements that several diagram bodies place alike.

#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/drawing/key_block.h"
#include "legend/numbers/checked_real.h"

namespace legend {

// A value label of the size circles or the bar scale.
PlanText ValueLabel(const LegendParameters& p, Real x, Real y, std::string valueText);

// The size symbols' value labels, each where the plan put it.
void AppendValueLabels(Build& b, const SizeLegendPlan& plan);

// The leaders from each symbol's top (starting at `from(mark)`) to its
// label; a moved label's leader runs to its bend right of the symbols, down
// to the middle of the label's digits, and on to the label.
void AppendLeaders(Build& b, const SizeLegendPlan& plan, Real (*from)(const SizeLegendPlan&, const SizeMark&));

}  // namespace legend
