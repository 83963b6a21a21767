// Font files as fontconfig finds them, with its substitutions.
#include <fontconfig/fontconfig.h>

#include <vector>

#include "fonts/font_files.h"

namespace legend {
namespace {

// Asks fontconfig which file draws a family at a weight, and which further fonts cover characters
// the family lacks. Both lookups start from the same substituted pattern and end in FileOf, which
// yields nothing for a font without a path. A single match is freed once its strings are copied,
// while SortedFonts keeps the whole list in two parallel vectors. The caller owns the returned
// pattern and must destroy it.
FcPattern* PatternFor(const std::string& family, bool bold)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Configured aliases apply first, then defaults fill what is still unset; matching and sorting
    // expect both done.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// A font as readers draw it: `font` is what fontconfig prepared for
// rendering, with its synthetic emboldening.
std::optional<FontFile> FileOf(FcPattern* font)
{
    FontFile match;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    FcBool embolden = FcFalse;
    // The pattern owns these strings, so they are copied before the caller destroys it.
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
        match.path = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(name);
    FcPatternGetInteger(font, FC_INDEX, 0, &match.index);
    // Without this property the variable stays false.
    FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
    match.embolden = embolden == FcTrue;
    if (match.path.empty())
        return std::nullopt;
    return match;
}

// fontconfig's list for the family, each font with the characters it has.
class SortedFonts : public FallbackFonts {
public:
    SortedFonts(const std::string& family, bool bold)
    {
        FcPattern* pattern = PatternFor(family, bold);
        FcResult result = FcResultNoMatch;
        // FcTrue trims fonts that add no characters to those before them.
        FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch)
                continue;
            // Preparing merges the request into the font, so the pattern must outlive the loop.
            FcPattern* prepared = FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]);
            if (auto file = prepared ? FileOf(prepared) : std::nullopt) {
                files_.push_back(std::move(*file));
                // Takes a reference that survives destroying the set; pushing both together keeps
                // the indexes aligned.
                characters_.push_back(FcCharSetCopy(characters));
            }
            if (prepared)
                FcPatternDestroy(prepared);
        }
        if (sorted)
            FcFontSetDestroy(sorted);
        FcPatternDestroy(pattern);
    }
    ~SortedFonts() override
    {
        for (FcCharSet* characters : characters_)
            FcCharSetDestroy(characters);
    }
    // A copy would release each character set twice.
    SortedFonts(const SortedFonts&) = delete;
    SortedFonts& operator=(const SortedFonts&) = delete;

    // The earliest font wins: if places 2 and 5 have the character, the answer is 2.
    std::optional<size_t> FontWith(char32_t character) override
    {
        for (size_t i = 0; i < characters_.size(); ++i)
            if (FcCharSetHasChar(characters_[i], character))
                return i;
        return std::nullopt;
    }
    const FontFile& File(size_t font) const override { return files_[font]; }

private:
    std::vector<FontFile> files_;
    std::vector<FcCharSet*> characters_;
};

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, bool bold)
{
    FcPattern* pattern = PatternFor(family, bold);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    // The match is a pattern of its own, so the request can go first.
    FcPatternDestroy(pattern);
    if (!font)
        return std::nullopt;
    auto match = FileOf(font);
    FcPatternDestroy(font);
    return match;
}

std::unique_ptr<FallbackFonts> FindFallbackFonts(const std::string& family, bool bold)
{
    return std::make_unique<SortedFonts>(family, bold);
}

Message StandInNote(const std::string& family, const std::string& standIn)
{
    return Message(MessageId::kFontNotHere, {family, standIn});
}

std::string InstallAdvice(const std::string&)
{
    return "fonts-liberation2 fonts-noto-cjk";
}

// Zero means success; the caller then owns the face.
FT_Error OpenFace(FT_Library library, const FontFile& file, FT_Face* face)
{
    return FT_New_Face(library, file.path.c_str(), file.index, face);
}

}  // namespace legend
