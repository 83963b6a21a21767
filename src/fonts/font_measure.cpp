#include "fonts/font_measure.h"

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <optional>

#include "fonts/font_files.h"

namespace legend {
namespace {

// Advances are read unhinted at this many pixels per em, then scaled.
constexpr int kReferencePixels = 1000;
// Per character, in ems, where no font file can be found.
constexpr double kEstimatedAdvance = 0.55;
// What measures a family that cannot be found.
constexpr const char* kDefaultFamily = "Liberation Sans";

bool StandsIn(const std::string& requested, const std::string& found)
{
    const std::string wanted = Lower(requested), got = Lower(found);
    if (wanted == got)
        return true;
    return std::any_of(kMetricAliases.begin(), kMetricAliases.end(),
                       [&](const auto& alias) { return alias.first == wanted && alias.second == got; });
}

}  // namespace

struct FontMeasure::Library {
    FT_Library freetype = nullptr;
    Library() { FT_Init_FreeType(&freetype); }
    ~Library()
    {
        if (freetype)
            FT_Done_FreeType(freetype);
    }
};

struct FontMeasure::Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::optional<legend::Message> note;  // why another family measures this one
    ~Face()
    {
        if (buffer)
            hb_buffer_destroy(buffer);
        if (font)
            hb_font_destroy(font);  // releases the FreeType face too
    }
};

FontMeasure::FontMeasure() : library_(std::make_unique<Library>()) {}

FontMeasure::~FontMeasure() = default;

FontMeasure::Face& FontMeasure::FaceFor(const std::string& family, bool bold)
{
    auto& slot = faces_[{family, bold}];
    if (slot)
        return *slot;
    slot = std::make_unique<Face>();
    auto match = FindFontFile(family, bold);
    if (match && !StandsIn(family, match->family)) {
        slot->note = legend::Message(legend::MessageId::kFontNotHere, {family, std::string(kDefaultFamily)});
        match = FindFontFile(kDefaultFamily, bold);
    }
    if (!match || !library_->freetype || OpenFace(library_->freetype, *match, &slot->face) != 0) {
        // Without any font file the widths can only be estimated.
        slot->note = legend::Message(legend::MessageId::kNoFontFile, {family});
        return *slot;
    }
    FT_Set_Pixel_Sizes(slot->face, kReferencePixels, kReferencePixels);
    slot->font = hb_ft_font_create_referenced(slot->face);
    FT_Done_Face(slot->face);  // the HarfBuzz font holds its own reference
    hb_ft_font_set_load_flags(slot->font, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    // Advances and kerning from the font's own tables, unhinted as above,
    // without loading every glyph through FreeType.
    hb_ot_font_set_funcs(slot->font);
    slot->buffer = hb_buffer_create();
    return *slot;
}

double FontMeasure::Width(std::string_view utf8, const std::string& family, double size, bool bold)
{
    Face& face = FaceFor(family, bold);
    if (!face.font)
        return FixedTextMeasure(kEstimatedAdvance).Width(utf8, family, size, bold);
    hb_buffer_clear_contents(face.buffer);
    hb_buffer_add_utf8(face.buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(face.buffer);
    hb_shape(face.font, face.buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(face.buffer, &count);
    long advance = 0;
    for (unsigned int i = 0; i < count; ++i)
        advance += positions[i].x_advance;
    return static_cast<double>(advance) / 64.0 / kReferencePixels * size;
}

std::optional<legend::Message> FontMeasure::FallbackNote(const std::string& family)
{
    return FaceFor(family, false).note;
}

}  // namespace legend
