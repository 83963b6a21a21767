#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "files/picture_format.h"
#include "legend/messages.h"

namespace modules {

// A failure of the picture, with the option it is about ("format", "dpi").
struct PictureFailure {
    legend::Message message;
    std::string_view option;
};

// The legend's SVG text as the file of that format: the text itself for
// SVG (no module is loaded), else the render module's picture.
std::variant<std::string, PictureFailure> PictureOf(std::string svg, legend::PictureFormat format, int dpi);

}  // namespace modules
