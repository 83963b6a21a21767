// Font files in the browser: the fonts the page carries, written into the
// module's folder /fonts before the first legend is measured. The families
// resolve as fontconfig resolves them on Debian with the same fonts: a
// family's metric twin (Arial as Liberation Sans), else DejaVu Sans, and
// the characters a family lacks from DejaVu Sans and Noto Sans CJK.
#include <array>
#include <string_view>
#include <vector>

#include "fonts/font_files.h"
#include "fonts/listed_fallbacks.h"
#include "legend/messages.h"

namespace legend {
namespace {

struct CarriedFont {
    std::string_view family;
    bool bold;
    std::string_view file;
};

constexpr std::array<CarriedFont, 8> kCarriedFonts = {{
    {"Liberation Sans", false, "LiberationSans-Regular.ttf"},
    {"Liberation Sans", true, "LiberationSans-Bold.ttf"},
    {"Liberation Serif", false, "LiberationSerif-Regular.ttf"},
    {"Liberation Serif", true, "LiberationSerif-Bold.ttf"},
    {"Liberation Mono", false, "LiberationMono-Regular.ttf"},
    {"Liberation Mono", true, "LiberationMono-Bold.ttf"},
    {"DejaVu Sans", false, "DejaVuSans.ttf"},
    {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
}};

constexpr std::string_view kFolder = "/fonts/";
constexpr std::string_view kDefaultFamily = "DejaVu Sans";

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<FontFile> Carried(std::string_view family, bool bold)
{
    for (const CarriedFont& font : kCarriedFonts)
        if (Lower(font.family) == Lower(family) && font.bold == bold)
            return FontFile{std::string(kFolder) + std::string(font.file), 0, std::string(font.family), false};
    return std::nullopt;
}

// The characters a family lacks: from DejaVu Sans, then Noto Sans CJK
// (its Japanese face, the first of the collection), as fontconfig's list
// for the Liberation families gives them. The page writes the CJK files
// only when a text needs them.
std::vector<FontFile> CarriedFallbackFiles(bool bold)
{
    const std::string cjk = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    return {*Carried(kDefaultFamily, bold), FontFile{std::string(kFolder) + cjk, 0, "Noto Sans CJK JP", false}};
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, bool bold)
{
    if (auto font = Carried(family, bold))
        return font;
    for (const auto& [name, twin] : kMetricAliases)
        if (name == Lower(family))
            return Carried(twin == "liberation sans" ? "Liberation Sans"
                           : twin == "liberation serif" ? "Liberation Serif"
                                                        : "Liberation Mono",
                           bold);
    return Carried(kDefaultFamily, bold);
}

std::unique_ptr<FallbackFonts> FindFallbackFonts(const std::string&, bool bold)
{
    return std::make_unique<ListedFallbacks>(CarriedFallbackFiles(bold));
}

std::string InstallAdvice(const std::string& family)
{
    return Quoted(family);
}

FT_Error OpenFace(FT_Library library, const FontFile& file, FT_Face* face)
{
    return FT_New_Face(library, file.path.c_str(), file.index, face);
}

}  // namespace legend
