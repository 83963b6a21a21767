#pragma once

// Finding the font file for a family and weight, one way per system:
// fontconfig where there is one, the font folders on Windows.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "legend/messages.h"

namespace legend {

struct FontFile {
    std::string path;  // UTF-8
    int index = 0;     // the face in a collection
    std::string family;
    // Asked for bold, the face has none: readers embolden its glyphs.
    bool embolden = false;
};

// The file that draws the family in the weight, or what the system offers
// in its place (its family then says which). Nothing without any font.
std::optional<FontFile> FindFontFile(const std::string& family, bool bold);

// The fonts that draw the characters a family lacks, in the order readers
// try them: fontconfig's sorted list for the family (what Pango and Qt use),
// or on Windows the fonts Windows ships for each script.
class FallbackFonts {
public:
    virtual ~FallbackFonts() = default;
    // The first font that has the character, or nothing.
    virtual std::optional<size_t> FontWith(char32_t character) = 0;
    virtual const FontFile& File(size_t font) const = 0;
};

std::unique_ptr<FallbackFonts> FindFallbackFonts(const std::string& family, bool bold);

// What to install so that the family can be measured: on Debian its
// packages, on Windows the font.
std::string InstallAdvice(const std::string& family);

// The note for a family measured with another, as this system says it.
Message StandInNote(const std::string& family, const std::string& standIn);

// FT_New_Face for the file, whatever characters its path holds.
FT_Error OpenFace(FT_Library library, const FontFile& file, FT_Face* face);

// Families whose metric-compatible stand-ins the systems know; measuring
// with the stand-in gives the same widths. fontconfig on Debian maps the
// same names (its metric aliases) once the twins are installed.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kMetricAliases = {{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
}};

inline std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

}  // namespace legend
