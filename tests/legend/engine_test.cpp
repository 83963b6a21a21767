// The entry point: what it refuses and names, that planners take numbers
// alone, proportional squares, and the C interface.
#include "legend/form_engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "legend/checks/width_bound.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/reading/legend_reader.h"
#include "legend/tobrimeer.h"
#include "legend_test_support.h"

namespace legend {
namespace {

// Starts from the chosen start form and overwrites only the listed fields, so a case shows just
// what it changes. An empty list gives the untouched legend of that kind, which other tests use as
// their baseline.
BuildReport BuildWith(std::initializer_list<std::pair<Field, const char*>> texts, int type = kPieChart)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = type;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    FixedTextMeasure measure;
    return BuildLegend(form, measure);
}

// Every setting of ours that does not read is refused, whatever the kind,
// and named; a pie never draws most of these.
// A kind that names its size symbols plans them: it has the planner.
TEST(Kinds, PlanASizeLegendExactlyWhenTheyNameItsSymbols)
{
    // Comparing two booleans catches both mismatches: a kind with a planner but no symbol name,
    // and one with a name but no planner.
    for (const LegendKind& kind : kLegendKinds)
        EXPECT_EQ(kind.planSizes != nullptr, !kind.sizeSymbols.empty()) << kind.name;
}

TEST(Engine, RefusesEverySettingOfOursByName)
{
    // The texts sit just outside each rule. "0x10" would be 16 in hexadecimal, inside 4 to 144, so
    // it must fail on its syntax; "14.05" has one decimal too many; the thirty digits must not
    // wrap round into the range. A leader width of 0 is refused, while an outline width may be 0.
    const struct {
        Field field;
        const char *text, *message;
    } cases[] = {
        {Field::Values, "bogus", "'bogus' is not a number or nice or fixed"},
        {Field::Values, "10; 1e400", "Floating point overflow"},
        {Field::Scaling, "-3", "Scaling: area, flannery, linear, or an exponent above 0 and at most 2"},
        {Field::Scaling, "0", "Scaling: area, flannery, linear, or an exponent above 0 and at most 2"},
        {Field::Decimals, "99", "Decimals: a whole number from 0 to 15, or empty"},
        {Field::Decimals, "+3", "Decimals: a whole number from 0 to 15, or empty"},
        {Field::LeaderWidth, "0", "Leader width: a number of points above 0 and at most 10"},
        {Field::OutlineWidth, "11", "Outline width: a number of points from 0 to 10"},
        {Field::FillOpacity, "1.5", "Fill opacity: a number from 0 to 1"},
        {Field::TitleSize, "0x10", "Title size: a number of points from 4 to 144, with one decimal at most"},
        {Field::TitleSize, "14.05", "Title size: a number of points from 4 to 144, with one decimal at most"},
        {Field::TitleSize, "123456789012345678901234567890", "Title size: a number of points from 4 to 144, with one decimal at most"},
        {Field::LabelSize, "145", "Label size: a number of points from 4 to 144, with one decimal at most"},
        {Field::MinValue, "x", "'x' is not a valid floating point value"},
        {Field::Style, "modern", "Style: classic or atlas"},
        {Field::StartAngle, "400", "Start angle: a number of degrees from -360 to 360, or empty"},
        {Field::Direction, "up", "Direction: clockwise or counterclockwise, or empty"},
        {Field::MinSize, "-1", "The minimal size must not be negative"},
        {Field::Font, "Arial;x", "Font: a family name, without ; : { } < > & \\ or quotes"},
    };
    for (const auto& c : cases) {
        // Built as a pie, the default kind. Some messages, such as the one for "x" as minimal
        // value, do not say which setting they mean, so errorSetting is checked apart from the
        // text.
        const BuildReport report = BuildWith({{c.field, c.text}});
        ASSERT_TRUE(report.error) << c.text;
        EXPECT_EQ(report.error->English(), c.message) << c.text;
        EXPECT_EQ(report.errorSetting, c.field) << c.text;
        // These settings are refused before any output exists. A field that the body of the legend
        // reads fails later and leaves a partial svg, as KeepsTheBuildsOwnReadersAndTheirPlaces
        // shows.
        EXPECT_FALSE(report.svg) << c.text;  // nothing written
    }
}

// A text of blanks is the empty text: a no-data label of blanks draws no
// no-data box, an empty style is the classic one.
TEST(Engine, TakesATextOfBlanksAsEmpty)
{
    // Each row pairs a blank text with the text it must equal, and builds it in the kind given
    // last. The no-data label needs the classes kind, since its box is what would appear if blanks
    // counted as a label.
    const struct {
        Field field;
        const char *blank, *same;
        int type;
    } cases[] = {
        {Field::NoData, "   ", "", kClasses},         {Field::Style, "", "classic", kPieChart},
        {Field::Style, "  ", "classic", kClasses},     {Field::StartAngle, " ", "", kPieChart},
        {Field::Decimals, "  ", "", kCircleChart},    {Field::Direction, " ", "", kPieChart},
        {Field::LeaderWidth, " ", "", kCircleChart},  {Field::OutlineWidth, " ", "", kBarChart},
    };
    for (const auto& c : cases) {
        const BuildReport blank = BuildWith({{c.field, c.blank}}, c.type);
        // Checked first because svg is optional: two builds that both stopped before writing would
        // hold no svg and compare equal.
        ASSERT_TRUE(blank.Built()) << SettingOf(c.field).key;
        EXPECT_EQ(blank.svg, BuildWith({{c.field, c.same}}, c.type).svg) << SettingOf(c.field).key;
        // The blank text must also match the form left alone, so the start form's own value has to
        // mean the same as empty. A new start value for one of these fields breaks this line even
        // if blanks are still read correctly.
        EXPECT_EQ(blank.svg, BuildWith({}, c.type).svg) << SettingOf(c.field).key;
    }
}

// The readings a grid, a list of breaks or a box of choices asks for are
// the build's: the same numbers, the same refusals.
TEST(Reader, OffersTheReadingsOfCountsListsAndChoices)
{
    // A reading holds either its value or a Message. std::get throws when the other one is held,
    // so a text that reads where a refusal is expected fails the test instead of passing
    // unnoticed.
    const auto english = [](const auto& reading) {
        return std::get<Message>(reading).English();
    };
    // The category count takes a blank before the number but not after it: " 8" is 8 and "8 " is
    // refused. The limit is inclusive, so 100000 reads and 100001 does not.
    EXPECT_EQ(std::get<int>(ReadCategoryCount(" 8")), 8);
    EXPECT_EQ(std::get<int>(ReadCategoryCount("100000")), 100000);
    EXPECT_EQ(english(ReadCategoryCount("100001")), "At most 100000 categories can be drawn");
    EXPECT_EQ(english(ReadCategoryCount("8 ")), "Categories: '8 ' is not a valid integer value");

    // The last argument is the thousands separator. With "," the text "1,000" is one number, 1000;
    // with an empty separator the comma in "2,5" is a decimal mark, giving 2.5. Semicolons and
    // blanks both part the numbers, even mixed in one list.
    EXPECT_EQ(std::get<std::vector<double>>(ReadNumberList(Field::Breaks, "0; 1,000 5000", ",")),
              (std::vector<double>{0, 1000, 5000}));
    EXPECT_EQ(std::get<std::vector<double>>(ReadNumberList(Field::Values, "2,5 1", "")),
              (std::vector<double>{2.5, 1}));
    // Breaks must rise strictly, so an equal neighbour is refused as well as a lower one.
    EXPECT_EQ(english(ReadNumberList(Field::Breaks, "0 10 10", "")),
              "Breaks: each value must be above the one before it, and 10 is not above 10");
    // Nine values are one too many and eight still pass, which pins the limit from both sides. A
    // list of blanks holds no number and gets the message that describes the whole setting.
    EXPECT_EQ(english(ReadNumberList(Field::Values, "1 2 3 4 5 6 7 8 9", "")), "At most 8 values can be shown");
    EXPECT_EQ(std::get<std::vector<double>>(ReadNumberList(Field::Values, "1 2 3 4 5 6 7 8", "")).size(), 8u);
    EXPECT_EQ(english(ReadNumberList(Field::Values, " ", "")),
              "Values: fixed, nice, or 1 to 8 numbers separated by ; or blanks");

    // A choice reads as its position counted from 0, so reordering the items of a setting changes
    // these results. Blanks around the word are ignored.
    EXPECT_EQ(std::get<size_t>(ReadChoice(Field::KeyShape, " line ")), 2u);
    EXPECT_EQ(std::get<size_t>(ReadChoice(Field::Direction, "clockwise")), 0u);
    EXPECT_EQ(std::get<size_t>(ReadChoice(Field::Values, "nice")), 1u);
    EXPECT_EQ(english(ReadChoice(Field::Orientation, "diagonal")), "Orientation: vertical or horizontal");
}

// Whole numbers of ours ignore the blanks around them, on both sides alike.
TEST(Engine, ReadsWholeNumbersWithBlanksOnEitherSide)
{
    // Each text must draw what the untouched form draws, which holds only while the start title
    // size is equivalent to 14. Unlike the category count, a blank after the number is accepted
    // here.
    for (const char* size : {"14", " 14", "14 ", " 14 "})
        EXPECT_EQ(BuildWith({{Field::TitleSize, size}}).svg, BuildWith({}).svg) << "'" << size << "'";
}

// The build's own fields keep their readers and fail where the build reads them.
TEST(Engine, KeepsTheBuildsOwnReadersAndTheirPlaces)
{
    // Both texts are bad, yet the pie builds: these fields are parsed only by a kind that uses
    // them.
    const BuildReport pie = BuildWith({{Field::EditMaxWaarde, "abc"}, {Field::EditStaafBreedte, "abc"}});
    EXPECT_FALSE(pie.error);  // a pie reads neither
    const BuildReport circles = BuildWith({{Field::EditMaxWaarde, "abc"}}, kCircleChart);
    ASSERT_TRUE(circles.error);
    EXPECT_EQ(circles.error->English(), "'abc' is not a valid floating point value");
    EXPECT_EQ(circles.errorSetting, Field::EditMaxWaarde);  // the failure names its setting
    // Error and svg are both set here, so the presence of an svg does not prove that the legend is
    // complete.
    ASSERT_TRUE(circles.svg);  // the part written before the body read it
    EXPECT_NE(circles.svg->find("Circles with labels"), std::string::npos);
}

// A legend made of numbers alone, no text read, draws the bytes of its form:
// nothing after the reader parses a text.
TEST(Engine, PlansFromNumbersAlone)
{
    for (const int type : {kPieChart, kPieChartWithCircles, kCircleChart, kBarChart, kClasses, kSquares}) {
        LegendForm form = ChosenStartForm();
        form.diagramType = type;
        form.Text(Field::Values) = "nice";
        form.Text(Field::LabelSize) = "8";
        form.Text(Field::EditMaxWaarde) = "23417";
        // These values repeat by hand what the form above says in text: "nice" becomes
        // SeriesKind::Nice, "8" becomes 8 and "23417" becomes 23417.0. A change to the start form
        // that alters the drawing has to be repeated here, or the two outputs part.
        TypedLegend typed;
        typed.kind = type;
        typed.circlePositions = kOverlapping;
        typed.title = "Legend";
        typed.description1 = "Description 1";
        typed.description2 = "Description 2";
        typed.maxValue = 23417.0;
        typed.sizes.series.kind = SeriesKind::Nice;
        typed.sizes.format.plain = true;
        typed.text.labelSize = 8;
        // The rows count from 1 and take the start cells of the grid, so labels and colours match
        // the form's six categories.
        for (int k = 1; k <= 6; ++k)
            typed.categories.push_back({StartCell(CategoryGrid::kLabel, k), StartCell(CategoryGrid::kColour, k)});
        // Texts that would not read: only the reader could trip on them.
        typed.sizeText = "42";
        FixedTextMeasure measure;
        const BuildReport fromNumbers = BuildLegend(typed, measure);
        const BuildReport fromTexts = BuildLegend(form, measure);
        ASSERT_FALSE(fromTexts.error) << type;
        EXPECT_EQ(fromNumbers.svg, fromTexts.svg) << type;
        // The height is kept in the results as well as being used for the drawing, so equal svg
        // text alone would not prove it equal.
        EXPECT_EQ(fromNumbers.results.LegendaHoogte, fromTexts.results.LegendaHoogte) << type;
    }
}

TEST(Engine, DrawsProportionalSquares)
{
    // Two cases cover both placements and both words for the series, paired rather than in all
    // four combinations.
    const struct {
        int positions;
        const char* values;
        const char* golden;
    } cases[] = {{kOverlapping, "nice", "squares_nested.svg"}, {kSeparate, "fixed", "squares_separate.svg"}};
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = kSquares;
        form.circlePositions = c.positions;
        form.Text(Field::EditMaxWaarde) = "5000";
        form.Text(Field::EditCirkelKleur) = "#3366cc";
        form.Text(Field::Values) = c.values;
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        // Must stay an ASSERT: the next line dereferences the optional svg.
        ASSERT_FALSE(report.error) << c.golden;
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

// A square's side is the diameter the circle of the same value would have.
TEST(Engine, GivesASquareTheSideOfTheCirclesDiameter)
{
    for (const char* scaling : {"area", "flannery", "linear"}) {
        const BuildReport squares = BuildWith({{Field::Values, "5000; 100"}, {Field::EditMaxWaarde, "5000"},
                                               {Field::Scaling, scaling}}, kSquares);
        const BuildReport circles = BuildWith({{Field::Values, "5000; 100"}, {Field::EditMaxWaarde, "5000"},
                                               {Field::Scaling, scaling}}, kCircleChart);
        // The sizes are taken from the plan, before they become svg text, so rounding in the
        // output cannot hide a difference.
        std::vector<Real> sides, diameters;
        for (const PlanElement& element : squares.plan.elements)
            if (const auto* rect = std::get_if<PlanRect>(&element))
                sides.push_back(rect->width);
        for (const PlanElement& element : circles.plan.elements)
            if (const auto* circle = std::get_if<PlanCircle>(&element))
                diameters.push_back(2 * circle->radius);
        // Two values must give exactly two symbols. Any other rectangle or circle in the plan
        // would be counted too and fail here. The check also keeps the indexes below within both
        // vectors.
        ASSERT_EQ(sides.size(), 2u) << scaling;
        ASSERT_EQ(diameters.size(), 2u) << scaling;
        // Compared exactly, without a tolerance: the side has to come out as the very number that
        // twice the radius gives.
        for (size_t i = 0; i < sides.size(); ++i)
            EXPECT_EQ(sides[i].value(), diameters[i].value()) << scaling;
    }
}

nlohmann::json CBuild(const char* settings)
{
    // The C interface hands over a buffer that the caller gives back through tobrimeer_free.
    // Parsing comes first because it reads that buffer; the json object keeps its own copy. The
    // null check is an EXPECT since ASSERT cannot be used in a function that returns a value.
    char* result = tobrimeer_build(settings);
    EXPECT_NE(result, nullptr);
    nlohmann::json out = nlohmann::json::parse(result);
    tobrimeer_free(result);
    return out;
}

TEST(CInterface, BuildsTwoLegendsAndRefusesOne)
{
    const nlohmann::json pie = CBuild("{}");
    EXPECT_EQ(pie["svg"], testing::Golden("pie.svg"));
    EXPECT_TRUE(pie["warnings"].empty());
    EXPECT_EQ(pie["measures"][0], "Measures in millimeters.");

    const nlohmann::json circles = CBuild(R"({"type": "circles", "circles": "separate"})");
    EXPECT_EQ(circles["svg"], testing::Golden("circles_separate.svg"));

    // The C interface ends the message with a full stop, which English() leaves out, and names the
    // setting by its key instead of by a Field.
    const nlohmann::json refused = CBuild(R"({"values": "bogus"})");
    EXPECT_EQ(refused["error"], "'bogus' is not a number or nice or fixed.");
    EXPECT_EQ(refused["setting"], "values");
    // rfind with position 0 tests only how the message begins, so its remaining wording is left
    // open.
    EXPECT_EQ(CBuild("not json")["error"].get<std::string>().rfind("Legend file", 0), 0u);
    // A version the program does not read builds nothing.
    const nlohmann::json newer = CBuild(R"({"tobrimeer-legend": 99, "title": "T"})");
    EXPECT_EQ(newer["error"], "Legend file \"settings\" has version 99; this program reads version 1 and earlier.");
    EXPECT_FALSE(newer.contains("svg"));
    // Versions are limited on both sides: 99 is newer than the program reads, and 0 lies below the
    // first version, 1.
    const nlohmann::json zero = CBuild(R"({"tobrimeer-legend": 0})");
    EXPECT_EQ(zero["error"],
              "Legend file \"settings\": \"tobrimeer-legend\" must be a whole number of at least 1.");
    EXPECT_FALSE(zero.contains("svg"));
}

// Numbers are read as the command line reads them, whatever the caller typed.
TEST(CInterface, ReadsNumbersAsTheCommandLineDoes)
{
    // The comma is taken as a decimal mark, so "12,5" arrives in the svg as a width of 12.5pt. The
    // dump prints the whole answer, including its error, if no svg came back.
    const nlohmann::json comma = CBuild(R"({"width": "12,5"})");
    ASSERT_TRUE(comma.contains("svg")) << comma.dump();
    EXPECT_NE(comma["svg"].get<std::string>().find("width=\"12.5pt\""), std::string::npos);

    const nlohmann::json word = CBuild(R"({"width": "abc"})");
    EXPECT_EQ(word["error"], "Real number expected, with point as decimal sign!");
    EXPECT_EQ(word["setting"], "width");
    EXPECT_EQ(CBuild(R"({"size": "-4"})")["setting"], "size");
}

}  // namespace
}  // namespace legend
