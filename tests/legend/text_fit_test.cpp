/*
 * Checks how a legend's width answers to what is drawn in it, which warnings a build gives, and
 * how font and size settings reach the SVG. Most tests change a few fields of StartForm and pass
 * the form to BuildWith, which reads it and then builds it with a measure of fixed character
 * widths, so that the expected points can be worked out by hand. Tests that need the parameters
 * afterwards, or a measure of their own, call BuildLegend directly. Two tests skip the form and
 * hand a LegendPlan to SurveyPlan.
 */
#include <gtest/gtest.h>

#include "legend/checks/legend_reach.h"
#include "legend/drawing/legend_build.h"
#include "legend/drawing/measures.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Golden;

// The build of the legend the form reads as; a setting that does not read
// is the build's failure.
BuildOutcome BuildWith(LegendForm form, SvgText& svg, double advance = 0.5)
{
    const LegendReading reading = ReadLegend(form);
    // Must come before reading.legend is dereferenced below. On this path svg is not touched, so
    // it still holds what an earlier build wrote.
    if (reading.error) {
        BuildOutcome refused;
        refused.error = reading.error->message;
        return refused;
    }
    LegendParameters parameters;
    // The advance is a character's width as a share of the font size: 0.5 makes a character 7
    // points wide at 14 points.
    FixedTextMeasure measure(advance);
    return BuildLegend(*reading.legend, parameters, svg, measure);
}

TEST(TextFit, FitsTheWidthToTheWidestElementOrWarns)
{
    // Half the font size per character: the bold 14-point title of 32
    // characters reaches 5 + 224 = 229 points.
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = "Population by municipality, 2023";
    SvgText svg;
    BuildOutcome outcome = BuildWith(form, svg);
    EXPECT_EQ(outcome.error, std::nullopt);
    // The message quotes the first 30 characters of the title and an ellipsis. The 234 it proposes
    // is the reach of 229 plus the margin of 5 on the right.
    EXPECT_EQ(English(outcome.warnings), std::vector<std::string>{"the text \"Population by municipality, 20\u2026\" reaches 229 "
                                                          "pt, beyond the legend's width of 160 pt; widen it to 234 "
                                                          "or fit the width"});

    form.Text(Field::FitWidth) = "yes";
    form.Text(Field::EditPaginaBreedte) = "not a number";  // not used
    // That this build succeeds shows that the typed width is not even read while the width is
    // fitted.
    outcome = BuildWith(form, svg);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(outcome.warnings.empty());
    EXPECT_NE(svg.Text().find("width=\"234pt\""), std::string::npos);
    // The measures report gives the width the build chose.
    LegendParameters parameters;
    FixedTextMeasure measure;
    ASSERT_EQ(BuildLegend(testing::Typed(form), parameters, svg, measure).error, std::nullopt);
    // 234 points at 72 to the inch are 3.25 inches, and 3.25 x 25.4 = 82.55 mm.
    EXPECT_NE(MeasuresReport(MeasuredOf(*ReadLegend(form).legend), parameters).find("Legend width: 82.55mm"), std::string::npos);

    // Narrow texts: the diagram is the widest element (the pie of radius 42).
    LegendForm narrow = StartForm();
    narrow.Text(Field::FitWidth) = "yes";
    // At an advance of 0.1 a title character is only 1.4 points wide, so the pie decides the
    // width. The 94.5 points it needs come out as a whole 95.
    BuildWith(narrow, svg, 0.1);
    EXPECT_NE(svg.Text().find("width=\"95pt\""), std::string::npos);  // 5 + 84 + 0.5 stroke + 5
}

// A measure that had to replace the family, as the real one does for a
// family the machine lacks.
class ReplacingMeasure : public FixedTextMeasure {
public:
    // Gives a note for whatever family it is asked about. The widths still come from the base
    // class, so the warnings about reach stay the same as with FixedTextMeasure.
    std::optional<Message> FallbackNote(const std::string& family) override
    {
        return Message(family + " was measured as another font");
    }
};

