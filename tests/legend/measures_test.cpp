/*
 * Checks the text report of a legend's measures in millimetres, and the conversion from points.
 * Each report test builds a Session, which fills its parameters, then reads the form again and
 * hands both to MeasuresReport. Form edits made after Build therefore reach the report only
 * through the fresh reading, while the parameters keep the last build's sizes.
 */
#include "legend/drawing/measures.h"

#include <gtest/gtest.h>

#include "legend/legend_error.h"
#include "legend/numbers/number_text.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Session;

// The expected report, its lines parted by a bare carriage return. None follows the last line, so
// a test can append circle lines that each start with their own. With bars set, a is the height
// and b the width; otherwise radius and diameter.
std::string Report(const char* width, const char* height, const char* a, const char* b, bool bars)
{
    return std::string("Measures in millimeters\r--------------------------\r\rLegend width: ") + width +
           "mm\rLegend height: " + height + "mm\r\r" + (bars ? "Bar height: " : "Circle radius: ") + a + "mm\r" +
           (bars ? "Bar width: " : "Circle diameter: ") + b + "mm";
}

TEST(PuntNaarMm, ConvertsPointsToMillimetres)
{
    EXPECT_DOUBLE_EQ(PuntNaarMm(72), 25.4);
    EXPECT_EQ(GeneralNumberFormat(PuntNaarMm(160), 4, 2), "56.44");
    EXPECT_EQ(GeneralNumberFormat(PuntNaarMm(14.173), 4, 2), "5");
    // 30000 points are 10583.3 mm: five whole digits do not fit in four significant ones, so the
    // text turns to an exponent.
    EXPECT_EQ(GeneralNumberFormat(PuntNaarMm(30000), 4, 2), "1.058E04");
}

TEST(MeasuresReport, ReportsTheLastBuildInMillimetres)
{
    Session pie;
    ASSERT_EQ(pie.Build(), std::nullopt);
    EXPECT_EQ(MeasuresReport(MeasuredOf(*ReadLegend(pie.form).legend), pie.p), Report("56.44", "80.79", "14.82", "29.63", false));

    Session bar;
    bar.form.diagramType = kBarChart;
    ASSERT_EQ(bar.Build(), std::nullopt);
    EXPECT_EQ(MeasuresReport(MeasuredOf(*ReadLegend(bar.form).legend), bar.p), Report("56.44", "69.5", "14.82", "5", true));
}

TEST(MeasuresReport, GivesTheDiametersOfTheRoundOrListedCirclesDrawn)
{
    // The maximal value's circle is not drawn; the four round values' are.
    Session nice;
    nice.form.diagramType = kCircleChart;
    nice.form.circlePositions = kOverlapping;
    nice.form.Text(Field::EditMaxWaarde) = "12138.6";
    nice.form.Text(Field::Values) = "nice";
    nice.form.Text(Field::Suffix) = " ha";
    ASSERT_EQ(nice.Build(), std::nullopt);
    // Areas follow the values, so a diameter goes with the square root: 29.63 * sqrt(10000 /
    // 12138.6) gives 26.9. The radius and diameter above remain those of the maximal value.
    EXPECT_EQ(MeasuresReport(MeasuredOf(*ReadLegend(nice.form).legend), nice.p),
              Report("56.44", "51.41", "14.82", "29.63", false) +
                  "\rCircle of 10000 ha: diameter 26.9mm\rCircle of 5000 ha: diameter 19.02mm"
                  "\rCircle of 2000 ha: diameter 12.03mm\rCircle of 1000 ha: diameter 8.505mm");
    // The fixed series draws the maximal value's circle: the eight lines as always.
    nice.form.Text(Field::Values) = "fixed";
    ASSERT_EQ(nice.Build(), std::nullopt);
    EXPECT_EQ(MeasuresReport(MeasuredOf(*ReadLegend(nice.form).legend), nice.p).find("Circle of"), std::string::npos);
}

TEST(MeasuresReport, ReadsWidthsAndTypeNowButSizesFromTheLastBuild)
{
    Session s;
    ASSERT_EQ(s.Build(), std::nullopt);
    s.form.diagramType = kBarChart;
    s.form.Text(Field::EditPaginaBreedte) = "30000";
    s.form.Text(Field::EditStraal) = "10";  // not built: no effect
    // The 30000 point width and the bar wording come from the edited form; 80.79 and 14.82 are
    // still the circle build's.
    EXPECT_EQ(MeasuresReport(MeasuredOf(*ReadLegend(s.form).legend), s.p), Report("1.058E04", "80.79", "14.82", "5", true));
}

TEST(MeasuresReport, FailsOnAWidthThatDoesNotRead)
{
    Session s;
    ASSERT_EQ(s.Build(), std::nullopt);
    s.form.Text(Field::EditStaafBreedte) = "abc";
    EXPECT_NO_THROW(MeasuresReport(MeasuredOf(*ReadLegend(s.form).legend), s.p));  // circle variant never reads it
    s.form.diagramType = kBarChart;
    EXPECT_THROW(MeasuresReport(MeasuredOf(*ReadLegend(s.form).legend), s.p), LegendError);
    s.form.Text(Field::EditPaginaBreedte) = "1,5";
    try {
        MeasuresReport(MeasuredOf(*ReadLegend(s.form).legend), s.p);
        FAIL();
    } catch (const LegendError& error) {
        EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");  // width is read first
    }
}

}  // namespace
}  // namespace legend
