#pragma once

// The kinds of file a legend is written as: its SVG text, or a picture drawn
// from that text (PNG at a resolution, PDF at the legend's own size). The
// pictures are drawn by the render module, which a program loads only when
// it writes one, so that writing SVG maps none of its libraries.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "legend/messages.h"

namespace legend {

enum class PictureFormat { Svg, Png, Pdf };

struct PictureFormatName {
    PictureFormat format;
    std::string_view name;       // as --format takes it
    std::string_view extension;  // of the file, with its dot
};
inline constexpr std::array<PictureFormatName, 3> kPictureFormats = {{
    {PictureFormat::Svg, "svg", ".svg"},
    {PictureFormat::Png, "png", ".png"},
    {PictureFormat::Pdf, "pdf", ".pdf"},
}};

// Dots per inch of a PNG: from a screen's coarsest to a photo setter's.
inline constexpr int kMinDpi = 36;
inline constexpr int kMaxDpi = 2400;
inline constexpr int kStartDpi = 300;

std::optional<PictureFormat> PictureFormatNamed(std::string_view name);
const PictureFormatName& NameOf(PictureFormat format);
// The format a file name's extension asks for, in any case; SVG for any other.
PictureFormat PictureFormatOfPath(std::string_view path);
// The dpi as a whole number within the bounds; the message says why not.
std::optional<int> DpiOf(std::string_view text);

// What the render module gives: the file's bytes, or why it could not draw them.
struct RenderedPicture {
    std::string bytes;
    std::optional<Message> error;
};
using RenderFunction = RenderedPicture (*)(std::string_view svg, PictureFormat format, int dpi);

inline constexpr const char* kRenderModule = "tobrimeer-render.so";
inline constexpr const char* kRenderEntry = "tobrimeer_picture_renderer";

}  // namespace legend

extern "C" legend::RenderFunction tobrimeer_picture_renderer();
