// A class's own symbol: its row's outline, line width and fill pattern, as
// the reader takes them (a cell that does not read refuses the legend,
// naming the row), as legend files keep them (only where given), and as the
// key draws them (a pattern as lines or dots inside its box, never past it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "legend/drawing/key_symbol.h"
#include "legend/form_engine.h"
#include "legend/formats/legend_file.h"
#include "legend/legend_form.h"
#include "legend/reading/category_symbol.h"
#include "legend/reading/legend_reader.h"
#include "legend/text_measure.h"
#include "legend_test_support.h"

namespace legend {
namespace {

// One accepted or refused spelling of a pattern cell. The members are filled by position, so
// refused stands last and rows that read can leave it out. A refused row's numbers are
// placeholders, since the loop moves on before comparing them.
struct PatternCase {
    const char* text;
    std::vector<double> angles;  // none: dots, or refused
    double spacing;
    double lineWidth;
    bool refused = false;
};

// Reads each cell text on its own through ReadFillPattern, which returns either a FillPattern or a
// Message. No form is needed, so the spellings are tested apart from the key shape.
TEST(CategorySymbol, ReadsQgisBrushesAndLinePatternsAndRefusesTheRest)
{
    // The accepted rows also pin how a cell is normalised: blanks around a name are dropped, "2,5"
    // reads as 2.5, an angle of -45 stays -45 instead of turning into 135, and a line width of 0
    // becomes 0.25.
    const std::vector<PatternCase> cases = {
        {"horizontal", {0}, kBrushLineSpacing, kBrushLineWidth},
        {"vertical", {90}, kBrushLineSpacing, kBrushLineWidth},
        {"cross", {0, 90}, kBrushLineSpacing, kBrushLineWidth},
        {"b_diagonal", {45}, kBrushLineSpacing, kBrushLineWidth},
        {" f_diagonal ", {135}, kBrushLineSpacing, kBrushLineWidth},
        {"diagonal_x", {45, 135}, kBrushLineSpacing, kBrushLineWidth},
        {"dense4", {}, kDotCell, kBrushLineWidth},
        {"lines 30 5.67 0.74", {30}, 5.67, 0.74},
        {"lines -45 2,5 1", {-45}, 2.5, 1},
        {"lines 45 3 0", {45}, 3, 0.25},  // QGIS's hairline
        {"diagonal", {}, 0, 0, true},
        {"dense8", {}, 0, 0, true},
        {"lines 45 0 1", {}, 0, 0, true},     // no spacing
        {"lines 45 3 11", {}, 0, 0, true},    // wider than any line of the legend
        {"lines 45 3", {}, 0, 0, true},       // a number short
        {"lines 45 3 1 1", {}, 0, 0, true},   // one too many
        {"lines x 3 1", {}, 0, 0, true},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The 4 is the row number the reader is told, and it has to come back in the refusal as
        // "row 4".
        const auto read = ReadFillPattern(c.text, 4);
        if (c.refused) {
            const Message* refusal = std::get_if<Message>(&read);
            ASSERT_TRUE(refusal);
            EXPECT_NE(refusal->English().find("row 4: pattern \"" + std::string(c.text) + "\""), std::string::npos)
                << refusal->English();
            // A refusal also lists the names that would have read. None of the refused texts
            // contains dense7, so this match can only come from that list.
            EXPECT_NE(refusal->English().find("dense7"), std::string::npos);
            continue;
        }
        const FillPattern* pattern = std::get_if<FillPattern>(&read);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->angles, c.angles);
        EXPECT_DOUBLE_EQ(pattern->spacing, c.spacing);
        // Dots have no lines, so the width in the dense4 case is not compared. Their angles must
        // still be empty and their spacing kDotCell.
        if (!pattern->IsDots()) {
            EXPECT_DOUBLE_EQ(pattern->lineWidth, c.lineWidth);
        }
    }
    // Qt's dense brushes paint from nearly all to few of their cells.
    int previous = 17;
    for (int level = 1; level <= 7; ++level) {
        const FillPattern dots = std::get<FillPattern>(ReadFillPattern("dense" + std::to_string(level), 1));
        int painted = 0;
        // Each row is a bit mask of which the low four bits count as painted cells: a row of
        // binary 0101 adds 2.
        for (const auto row : dots.dotRows)
            for (int c = 0; c < 4; ++c)
                painted += (row >> c) & 1;
        EXPECT_LT(painted, previous) << level;
        previous = painted;
    }
}

// One cell put into a form, and the outcome of reading that form. The setting is compared only
// when a message is expected. It names the field the error has to point at, because a grid cell
// has no Field of its own.
struct RowCase {
    int column;
    const char* text;
    const char* message;  // or empty: it reads
    Field setting = Field::OutlineWidth;
};

TEST(CategorySymbol, ARowCellThatDoesNotReadRefusesTheLegendNamingTheRow)
{
    // Both widths share the range 0 to 10, with 0 itself allowed, and take a decimal comma. An
    // outline cell is reported at OutlineWidth, while a line width or a pattern is reported at
    // KeyShape.
    const std::vector<RowCase> cases = {
        {CategoryGrid::kOutlineWidth, "0.75", ""},
        {CategoryGrid::kOutlineWidth, "0", ""},
        {CategoryGrid::kOutlineWidth, "thick", "row 2: outline-width \"thick\" is not a number from 0 to 10"},
        {CategoryGrid::kOutlineWidth, "-1", "row 2: outline-width \"-1\" is not a number from 0 to 10"},
        {CategoryGrid::kLineWidth, "3,5", "", Field::KeyShape},
        {CategoryGrid::kLineWidth, "12", "row 2: line-width \"12\" is not a number from 0 to 10", Field::KeyShape},
        {CategoryGrid::kPattern, "zigzag", "row 2: pattern \"zigzag\" is none of", Field::KeyShape},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from a fresh form, so a refused cell cannot spoil the reading of the
        // next case.
        LegendForm form = ChosenStartForm();
        form.diagramType = kClasses;
        // Grid rows count from 1 and the messages use the same number, so the 2 here is the "row
        // 2" of the expected texts.
        form.grid.SetCell(c.column, 2, c.text);
        const LegendReading reading = ReadLegend(form);
        if (std::string(c.message).empty()) {
            // The streamed text is evaluated only when the expectation fails, so reading.error is
            // looked into only when there is no legend.
            EXPECT_TRUE(reading.legend) << reading.error->message.English();
            continue;
        }
        ASSERT_FALSE(reading.legend);
        EXPECT_EQ(reading.error->field, c.setting);
        EXPECT_NE(reading.error->message.English().find(c.message), std::string::npos)
            << reading.error->message.English();
    }
}

TEST(CategorySymbol, LegendFilesKeepARowsOwnSymbolAndWriteNoKeyThatIsNotGiven)
{
    LegendForm form = ChosenStartForm();
    // The start form gives no row a pattern, so the key must be absent from the file altogether,
    // not written with an empty value.
    EXPECT_EQ(LegendFileText(form).find("pattern"), std::string::npos);
    form.grid.SetCell(CategoryGrid::kOutlineWidth, 1, "0.75");
    form.grid.SetCell(CategoryGrid::kOutlineColour, 1, "#232323");
    form.grid.SetCell(CategoryGrid::kLineWidth, 2, "3");
    form.grid.SetCell(CategoryGrid::kPattern, 3, "lines 45 2 0.5");
    form.grid.SetCell(CategoryGrid::kBackground, 3, "#ffffcc");
    const std::string text = LegendFileText(form);
    EXPECT_NE(text.find("\"outline-width\": \"0.75\""), std::string::npos) << text;
    // Rows are written in order, so searching from the label of row 2 onwards skips the one
    // outline-width that row 1 was given. Another hit would mean that a row without the cell had
    // its key written.
    EXPECT_EQ(text.find("outline-width", text.find("\"Label 2\"")), std::string::npos) << text;
    const LegendFileResult read = ReadLegendFileText(text, "kept.tobrimeer");
    const LegendForm* kept = std::get_if<LegendForm>(&read);
    ASSERT_TRUE(kept) << std::get<LegendFileError>(read).message.English();
    // Goes over all columns of the three rows, not just the cells set above, so a cell left alone
    // must also come back with the text it had.
    for (int column = 0; column < CategoryGrid::kAllColumns; ++column)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(kept->grid.Cell(column, row), form.grid.Cell(column, row)) << column << " " << row;
    // A row key the reader does not know refuses the whole file instead of being dropped, and the
    // message quotes that key.
    const LegendFileResult unknown =
        ReadLegendFileText("{\"tobrimeer-legend\": 1, \"rows\": [{\"label\": \"A\", \"hatch\": \"x\"}]}", "u.tobrimeer");
    ASSERT_TRUE(std::get_if<LegendFileError>(&unknown));
    EXPECT_NE(std::get<LegendFileError>(unknown).message.English().find("\"hatch\""), std::string::npos);
}

// Over a grid of angles, spacings and boxes: every line of a pattern lies
// inside its box, runs at its angle, and the lines stand a spacing apart.
TEST(CategorySymbol, APatternsLinesStayInsideTheirBoxAtEveryAngle)
{
    // -60 and 200 lie outside 0 to 180 and must work like any other angle. The boxes include sides
    // of 3 and 9 next to a spacing of 7, and even there at least one line has to be drawn.
    for (const double angle : {0.0, 30.0, 45.0, 90.0, 135.0, -60.0, 200.0})
        for (const double spacing : {1.0, 2.5, 7.0})
            for (const auto& [width, height] : {std::pair{10.0, 10.0}, {28.0, 9.0}, {3.0, 14.0}}) {
                SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(spacing) + " " + std::to_string(width));
                FillPattern pattern;
                pattern.angles = {angle};
                pattern.spacing = spacing;
                pattern.lineWidth = 0.5;
                // The box starts at x 5 and y 20, not at the origin, so a corner that is left out
                // or has its coordinates swapped puts the ends outside the limits checked below.
                const PlanPattern drawn = PatternInBox(pattern, {Real(5), Real(20)}, width, height);
                ASSERT_FALSE(drawn.lines.empty());
                const double radians = angle * 3.14159265358979323846 / 180;
                for (const auto& [from, to] : drawn.lines) {
                    for (const PlanPoint& end : {from, to}) {
                        EXPECT_GE(double(end.x.value()), 5 - 1e-4);
                        EXPECT_LE(double(end.x.value()), 5 + width + 1e-4);
                        EXPECT_GE(double(end.y.value()), 20 - 1e-4);
                        EXPECT_LE(double(end.y.value()), 20 + height + 1e-4);
                    }
                    // y grows downwards in the drawing, hence the minus sign in the direction. At
                    // 30 degrees a line going 10 to the right goes 5.77 up, so the product is -10
                    // * 0.5 + 5.77 * 0.866, about 0. The tolerance grows with the line's length,
                    // and its fixed part covers very short lines in a corner.
                    const double dx = double((to.x - from.x).value()), dy = double((to.y - from.y).value());
                    // Parallel to (cos a, -sin a): their cross product vanishes.
                    EXPECT_NEAR(dx * -std::sin(radians) - dy * std::cos(radians), 0, 1e-3 * std::hypot(dx, dy) + 1e-3);
                }
                // Neighbouring lines' offsets along the normal differ by the spacing.
                const auto offset = [&](const PlanPoint& p) {
                    // The normal to (cos a, -sin a) is (sin a, cos a). At 0 degrees the offset is
                    // simply y, and at 90 degrees it is x.
                    return double(p.x.value()) * std::sin(radians) + double(p.y.value()) * std::cos(radians);
                };
                // The difference is signed, so the lines must also come in order of rising offset:
                // top to bottom at 0 degrees, left to right at 90. A pattern of one line has no
                // neighbour and skips the loop.
                for (size_t i = 1; i < drawn.lines.size(); ++i)
                    EXPECT_NEAR(offset(drawn.lines[i].first) - offset(drawn.lines[i - 1].first), spacing, 1e-3);
            }
}

