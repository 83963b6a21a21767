// A measuring cut of a font (scripts/measuring-font.py: no outlines, no
// hinting) shapes every text as the whole font: the same glyphs with the
// same advances, face by face, in scripts that lean on kerning, marks,
// conjuncts and reordering.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Shaped {
    std::vector<std::pair<unsigned, int>> glyphs;  // glyph id and advance
    friend bool operator==(const Shaped&, const Shaped&) = default;
};

// The text shaped as the page's measure shapes it: unhinted at 1000 pixels
// per em, advances from HarfBuzz's own reading of the tables.
Shaped Shape(FT_Library library, const std::string& file, int face, const std::string& text)
{
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, file.c_str(), face, &ftFace) != 0)
        return {};
    FT_Set_Pixel_Sizes(ftFace, 1000, 1000);
    hb_font_t* font = hb_ft_font_create_referenced(ftFace);
    FT_Done_Face(ftFace);
    hb_ot_font_set_funcs(font);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    Shaped shaped;
    for (unsigned i = 0; i < count; ++i)
        shaped.glyphs.emplace_back(infos[i].codepoint, positions[i].x_advance);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    return shaped;
}

TEST(MeasuringFont, ShapesEveryTextAsTheWholeFont)
{
    const std::string fonts = "/usr/share/fonts/truetype/";
    const struct {
        std::string name;
        std::vector<std::string> files;  // their faces, in order, make the cut
        std::vector<std::string> texts;
    } cases[] = {
        {"Carlito",
         {fonts + "crosextra/Carlito-Regular.ttf", fonts + "crosextra/Carlito-Bold.ttf"},
         {"AVATAR Wave, To, Ty. \u201cfi\u201d office", "\u0394\u03ae\u03bc\u03bf\u03c2 \u041f\u043b\u043e\u0442"}},
        {"DejaVuSerif",
         {fonts + "dejavu/DejaVuSerif.ttf", fonts + "dejavu/DejaVuSerif-Bold.ttf"},
         {"L\u00e9gende m\u00b2 e\u0301 \u1ec7", "\u041d\u0430\u0441\u0435\u043b\u0435\u043d\u0438\u0435 AVA"}},
        {"LohitDevanagari",
         {fonts + "lohit-devanagari/Lohit-Devanagari.ttf"},
         {"\u091c\u0928\u0938\u0902\u0916\u094d\u092f\u093e \u0918\u0928\u0924\u094d\u0935 \u0915\u094d\u0937\u0947\u0924\u094d\u0930 \u0930\u094d\u0915\u093f"}},
        {"Garuda",
         {fonts + "tlwg/Garuda.ttf", fonts + "tlwg/Garuda-Bold.ttf"},
         {"\u0e04\u0e27\u0e32\u0e21\u0e2b\u0e19\u0e32\u0e41\u0e19\u0e48\u0e19\u0e02\u0e2d\u0e07\u0e1b\u0e23\u0e30\u0e0a\u0e32\u0e01\u0e23 \u0e19\u0e49\u0e33"}},
    };
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const auto& c : cases) {
        const std::string cut = std::string(::testing::TempDir()) + "/" + c.name + ".ttc";
        std::string command = std::string(MEASURING_FONT_SCRIPT) + " " + cut;
        for (const std::string& file : c.files)
            command += " " + file;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        for (size_t face = 0; face < c.files.size(); ++face)
            for (const std::string& text : c.texts) {
                const Shaped whole = Shape(library, c.files[face], 0, text);
                EXPECT_FALSE(whole.glyphs.empty()) << c.files[face];
                EXPECT_EQ(Shape(library, cut, static_cast<int>(face), text), whole) << c.name << " " << face << " " << text;
            }
        std::remove(cut.c_str());
    }
    FT_Done_FreeType(library);
}

}  // namespace
