// Font files in the browser: the fonts the page carries, cut down to what
// measuring reads (scripts/measuring-font.py: advances, cmap, the shaping
// tables), written into the module's folder /fonts before a legend is
// measured. Each carried family is one collection, its regular and bold
// faces sharing the tables they hold alike. The families resolve as
// fontconfig resolves them on Debian with the same fonts: a family's metric
// twin (Arial as Liberation Sans, Calibri as Carlito), and the characters a
// family lacks from fontconfig's sorted list for it.
#include <array>
#include <string_view>
#include <vector>

#include "fonts/font_files.h"
#include "fonts/listed_fallbacks.h"
#include "legend/messages.h"

namespace legend {
namespace {

// Which DejaVu family fontconfig puts first after a family.
enum class Kind { kSans, kSerif, kMono };

// A bold face of kEmboldened: the family has none, readers embolden the
// regular one.
constexpr int kEmboldened = -1;

struct CarriedFamily {
    std::string_view family;
    std::string_view file;  // in kFolder, as scripts/build-web.sh names it
    int regular;            // faces in the file
    int bold;
    Kind kind;
};

constexpr std::array<CarriedFamily, 25> kCarriedFamilies = {{
    {"Liberation Sans", "LiberationSans.ttc", 0, 1, Kind::kSans},
    {"Liberation Serif", "LiberationSerif.ttc", 0, 1, Kind::kSerif},
    {"Liberation Mono", "LiberationMono.ttc", 0, 1, Kind::kMono},
    {"DejaVu Sans", "DejaVuSans.ttc", 0, 1, Kind::kSans},
    {"DejaVu Serif", "DejaVuSerif.ttc", 0, 1, Kind::kSerif},
    {"DejaVu Sans Mono", "DejaVuSansMono.ttc", 0, 1, Kind::kMono},
    {"Carlito", "Carlito.ttc", 0, 1, Kind::kSans},
    {"Caladea", "Caladea.ttc", 0, 1, Kind::kSerif},
    {"Lohit Devanagari", "LohitDevanagari.ttc", 0, kEmboldened, Kind::kSans},
    {"Garuda", "Garuda.ttc", 0, 1, Kind::kSans},
    // Noto's collections as Debian has them: the regular file's faces,
    // then the bold file's.
    {"Noto Sans CJK JP", "NotoSansCJK.ttc", 0, 10, Kind::kSans},
    {"Noto Sans CJK KR", "NotoSansCJK.ttc", 1, 11, Kind::kSans},
    {"Noto Sans CJK SC", "NotoSansCJK.ttc", 2, 12, Kind::kSans},
    {"Noto Sans CJK TC", "NotoSansCJK.ttc", 3, 13, Kind::kSans},
    {"Noto Sans CJK HK", "NotoSansCJK.ttc", 4, 14, Kind::kSans},
    {"Noto Sans Mono CJK JP", "NotoSansCJK.ttc", 5, 15, Kind::kMono},
    {"Noto Sans Mono CJK KR", "NotoSansCJK.ttc", 6, 16, Kind::kMono},
    {"Noto Sans Mono CJK SC", "NotoSansCJK.ttc", 7, 17, Kind::kMono},
    {"Noto Sans Mono CJK TC", "NotoSansCJK.ttc", 8, 18, Kind::kMono},
    {"Noto Sans Mono CJK HK", "NotoSansCJK.ttc", 9, 19, Kind::kMono},
    {"Noto Serif CJK JP", "NotoSerifCJK.ttc", 0, 5, Kind::kSerif},
    {"Noto Serif CJK KR", "NotoSerifCJK.ttc", 1, 6, Kind::kSerif},
    {"Noto Serif CJK SC", "NotoSerifCJK.ttc", 2, 7, Kind::kSerif},
    {"Noto Serif CJK TC", "NotoSerifCJK.ttc", 3, 8, Kind::kSerif},
    {"Noto Serif CJK HK", "NotoSerifCJK.ttc", 4, 9, Kind::kSerif},
}};

constexpr std::string_view kFolder = "/fonts/";
// What measures a family the page does not carry.
constexpr std::string_view kStandIn = "Liberation Sans";

const CarriedFamily* CarriedNamed(std::string_view family)
{
    const std::string wanted = Lower(std::string(family));
    for (const CarriedFamily& carried : kCarriedFamilies)
        if (Lower(std::string(carried.family)) == wanted)
            return &carried;
    for (const auto& [name, twin] : kMetricAliases)
        if (Lower(std::string(name)) == wanted)
            return CarriedNamed(twin);
    return nullptr;
}

FontFile FileOf(const CarriedFamily& carried, bool bold)
{
    const bool emboldened = bold && carried.bold == kEmboldened;
    return FontFile{std::string(kFolder) + std::string(carried.file), bold && !emboldened ? carried.bold : carried.regular,
                    std::string(carried.family), emboldened};
}

// fontconfig's sorted list after a family on Debian with these fonts: the
// DejaVu of its kind, Garuda, Lohit Devanagari, the other DejaVu families,
// then Noto Sans CJK (its Japanese face, the first of the collection). The
// page writes the CJK files only when a text needs them.
std::vector<FontFile> CarriedFallbackFiles(Kind kind, bool bold)
{
    constexpr std::array<std::string_view, 3> kDejaVu = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
    const auto file = [bold](std::string_view family) { return FileOf(*CarriedNamed(family), bold); };
    const std::string_view own = kDejaVu[static_cast<size_t>(kind)];
    std::vector<FontFile> files = {file(own), file("Garuda"), file("Lohit Devanagari")};
    for (const std::string_view dejaVu : kDejaVu)
        if (dejaVu != own)
            files.push_back(file(dejaVu));
    files.push_back(file("Noto Sans CJK JP"));
    return files;
}

Message CarriedList()
{
    std::vector<std::string> families;
    for (const CarriedFamily& carried : kCarriedFamilies)
        families.emplace_back(carried.family);
    for (const auto& alias : kMetricAliases)
        families.emplace_back(alias.first);
    return AndList(families);
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, bool bold)
{
    const CarriedFamily* carried = CarriedNamed(family);
    return FileOf(carried ? *carried : *CarriedNamed(kStandIn), bold);
}

std::unique_ptr<FallbackFonts> FindFallbackFonts(const std::string& family, bool bold)
{
    const CarriedFamily* carried = CarriedNamed(family);
    return std::make_unique<ListedFallbacks>(CarriedFallbackFiles(carried ? carried->kind : Kind::kSans, bold));
}

Message StandInNote(const std::string& family, const std::string& standIn)
{
    return Message(MessageId::kFontNotCarried, {family, standIn, CarriedList()});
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
