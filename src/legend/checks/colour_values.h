#pragma once

#include <optional>
#include <string_view>

namespace legend {

// A colour as sRGB channels from 0 to 1.
struct Rgb {
    double r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Whether the text is one of SVG's (and CSS's) colour names, in any case.
bool IsColourName(std::string_view text);

// The colour a text names, when every SVG reader draws it alike (see
// ColourProblem): a name, #rgb, #rrggbb or rgb(...). Nothing otherwise,
// and for "none".
std::optional<Rgb> RgbOf(std::string_view colour);

}  // namespace legend
