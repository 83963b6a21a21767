#pragma once

// Names near a mistyped one, for a message that asks "did you mean ...?".

#include <span>
#include <string_view>
#include <vector>

namespace legend {

// The edit distance of two texts with ASCII letters compared in any case:
// the fewest insertions, deletions and substitutions that make one the other.
int EditDistance(std::string_view a, std::string_view b);

// The names within maxDistance edits of name: nearest first, names equally
// near in their order among names; at most maxCount of them.
std::vector<std::string_view> NearNames(std::string_view name, std::span<const std::string_view> names,
                                        int maxDistance, size_t maxCount);

}  // namespace legend
