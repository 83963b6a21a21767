/*
 * Builds whole legends from a form and checks the SVG text that comes out, against golden files or
 * line by line. Each test makes a Session, changes some of its form, calls Build, and then reads
 * the text through the session's line finders and the computed layout through s.p. Build returns
 * std::nullopt when there is no error to report, so that is asserted before any output is looked
 * at. Settings a test leaves alone keep the session's start values, a pie with a height of 229,
 * and many expected numbers rest on them.
 */
#include "legend/drawing/document.h"

#include <gtest/gtest.h>

#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Golden;
using testing::Session;

// One golden file with the settings that produce it. The category count is text because the form
// holds it as typed.
struct GoldenCase {
    const char* file;
    int type;
    int circles;
    const char* categories;
};

// Whole documents of the worked examples, compared byte for byte.
TEST(MaakSVGCode, WritesTheWholeLegendOfEveryDiagramType)
{
    const GoldenCase cases[] = {
        {"pie.svg", kPieChart, kNoPosition, "6"},
        {"pie_3_categories.svg", kPieChart, kNoPosition, "3"},
        {"pie_1_category.svg", kPieChart, kNoPosition, "1"},
        {"pie_with_circles.svg", kPieChartWithCircles, kNoPosition, "6"},
        {"circles_overlapping.svg", kCircleChart, kOverlapping, "6"},
        {"circles_separate.svg", kCircleChart, kSeparate, "6"},
        {"bar.svg", kBarChart, kNoPosition, "6"},
    };
    for (const auto& c : cases) {
        // A new session for each case, because a session keeps its layout from one Build to the
        // next.
        Session s;
        s.form.diagramType = c.type;
        s.form.circlePositions = c.circles;
        s.form.Text(Field::EditParten) = c.categories;
        ASSERT_EQ(s.Build(), std::nullopt) << c.file;
        EXPECT_EQ(s.svg.Text(), Golden(c.file)) << c.file;
        EXPECT_TRUE(s.p.CodeGemaakt);
        // The title block is equally high for every type; the positions of the parts below it
        // build on this 52.
        EXPECT_EQ(s.p.KopHoogte, 52);
    }
}

TEST(MaakSVGCode, ReadsTheCategoryCountInEveryIntegerForm)
{
    // Blanks, a plus sign, leading zeros and the prefixes $, x and 0X all come to 6. One golden
    // serves them all, so the typed form of the count must not reach the SVG.
    for (const char* parts : {"6", " +6", "006", "$6", "x6", "0X6", "$00000006"}) {
        Session s;
        s.form.Text(Field::EditParten) = parts;
        ASSERT_EQ(s.Build(), std::nullopt) << parts;
        EXPECT_EQ(s.svg.Text(), Golden("pie.svg")) << parts;
    }
}

TEST(MaakSVGCode, StoresTheLegendHeightOfEachType)
{
    // A pie of radius 42 takes 151 without categories: the title block of 52, the diameter of 84
    // and three margins of 5. Each category adds a row of 13, so 6 give 229, and -2 takes off 26
    // to leave 125. A radius of -42 turns the diameter into -84, which is 168 less than 229, or
    // 61. A circle chart without a position is as high as one with separate circles.
    const struct {
        int type, circles;
        const char *straal, *parts;
        double height;
        const char* text;
    } cases[] = {
        {kPieChart, kNoPosition, "42", "6", 229, "229"},
        {kPieChartWithCircles, kNoPosition, "42", "6", 229, "229"},
        {kCircleChart, kOverlapping, "42", "6", 151, "151"},
        {kCircleChart, kSeparate, "42", "6", 280.12604398708, "280.126"},
        {kCircleChart, kNoPosition, "42", "6", 280.12604398708, "280.126"},
        {kBarChart, kNoPosition, "42", "6", 197, "197"},
        {kPieChart, kNoPosition, "42", "0", 151, "151"},
        {kPieChart, kNoPosition, "42", "-2", 125, "125"},
        {kPieChart, kNoPosition, "-42", "6", 61, "61"},
    };
    for (const auto& c : cases) {
        Session s;
        s.form.diagramType = c.type;
        s.form.circlePositions = c.circles;
        s.form.Text(Field::EditStraal) = c.straal;
        s.form.Text(Field::EditParten) = c.parts;
        ASSERT_EQ(s.Build(), std::nullopt);
        // The stored height keeps its full precision, while the SVG shows six significant digits:
        // 280.12604398708 is written as 280.126.
        EXPECT_NEAR(s.p.LegendaHoogte, c.height, 1e-9);
        EXPECT_EQ(s.LineWith("<rect x=\"0\" y=\"0\""), std::string("   <rect x=\"0\" y=\"0\" height=\"") + c.text +
                                                           "\" width=\"160\" style=\"stroke:#000000; fill:white\" />");
    }
}

