#pragma once

// A category's symbol in the key, drawn as its class's own symbol gives it
// (its outline, its line's width, its fill pattern) and otherwise as the
// key's shape and the legend's outline draw every class.

#include "legend/drawing/build.h"

namespace legend {

// The symbol in the box at `at`, `width` by `height`, in the key's shape.
void AddKeySymbol(Build& b, PlanPoint at, Real width, Real height, const std::string& colour,
                  const CategorySymbol& symbol = {});

// A filled box whatever the key's shape (the touching boxes of break values).
void AddKeyBox(Build& b, PlanPoint at, Real width, Real height, const std::string& colour,
               const CategorySymbol& symbol = {});

// The pattern's lines or dots inside the box from `at`, `width` by `height`
// (already inside its outline): lines clipped at its edges, whole dots only.
// Each box starts the pattern at its own top left corner, so that every box
// of a pattern shows it alike.
PlanPattern PatternInBox(const FillPattern& pattern, PlanPoint at, double width, double height);

}  // namespace legend