TEST(Warnings, SayWhatReadsBadlyOneFindingEach)
{
    // Each case is a set of changes to the starting form. Of six empty colours five are named and
    // the sixth is counted as "1 more"; a row past the number of categories gives no warning. 1.25
    // has an exact binary value, so it is a true tie at one decimal and must go up to 1.3, while
    // 3.05 is no tie and goes down to 3.0.
    const struct {
        const char* name;
        int type;
        std::initializer_list<std::pair<Field, const char*>> texts;
        std::initializer_list<std::pair<int, const char*>> colours;  // row, colour
        // The complete list in the order given: a missing, extra or reordered warning fails the
        // case, and an empty list demands silence. What sticks out of the frame comes before
        // missing colours.
        std::vector<std::string> warnings;
    } cases[] = {
        {"defaults", kPieChart, {}, {}, {}},
        {"empty colour", kPieChart, {}, {{3, ""}}, {"category 3 has no colour"}},
        {"blank colour on the bars", kBarChart, {{Field::EditParten, "2"}}, {{2, "  "}}, {"category 2 has no colour"}},
        {"many empty colours", kPieChartWithCircles, {{Field::EditParten, "7"}},
         {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}},
         {"categories 1, 2, 3, 4, 5 and 1 more have no colour"}},
        {"two empty colours", kPieChart, {}, {{2, ""}, {5, ""}}, {"categories 2 and 5 have no colour"}},
        {"a row not drawn", kPieChart, {{Field::EditParten, "2"}}, {{5, ""}}, {}},
        {"circles draw no category colour", kCircleChart, {}, {{3, ""}}, {}},
        {"beyond the frame, and no colour", kPieChart, {{Field::EditLegendaTitel, "Population by municipality, 2023"}},
         {{1, ""}},
         {"the text \"Population by municipality, 20\u2026\" reaches 229 pt, beyond the legend's width of 160 pt; widen "
          "it to 234 or fit the width",
          "category 1 has no colour"}},
        {"an atlas legend widened, never cut", kPieChart,
         {{Field::Style, "atlas"}, {Field::EditLegendaTitel, "Population by municipality, 2023"}}, {},
         {"the text \"Population by municipality, 20\u2026\" reaches 229 pt: the legend is widened from the typed "
          "160 pt to 234 pt to hold it with its margin"}},
        {"a listed value the bar scale leaves without a label", kBarChart,
         {{Field::EditStraal, "56"}, {Field::EditMaxWaarde, "20000"}, {Field::Values, "20000; 10000; 5000; 2000"}}, {},
         {"the bar scale leaves 2000 without a label: too close to a labelled tick; a larger size or fewer values "
          "label it"}},
        {"every listed value labelled", kBarChart,
         {{Field::EditStraal, "84"}, {Field::EditMaxWaarde, "20000"}, {Field::Values, "20000; 10000; 5000; 2000"}}, {},
         {}},
        {"a break the decimals round", kClasses,
         {{Field::ClassLabels, "breaks"}, {Field::EditParten, "3"}, {Field::Breaks, "1; 1.25; 2; 3.05"},
          {Field::Decimals, "1"}},
         {},
         {"the break 1.25 is drawn as 1.3, rounded to the decimals set (1); more decimals show it as typed",
          // 3.05 is stored a little below itself
          "the break 3.05 is drawn as 3.0, rounded to the decimals set (1); more decimals show it as typed"}},
        {"every break the decimals round, even to one text", kClasses,
         {{Field::ClassLabels, "breaks"}, {Field::EditParten, "3"}, {Field::Breaks, "0; 0.4; 0.6; 5"},
          {Field::Decimals, "0"}},
         {},
         {"the break 0.4 is drawn as 0, rounded to the decimals set (0); more decimals show it as typed",
          "the break 0.6 is drawn as 1, rounded to the decimals set (0); more decimals show it as typed"}},
        {"breaks the decimals keep", kClasses,
         {{Field::ClassLabels, "breaks"}, {Field::EditParten, "3"}, {Field::Breaks, "0.1; 0.3; 2; 3"},
          {Field::Decimals, "1"}},
         {},
         {}},
    };
    for (const auto& c : cases) {
        LegendForm form = StartForm();
        form.diagramType = c.type;
        form.circlePositions = kOverlapping;
        for (const auto& [field, text] : c.texts)
            form.Text(field) = text;
        // Rows count from 1, as the categories in the messages do: row 3 is "category 3".
        for (const auto& [row, colour] : c.colours)
            form.grid.SetCell(CategoryGrid::kColour, row, colour);
        SvgText svg;
        EXPECT_EQ(English(BuildWith(form, svg).warnings), c.warnings) << c.name;
    }

    // A width beyond every integer is said in its own digits.
    LegendForm huge = StartForm();
    huge.Text(Field::EditStraal) = "1e300";
    SvgText hugeSvg;
    // The pie is twice the radius wide, about 2e300, and at that size the margin of 5 is lost in
    // the precision of a double. The digits expected are those of the stored double, not a 2
    // followed by zeros. A minus sign would point to a value forced through an integer type that
    // cannot hold it.
    const auto far = English(BuildWith(huge, hugeSvg).warnings);
    ASSERT_EQ(far.size(), 1u);
    EXPECT_TRUE(far[0].starts_with("the pie reaches 2000000000000000105009520510408840497408")) << far[0];
    EXPECT_EQ(far[0].find('-'), std::string::npos) << far[0];

    // A replaced font is said too, after what sticks out, never instead of it.
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = "Population by municipality, 2023";
    form.Text(Field::Font) = "Nowhere Sans";
    LegendParameters parameters;
    SvgText svg;
    ReplacingMeasure measure;
    // Built directly because BuildWith makes its own FixedTextMeasure, which would leave the
    // replacing one unused.
    const auto warnings = English(BuildLegend(testing::Typed(form), parameters, svg, measure).warnings);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("the text \"Population"));
    EXPECT_EQ(warnings[1], "Nowhere Sans was measured as another font");
}