TEST(MaakSVGCode, EscapesEveryTypedTextWhereItIsInserted)
{
    Session s;
    s.form.Text(Field::EditLegendaTitel) = "A & B <x>";
    s.form.Text(Field::EditOmschrijving1) = "Légende m²";
    s.form.grid.SetCell(CategoryGrid::kLabel, 1, "Tom & \"Jerry\"");
    ASSERT_EQ(s.Build(), std::nullopt);
    EXPECT_EQ(s.svg.Text(), Golden("escaped_texts.svg"));

    // These values land inside attributes, where a bare quote would end the attribute early. The
    // quote therefore has to become &quot; in both the width and the viewBox.
    Session t;
    t.form.diagramType = kCircleChart;
    t.form.circlePositions = kOverlapping;
    t.form.Text(Field::EditPaginaBreedte) = "1\"0";
    t.form.Text(Field::EditCirkelKleur) = "x\"/><script/>";
    ASSERT_EQ(t.Build(), std::nullopt);
    EXPECT_NE(t.LineWith("<svg ").find("width=\"1&quot;0pt\""), std::string::npos);
    EXPECT_NE(t.LineWith("<svg ").find("viewBox=\"0 0 1&quot;0 151\""), std::string::npos);
    EXPECT_NE(t.LineWith("<circle ").find("fill=\"x&quot;/&gt;&lt;script/&gt;\"/>"), std::string::npos);
    EXPECT_EQ(t.svg.Text().find("<script"), std::string::npos);
}

TEST(MaakSVGCode, WritesTheLegendWidthAndObjectSizeAsTyped)
{
    Session s;
    // A width that is no number is still written as typed, and the height is worked out without
    // it: 151 and three rows of 13 make 190. The radius keeps its typed form "42.0" where it is
    // inserted directly, but computed points are written as numbers. The first slice of three ends
    // at 120 degrees, so x is 42 - 21 = 21 and y is 42 - 36.373 = 5.62693.
    s.form.Text(Field::EditPaginaBreedte) = "abc";
    s.form.Text(Field::EditStraal) = "42.0";
    s.form.Text(Field::EditParten) = "3";
    ASSERT_EQ(s.Build(), std::nullopt);
    EXPECT_EQ(s.LineWith("<svg "), "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"abcpt\" "
                                   "height=\"190pt\" viewBox=\"0 0 abc 190\">");
    EXPECT_TRUE(s.LineWith("<path ").starts_with("      <path d=\"M42.0,42.0 L84,42 A42.0,42.0 0 0,0 21,5.62693 z\""))
        << s.LineWith("<path ");
}

