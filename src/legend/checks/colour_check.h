#pragma once

#include <optional>
#include <string_view>

#include "legend/messages.h"

namespace legend {

// Whether every SVG reader (Qt Svg in QGIS, librsvg, Inkscape, browsers)
// draws a colour text alike: an SVG colour name ("red", "LightBlue"),
// #rgb, #rrggbb, or rgb(n,n,n) and rgb(p%,p%,p%). Otherwise why not:
//   "light blue" -> names have no blanks      "#ff000080" -> an opacity pair
//   "red;stroke:blue" -> holds ; or :          "'#3366cc'" -> in quotes
// An empty text is no colour at all; the caller says what that draws.
std::optional<Message> ColourProblem(std::string_view colour);

}  // namespace legend
