// Where lines may break and texts may be cut, the estimate without fonts,
// and the width of characters the family lacks.
#include <gtest/gtest.h>

#include <random>

#include "fonts/font_measure.h"
#include "legend/checks/width_bound.h"
#include "legend/drawing/text_blocks.h"
#include "legend/utf8.h"

namespace legend {
namespace {

using Lines = std::vector<std::string>;


// The text in the pieces between its line breaks.
Lines Pieces(FontMeasure& fonts, const std::string& text)
{
    Lines pieces;
    size_t start = 0;
    for (const size_t end : fonts.LineBreaks(text)) {
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

TEST(LineBreaks, FollowUnicodesRules)
{
    FontMeasure fonts;
    const struct {
        const char* text;
        Lines pieces;
    } cases[] = {
        {"Land use", {"Land ", "use"}},
        {"semi-natural", {"semi-", "natural"}},                                  // after a hyphen
        {"\u4EBA\u53E3\u5BC6\u5EA6", {"\u4EBA", "\u53E3", "\u5BC6", "\u5EA6"}},  // between ideographs
        // Never before a closing bracket or an ideographic full stop, never after an opening one.
        {"\u5BC6\u5EA6\uFF08\u4EBA\uFF09\u3002\u5E74",
         {"\u5BC6", "\u5EA6", "\uFF08\u4EBA\uFF09\u3002", "\u5E74"}},
        {"\u3072\u3089\u304C\u306A", {"\u3072", "\u3089", "\u304C", "\u306A"}},  // kana
        // A flag and an emoji with its skin tone stay whole.
        {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 \U0001F44D\U0001F3FD", {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 ",
                                                                         "\U0001F44D\U0001F3FD"}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pieces(fonts, c.text), c.pieces) << c.text;
}

TEST(CharacterEnds, KeepALetterWithItsMarks)
{
    FontMeasure fonts;
    const struct {
        const char* text;
        std::vector<size_t> ends;
    } cases[] = {
        {"e\u0301x", {3, 4}},                               // e with a combining acute
        {"\u0E01\u0E35x", {6, 7}},                          // Thai consonant and vowel sign
        {"\u0928\u093F\u0915", {6, 9}},                     // Devanagari consonant and vowel sign
        {"\U0001F469\u200D\U0001F467x", {11, 12}},          // an emoji sequence
        {"\xFF" "a", {1, 2}},                               // a malformed byte is a character
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fonts.CharacterEnds(c.text), c.ends) << c.text;
}

// One point per byte: easy to reckon with.
double Bytes(std::string_view text)
{
    return static_cast<double>(text.size());
}

TEST(WrapLines, BreakWhereUnicodeAllows)
{
    FontMeasure fonts;
    const struct {
        const char* text;
        double room;
        Lines lines;
    } cases[] = {
        // Three bytes an ideograph: two to a line, the bracket kept with its neighbours.
        {"\u4EBA\u53E3\u5BC6\u5EA6\u5E74", 6, {"\u4EBA\u53E3", "\u5BC6\u5EA6", "\u5E74"}},
        {"\u4EBA\u53E3\uFF08\u5BC6\uFF09", 9, {"\u4EBA\u53E3", "\uFF08\u5BC6\uFF09"}},
        {"semi-natural areas", 9, {"semi-", "natural", "areas"}},
        {"municipalities", 8, {"municip-", "alities"}},     // a word too wide alone takes a hyphen
        {"e\u0301e\u0301e\u0301", 4, {"e\u0301-", "e\u0301-", "e\u0301"}},  // never between a letter and its accent
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapLines(c.text, c.room, Bytes, fonts), c.lines) << c.text;
}

// A flag whose letters include Z (South Africa, Azerbaijan, Zimbabwe), and
// a Z alone, wrap like any other flag: libunibreak 1.1 would stop the
// program at the last regional indicator as at the others.
TEST(WrapLines, TakeFlagsWithAZLikeAnyOther)
{
    FontMeasure fonts;
    const struct {
        const char* text;
        double room;
        Lines lines;
    } cases[] = {
        // Eight bytes a flag.
        {"\U0001F1FF\U0001F1E6 Zuid-Afrika", 8, {"\U0001F1FF\U0001F1E6", "Zuid-", "Afrika"}},
        {"\U0001F1E6\U0001F1FF Azerbaijan", 8, {"\U0001F1E6\U0001F1FF", "Azerbai-", "jan"}},
        {"\U0001F1FF\U0001F1E6\U0001F1FF\U0001F1FC", 8, {"\U0001F1FF\U0001F1E6", "\U0001F1FF\U0001F1FC"}},
        {"\U0001F1FF", 2, {"\U0001F1FF"}},  // half a flag, wider than the room
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapLines(c.text, c.room, Bytes, fonts), c.lines) << c.text;
}

// Without fonts a text is estimated no narrower than the default family
// draws it, in any script: the table for its characters, an em for others.
TEST(EstimatedWidth, IsNeverBelowTheDefaultFamilysWidth)
{
    FontMeasure fonts;
    std::mt19937 random(20261214);
    const std::pair<char32_t, char32_t> blocks[] = {{0x20, 0x7E},     {0xA0, 0x17F},   {0x370, 0x3FF},
                                                     {0x400, 0x4FF},   {0x5D0, 0x5EA},  {0x2010, 0x2027},
                                                     {0x4E00, 0x4FFF}, {0x3041, 0x3096}, {0xAC00, 0xAD00}};
    std::uniform_int_distribution<int> length(1, 30), block(0, std::size(blocks) - 1), size(6, 48);
    for (int run = 0; run < 3000; ++run) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            const auto [first, last] = blocks[block(random)];
            text += EncodeUtf8(std::uniform_int_distribution<char32_t>(first, last)(random));
        }
        const bool bold = run % 2 == 1;
        const double points = size(random);
        EXPECT_GE(EstimatedWidth(text, points, bold), fonts.Width(text, "Arial", points, bold)) << text;
    }
}

// A character the family lacks is measured in the font that has it, and
// emboldened where that font has no bold: a 24th of an em wider each.
TEST(FontMeasure, MeasuresWhatTheFamilyLacksInTheFontThatHasIt)
{
    FontMeasure fonts;
    const std::string chinese = "\u4EBA\u53E3\u5BC6\u5EA6";
    EXPECT_DOUBLE_EQ(fonts.Width(chinese, "Arial", 10, false), 40);  // an em each, in Noto Sans CJK
    EXPECT_DOUBLE_EQ(fonts.Width("ab" + chinese, "Arial", 10, false),
                     fonts.Width("ab", "Arial", 10, false) + 40);
    const std::string devanagari = "\u0915\u0916\u0917";  // three glyphs in Lohit Devanagari, which has no bold
    EXPECT_NEAR(fonts.Width(devanagari, "Arial", 24, true), fonts.Width(devanagari, "Arial", 24, false) + 3, 0.01);
    EXPECT_EQ(fonts.FallbackNote("Arial"), std::nullopt);
}

// A Devanagari word with a zero-width joiner (a half form before the next
// consonant) is shaped whole in the font that has the script, the joiner
// with it: as wide as that font draws the word, narrower than its two
// halves measured alone, and wrapped as one word.
TEST(FontMeasure, ShapesADevanagariWordWithAJoinerWhole)
{
    FontMeasure fonts;
    const std::string joiner = "\u200D";
    const struct {
        std::string word;
        bool bold;
    } cases[] = {
        {"\u0915\u094D" + joiner + "\u0937", false},                          // half KA, SSA
        {"\u0915\u094D" + joiner + "\u0937\u0947\u0924\u094D\u0930", false},  // the same in a longer word
        {"\u0915\u094D" + joiner + "\u0937\u0947\u0924\u094D\u0930", true},   // emboldened: Lohit has no bold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + (c.bold ? " bold" : ""));
        const auto width = [&](std::string_view text) { return fonts.Width(text, "Arial", 10, c.bold); };
        const double whole = fonts.Width(c.word, "Lohit Devanagari", 10, c.bold);
        EXPECT_DOUBLE_EQ(width(c.word), whole);
        const size_t at = c.word.find(joiner);
        EXPECT_LT(whole, width(c.word.substr(0, at)) + width(c.word.substr(at + joiner.size())));
        const std::string two = c.word + " " + c.word;
        EXPECT_EQ(Pieces(fonts, two), (Lines{c.word + " ", c.word}));
        EXPECT_EQ(WrapLines(two, whole, width, fonts), (Lines{c.word, c.word}));
    }
}

// A family this machine lacks is measured in Liberation Sans, not in what
// fontconfig offers in its place (here DejaVu Sans, which runs wider).
TEST(FontMeasure, MeasuresAMissingFamilyInLiberationSans)
{
    FontMeasure fonts;
    const struct {
        const char* family;
        const char* text;
        bool bold;
    } cases[] = {
        {"No Such Family", "Land use", false},
        {"No Such Family", "Population 2024", true},
        {"Tobrimeer Missing Serif", "Wij", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.text);
        EXPECT_DOUBLE_EQ(fonts.Width(c.text, c.family, 12, c.bold), fonts.Width(c.text, "Liberation Sans", 12, c.bold));
        const auto note = fonts.FallbackNote(c.family);
        ASSERT_TRUE(note);
        EXPECT_NE(note->English().find("measured with Liberation Sans"), std::string::npos) << note->English();
    }
}

}  // namespace
}  // namespace legend
