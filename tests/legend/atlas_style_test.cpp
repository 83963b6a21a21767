// The atlas style and the pie's turn: where slices start and run, the
// print line weights (a width of its own still wins), plain numbers, and a
// QGIS pie's start and direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "files/legend_files.h"
#include "legend/form_engine.h"
#include "legend_test_support.h"
#include "zip/zipped_project.h"

namespace legend {
namespace {

BuildReport Built(std::initializer_list<std::pair<Field, const char*>> texts, int type = kPieChart)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = type;
    form.circlePositions = kOverlapping;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    FixedTextMeasure measure;
    BuildReport report = BuildLegend(form, measure);
    EXPECT_TRUE(report.Built()) << (report.error ? report.error->English() : "");
    return report;
}

std::vector<PlanSlice> Slices(const BuildReport& report)
{
    std::vector<PlanSlice> slices;
    for (const PlanElement& element : report.plan.elements)
        if (const auto* slice = std::get_if<PlanSlice>(&element))
            slices.push_back(*slice);
    return slices;
}

// Degrees clockwise from 12 o'clock of a rim point of a pie of radius r
// whose box starts at 0, 0.
double CompassAngle(const PlanPoint& point, double r)
{
    const double x = static_cast<double>(point.x.value()), y = static_cast<double>(point.y.value());
    const double degrees = std::atan2(x - r, r - y) * 180 / std::numbers::pi;
    return std::fmod(degrees + 360, 360);
}

double Apart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}

// Over a grid of starts, directions and counts, in both styles: slice i
// runs from start + i turns / n to the next, the way it is told, and the arc
// is drawn that way.
TEST(PieTurn, SlicesStartWhereToldAndRunTheWayTold)
{
    for (const char* style : {"classic", "atlas"})
        for (const char* start : {"", "0", "90", "135.5", "-90", "360"})
            for (const char* direction : {"", "clockwise", "counterclockwise"})
                for (const char* count : {"2", "3", "7"}) {
                    SCOPED_TRACE(std::string(style) + " start " + start + " " + direction + " n " + count);
                    const BuildReport report = Built({{Field::Style, style},
                                                      {Field::StartAngle, start},
                                                      {Field::Direction, direction},
                                                      {Field::EditParten, count}});
                    const bool atlas = std::string(style) == "atlas";
                    const double first = *start ? std::stod(start) : atlas ? 0 : 90;
                    const bool clockwise = *direction ? std::string(direction) == "clockwise" : atlas;
                    const std::vector<PlanSlice> slices = Slices(report);
                    const int n = std::stoi(count);
                    ASSERT_EQ(static_cast<int>(slices.size()), n);
                    for (int i = 0; i < n; ++i) {
                        const double expected = first + (clockwise ? 1 : -1) * 360.0 * i / n;
                        EXPECT_LT(Apart(CompassAngle(slices[i].from, 42), expected), 1e-6) << "slice " << i;
                        EXPECT_EQ(slices[i].clockwise, clockwise);
                    }
                }
}

TEST(PieTurn, DrawsTheArcTheWayItRuns)
{
    EXPECT_NE(Built({{Field::Direction, "clockwise"}}).svg->find(" 0 0,1 "), std::string::npos);
    EXPECT_EQ(Built({{Field::Direction, "clockwise"}}).svg->find(" 0 0,0 "), std::string::npos);
    EXPECT_EQ(Built({}).svg->find(" 0 0,1 "), std::string::npos);
}

