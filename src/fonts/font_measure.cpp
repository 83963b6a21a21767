#include "fonts/font_measure.h"

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "fonts/font_files.h"
#include "fonts/line_breaks.h"
#include "legend/checks/width_bound.h"

namespace legend {
namespace {

// Advances are read unhinted at this many pixels per em, then scaled; they
// come in 1/64 pixel.
constexpr int kReferencePixels = 1000;
constexpr double kEm = 64.0 * kReferencePixels;
// A reader that emboldens a font without bold may widen each glyph that
// advances as FreeType's FT_GlyphSlot_Embolden does, by a 24th of an em
// (librsvg and Qt 5 and 6 leave advances as they are, their ink grows):
// counted, so that such bold text never measures narrower than drawn.
constexpr double kEmboldenedGain = kEm / 24;
// What measures a family that cannot be found.
constexpr const char* kDefaultFamily = "Liberation Sans";
// Which font draws a character: none, the family's own, or 1 + its place
// among the fallbacks.
constexpr int kNoFont = -1, kOwnFont = 0;

bool StandsIn(const std::string& requested, const std::string& found)
{
    const std::string wanted = Lower(requested), got = Lower(found);
    if (wanted == got)
        return true;
    return std::any_of(kMetricAliases.begin(), kMetricAliases.end(),
                       [&](const auto& alias) {
                           return Lower(std::string(alias.first)) == wanted && Lower(std::string(alias.second)) == got;
                       });
}

// A character drawn with the one before it where that one's font has it: a
// mark, a joiner, a variation selector.
bool Continues(char32_t c)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        return true;
    default:
        return false;
    }
}

struct Character {
    char32_t code;
    size_t start;  // byte offset
};

// The code points of UTF-8 text with their byte offsets, as HarfBuzz reads
// them (a malformed byte is one replacement character).
std::vector<Character> Characters(hb_buffer_t* buffer, std::string_view text)
{
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<Character> characters(count);
    for (unsigned int i = 0; i < count; ++i)
        characters[i] = {infos[i].codepoint, infos[i].cluster};
    return characters;
}

}  // namespace

struct FontMeasure::Library {
    FT_Library freetype = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    Library() { FT_Init_FreeType(&freetype); }
    ~Library()
    {
        hb_buffer_destroy(buffer);
        if (freetype)
            FT_Done_FreeType(freetype);
    }
};

// One font file, read at the reference size.
struct FontMeasure::Font {
    hb_font_t* font = nullptr;
    bool embolden = false;
    ~Font()
    {
        if (font)
            hb_font_destroy(font);  // releases the FreeType face too
    }
    bool Has(char32_t c) const
    {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font, c, &glyph);
    }
};

struct FontMeasure::Face {
    std::unique_ptr<Font> own;  // the family's font, or what stands in for it
    std::optional<legend::Message> note;  // why another family measures this one
    std::string family;
    bool bold = false;
    std::unique_ptr<FallbackFonts> fallbacks;  // found on the first character the family lacks
    std::map<size_t, std::unique_ptr<Font>> opened;  // fallback fonts by their place in the list
    std::unordered_map<char32_t, int> fontOf;  // of the characters the family lacks
};

FontMeasure::FontMeasure() : library_(std::make_unique<Library>()) {}

FontMeasure::~FontMeasure() = default;

std::unique_ptr<FontMeasure::Font> FontMeasure::Open(const FontFile& file)
{
    FT_Face face = nullptr;
    if (!library_->freetype || OpenFace(library_->freetype, file, &face) != 0)
        return nullptr;
    auto font = std::make_unique<Font>();
    FT_Set_Pixel_Sizes(face, kReferencePixels, kReferencePixels);
    font->font = hb_ft_font_create_referenced(face);
    FT_Done_Face(face);  // the HarfBuzz font holds its own reference
    hb_ft_font_set_load_flags(font->font, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    // Advances and kerning from the font's own tables, unhinted as above,
    // without loading every glyph through FreeType.
    hb_ot_font_set_funcs(font->font);
    font->embolden = file.embolden;
    return font;
}

FontMeasure::Face& FontMeasure::FaceFor(const std::string& family, bool bold)
{
    auto& slot = faces_[{family, bold}];
    if (slot)
        return *slot;
    slot = std::make_unique<Face>();
    slot->family = family;
    slot->bold = bold;
    auto match = FindFontFile(family, bold);
    if (match && !StandsIn(family, match->family)) {
        if (auto standIn = FindFontFile(kDefaultFamily, bold))
            match = standIn;
        slot->note = StandInNote(family, match->family);
    }
    if (match)
        slot->own = Open(*match);
    if (!slot->own)  // without any font file the widths can only be estimated
        slot->note = legend::Message(legend::MessageId::kNoFontFile, {family, InstallAdvice(family)});
    return *slot;
}

long long FontMeasure::Shaped(const Font& font, std::string_view text, size_t start, size_t length, bool* missing)
{
    hb_buffer_t* buffer = library_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned int>(start),
                       static_cast<int>(length));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    double advance = 0;
    for (unsigned int i = 0; i < count; ++i) {
        advance += positions[i].x_advance;
        if (font.embolden && positions[i].x_advance != 0)
            advance += kEmboldenedGain;
        if (missing && infos[i].codepoint == 0)
            *missing = true;
    }
    return static_cast<long long>(advance);
}

