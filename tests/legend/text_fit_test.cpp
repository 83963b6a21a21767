#include <gtest/gtest.h>

#include "legend/document.h"
#include "legend/legend_reach.h"
#include "legend/measures.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Golden;

BuildOutcome BuildWith(LegendForm form, SvgText& svg, double advance = 0.5)
{
    LegendaParameters parameters;
    FixedTextMeasure measure(advance);
    return BuildLegend(form, parameters, svg, measure);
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
    EXPECT_EQ(outcome.warning, "the text \"Population by municipality, 20...\" reaches 229 pt, beyond the legend's "
                               "width of 160 pt; widen it to 234 or fit the width");

    form.Text(Field::FitWidth) = "yes";
    form.Text(Field::EditPaginaBreedte) = "not a number";  // not used
    outcome = BuildWith(form, svg);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(outcome.warning, std::nullopt);
    EXPECT_NE(svg.Text().find("width=\"234pt\""), std::string::npos);
    // The measures report gives the width the build chose.
    LegendaParameters parameters;
    FixedTextMeasure measure;
    ASSERT_EQ(BuildLegend(form, parameters, svg, measure).error, std::nullopt);
    EXPECT_NE(MatenRapport(form, parameters).find("Legend width: 82.55mm"), std::string::npos);

    // Narrow texts: the diagram is the widest element (the pie of radius 42).
    LegendForm narrow = StartForm();
    narrow.Text(Field::FitWidth) = "yes";
    BuildWith(narrow, svg, 0.1);
    EXPECT_NE(svg.Text().find("width=\"95pt\""), std::string::npos);  // 5 + 84 + 0.5 stroke + 5
}

TEST(TextFit, DefaultsKeepEveryByte)
{
    for (const char* type : {"pie", "bar"}) {
        LegendForm form = StartForm();
        form.diagramType = std::string(type) == "pie" ? kPieChart : kBarChart;
        SvgText svg;
        EXPECT_EQ(BuildWith(form, svg, 0.3).warning, std::nullopt);
        EXPECT_EQ(svg.Text(), Golden(std::string(type) + ".svg"));
    }
}

TEST(TextSettings, FontAndSizesReachEveryText)
{
    LegendForm form = StartForm();
    form.diagramType = kPieChartWithCircles;
    form.Text(Field::Font) = "DejaVu Serif";
    form.Text(Field::TitleSize) = "18";
    form.Text(Field::DescriptionSize) = "9";
    form.Text(Field::LabelSize) = "8";
    SvgText svg;
    ASSERT_EQ(BuildWith(form, svg).error, std::nullopt);
    const std::string& text = svg.Text();
    EXPECT_EQ(text.find("Arial"), std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:18;font-weight:bold\">Legend<"), std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:9;font-weight:normal\">Description 1<"),
              std::string::npos);
    EXPECT_NE(text.find("font-family:DejaVu Serif;font-size:8;\">Label 6<"), std::string::npos);
    EXPECT_NE(text.find("font-family: DejaVu Serif;font-size:8;\">100<"), std::string::npos);
    // The key's boxes follow the label size.
    EXPECT_NE(text.find("<rect x=\"0\" y=\"11\" height=\"8\""), std::string::npos);

    const std::pair<Field, const char*> bad[] = {
        {Field::Font, "Arial;fill:red"},
        {Field::Font, "  "},
        {Field::TitleSize, "3"},
        {Field::DescriptionSize, "12.5"},
        {Field::LabelSize, "145"},
    };
    const char* messages[] = {
        "Font: a family name, without ; : { } < > & \\ or quotes",
        "Font: a family name, without ; : { } < > & \\ or quotes",
        "Title size: a whole number of points from 4 to 144",
        "Description size: a whole number of points from 4 to 144",
        "Label size: a whole number of points from 4 to 144",
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        LegendForm wrong = StartForm();
        wrong.Text(bad[i].first) = bad[i].second;
        EXPECT_EQ(BuildWith(wrong, svg).error, std::optional<std::string>(messages[i])) << bad[i].second;
    }
}

}  // namespace
}  // namespace legend