TEST(MaakTaartDiagram, GivesCategoriesBeyondTheGridTheRowsOfTheWindow)
{
    Session s;
    s.form.Text(Field::EditParten) = "8";
    s.form.grid.SetCell(CategoryGrid::kColour, 6, "");  // given empty on purpose: drawn as given
    ASSERT_EQ(s.Build(), std::nullopt);
    // Nine lines open every document and one closes it. The pie's frame takes 6, and each category
    // adds 3: its slice, its box and its label.
    ASSERT_EQ(s.BuiltLines().size(), 9u + 6 + 3 * 8 + 1);
    EXPECT_NE(s.LineWith("style=\"fill:; fill-opacity"), "");  // the slice of category 6
    EXPECT_NE(s.LineWith("style=\"fill:#377eb8; fill-opacity"), "");  // category 7
    // The eighth row starts at 7 * 13 = 91.
    EXPECT_TRUE(s.HasLine("      <rect x=\"0\" y=\"91\" height=\"10\" width=\"10\" style=\"stroke:#000000; fill: #ff7f00\"/>"));
    EXPECT_TRUE(s.HasLine("      <text x=\"13\" y=\"101\" style=\"font-family:Arial;font-size:10;\">Label 8</text>"));
}

TEST(MaakTaartDiagram, WritesOnlyTheFrameOfTheBodyWithoutCategories)
{
    // A negative count writes the same body as 0, with no slices and no key rows.
    for (const char* parts : {"0", "-3"}) {
        Session s;
        s.form.diagramType = kPieChartWithCircles;
        s.form.Text(Field::EditParten) = parts;
        ASSERT_EQ(s.Build(), std::nullopt);
        ASSERT_EQ(s.BuiltLines().size(), 9u + 6 + 13 + 1) << parts;
        EXPECT_TRUE(s.HasLine("      <!-- Circles with lines and labels -->"));
        // The key's place does not depend on the count: a margin of 5, the title block of 52, a
        // margin, the diameter of 84 and a margin make 146.
        EXPECT_TRUE(s.HasLine("   <g transform=\"translate(5 146) scale(1)\">"));
    }
}

TEST(SizeCircles, WriteTheValueOfEachCircle)
{
    const struct {
        const char* max;
        const char* labels[4];
    } cases[] = {
        {"1", {"1", "0.5", "0.2", "0.1"}},
        {"3", {"3", "1.5", "0.6", "0.3"}},
        {"-100", {"-100", "-50", "-20", "-10"}},
        {"10000000", {"1E007", "5E006", "2E006", "1E006"}},
    };
    for (const auto& c : cases) {
        Session s;
        s.form.diagramType = kCircleChart;
        s.form.circlePositions = kSeparate;
        s.form.Text(Field::EditMaxWaarde) = c.max;
        ASSERT_EQ(s.Build(), std::nullopt);
        // The value labels, in the style of the size legend's texts.
        EXPECT_EQ(s.TextsWith("font-family: Arial"), std::vector<std::string>(std::begin(c.labels), std::end(c.labels)))
            << c.max;
    }
}

TEST(MaakCirkelDiagram, FillsEveryCircleWithTheTypedColour)
{
    // An empty colour is written as an empty fill attribute; no default takes its place.
    for (const char* colour : {"#FF8800", ""}) {
        Session s;
        s.form.diagramType = kCircleChart;
        s.form.circlePositions = kOverlapping;
        s.form.Text(Field::EditCirkelKleur) = colour;
        ASSERT_EQ(s.Build(), std::nullopt);
        const auto circles = s.LinesWith("<circle ");
        ASSERT_EQ(circles.size(), 4u);
        for (const std::string& circle : circles)
            EXPECT_TRUE(circle.ends_with("fill=\"" + std::string(colour) + "\"/>")) << circle;
    }
}

