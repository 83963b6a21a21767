#pragma once

#include <string_view>

#include "files/picture_format.h"

namespace render {

// Draws a legend's SVG text with librsvg through cairo: a PNG at `dpi` dots
// per inch (which it records, so that word processors place it at the
// legend's size), or a PDF page of the legend's own size in points whose
// texts stay text. Nothing for SVG, which needs no drawing.
legend::RenderedPicture RenderWithRsvg(std::string_view svg, legend::PictureFormat format, int dpi);

}  // namespace render
