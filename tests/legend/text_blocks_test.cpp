#include "legend/drawing/text_blocks.h"

#include <gtest/gtest.h>

#include "legend/drawing/legend_build.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using Lines = std::vector<std::string>;

// One point per character.
double Characters(std::string_view text)
{
    double count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

TEST(WrapLines, BreaksAtBlanksAndInsideAWordOnlyWhenItIsTooWideAlone)
{
    FixedTextMeasure blanksOnly;  // lines end after blanks only
    const struct {
        const char* text;
        double room;
        Lines lines;
    } cases[] = {
        {"Land use", 8, {"Land use"}},                        // fits: as typed
        {"Land  use", 20, {"Land  use"}},                     // blanks kept when it fits
        {"Land use 2023", 8, {"Land use", "2023"}},
        {"Land  use", 4, {"Land", "use"}},                    // blanks collapse where it breaks
        {"Grassland", 4, {"Gra-", "ssl-", "and"}},            // a word too wide alone, hyphenated
        {"a Grassland b", 5, {"a", "Gras-", "sland", "b"}},
        {"Ελληνικά 中文", 3, {"Ελ-", "λη-", "νι-", "κά", "中文"}},  // characters, never bytes
        {"Москва", 3, {"Мо-", "ск-", "ва"}},                 // Cyrillic takes a hyphen as Latin does
        {"\u0400\u052F\u0450\u052F", 3, {"\u0400\u052F-", "\u0450\u052F"}},  // to the ends of its blocks
        {"2023/2024", 4, {"2023", "/202", "4"}},             // no hyphen beside a digit
        {"abc123", 3, {"abc", "123"}},
        {"x \u4E2D\u6587", 1, {"x", "\u4E2D", "\u6587"}},    // no room for a hyphen: none
        {"   ", 1, {"   "}},                                 // nothing but blanks: as typed
        {"", 1, {""}},
        {"x", 0, {"x"}},                                      // no room: one character a line
        // A last line of one short word takes a word from the line before...
        {"the municipalities of Gelderland 1 January 2023", 21,
         {"the municipalities of", "Gelderland 1", "January 2023"}},
        {"aaaa bbbb c", 9, {"aaaa", "bbbb c"}},
        // ...unless that line has no word to give or the two would not fit.
        {"aaaaaaaaa b", 9, {"aaaaaaaaa", "b"}},
        {"a bbbbbbbbbbbb cc", 14, {"a bbbbbbbbbbbb", "cc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapLines(c.text, c.room, Characters, blanksOnly), c.lines) << c.text;
    // A word of 20,000 characters: 6 and a hyphen to a line, the two left over on the last.
    const Lines pieces = WrapLines(std::string(20000, 'w'), 7, Characters, blanksOnly);
    ASSERT_EQ(pieces.size(), 3334u);
    EXPECT_EQ(pieces.front(), "wwwwww-");
    EXPECT_EQ(pieces.back(), "ww");
}

TEST(TextLines, EndALineAtEveryLineBreak)
{
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"Land use", {"Land use"}},
        {"", {""}},
        {"Land\nuse", {"Land", "use"}},
        {"Land\r\nuse", {"Land", "use"}},  // as Windows ends lines: one break
        {"Land\ruse", {"Land", "use"}},
        {"Land\n\ruse", {"Land", "", "use"}},
        {"Land\n\nuse\n", {"Land", "", "use", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLines(c.text), c.lines) << c.text;
}

// A line break typed ends a line whether the text wraps or not; each typed
// line wraps on its own, and only the labels that hold a break take more
// than one row's height, with half a line more below them so that their
// further lines do not read as entries of their own. A lone CR, as an old
// Mac ends lines, is a break as LF and CR LF are.
TEST(TextBlocks, TypedLineBreaksEndLines)
{
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(lineEnd[0] == '\n' ? "LF" : lineEnd[1] ? "CR LF" : "CR");
        LegendForm form = StartForm();
        form.Text(Field::EditLegendaTitel) = std::string("Population") + lineEnd + "density";
        form.Text(Field::EditOmschrijving1) = std::string("per km2") + lineEnd + "by municipality of the province";
        form.grid.SetCell(CategoryGrid::kLabel, 2, std::string("< 50") + lineEnd + "rural");
        LegendParameters p;
        SvgText svg;
        FixedTextMeasure measure;
        ASSERT_EQ(BuildLegend(testing::Typed(form), p, svg, measure).error, std::nullopt);
        const std::string typed = svg.Text();
        for (const char* line : {"y= \"19\" style=\"font-family:Arial;font-size:14;font-weight:bold\">Population<",
                                 "y= \"36\" style=\"font-family:Arial;font-size:14;font-weight:bold\">density<",
                                 "y= \"52\" style=\"font-family:Arial;font-size:12;font-weight:normal\">per km2<",
                                 ">by municipality of the province<",
                                 "<text x=\"13\" y=\"23\" style=\"font-family:Arial;font-size:10;\">&lt; 50<",
                                 "<text x=\"13\" y=\"36\" style=\"font-family:Arial;font-size:10;\">rural<",
                                 // the rows after the label of two lines move down by a line and a half
                                 "<rect x=\"0\" y=\"44\" height=\"10\" width=\"10\" style=\"stroke:#000000; fill: Blue\"/>",
                                 "<text x=\"13\" y=\"54\" style=\"font-family:Arial;font-size:10;\">Label 3<"})
            EXPECT_NE(typed.find(line), std::string::npos) << line;
        EXPECT_EQ(typed.find('\r' + std::string("rural")), std::string::npos) << "no break inside a text";
    }
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = "Population\r\ndensity";
    form.Text(Field::EditOmschrijving1) = "per km2\nby municipality of the province";
    form.grid.SetCell(CategoryGrid::kLabel, 2, "< 50\nrural");
    LegendParameters p;
    SvgText svg;
    FixedTextMeasure measure;

    form.Text(Field::Wrap) = "yes";
    ASSERT_EQ(BuildLegend(testing::Typed(form), p, svg, measure).error, std::nullopt);
    for (const char* line : {">Population<", ">density<", ">per km2<", ">by municipality of<", ">the province<"})
        EXPECT_NE(svg.Text().find(line), std::string::npos) << line;
}

TEST(TextBlocks, WrapToTheWidthAndLeaveOutEmptyDescriptions)
{
    // Half the font size per character: 150 points hold 21 title characters
    // at 14 points.
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = "Population density of all municipalities";
    form.Text(Field::Wrap) = "yes";
    LegendParameters p;
    SvgText svg;
    FixedTextMeasure measure;
    const BuildOutcome outcome = BuildLegend(testing::Typed(form), p, svg, measure);
    ASSERT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(outcome.warnings.empty());
    const std::string& text = svg.Text();
    EXPECT_NE(text.find("y= \"19\" style=\"font-family:Arial;font-size:14;font-weight:bold\">Population density of<"),
              std::string::npos);
    EXPECT_NE(text.find("y= \"36\" style=\"font-family:Arial;font-size:14;font-weight:bold\">all municipalities<"),
              std::string::npos);
    EXPECT_NE(text.find("width=\"160pt\" height=\"246pt\""), std::string::npos);  // 229, and 17 for the second title line

    // Both descriptions empty and left out: the pie moves up by both lines.
    LegendForm omitted = StartForm();
    omitted.Text(Field::EditOmschrijving1) = "";
    omitted.Text(Field::EditOmschrijving2) = "";
    omitted.Text(Field::OmitEmptyDescriptions) = "yes";
    ASSERT_EQ(MaakSVGCode(testing::Typed(omitted), p, svg), std::nullopt);
    EXPECT_EQ(p.KopHoogte, 21);  // the title's baseline 19, and 2
    EXPECT_EQ(svg.Text().find("font-size:12"), std::string::npos);
    // Not asked to: the empty lines keep their place.
    omitted.Text(Field::OmitEmptyDescriptions) = "no";
    ASSERT_EQ(MaakSVGCode(testing::Typed(omitted), p, svg), std::nullopt);
    EXPECT_EQ(p.KopHoogte, 52);
}

TEST(TextBlocks, AFittedLegendNeverBreaksAWord)
{
    // The pie needs 94.5 points; the longest word is wider than what that
    // leaves, so the room grows to it and the legend with it.
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = "Internationalisation of agriculture";
    form.Text(Field::Wrap) = "yes";
    form.Text(Field::FitWidth) = "yes";
    LegendParameters p;
    SvgText svg;
    FixedTextMeasure measure;
    ASSERT_EQ(BuildLegend(testing::Typed(form), p, svg, measure).error, std::nullopt);
    EXPECT_NE(svg.Text().find(">Internationalisation</text>"), std::string::npos);
    EXPECT_NE(svg.Text().find(">of agriculture</text>"), std::string::npos);
    EXPECT_EQ(p.FittedWidth, "150");  // 5 + 20 characters x 7 points + 5
}

// An atlas legend whose drawing is wider than the width typed widens its
// frame to hold it, and its texts wrap to the frame it gets, not to the
// narrower width typed; the classic style wraps them at the width typed.
TEST(TextBlocks, WrapToTheFrameAnAtlasDrawingWidens)
{
    for (const char* style : {"atlas", "classic"}) {
        LegendForm form = StartForm();
        form.diagramType = kPieChartWithCircles;
        form.Text(Field::Style) = style;
        form.Text(Field::EditPaginaBreedte) = "102";
        form.Text(Field::EditLegendaTitel) = "Population density of all municipalities of the province, 2023";
        form.Text(Field::Wrap) = "yes";
        LegendParameters p;
        SvgText svg;
        FixedTextMeasure measure;
        ASSERT_EQ(BuildLegend(testing::Typed(form), p, svg, measure).error, std::nullopt);
        const bool atlas = std::string(style) == "atlas";
        const double frame = atlas ? std::stod(p.FittedWidth) : 102;
        EXPECT_EQ(p.FittedWidth.empty(), !atlas) << style;
        double widest = 0;
        for (const std::string& line : testing::Lines(svg.Text()))
            if (line.find("font-weight:bold\">") != std::string::npos) {
                const size_t start = line.find("\">") + 2;
                widest = std::max(widest, Characters(line.substr(start, line.find("</text>") - start)) * 7);
            }
        EXPECT_LE(widest, frame - 10) << style;
        EXPECT_GT(widest, atlas ? 92 : 0) << style << ": wrapped at the frame, not at the width typed";
    }
}

// The no-data label wraps as the categories' labels do, in their room: it
// stays inside the width, and the key (and the frame) holds its lines.
TEST(TextBlocks, WrapTheNoDataLabelInsideTheFrame)
{
    const std::string noData = "No data or fewer than ten inhabitants in the municipality";
    struct Case {
        const char* kind;
        const char* style;
        const char* labels;
        const char* columns;
    };
    const Case cases[] = {
        {"classes", "classic", "rows", "1"}, {"classes", "atlas", "rows", "1"}, {"classes", "classic", "rows", "2"},
        {"classes", "classic", "breaks", "1"}, {"classes", "atlas", "breaks", "1"}, {"bar", "classic", "rows", "1"},
        {"pie", "classic", "rows", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.style + " " + c.labels + " columns " + c.columns);
        LegendForm form = StartForm();
        form.diagramType = std::string(c.kind) == "classes" ? kClasses : std::string(c.kind) == "bar" ? kBarChart : kPieChart;
        form.Text(Field::Style) = c.style;
        form.Text(Field::ClassLabels) = c.labels;
        form.Text(Field::Columns) = c.columns;
        form.Text(Field::EditParten) = "3";
        if (std::string(c.labels) == "breaks")
            form.Text(Field::Breaks) = "0 10 20 30";
        form.Text(Field::NoData) = noData;
        form.Text(Field::Wrap) = "yes";
        LegendParameters p;
        SvgText svg;
        FixedTextMeasure measure;
        const BuildOutcome outcome = BuildLegend(testing::Typed(form), p, svg, measure);
        ASSERT_EQ(outcome.error, std::nullopt);
        for (const Message& warning : outcome.warnings) {
            EXPECT_NE(warning.Id(), MessageId::kBeyondTheWidth) << warning.English();
            EXPECT_NE(warning.Id(), MessageId::kWidenedToHold) << warning.English();
            EXPECT_NE(warning.Id(), MessageId::kTextsOverlap) << warning.English();
        }
        // The label's lines, in order, give it back; the last stands inside the frame.
        Real groupY = 0, frameHeight = 0;
        std::vector<std::pair<std::string, Real>> lines;
        for (const PlanElement& element : outcome.plan.elements) {
            if (const auto* frame = std::get_if<PlanFrame>(&element))
                frameHeight = frame->height;
            else if (const auto* group = std::get_if<PlanGroup>(&element))
                groupY = group->origin.y;
            else if (const auto* text = std::get_if<PlanText>(&element);
                     text && text->kind == TextKind::KeyLabel && noData.find(text->text) != std::string::npos)
                lines.push_back({text->text, groupY + text->at.y});
        }
        ASSERT_GE(lines.size(), 2u);
        std::string joined;
        for (const auto& [line, baseline] : lines)
            joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, noData);
        const Real lowest = lines.back().second + Real(p.LabelGrootte) * 0.25;
        EXPECT_LE(static_cast<double>(lowest.value()), static_cast<double>(frameHeight.value()) - p.Marge);
    }
}

}  // namespace
}  // namespace legend