// Half-point lines in the atlas style; a width set to anything else wins.
TEST(AtlasStyle, DrawsPrintLineWeightsUnlessAWidthIsSet)
{
    const std::string atlas = *Built({{Field::Style, "atlas"}, {Field::Values, "nice"}}, kCircleChart).svg;
    EXPECT_NE(atlas.find("style=\"stroke:#000000; stroke-width:0.5; fill:white\""), std::string::npos);  // frame
    // The thin frame lies inside the picture, which readers cut at its edge.
    EXPECT_NE(atlas.find("<rect x=\"0.25\" y=\"0.25\" height=\""), std::string::npos);
    EXPECT_NE(atlas.find("width=\"159.5\""), std::string::npos);
    EXPECT_NE(atlas.find("stroke-width=\"0.5\""), std::string::npos);                                   // circles
    EXPECT_NE(atlas.find("stroke:#000000;stroke-width:0.5;"), std::string::npos);                      // leaders
    EXPECT_EQ(atlas.find("stroke-width:1;"), std::string::npos);

    const std::string set = *Built({{Field::Style, "atlas"},
                                    {Field::Values, "nice"},
                                    {Field::OutlineWidth, "2"},
                                    {Field::LeaderWidth, "0.75"}},
                                   kCircleChart)
                                 .svg;
    EXPECT_NE(set.find("stroke-width=\"2\""), std::string::npos);
    EXPECT_NE(set.find("stroke:#000000;stroke-width:0.75;"), std::string::npos);

    // A width typed as the classic style's is drawn as typed too; only one left empty is the style's.
    const std::string typed = *Built({{Field::Style, "atlas"},
                                      {Field::Values, "nice"},
                                      {Field::OutlineWidth, "1"},
                                      {Field::LeaderWidth, " 1"}},
                                     kCircleChart)
                                   .svg;
    EXPECT_NE(typed.find("stroke-width=\"1\""), std::string::npos);
    EXPECT_NE(typed.find("stroke:#000000;stroke-width:1;"), std::string::npos);
    EXPECT_EQ(typed.find("stroke-width=\"0.5\""), std::string::npos);

    const std::string classic = *Built({{Field::Values, "nice"}}, kCircleChart).svg;
    EXPECT_NE(classic.find("style=\"stroke:#000000; fill:white\""), std::string::npos);
}

// Without outlines (a width of 0 or the colour none) the size circles of
// a pie, which have no fill, and nested symbols of one colour, which would
// merge into the largest, keep a black line of the leaders' width; separate
// symbols, and nested ones whose translucent fill shows the nesting, draw
// as told. In both styles.
TEST(SizeSymbols, StayVisibleWithoutOutlines)
{
    const struct {
        int type, positions;
        const char* element;  // the symbols' element
        bool keepsALine;
        const char* opacity = "1";
    } cases[] = {
        {kPieChartWithCircles, kNoPosition, "<circle", true},
        {kCircleChart, kOverlapping, "<circle", true},
        {kSquares, kOverlapping, "<rect", true},
        {kCircleChart, kSeparate, "<circle", false},
        {kCircleChart, kOverlapping, "<circle", false, "0.5"},
    };
    for (const auto& c : cases)
        for (const char* style : {"classic", "atlas"})
            for (const auto& [field, text] : {std::pair{Field::OutlineWidth, "0"}, {Field::OutlineColour, "none"}}) {
                LegendForm form = ChosenStartForm();
                form.diagramType = c.type;
                form.circlePositions = c.positions;
                form.Text(Field::Style) = style;
                form.Text(Field::LeaderWidth) = "0.75";
                form.Text(Field::FillOpacity) = c.opacity;
                form.Text(field) = text;
                FixedTextMeasure measure;
                const BuildReport report = BuildLegend(form, measure);
                ASSERT_TRUE(report.Built());
                const std::string& svg = *report.svg;
                // The symbols' group: from its comment to the key's.
                const size_t from = svg.find("<!-- Circles with"), squares = svg.find("<!-- Squares with");
                const size_t start = from != std::string::npos ? from : squares;
                const std::string symbols = svg.substr(start, svg.find("<!-- Colored boxes") - start);
                SCOPED_TRACE(std::string(style) + " " + std::to_string(c.type) + " " + text);
                int drawn = 0;
                for (size_t at = symbols.find(c.element); at != std::string::npos; at = symbols.find(c.element, at + 1)) {
                    const std::string line = symbols.substr(at, symbols.find('\n', at) - at);
                    const bool line075 = line.find("stroke=\"black\" stroke-width=\"0.75\"") != std::string::npos ||
                                         line.find("stroke:#000000; stroke-width:0.75;") != std::string::npos;
                    EXPECT_EQ(line075, c.keepsALine) << line;
                    ++drawn;
                }
                EXPECT_GE(drawn, 2);
            }
}