// Lines packed closer than print tells apart stay half a point apart in the
// box: a fine pattern never makes the text long.
TEST(CategorySymbol, AFinePatternKeepsItsLinesHalfAPointApart)
{
    FillPattern fine;
    fine.angles = {0};
    fine.spacing = 0.001;
    fine.lineWidth = 0.1;
    // A height of 10 at half a point makes 20 gaps and so 21 lines; the spacing of 0.001 taken
    // literally would make 10001.
    EXPECT_EQ(PatternInBox(fine, {Real(0), Real(0)}, 10, 10).lines.size(), 21u);  // from edge to edge
}

// A key of four classes that between them cover a brush, dots, lines on a background and a plain
// fill, with outlines given, left out and set to 0. Both the line by line test and the golden
// classes_patterns.svg are built from it, so a changed row has to be carried into both.
LegendForm PatternedKey()
{
    LegendForm form = ChosenStartForm();
    form.diagramType = kClasses;
    // The number of classes to draw is a setting of its own and has to agree with the number of
    // rows listed below.
    form.Text(Field::EditParten) = "4";
    form.Text(Field::EditLegendaTitel) = "Land cover";
    form.Text(Field::OmitEmptyDescriptions) = std::string(kYes);
    form.Text(Field::EditOmschrijving1) = "";
    form.Text(Field::EditOmschrijving2) = "";
    const std::vector<std::vector<std::pair<int, const char*>>> rows = {
        {{CategoryGrid::kLabel, "Wetland"}, {CategoryGrid::kColour, "#1f78b4"}, {CategoryGrid::kPattern, "b_diagonal"},
         {CategoryGrid::kOutlineWidth, "0.75"}, {CategoryGrid::kOutlineColour, "#1f78b4"}},
        {{CategoryGrid::kLabel, "Quarry"}, {CategoryGrid::kColour, "#6a3d9a"}, {CategoryGrid::kPattern, "dense5"}},
        {{CategoryGrid::kLabel, "Orchard"}, {CategoryGrid::kColour, "#33a02c"},
         {CategoryGrid::kPattern, "lines 30 3 0.3"}, {CategoryGrid::kBackground, "#ffffcc"},
         {CategoryGrid::kOutlineWidth, "0"}},
        {{CategoryGrid::kLabel, "Built-up"}, {CategoryGrid::kColour, "#e31a1c"}, {CategoryGrid::kOutlineWidth, "2"},
         {CategoryGrid::kOutlineColour, "#7f0000"}},
    };
    // The list counts from 0 and the grid from 1. Cells that a row does not list keep what the
    // start form holds, which is how Quarry comes to have the usual black outline.
    for (size_t k = 0; k < rows.size(); ++k)
        for (const auto& [column, text] : rows[k])
            form.grid.SetCell(column, static_cast<int>(k) + 1, text);
    return form;
}