// The text in runs, each in the first font that has its characters; a mark
// stays in its letter's font where that has it.
long long FontMeasure::WithFallbacks(Face& face, std::string_view text)
{
    const auto font = [&](int slot) -> const Font* {
        if (slot == kOwnFont)
            return face.own.get();
        if (slot == kNoFont)
            return nullptr;
        auto& opened = face.opened[static_cast<size_t>(slot - 1)];
        if (!opened)
            opened = Open(face.fallbacks->File(static_cast<size_t>(slot - 1)));
        return opened.get();
    };
    const auto fontFor = [&](char32_t c) {
        if (face.own->Has(c))
            return kOwnFont;
        auto [known, added] = face.fontOf.try_emplace(c, kNoFont);
        if (added) {
            if (!face.fallbacks)
                face.fallbacks = FindFallbackFonts(face.family, face.bold);
            if (const auto place = face.fallbacks->FontWith(c))
                known->second = 1 + static_cast<int>(*place);
        }
        return known->second;
    };
    const std::vector<Character> characters = Characters(library_->buffer, text);
    std::vector<int> slots(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].code;
        const Font* previous = i > 0 && Continues(c) ? font(slots[i - 1]) : nullptr;
        slots[i] = previous && previous->Has(c) ? slots[i - 1] : fontFor(c);
    }
    long long width = 0;
    for (size_t first = 0; first < characters.size();) {
        size_t last = first;
        while (last + 1 < characters.size() && slots[last + 1] == slots[first])
            ++last;
        const size_t start = characters[first].start;
        const size_t end = last + 1 < characters.size() ? characters[last + 1].start : text.size();
        const Font* run = font(slots[first]);
        // A character no font has is drawn as a box.
        width += run ? Shaped(*run, text, start, end - start, nullptr)
                     : static_cast<long long>(kEm) * static_cast<long long>(last - first + 1);
        first = last + 1;
    }
    return width;
}

double FontMeasure::Width(std::string_view utf8, const std::string& family, double size, bool bold)
{
    Face& face = FaceFor(family, bold);
    if (!face.own)
        return EstimatedWidth(utf8, size, bold);
    bool missing = false;
    long long advance = Shaped(*face.own, utf8, 0, utf8.size(), &missing);
    if (missing)
        advance = WithFallbacks(face, utf8);
    return static_cast<double>(advance) / 64.0 / kReferencePixels * size;
}

std::optional<legend::Message> FontMeasure::FallbackNote(const std::string& family)
{
    return FaceFor(family, false).note;
}

std::vector<size_t> FontMeasure::LineBreaks(std::string_view utf8)
{
    // The rules may predate emoji sequences: a break inside a character is none.
    const std::vector<bool> mayEnd = LineMayEndAfter(utf8);
    std::vector<size_t> after;
    for (const size_t end : CharacterEnds(utf8))
        if (mayEnd[end - 1])
            after.push_back(end);
    if (after.empty() || after.back() != utf8.size())
        after.push_back(utf8.size());
    return after;
}

std::vector<size_t> FontMeasure::CharacterEnds(std::string_view utf8)
{
    // HarfBuzz groups a text into graphemes (a letter with its marks, an
    // emoji sequence) before it shapes, in any font that shapes it; in
    // ASCII each code point is one.
    Face& face = FaceFor(kDefaultFamily, false);
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!face.own || ascii)
        return TextMeasure::CharacterEnds(utf8);
    hb_buffer_t* buffer = library_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);  // clusters in the text's order
    hb_shape(face.own->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<size_t> ends;
    for (unsigned int i = 1; i < count; ++i)
        if (infos[i].cluster != infos[i - 1].cluster)
            ends.push_back(infos[i].cluster);
    if (!utf8.empty())
        ends.push_back(utf8.size());
    return ends;
}

}  // namespace legend