TEST(Warnings, FindTextsThatCoverOneAnother)
{
    // Half the font size per character: "1000" at 10 points is 20 wide and
    // covers 7 points above its baseline.
    LegendPlan plan;
    const auto text = [](Real x, Real y, std::string content) {
        return PlanText{TextKind::KeyLabel, {x, y}, std::move(content), 10};
    };
    plan.Add(text(0, 10, "1000"));
    // The group moves "500" to x 15 to 30 and baseline 13, so it covers y 6 to 13. "1000" covers x
    // 0 to 20 and y 3 to 10, and the two share x 15 to 20, y 6 to 10.
    plan.Add(PlanGroup{{15, 3}});
    plan.Add(text(0, 10, "500"));
    plan.Add(PlanGroupEnd{});
    // Covers y 13 to 20, so its top edge meets the bottom of "500" exactly. A shared edge must not
    // count as an overlap.
    plan.Add(text(0, 20, "touching"));
    plan.Add(text(100, 10, "apart"));
    FixedTextMeasure measure;
    EXPECT_EQ(English(SurveyPlan(plan, measure).overlaps),
              std::vector<std::string>{"the texts \"1000\" and \"500\" overlap"});
}

TEST(Warnings, MeasureTheReachOfEachElementWithItsOutline)
{
    // Half a line's width, and half a shape's outline, lie beyond its points.
    LegendPlan plan;
    plan.Add(PlanGroup{{5, 0}});
    plan.Add(PlanLine{{{0, 0}, {100, 0}}, 4});
    plan.Add(PlanCircle{{50, 50}, 40, "Red"});
    plan.Add(PlanGroupEnd{});
    FixedTextMeasure measure;
    const Survey survey = SurveyPlan(plan, measure);
    // The group's 5, the line's 100 and half its width of 4 make 107. The circle reaches only 5 +
    // 50 + 40 + 0.5 = 95.5.
    EXPECT_DOUBLE_EQ(survey.reach.right, 107);
    EXPECT_EQ(survey.reach.element.English(), "a line");
    // Element 0 is the group, so index 1 replaces the line and leaves the circle as it was.
    plan.elements[1] = PlanLine{{{0, 0}, {100, 0}}, 1};
    EXPECT_DOUBLE_EQ(SurveyPlan(plan, measure).reach.right, 105.5);
    // The line now ends at 5 + 80 + 0.5 = 85.5, so the circle becomes the furthest element and
    // must be the one named.
    plan.elements[1] = PlanLine{{{0, 0}, {80, 0}}, 1};
    EXPECT_DOUBLE_EQ(SurveyPlan(plan, measure).reach.right, 95.5);
    EXPECT_EQ(SurveyPlan(plan, measure).reach.element.English(), "a circle");
}