// A key shape with pieces of SVG text that must appear one after another. Other output may stand
// between them.
struct DrawnCase {
    const char* what;
    const char* keyShape;
    std::vector<std::string> lines;  // lines of the SVG, in order
};

TEST(CategorySymbol, TheKeyDrawsEachClassAsItsRowGivesIt)
{
    // In a box the pattern replaces the solid fill, so Wetland's box is filled with none, or with
    // the background where one is given, as for Orchard. An outline width of 0 gives stroke none.
    // Outline boxes are stroked in the class colour, so Built-up is #e31a1c there and not its
    // outline colour #7f0000. A circle takes the class colour as a solid fill even where the row
    // has a pattern.
    const std::vector<DrawnCase> cases = {
        {"boxes",
         "box",
         {"<rect x=\"0\" y=\"0\" height=\"10\" width=\"10\" style=\"stroke:#1f78b4; stroke-width:0.75; fill: none\"/>",
          "style=\"fill:none; stroke:#1f78b4; stroke-width:0.5\"/>",
          "<rect x=\"0\" y=\"13\" height=\"10\" width=\"10\" style=\"stroke:#000000; fill: none\"/>",
          "style=\"fill:#6a3d9a; stroke:none\"/>",
          "<rect x=\"0\" y=\"26\" height=\"10\" width=\"10\" style=\"stroke:none; fill: #ffffcc\"/>",
          "<path d=\"M",
          "<rect x=\"0\" y=\"39\" height=\"10\" width=\"10\" style=\"stroke:#7f0000; stroke-width:2; fill: #e31a1c\"/>"}},
        {"outline boxes",
         "outline",
         {"style=\"fill:none; stroke:#1f78b4; stroke-width:0.75\"/>",
          "style=\"fill:none; stroke:#6a3d9a; stroke-width:1\"/>",
          "style=\"fill:none; stroke:#e31a1c; stroke-width:2\"/>"}},
        {"circles", "circle", {"stroke=\"#1f78b4\" stroke-width=\"0.75\" fill=\"#1f78b4\"", "stroke=\"none\"",
                               "stroke=\"#7f0000\" stroke-width=\"2\" fill=\"#e31a1c\""}},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.what);
        LegendForm form = PatternedKey();
        form.Text(Field::KeyShape) = c.keyShape;
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.svg) << (report.error ? report.error->English() : "");
        // Every point of a pattern's path, as written, lies inside the key's column of boxes.
        static const std::regex kPoint(R"re([ML](-?[0-9.]+),(-?[0-9.]+))re");
        // The expression accepts a minus sign so that a point left of or above the boxes is caught
        // by the limits instead of going unmatched. A drawing without such path points passes
        // through the loop untouched.
        for (auto point = std::sregex_iterator(report.svg->begin(), report.svg->end(), kPoint);
             point != std::sregex_iterator(); ++point) {
            EXPECT_GE(std::stod((*point)[1]), 0) << point->str();
            EXPECT_LE(std::stod((*point)[1]), 10) << point->str();
            EXPECT_GE(std::stod((*point)[2]), 0) << point->str();
            // Four boxes of 10 with three gaps of 3 between them end at 49.
            EXPECT_LE(std::stod((*point)[2]), 49) << point->str();
        }
        // Each search starts where the last match ended, which makes this a test of order too: a
        // pattern's lines have to follow the box they belong to.
        size_t at = 0;
        for (const std::string& line : c.lines) {
            const size_t found = report.svg->find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << *report.svg;
            at = found + line.size();
        }
    }
}