// A white pen, common for slices, would draw the pie's unfilled size
// circles white on the white frame: they are drawn as their leaders are.
// Any other pen draws them. A circle colour of their own strokes them at
// the pen's width; its start text, or none, leaves them as the pen gives.
TEST(SizeSymbols, PieCirclesStayVisibleWithAWhitePenOrTakeTheirOwnColour)
{
    const struct {
        const char* pen;
        const char* circleColour;
        const char* circle;  // the circles' stroke
    } cases[] = {
        {"white", "Red", "stroke=\"black\" stroke-width=\"0.75\""},
        {"#FFFFFF", "", "stroke=\"black\" stroke-width=\"0.75\""},
        {"rgb(255,255,255)", "  ", "stroke=\"black\" stroke-width=\"0.75\""},
        {"#fefefe", "Red", "#fefefe"},
        {"#3366cc", "Red", "#3366cc"},
        {"white", "#336699", "stroke=\"#336699\" stroke-width=\"0.5\""},
        {"black", "red", "stroke=\"red\" stroke-width=\"0.5\""},
        {"none", "#336699", "stroke=\"#336699\" stroke-width=\"0.75\""},
    };
    for (const auto& c : cases)
        for (const char* style : {"classic", "atlas"}) {
            LegendForm form = ChosenStartForm();
            form.diagramType = kPieChartWithCircles;
            form.Text(Field::Style) = style;
            form.Text(Field::LeaderWidth) = "0.75";
            form.Text(Field::OutlineWidth) = "0.5";
            form.Text(Field::OutlineColour) = c.pen;
            form.Text(Field::EditCirkelKleur) = c.circleColour;
            FixedTextMeasure measure;
            const BuildReport report = BuildLegend(form, measure);
            ASSERT_TRUE(report.svg);
            const std::string& svg = *report.svg;
            const size_t from = svg.find("<!-- Circles with");
            const std::string circles = svg.substr(from, svg.find("<!-- Colored boxes") - from);
            const size_t first = circles.find("<circle");
            ASSERT_NE(first, std::string::npos);
            const std::string line = circles.substr(first, circles.find('\n', first) - first);
            EXPECT_NE(line.find(c.circle), std::string::npos) << style << " " << c.pen << " " << c.circleColour << ": " << line;
        }
}

// Plain digits, and the maximal value with the digits it was given.
TEST(AtlasStyle, LabelsTheMaximalValueWithItsOwnDigits)
{
    const std::string atlas =
        *Built({{Field::Style, "atlas"}, {Field::EditMaxWaarde, "1234567"}}, kCircleChart).svg;
    EXPECT_NE(atlas.find(">1234567<"), std::string::npos);
    EXPECT_NE(atlas.find(">500000<"), std::string::npos);
    EXPECT_EQ(atlas.find("E0"), std::string::npos);
    const std::string grouped = *Built({{Field::Style, "atlas"},
                                        {Field::EditMaxWaarde, "12138.6"},
                                        {Field::Thousands, ","}},
                                       kPieChartWithCircles)
                                     .svg;
    EXPECT_NE(grouped.find(">12,138.6<"), std::string::npos);
    EXPECT_NE(grouped.find(">5,000<"), std::string::npos);  // 10,000 stands too close below the maximum
    const std::string classic = *Built({{Field::EditMaxWaarde, "1234567"}}, kCircleChart).svg;
    EXPECT_NE(classic.find("E006"), std::string::npos);
}

// A QGIS pie keeps its start and direction, and the legend starts in the
// atlas style.
TEST(AtlasStyle, IsWhereAQgisImportStartsWithThePiesTurn)
{
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(QGIS_FIXTURE_DIR "/pie_area.qml", std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.Text(Field::Style), "atlas");
    EXPECT_EQ(form.Text(Field::StartAngle), "0");  // rotationOffset 270: the top
    EXPECT_EQ(form.Text(Field::Direction), "counterclockwise");
}

