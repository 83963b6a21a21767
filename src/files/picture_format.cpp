/*
 * Turns format names, paths and dpi texts into checked values, the first two by searching
 * kPictureFormats. A name or dpi text that does not fit gives nothing, while a path falls back to
 * SVG.
 */
#include "files/picture_format.h"

#include <algorithm>
#include <charconv>

namespace legend {

std::optional<PictureFormat> PictureFormatNamed(std::string_view name)
{
    const auto found = std::find_if(kPictureFormats.begin(), kPictureFormats.end(),
                                    [&](const PictureFormatName& entry) { return entry.name == name; });
    return found == kPictureFormats.end() ? std::nullopt : std::optional<PictureFormat>(found->format);
}

const PictureFormatName& NameOf(PictureFormat format)
{
    // The search result is dereferenced unchecked, so each format must have its row in the table.
    return *std::find_if(kPictureFormats.begin(), kPictureFormats.end(),
                         [&](const PictureFormatName& entry) { return entry.format == format; });
}

PictureFormat PictureFormatOfPath(std::string_view path)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const PictureFormatName& entry : kPictureFormats) {
        const std::string_view extension = entry.extension;
        // The path must be longer than the extension, which also keeps the subtraction inside it:
        // "a.PNG" gives Png, a bare ".png" gives Svg.
        if (path.size() > extension.size() &&
            std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                       [&](char a, char b) { return a == lower(b); }))
            return entry.format;
    }
    return PictureFormat::Svg;
}

std::optional<int> DpiOf(std::string_view text)
{
    int dpi = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
    // Comparing end refuses "300x", where from_chars stops after 300; 35 and 2401 miss the bounds.
    if (error != std::errc() || end != text.data() + text.size() || dpi < kMinDpi || dpi > kMaxDpi)
        return std::nullopt;
    return dpi;
}

}  // namespace legend
