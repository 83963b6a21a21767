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

// How a kind draws the symbols of a size legend alone: its comment, one
// symbol where the plan put it (nested or stacked apart), and where a
// nested symbol's leader starts.
struct SizeSymbols {
    std::string_view comment;
    void (*symbol)(Build& b, const SizeLegendPlan& plan, const SizeMark& mark, bool nested);
    Real (*leaderFrom)(const SizeLegendPlan& plan, const SizeMark& mark);
};

// The group of a size legend alone: its symbols, the leaders of nested
// ones, and every value label.
void AppendSizeSymbols(Build& b, const SizeSymbols& symbols);

// Nested symbols of one opaque colour without outlines would merge into
// the largest: they keep a line of the leaders' width (see PlanCircle).
double NestedLine(const Build& b, const SizeLegendPlan& plan, bool nested);

// Circles and squares of a size legend alone: nested, or stacked apart (in
// a row where the key's orientation says so); the height its plan measured.
SizeLegendPlan PlanSymbolsAlone(const Build& b);
Real SymbolsHeight(const Build& b);

}  // namespace legend