// One legend of each kind in the atlas style, at print sizes: a 20 pt
// symbol, 8 pt labels, thousands grouped. TOBRIMEER_UPDATE_GOLDENS=1 writes
// them anew after an intended change.
TEST(AtlasStyle, DrawsEveryKindAsItsGolden)
{
    const struct {
        int type, positions;
        const char* golden;
    } cases[] = {
        {kPieChart, kNoPosition, "atlas_pie.svg"},
        {kPieChartWithCircles, kNoPosition, "atlas_pie_with_circles.svg"},
        {kCircleChart, kOverlapping, "atlas_circles_nested.svg"},
        {kCircleChart, kSeparate, "atlas_circles_separate.svg"},
        {kSquares, kOverlapping, "atlas_squares_nested.svg"},
        {kBarChart, kNoPosition, "atlas_bar.svg"},
        {kClasses, kNoPosition, "atlas_classes.svg"},
    };
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = c.type;
        form.circlePositions = c.positions;
        for (const auto& [field, text] : {std::pair{Field::Style, "atlas"}, {Field::EditStraal, "20"},
                                          {Field::EditMaxWaarde, "23417"}, {Field::Thousands, ","},
                                          {Field::LabelSize, "8"}, {Field::EditParten, "4"}})
            form.Text(field) = text;
        // The filled circles' and squares' colour; the pie's rings keep theirs.
        if (c.type != kPieChartWithCircles)
            form.Text(Field::EditCirkelKleur) = "#3366cc";
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.svg) << c.golden;
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

// The start width in the atlas style holds what the start settings draw:
// a pie with its circles, and a key in a row with its no-data box, each
// widened and said. TOBRIMEER_UPDATE_GOLDENS=1 writes them anew.
TEST(AtlasStyle, WidensTheStartWidthAsItsGoldens)
{
    const struct {
        int type;
        std::initializer_list<std::pair<Field, const char*>> texts;
        const char* golden;
    } cases[] = {
        {kPieChartWithCircles, {}, "atlas_pie_with_circles_widened.svg"},
        {kClasses, {{Field::Orientation, "horizontal"}, {Field::NoData, "No data"}}, "atlas_key_row_widened.svg"},
    };
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = c.type;
        form.Text(Field::Style) = "atlas";
        for (const auto& [field, text] : c.texts)
            form.Text(field) = text;
        FixedTextMeasure measure;
        BuildOptions withMeasures;
        withMeasures.measures = true;
        const BuildReport report = BuildLegend(form, measure, withMeasures);
        ASSERT_TRUE(report.svg) << c.golden;
        ASSERT_FALSE(report.warnings.empty()) << c.golden;
        EXPECT_EQ(report.warnings.front().Id(), MessageId::kWidenedToHold) << c.golden;
        // The measures give the width drawn, not the 160 pt (56.44 mm) typed.
        std::string measures;
        for (const Message& line : report.measures)
            measures += line.English() + "\n";
        EXPECT_NE(measures.find("Legend width: "), std::string::npos) << measures;
        EXPECT_EQ(measures.find("Legend width: 56.44mm"), std::string::npos) << measures;
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

}  // namespace
}  // namespace legend

namespace legend {
namespace {

// Sizes from 0.5 to 500 pt, label sizes 4 to 144, one to eight listed
// values, values from 1e-300 to 1e300, every kind in both styles: a legend
// that ends its document, or a message; never a crash.
TEST(AtlasStyle, BuildsOrRefusesEveryExtremeInput)
{
    const int kinds[] = {kPieChart, kPieChartWithCircles, kCircleChart, kSquares, kBarChart, kClasses,
                         KindNamed("lines")};
    for (const char* style : {"classic", "atlas"})
        for (const int kind : kinds)
            for (const char* size : {"0.5", "14", "500"})
                for (const char* labelSize : {"4", "144"})
                    for (const char* max : {"1e-300", "7342", "1e300"})
                        for (const char* values : {"nice", "1", "8; 7; 6; 5; 4; 3; 2; 1e-300"}) {
                            LegendForm form = ChosenStartForm();
                            form.diagramType = kind;
                            form.circlePositions = kOverlapping;
                            for (const auto& [field, text] :
                                 {std::pair{Field::Style, style}, {Field::EditStraal, size},
                                  {Field::LabelSize, labelSize}, {Field::EditMaxWaarde, max}, {Field::Values, values}})
                                form.Text(field) = text;
                            FixedTextMeasure measure;
                            const BuildReport report = BuildLegend(form, measure);
                            if (report.Built())
                                EXPECT_TRUE(report.svg->ends_with("</svg>")) << style << kind << size << max << values;
                            else
                                EXPECT_FALSE(report.error->English().empty());
                        }
}

}  // namespace
}  // namespace legend