TEST(MaakStaafDiagram, PlacesBarsScaleAndKeyByWidthAndHeight)
{
    Session s;
    s.form.diagramType = kBarChart;
    s.form.Text(Field::EditStraal) = "10";
    s.form.Text(Field::EditStaafBreedte) = "2.5";
    s.form.Text(Field::EditMaxWaarde) = "1234567";
    ASSERT_EQ(s.Build(), std::nullopt);
    // This bar stands one bar width from the left and reaches 0.75 of the height of 10, so its top
    // is at 10 - 7.5 = 2.5.
    EXPECT_TRUE(s.HasLine("      <rect x=\"2.5\" y=\"2.5\" height=\"7.5\" width=\"2.5\" style=\"stroke:#000000; fill:#FFFFFF\"/>"));
    EXPECT_TRUE(s.HasLine("      <line x1=\"14\" y1=\"0\" x2=\"19\" y2=\"0\" style=\"stroke:#000000;stroke-width:1;\"/>"));
    EXPECT_TRUE(s.HasLine("      <line x1=\"19\" y1=\"0\" x2=\"19\" y2=\"10\" style=\"stroke:#000000;stroke-width:1;\"/>"));
    EXPECT_EQ(s.LinesWith("<line ").size(), 6u);  // five ticks and the scale's line
    // Ticks 2.5 points apart, closer than 0.8 label sizes: only the maximum
    // and 0 are labelled, each at its own tick; every tick stays.
    EXPECT_EQ(s.LinesWith("font-family: Arial"),
              (std::vector<std::string>{
                  "      <text x=\"23\" y= \"5\" style=\"font-family: Arial;font-size:10;\">1.23457E006</text>",
                  "      <text x=\"23\" y= \"15\" style=\"font-family: Arial;font-size:10;\">0</text>"}));
    // The key stays below the bars.
    EXPECT_TRUE(s.HasLine("   <g transform=\"translate(5 82) scale(1)\">"));
}

TEST(MaakStaafDiagram, KeepsTheBarsWithoutCategories)
{
    Session s;
    s.form.diagramType = kBarChart;
    s.form.Text(Field::EditParten) = "-1";
    ASSERT_EQ(s.Build(), std::nullopt);
    // The bars and their scale take 21 lines whatever the count; only the key rows drop out.
    EXPECT_EQ(s.BuiltLines().size(), 9u + 21 + 1);
}

TEST(MaakSVGCode, WritesNoBodyForAnUnknownTypeAndKeepsTheHeight)
{
    Session s;
    // The first Build is needed to store the pie's height of 229. The second, with a type past the
    // last real kind, reads the new radius but leaves that height as it was.
    ASSERT_EQ(s.Build(), std::nullopt);
    s.form.diagramType = kKindCount;
    s.form.Text(Field::EditStraal) = "10";
    ASSERT_EQ(s.Build(), std::nullopt);
    const auto lines = s.BuiltLines();
    // Only the nine opening lines and the closing tag are left, and nothing remains of the first
    // build's text.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back(), "</svg>");
    EXPECT_EQ(s.p.LegendaHoogte, 229);
    EXPECT_EQ(s.p.Straal, 10);
}

// A legend of classes: the title block and the key's rows, nothing else.
TEST(Classes, DrawTheTitleBlockAndTheKeyAlone)
{
    Session s;
    s.form.diagramType = kClasses;
    // Three rows of 13, the title block of 52 and two margins of 5 make the height of 101 expected
    // below.
    s.form.Text(Field::EditParten) = "3";
    ASSERT_EQ(s.Build(), std::nullopt);
    EXPECT_EQ(s.LineWith("<svg "), "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"160pt\" "
                                   "height=\"101pt\" viewBox=\"0 0 160 101\">");  // 2 margins, the title block, 3 rows
    EXPECT_TRUE(s.HasLine("   <g transform=\"translate(5 57) scale(1)\">"));  // a margin below the title block
    EXPECT_EQ(s.LinesWith("<rect ").size(), 1u + 3);  // the frame and the boxes
    EXPECT_TRUE(s.LinesWith("<path ").empty());
    EXPECT_TRUE(s.LinesWith("<circle ").empty());
    EXPECT_EQ(s.TextsWith("font-size:10;"), (std::vector<std::string>{"Label 1", "Label 2", "Label 3"}));
}

}  // namespace
}  // namespace legend
