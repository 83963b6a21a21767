#pragma once

// Circles and squares of a size legend alone, the units the two kinds share:
// where the symbols stand (PlanSymbolsAlone: nested, or stacked apart, in a
// row where the key's orientation says so), their group, and the legend's
// height (SymbolsHeight, as the plan measured it).

#include <string_view>

#include "legend/drawing/build.h"
#include "legend/numbers/checked_real.h"

namespace legend {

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

}  // namespace legend
