// Font files as fontconfig finds them, with its substitutions.
#include <fontconfig/fontconfig.h>

#include "fonts/font_files.h"

namespace legend {

std::optional<FontFile> FindFontFile(const std::string& family, bool bold)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font)
        return std::nullopt;
    FontFile match;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
        match.path = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(name);
    FcPatternGetInteger(font, FC_INDEX, 0, &match.index);
    FcPatternDestroy(font);
    if (match.path.empty())
        return std::nullopt;
    return match;
}

FT_Error OpenFace(FT_Library library, const FontFile& file, FT_Face* face)
{
    return FT_New_Face(library, file.path.c_str(), file.index, face);
}

}  // namespace legend