TEST(TextFit, DefaultsKeepEveryByte)
{
    for (const char* type : {"pie", "bar"}) {
        LegendForm form = StartForm();
        form.diagramType = std::string(type) == "pie" ? kPieChart : kBarChart;
        SvgText svg;
        EXPECT_TRUE(BuildWith(form, svg, 0.3).warnings.empty());
        // The whole text is compared with the stored drawing, so even a changed blank or attribute
        // order fails here.
        EXPECT_EQ(svg.Text(), Golden(std::string(type) + ".svg"));
    }
}

TEST(TextSettings, FontAndSizesReachEveryText)
{
    LegendForm form = StartForm();
    // This type draws category labels as well as values beside circles, so one build shows the
    // label size in both.
    form.diagramType = kPieChartWithCircles;
    form.Text(Field::Font) = "DejaVu Serif";
    form.Text(Field::TitleSize) = "18";
    form.Text(Field::DescriptionSize) = "9";
    form.Text(Field::LabelSize) = "8";
    SvgText svg;
    ASSERT_EQ(BuildWith(form, svg).error, std::nullopt);
    const std::string& text = svg.Text();
    // Arial is the font of the starting form, so finding it anywhere would mean a text that missed
    // the setting.
    EXPECT_EQ(text.find("Arial"), std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:18;font-weight:bold\">Legend<"), std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:9;font-weight:normal\">Description 1<"),
              std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:8;\">Label 6<"), std::string::npos);
    // The values are written with a blank after "font-family:", the other texts without one, so
    // the search strings must differ too.
    EXPECT_NE(text.find("font-family: DejaVu Serif;font-size:8;\">100<"), std::string::npos);
    // The key's boxes follow the label size.
    EXPECT_NE(text.find("<rect x=\"0\" y=\"11\" height=\"8\""), std::string::npos);

    // Paired by index with the messages below, so an entry added here needs one there. "3" and
    // "145" lie just outside the range; "1e1" would be 10, within it, but is refused for its
    // notation, and "7." for a point with no digit after it.
    const std::pair<Field, const char*> bad[] = {
        {Field::Font, "Arial;fill:red"},
        {Field::Font, "  "},
        {Field::TitleSize, "3"},
        {Field::DescriptionSize, "12.55"},
        {Field::LabelSize, "145"},
        {Field::LabelSize, "1e1"},
        {Field::TitleSize, "7."},
    };
    const char* messages[] = {
        "Font: a family name, without ; : { } < > & \\ or quotes",
        "Font: a family name, without ; : { } < > & \\ or quotes",
        "Title size: a number of points from 4 to 144, with one decimal at most",
        "Description size: a number of points from 4 to 144, with one decimal at most",
        "Label size: a number of points from 4 to 144, with one decimal at most",
        "Label size: a number of points from 4 to 144, with one decimal at most",
        "Title size: a number of points from 4 to 144, with one decimal at most",
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        LegendForm wrong = StartForm();
        wrong.Text(bad[i].first) = bad[i].second;
        EXPECT_EQ(testing::EnglishOf(BuildWith(wrong, svg).error), std::optional<std::string>(messages[i])) << bad[i].second;
    }

    // Sizes of one decimal, as atlases set them, with a point or a comma.
    LegendForm decimal = StartForm();
    // The comma is accepted as typed but must be drawn as a point, which is the only decimal sign
    // a number in SVG can have. The blank before 6.5 is dropped.
    decimal.Text(Field::TitleSize) = "7,5";
    decimal.Text(Field::LabelSize) = " 6.5";
    ASSERT_EQ(BuildWith(decimal, svg).error, std::nullopt);
    EXPECT_NE(svg.Text().find("font-size:7.5;font-weight:bold"), std::string::npos) << svg.Text();
    EXPECT_NE(svg.Text().find("font-size:6.5;"), std::string::npos);
    EXPECT_NE(svg.Text().find("height=\"6.5\""), std::string::npos);  // the key's boxes follow
}

}  // namespace
}  // namespace legend
