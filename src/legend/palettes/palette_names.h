#pragma once

// The palettes' names as the choices a list of the palette setting offers:
// none first (the categories keep today's colours), then every palette in
// the table's order, separated by '|'. Made from the table at compile time,
// so a palette added there is offered everywhere the settings are.

#include <array>
#include <cstddef>
#include <string_view>

#include "legend/palettes/palette_table.h"

namespace legend {
namespace palette_names {

inline constexpr size_t kChoicesLength = [] {
    size_t length = 0;
    for (const PaletteRow& row : kPaletteRows)
        length += 1 + row.name.size();  // '|' before each name, after the empty choice
    return length;
}();

inline constexpr std::array<char, kChoicesLength> kChoiceChars = [] {
    std::array<char, kChoicesLength> chars{};
    size_t at = 0;
    for (const PaletteRow& row : kPaletteRows) {
        chars[at++] = '|';
        for (const char c : row.name)
            chars[at++] = c;
    }
    return chars;
}();

}  // namespace palette_names

inline constexpr std::string_view kPaletteChoices{palette_names::kChoiceChars.data(), palette_names::kChoicesLength};

}  // namespace legend
