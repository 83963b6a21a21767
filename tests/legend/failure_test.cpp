// What a failing build leaves behind: the values stored and the lines
// written before the failure, and CodeGemaakt as it was.

#include <gtest/gtest.h>

#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Session;

// A completed build that every case starts from, so "as before" is visible.
Session AfterFirstBuild()
{
    Session s;
    // 30 and 2 differ from the start form's 42 and 6, so a failing build that fell back to start
    // values would show up.
    s.form.Text(Field::EditStraal) = "30";
    s.form.Text(Field::EditParten) = "2";
    EXPECT_EQ(s.Build(), std::nullopt);
    return s;
}

// The members follow the order in which a build stores them: object size, number of categories,
// then the two heights. A failure keeps the new values up to the point it reached and the old ones
// after it.
struct Stored {
    double straal;
    int parts;
    double kop;
    double hoogte;
};

void ExpectStored(const LegendParameters& p, const Stored& expected)
{
    EXPECT_EQ(p.Straal, expected.straal);
    EXPECT_EQ(p.AantalParten, expected.parts);
    EXPECT_EQ(p.KopHoogte, expected.kop);
    EXPECT_EQ(p.LegendaHoogte, expected.hoogte);
}

TEST(FailingBuild, BeforeTheTextIsReplacedKeepsTheTextAndWhatWasNotYetStored)
{
    // What the first build stored, and so what a case expects when the failure comes before
    // anything is replaced.
    const Stored first{30, 2, 52, 153};
    // The size "50" is stored before "abc" is read as the count, giving 50 beside the old 2. 1e308
    // still fits a double, so it and the count 6 are both stored; the arithmetic after them
    // overflows, and the heights remain 52 and 153.
    const struct {
        const char *straal, *parts, *message;
        Stored stored;
    } cases[] = {
        {"4,2", "6", "'4,2' is not a valid floating point value", first},
        {"", "6", "'' is not a valid floating point value", first},
        {"1e400", "6", "Floating point overflow", first},
        {"50", "abc", "Categories: 'abc' is not a valid integer value", {50, 2, 52, 153}},
        {"50", "100001", "At most 100000 categories can be drawn", {50, 2, 52, 153}},
        {"50", "600000000", "At most 100000 categories can be drawn", {50, 2, 52, 153}},
        {"1e308", "6", "Floating point overflow", {1e308, 6, 52, 153}},
    };
    for (const auto& c : cases) {
        // A failing build changes the stored values, so each case needs a session of its own.
        Session s = AfterFirstBuild();
        const std::string before = s.svg.Text();
        s.form.Text(Field::EditStraal) = c.straal;
        s.form.Text(Field::EditParten) = c.parts;
        EXPECT_EQ(s.Build(), std::optional<std::string>(c.message)) << c.straal << " " << c.parts;
        ExpectStored(s.p, c.stored);
        EXPECT_EQ(s.svg.Text(), before);
        EXPECT_TRUE(s.p.CodeGemaakt);
    }
}

TEST(FailingBuild, InsideTheBodyLeavesThePartialText)
{
    // The height is stored before the body is drawn, so it belongs to the new kind even though the
    // build fails. Pie with circles gets further, 17 lines against 11, because it draws its slices
    // before it reads the maximal value. Its last line is one slice of six: 360 / 6 = 60 degrees,
    // with a corner at 42 + 42 cos 60 = 63 and 42 + 42 sin 60 = 78.3731.
    const struct {
        int type, circles;
        Field field;
        const char *text, *message, *lastLine;
        size_t lineCount;
        double height;
    } cases[] = {
        {kCircleChart, kOverlapping, Field::EditMaxWaarde, "abc", "'abc' is not a valid floating point value",
         "   <g transform=\"translate(5 57) scale(1)\">", 11, 151},
        {kCircleChart, kSeparate, Field::EditMaxWaarde, "1e400", "Floating point overflow",
         "   <g transform=\"translate(5 57) scale(1)\">", 11, 280.12604398708},
        {kPieChartWithCircles, kNoPosition, Field::EditMaxWaarde, "", "'' is not a valid floating point value",
         "      <path d=\"M42,42 L63,78.3731 A42,42 0 0,0 84,42 z\" style=\"fill:Cyan; fill-opacity: 1; stroke:black; "
         "stroke-width: 1\"/>",
         17, 229},
        {kBarChart, kNoPosition, Field::EditStaafBreedte, "abc", "'abc' is not a valid floating point value",
         "   <g transform=\"translate(5 62) scale(1)\">", 11, 197},
        {kBarChart, kNoPosition, Field::EditMaxWaarde, "1e400", "Floating point overflow",
         "   <g transform=\"translate(5 62) scale(1)\">", 11, 197},
    };
    for (const auto& c : cases) {
        // Run with and without an earlier build, since CodeGemaakt must keep either value: a
        // failure neither sets nor clears it.
        for (const bool builtBefore : {false, true}) {
            Session s;
            if (builtBefore) {
                ASSERT_EQ(s.Build(), std::nullopt);
            }
            s.form.diagramType = c.type;
            s.form.circlePositions = c.circles;
            s.form.Text(c.field) = c.text;
            EXPECT_EQ(s.Build(), std::optional<std::string>(c.message));
            const auto lines = s.BuiltLines();
            EXPECT_EQ(lines.size(), c.lineCount) << c.text;
            EXPECT_EQ(lines.back(), c.lastLine);
            EXPECT_EQ(s.p.CodeGemaakt, builtBefore);
            EXPECT_EQ(s.p.Straal, 42);
            EXPECT_EQ(s.p.AantalParten, 6);
            // Needs a tolerance because the expected height of the separate circles is written
            // with fewer digits than a double holds.
            EXPECT_NEAR(s.p.LegendaHoogte, c.height, 1e-9);
        }
    }
}

}  // namespace
}  // namespace legend