// Compares a built legend with its golden file. It returns void because ASSERT_TRUE can only be
// used in such a function, and a failure there leaves this helper but not the test that called it.
void ExpectGolden(const BuildReport& report, const char* golden)
{
    ASSERT_TRUE(report.svg) << (report.error ? report.error->English() : "");
    // Any value of the variable counts, even 0, since only its presence is tested. The file is
    // then overwritten and nothing is compared. Binary mode keeps the line ends exactly as built.
    if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
        std::ofstream(std::string(GOLDEN_DIR) + "/" + golden, std::ios::binary) << *report.svg;
        return;
    }
    EXPECT_EQ(*report.svg, testing::Golden(golden));
}

// Boxes with patterns, their own outlines and one without; then road
// classes of their own widths. TOBRIMEER_UPDATE_GOLDENS=1 writes them anew.
TEST(CategorySymbol, DrawsPatternedBoxesAndLinesOfTheirOwnWidthsAsTheirGoldens)
{
    FixedTextMeasure measure;
    ExpectGolden(BuildLegend(PatternedKey(), measure), "classes_patterns.svg");

    LegendForm roads = ChosenStartForm();
    roads.diagramType = kClasses;
    roads.Text(Field::Style) = "atlas";
    roads.Text(Field::KeyShape) = "line";
    roads.Text(Field::EditParten) = "3";
    roads.Text(Field::EditLegendaTitel) = "Roads";
    // Each row holds label, colour and line width in that order, which the loop below picks out by
    // index.
    const std::vector<std::vector<const char*>> rows = {
        {"Motorway", "#e31a1c", "3.4"}, {"Main road", "#ff7f00", "1.7"}, {"Track", "#636363", "0"}};
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        roads.grid.SetCell(CategoryGrid::kLabel, row, rows[k][0]);
        roads.grid.SetCell(CategoryGrid::kColour, row, rows[k][1]);
        roads.grid.SetCell(CategoryGrid::kLineWidth, row, rows[k][2]);
    }
    ExpectGolden(BuildLegend(roads, measure), "atlas_line_widths.svg");
}

}  // namespace
}  // namespace legend
