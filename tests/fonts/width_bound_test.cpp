// The width bound lets a legend skip the fonts only while it is never below
// what the fonts measure; and a default build must not reach the fonts.
#include "legend/checks/width_bound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "fonts/font_measure.h"
#include "legend/utf8.h"
#include "legend/drawing/legend_build.h"
#include "../legend/legend_test_support.h"

namespace legend {
namespace {


TEST(WidthBound, IsNeverBelowTheMeasuredWidth)
{
    FontMeasure fonts;
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> length(1, 40), character(0x20, 0xFF), size(4, 144);
    for (int run = 0; run < 20000; ++run) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            const auto c = static_cast<char32_t>(character(random));
            if (c < 0x7F || c >= 0xA0)
                text += EncodeUtf8(c);
        }
        const bool bold = run % 2 == 1;
        const double points = size(random);
        const auto bound = WidthBound(text, run % 3 == 0 ? "arial" : "Arial", points, bold);
        ASSERT_TRUE(bound) << text;
        EXPECT_GE(*bound, fonts.Width(text, "Arial", points, bold)) << text << " " << points << " " << bold;
    }
}

TEST(WidthBound, KnowsOnlyTheDefaultFamilyAndItsCharacters)
{
    EXPECT_TRUE(WidthBound("Legend", "Liberation Sans", 14, true));
    EXPECT_TRUE(WidthBound("", "Arial", 14, true));
    EXPECT_FALSE(WidthBound("Legend", "DejaVu Serif", 14, true));
    EXPECT_FALSE(WidthBound("km\u00B2 \u2013 per", "Arial", 10, false));  // an en dash
    EXPECT_FALSE(WidthBound("\u4E2D\u6587", "Arial", 10, false));
    EXPECT_FALSE(WidthBound("\x7F", "Arial", 10, false));
}

// The table in the source is the one the fonts of this machine give.
TEST(WidthBound, TheTableIsTheFontsOwn)
{
    const std::string generated = std::string(::testing::TempDir()) + "/widths.inc";
    ASSERT_EQ(std::system((std::string(WIDTH_TABLE_PROGRAM) + " >" + generated).c_str()), 0);
    EXPECT_EQ(testing::ReadFile(generated), testing::ReadFile(WIDTH_TABLE))
        << "run scripts/generate-width-table.sh";
    std::remove(generated.c_str());
}

// Family names are matched as fontconfig matches them, whatever their case.
TEST(FontMeasure, FindsFamiliesWhateverTheirCase)
{
    FontMeasure fonts;
    for (const char* family : {"DejaVu Serif", "dejavu serif", "DEJAVU SERIF", "arial", "Liberation Sans"})
        EXPECT_EQ(fonts.FallbackNote(family), std::nullopt) << family;
    EXPECT_EQ(fonts.Width("Legend", "dejavu serif", 12, false), fonts.Width("Legend", "DejaVu Serif", 12, false));
    EXPECT_NE(fonts.FallbackNote("No Such Family"), std::nullopt);
}

// A measure that counts what reaches the fonts.
class CountingMeasure : public FixedTextMeasure {
public:
    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override
    {
        ++widths;
        return FixedTextMeasure::Width(utf8, family, size, bold);
    }
    std::optional<Message> FallbackNote(const std::string&) override
    {
        ++notes;
        return Message(std::string("no font file"));
    }
    int widths = 0, notes = 0;
};

TEST(WidthBound, ADefaultBuildLeavesTheFontsAlone)
{
    for (const int type : {kPieChart, kPieChartWithCircles, kCircleChart, kBarChart}) {
        LegendForm form = StartForm();
        form.diagramType = type;
        form.circlePositions = kOverlapping;
        LegendParameters p;
        SvgText svg;
        CountingMeasure fonts;
        const BuildOutcome outcome = BuildLegend(testing::Typed(form), p, svg, fonts);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_TRUE(outcome.warnings.empty()) << type;
        EXPECT_EQ(fonts.widths, 0) << type;
        EXPECT_EQ(fonts.notes, 0) << type;
    }
    // What the bound cannot decide goes to the fonts: another family, a
    // character beyond the table, fitting.
    for (const auto& [field, text] : {std::pair{Field::Font, "DejaVu Sans"},
                                      {Field::EditLegendaTitel, "Land use \u2013 2024"}, {Field::FitWidth, "yes"}}) {
        LegendForm form = StartForm();
        form.Text(field) = text;
        LegendParameters p;
        SvgText svg;
        CountingMeasure fonts;
        BuildLegend(testing::Typed(form), p, svg, fonts);
        EXPECT_GT(fonts.widths, 0) << text;
        EXPECT_EQ(fonts.notes, 1) << text;
    }
}

}  // namespace
}  // namespace legend
