/*
 * Checks size legends from the numbers behind them to the SVG text that comes out. The first tests
 * call the series, tick and label functions directly and compare exact results. The others fill a
 * Session's form, mostly through SizeLegend, and call Build, which returns an error text or
 * nothing and writes s.svg. Attribute and LabelsAndLeaders then read radii, baselines and leader
 * ends back with regular expressions, so they depend on the exact spacing of attributes, on one
 * element per line and on drawing order. A change of output format can therefore fail these tests
 * while the geometry stays right.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <array>
#include <cmath>
#include <regex>

#include "legend/drawing/size_rule.h"
#include "legend/numbers/label_format.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using testing::Golden;
using testing::Session;

// The series falls from its first value through 1-2-5 steps, four values in all: 1234 gives 1000,
// 500, 200, 100. The vectors are compared with plain equality, so a member that carries a rounding
// error in its last bit fails.
TEST(NiceSeries, TakesTheLargestOneTwoFiveNumberNotAboveTheMaximum)
{
    // The double just under 1000 has to start at 500, although its log10 rounds to exactly 3. A
    // series built on the logarithm alone would start at 1000, above the maximum.
    const struct {
        double max;
        std::vector<double> values;
    } cases[] = {
        {1, {1, 0.5, 0.2, 0.1}},           {2, {2, 1, 0.5, 0.2}},
        {5, {5, 2, 1, 0.5}},               {9.99, {5, 2, 1, 0.5}},
        {10, {10, 5, 2, 1}},               {0.037, {0.02, 0.01, 0.005, 0.002}},
        {1e15, {1e15, 5e14, 2e14, 1e14}},  {1234, {1000, 500, 200, 100}},
        {73, {50, 20, 10, 5}},             {5000, {5000, 2000, 1000, 500}},
        {12138.6, {10000, 5000, 2000, 1000}},
        // Beside a power of ten, where log10's last bit would decide.
        {std::nextafter(1000.0, 0.0), {500, 200, 100, 50}}, {1e23, {1e23, 5e22, 2e22, 1e22}},
        {1e-5, {1e-5, 5e-6, 2e-6, 1e-6}}, {std::nextafter(1e-5, 0.0), {5e-6, 2e-6, 1e-6, 5e-7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NiceSeries(c.max), c.values) << c.max;
}

// Every member of the 1-2.5-5 series is the double nearest its decimal
// value, whichever way it is made; the index below a maximum is the largest
// member below it.
TEST(RoundSeries, IsTheNearestDoubleOfEachDecimalMember)
{
    const char* mantissas[] = {"1", "2.5", "5"};
    // The index counts three members per decade, with 0 standing for 1. The range runs past both
    // ends of double on purpose: 1e-330 reads as 0 and 1e310 as infinity, and the members must
    // agree with strtod there too, as well as among the subnormals.
    for (int i = -3 * 330; i <= 3 * 310; ++i) {
        // Division in C++ truncates toward zero, so negative indices need rounding down by hand.
        // For i = -1 this gives decade -1 and mantissa 2, that is 5e-1; plain -1 / 3 would give
        // decade 0 and a mantissa index of -1, outside the array.
        const int decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
        const std::string text = std::string(mantissas[i - 3 * decade]) + "e" + std::to_string(decade);
        ASSERT_EQ(RoundMember(i), std::strtod(text.c_str(), nullptr)) << text;
    }
    // Below is meant strictly: a maximum that is itself a member gives the next one down, 100
    // giving 50 and 2.5 giving 1. The values go through the index and back, so both functions must
    // count alike.
    const std::pair<double, double> below[] = {{23417, 10000}, {100, 50}, {10000, 5000}, {2.5, 1}, {0.3, 0.25}, {1e300, 5e299}};
    for (const auto& [max, largest] : below)
        EXPECT_EQ(RoundMember(RoundIndexBelow(max)), largest) << max;
}

// The ticks run downwards and end in 0, with the top one the highest multiple of the step that is
// not above the maximum. The expected values are exact doubles, so 0.6 has to be the double
// nearest 0.6 and not a sum of steps.
TEST(NiceTicks, StepsRoundlyWithAtMostFiveIntervals)
{
    // The step is the smallest round one that leaves at most five intervals. For 12138.6 a step of
    // 2000 would need six, up to 12000, so 2500 is taken and the scale ends at 10000. Just below
    // 100 the step stays 20 but the top tick drops to 80.
    const struct {
        double max;
        std::vector<double> ticks;
    } cases[] = {
        {100, {100, 80, 60, 40, 20, 0}},
        {12138.6, {10000, 7500, 5000, 2500, 0}},
        {7, {6, 4, 2, 0}},
        {1, {1, 0.8, 0.6, 0.4, 0.2, 0}},
        {0.3, {0.3, 0.2, 0.1, 0}},
        {3, {3, 2, 1, 0}},
        {2.6, {2.5, 2, 1.5, 1, 0.5, 0}},
        {std::nextafter(100.0, 0.0), {80, 60, 40, 20, 0}},
        {1e23, {1e23, 8e22, 6e22, 4e22, 2e22, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NiceTicks(c.max), c.ticks) << c.max;
}

TEST(FormatValueLabel, WritesDecimalsGroupsMarksAndAffixes)
{
    // An absent number of decimals is not the same as 0: without it 1234567 becomes 1.23457E006,
    // with 0 and a comma it becomes 1,234,567.
    const auto format = [](std::optional<int> decimals, std::string thousands, std::string mark,
                           std::string prefix = "", std::string suffix = "") {
        return LabelFormat{decimals, thousands, mark, prefix, suffix};
    };
    // The sixth member turns E notation off and keeps six significant digits, so 1234567 becomes
    // 1234570: the last digit is rounded away and a zero holds its place.
    const auto plain = [](std::string thousands) { return LabelFormat{std::nullopt, thousands, ".", "", "", true}; };
    // With the seventh member set as well, the limit of six digits falls away: 286.7575 keeps all
    // seven, where the plain form would round it.
    const auto shortest = [](std::string thousands, std::string mark = ".") {
        return LabelFormat{std::nullopt, thousands, mark, "", "", true, true};
    };
    // Several rows fix an order of steps. Rounding comes before grouping, so 999.5 gains a mark as
    // 1,000. The sign is settled after rounding, so -0.001 at two decimals has no minus, and it
    // stands before the prefix, as in -$1,500. A text in E notation gets no group marks.
    const struct {
        double value;
        LabelFormat format;
        const char* text;
    } cases[] = {
        {12138.6, LabelFormat{}, "12138.6"},
        {1234567, LabelFormat{}, "1.23457E006"},
        {1234567, format(std::nullopt, ",", "."), "1.23457E006"},
        {1234567, format(0, ",", "."), "1,234,567"},
        {2.675, format(2, "", "."), "2.67"},  // the double lies below the half
        {0.125, format(2, "", "."), "0.13"},  // an exact half goes away from zero
        {-0.125, format(2, "", "."), "-0.13"},
        {-0.001, format(2, "", "."), "0.00"},
        {999.5, format(0, ",", "."), "1,000"},
        {12345.5, format(1, ".", ","), "12.345,5"},
        {-1500, format(0, ",", ".", "$"), "-$1,500"},
        {10000, format(std::nullopt, "\u202F", ".", "", " ha"), "10\u202F000 ha"},
        {5, format(15, "", "."), "5.000000000000000"},
        {1e20, format(0, "", "."), "100000000000000000000"},
        // A whole part of exactly three or six digits has no group mark in front.
        {500, format(0, ",", "."), "500"},
        {123456, format(std::nullopt, ",", "."), "123,456"},
        {-500, format(0, ",", "."), "-500"},
        // Plain digits: the number text's six significant digits, never in E notation.
        {12000000, plain(","), "12,000,000"},
        {1234567, plain(""), "1234570"},
        {-1500000, plain(""), "-1500000"},
        {0.0000001, plain(""), "0.0000001"},
        {123.456789, plain(","), "123.457"},
        {1e20, plain(""), "100000000000000000000"},
        // Every digit a class's bound has, as QGIS gives it; grouped and marked alike.
        {286.7575, shortest(""), "286.7575"},
        {1624.09, shortest(","), "1,624.09"},
        {1624.09, shortest(".", ","), "1.624,09"},
        {0.0000001, shortest(""), "0.0000001"},
        {1e22, shortest(""), "10000000000000000000000"},
        {-12.5, shortest(""), "-12.5"},
        {286.7575, LabelFormat{2, "", ".", "", "", true, true}, "286.76"},  // decimals win
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValueLabel(c.value, c.format), c.text) << c.value;
}

// The numbers of one attribute of the lines that hold `element`.
std::vector<double> Attribute(const std::string& svg, const std::string& element, const std::string& attribute)
{
    std::vector<double> values;
    // The blank after the equals sign is optional because the legend writes some attributes as y=
    // "..." and others without it. The E in the character class lets a number such as 1.23457E006
    // match whole; std::stod reads that form.
    const std::regex pattern(attribute + "= ?\"([-0-9.E]+)\"");
    // A line gives at most one number, from its first match, and lines without a match are passed
    // over. Callers therefore check the size of the result before they index it.
    for (const std::string& line : testing::Lines(svg)) {
        std::smatch match;
        if (line.find("<" + element) != std::string::npos && std::regex_search(line, match, pattern))
            values.push_back(std::stod(match[1]));
    }
    return values;
}

// Returns the session unbuilt, so a caller has to run Build before it reads the svg. Fields that
// are not listed keep the session's start values; tests below count on a size of 42, a maximal
// value of 100 and a label size of 10.
Session SizeLegend(int type, int circles, std::initializer_list<std::pair<Field, const char*>> texts)
{
    Session s;
    s.form.diagramType = type;
    s.form.circlePositions = circles;
    for (const auto& [field, text] : texts)
        s.form.Text(field) = text;
    return s;
}

// With S the size, M the maximal value, and v0 and m the minimal value and size, the radius is m +
// (S - m) * ((v - v0) / (M - v0))^exponent. By area without a floor, 1000 of 5000 gives 30 *
// sqrt(0.2) = 13.416; with v0 = 100 and m = 3 it gives 3 + 27 * sqrt(900 / 4900) = 14.571.
TEST(SizeLegend, GivesEachValueTheRadiusOfTheSizeRule)
{
    const struct {
        const char *scaling, *minValue, *minSize;
        double exponent;
    } rules[] = {
        {"area", "0", "0", 0.5},  {"flannery", "0", "0", 0.5716}, {"linear", "0", "0", 1},
        {"1.5", "0", "0", 1.5},   {"area", "100", "3", 0.5},      {"linear", "0", "4", 1},
    };
    // Largest first, since the circles are expected in that order although the form lists the
    // values rising and with mixed separators. 6000 lies above the maximal value, and 50 below the
    // minimal value of 100 in one rule.
    const double S = 30, M = 5000, values[] = {6000, 4000, 1000, 50};
    for (const auto& rule : rules) {
        for (const int type : {kPieChartWithCircles, kCircleChart}) {
            Session s = SizeLegend(type, kSeparate,
                                   {{Field::EditStraal, "30"}, {Field::EditMaxWaarde, "5000"},
                                    {Field::Values, "50; 1000 4000;6000"}, {Field::Scaling, rule.scaling},
                                    {Field::MinValue, rule.minValue}, {Field::MinSize, rule.minSize}});
            ASSERT_EQ(s.Build(), std::nullopt) << rule.scaling;
            const auto radii = Attribute(s.svg.Text(), "circle", "r");
            ASSERT_EQ(radii.size(), 4u);
            const double v0 = std::stod(rule.minValue), m = std::stod(rule.minSize);
            for (size_t k = 0; k < 4; ++k) {
                // Values are held to the range from v0 to M only once a minimal value or size is
                // set. Without one, 6000 grows past the size to 30 * sqrt(1.2) = 32.86; with one
                // it stops at 30, and under a minimal value of 100 the 50 gets the minimal size of
                // 3.
                const double v = v0 == 0 && m == 0 ? values[k] : std::clamp(values[k], v0, M);
                const double expected = m + (S - m) * std::pow((v - v0) / (M - v0), rule.exponent);
                // The tolerance is relative: rounding to six significant digits moves a number by
                // at most 5 parts in a million.
                EXPECT_NEAR(radii[k], expected, expected * 5e-6) << rule.scaling << " " << values[k];
            }
        }
    }
}

TEST(SizeLegend, KeepsValueLabelsApartAtAnySize)
{
    for (const char* size : {"1", "3", "8", "42"}) {
        // Eight values are the most a list may hold, and 100, 99 and 98 give circles of almost the
        // same size, whose labels would overlap if they simply followed the circles.
        for (const char* values : {"nice", "1 2 3 4 5 6 7 8", "100;99;98"}) {
            // The first entry is spelled out as std::pair because the element type of the list is
            // deduced from it; bare braces alone would not compile here.
            for (const auto& [type, circles] : {std::pair{kPieChartWithCircles, kNoPosition},
                                                {kCircleChart, kOverlapping}, {kCircleChart, kSeparate},
                                                {kBarChart, kNoPosition}}) {
                Session s = SizeLegend(type, circles, {{Field::EditStraal, size}, {Field::Values, values}});
                ASSERT_EQ(s.Build(), std::nullopt) << size << " " << values;
                // The value labels are written with "y= ", the key's labels without.
                std::vector<double> valueLabels;
                for (const std::string& line : testing::Lines(s.svg.Text()))
                    if (line.find("font-family: ") != std::string::npos)
                        valueLabels.push_back(std::stod(line.substr(line.find("y= \"") + 4)));
                // A crowded bar scale labels its top at least, the nice
                // series keeps two values whose circles stand apart.
                ASSERT_GE(valueLabels.size(), type == kBarChart ? 1u : 2u);
                // 0.8 label sizes apart, as far as six digits tell; a scale
                // shorter than that can only label its two ends.
                const bool room = type != kBarChart || std::stod(size) >= 8;
                // The difference is signed, so this also demands that labels are written from top
                // to bottom. The last label can then stand for the lowest one below.
                for (size_t k = 1; k < valueLabels.size() && room; ++k)
                    EXPECT_GE(valueLabels[k] - valueLabels[k - 1], 8 - 1e-3)
                        << "type " << type << " size " << size << " values " << values;
                // The lowest label lies inside the legend (its group starts
                // 57 points down, the bar chart's 62).
                const double groupTop = type == kBarChart ? 62 : 57;
                // Baselines are relative to their group, hence the group's top is added. The 2.5
                // is a quarter of the label size of 10, room for what hangs below the baseline.
                EXPECT_LE(valueLabels.back() + groupTop + 2.5, s.p.LegendaHoogte) << size << " " << values;
            }
        }
    }
}

// What the reader sees of a size legend: each value label's baseline, and
// where the leader that belongs to it (drawn in the same order) ends.
struct LabelAndLeader {
    double labelX, labelY;
    // Both stay 0 for a label without a leader, as beside separate circles.
    double leaderEndX, leaderEndY;  // straight leaders end at their own height
    // True for a leader drawn as a polyline, false for a single line and also where there is no
    // leader.
    bool bent;
};

std::vector<LabelAndLeader> LabelsAndLeaders(const std::string& svg)
{
    // Static, so that the patterns are compiled once and not for each of the hundreds of legends
    // below. The blank in y= " is what tells value labels from the key's labels. The re delimiters
    // are needed because the patterns contain a closing parenthesis followed by a quote, which
    // would end a plain raw string.
    static const std::regex kLabel(R"re(<text x="([-0-9.E]+)" y= "([-0-9.E]+)" style="font-family: )re");
    static const std::regex kLine(R"re(<line x1="[-0-9.E]+" y1="([-0-9.E]+)" x2="([-0-9.E]+)" y2="([-0-9.E]+)")re");
    // The greedy part runs up to the last blank inside the attribute, so the two captures are the
    // last point of the polyline, where the leader meets its label.
    static const std::regex kPolyline(R"re(<polyline points="[^"]* ([-0-9.E]+),([-0-9.E]+)")re");
    std::vector<LabelAndLeader> found;
    std::vector<std::array<double, 3>> leaders;  // end x, end y, bent
    // A single line counts as a leader only if the texts of y1 and y2 are the same, that is if it
    // is horizontal. This leaves out the upright line of a bar scale, which would otherwise shift
    // every later pair by one.
    for (const std::string& line : testing::Lines(svg)) {
        std::smatch m;
        if (std::regex_search(line, m, kLabel))
            found.push_back({std::stod(m[1]), std::stod(m[2]), 0, 0, false});
        else if (std::regex_search(line, m, kPolyline))
            leaders.push_back({std::stod(m[1]), std::stod(m[2]), 1});
        else if (std::regex_search(line, m, kLine) && m[1] == m[3])
            leaders.push_back({std::stod(m[2]), std::stod(m[3]), 0});
    }
    // The k-th label belongs to the k-th leader, so the pairing holds only while both are drawn in
    // the same order. The loop stops at the shorter list, and labels left over keep their zeros.
    for (size_t k = 0; k < found.size() && k < leaders.size(); ++k) {
        found[k].leaderEndX = leaders[k][0];
        found[k].leaderEndY = leaders[k][1];
        found[k].bent = leaders[k][2] != 0;
    }
    return found;
}

// At any map size, in every layout and series, each value label sits beside
// its own circle: reached by its own leader, or (stacked circles, which have
// none) beside the circle's centre, and never closer to the label above than
// the series allows.
TEST(SizeLegend, JoinsEveryLabelToItsOwnCircleAtEverySize)
{
    const struct {
        const char* values;
        double distance;  // in label sizes
    } series[] = {{"fixed", 0.8}, {"nice", 0.8}, {"1000; 500; 100; 10", 0.8}};
    const struct {
        int type, circles;
    } layouts[] = {{kPieChartWithCircles, kNoPosition}, {kCircleChart, kOverlapping}, {kCircleChart, kSeparate}};
    for (const char* size : {"5", "8", "12", "15", "21.26", "30", "42", "60"}) {
        for (const auto& layout : layouts) {
            for (const auto& values : series) {
                // A label size of 144 on a legend of size 5 makes the labels far larger than the
                // circles, so nearly every label has to move away from its circle. The small sizes
                // cover the opposite case, labels that can stay at their own height.
                for (const char* labelSize : {"4", "7", "10", "16", "144"}) {
                    const std::string context = std::string(size) + " " + values.values + " type " +
                                                std::to_string(layout.type) + "/" + std::to_string(layout.circles) +
                                                " label " + labelSize;
                    Session s = SizeLegend(layout.type, layout.circles,
                                           {{Field::EditStraal, size}, {Field::EditMaxWaarde, "1000"},
                                            {Field::Values, values.values}, {Field::LabelSize, labelSize}});
                    ASSERT_EQ(s.Build(), std::nullopt) << context;
                    const double L = std::stod(labelSize);
                    const auto labels = LabelsAndLeaders(s.svg.Text());
                    // The nice series keeps the values whose circles stand apart: two at least.
                    if (std::string(values.values) == "nice" && layout.circles != kSeparate)
                        ASSERT_GE(labels.size(), 2u) << context;
                    else
                        ASSERT_EQ(labels.size(), 4u) << context;
                    // Read for separate circles only, where the k-th circle and the k-th label
                    // show the same value. Both lie in the same group, so cy and the baseline can
                    // be compared without an offset.
                    const auto cy = Attribute(s.svg.Text(), "circle", "cy");
                    for (size_t k = 0; k < labels.size(); ++k) {
                        const LabelAndLeader& label = labels[k];
                        if (k > 0) {
                            EXPECT_GE(label.labelY - labels[k - 1].labelY, values.distance * L - 1e-3) << context;
                        }
                        if (layout.circles == kSeparate) {
                            // Half a label size below the centre: at label size 10 a circle
                            // centred at 40 has its baseline at 45.
                            EXPECT_NEAR(label.labelY, cy[k] + L / 2, 1e-3) << context;
                        } else if (label.bent) {
                            // The leader ends just before the label, at the middle of its digits.
                            EXPECT_NEAR(label.leaderEndX, label.labelX - 1, 1e-3) << context;
                            // The middle of the digits lies 0.35 label sizes above the baseline:
                            // at size 10 a baseline at 50 wants the leader to end at 46.5.
                            EXPECT_NEAR(label.leaderEndY, label.labelY - 0.35 * L, 1e-3) << context;
                        } else {
                            // The label hangs from its straight leader, within a label size below it.
                            EXPECT_GT(label.labelY, label.leaderEndY) << context;
                            // Together with the check above, this puts the baseline below the
                            // leader by more than 0 and at most one label size. A label that needs
                            // more room has to get a bent leader.
                            EXPECT_LE(label.labelY - label.leaderEndY, L + 1e-3) << context;
                        }
                    }
                }
            }
        }
    }
}

// Corners of the size rule where a slip draws a wrong legend.
TEST(SizeLegend, KeepsTheRuleAtItsCorners)
{
    // A floor with the fixed series: r(v) = m + (S - m) * (v / M)^0.5.
    Session floor = SizeLegend(kCircleChart, kOverlapping, {{Field::EditStraal, "30"}, {Field::MinSize, "5"}});
    ASSERT_EQ(floor.Build(), std::nullopt);
    const auto radii = Attribute(floor.svg.Text(), "circle", "r");
    ASSERT_EQ(radii.size(), 4u);
    // CirkelWaarden counts in tenths of the maximal value, hence the division by 10. A value of 10
    // would give the full 5 + 25 = 30, and one near 0 a radius close to the floor of 5.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(radii[k], 5 + 25 * std::sqrt(CirkelWaarden[k] / 10.0), 1e-4) << k;

    // A listed 0 on the bar scale is the scale's foot, drawn once.
    Session bar = SizeLegend(kBarChart, kNoPosition, {{Field::Values, "0; 50; 100"}});
    ASSERT_EQ(bar.Build(), std::nullopt);
    // The scale labels its foot with 0 anyway, so a listed 0 must not add a fourth label.
    EXPECT_EQ(LabelsAndLeaders(bar.svg.Text()).size(), 3u);

    // A listed value above the maximal value: its circle is larger than the
    // pie, and the key moves below it.
    Session above = SizeLegend(kPieChartWithCircles, kNoPosition, {{Field::Values, "200; 50"}});
    ASSERT_EQ(above.Build(), std::nullopt);
    const auto r = Attribute(above.svg.Text(), "circle", "r");
    ASSERT_EQ(r.size(), 2u);
    // 200 is twice the maximal value of 100, and by area that makes the radius 42 * sqrt(2) =
    // 59.397.
    EXPECT_NEAR(r[0], 42 * std::sqrt(2.0), 1e-3);
    // The text stops just before the group's vertical offset. The search runs from the end because
    // the key is written after the circles, and std::stod then reads the offset and stops at the
    // closing parenthesis.
    const std::string key = "<g transform=\"translate(5 ";
    const size_t at = above.svg.Text().rfind(key);
    ASSERT_NE(at, std::string::npos);
    // The bound comes to 163.4: the 57 points where the circles' group starts, the size of 42, the
    // larger circle's radius and 5 points of space. With the pie's own radius in place of the
    // circle's it would be 146, and the key would run into the circle.
    EXPECT_GE(std::stod(above.svg.Text().substr(at + key.size())), 57 + 42 + r[0] + 5 - 1e-3);
}

// Each text reads as its default though it is written differently: blanks around fixed, 0.5 for
// area, 0.0 for 0. The -0 must pass the check for negative sizes and must not switch on a floor.
TEST(SizeLegend, TheDefaultSettingsWrittenOutGiveTheSameBytes)
{
    for (const char* golden : {"pie_with_circles.svg", "circles_overlapping.svg", "circles_separate.svg", "bar.svg"}) {
        // The file name decides the diagram type and the circles' layout, so a new golden file has
        // to follow the same naming. Names without "separate.svg" get the overlapping layout, the
        // pie and the bar included.
        const std::string name = golden;
        const int type = name.starts_with("pie") ? kPieChartWithCircles
                         : name.starts_with("bar") ? kBarChart : kCircleChart;
        Session s = SizeLegend(type, name.ends_with("separate.svg") ? kSeparate : kOverlapping,
                               {{Field::Values, " fixed "}, {Field::Scaling, "0.5"}, {Field::MinValue, "0.0"},
                                {Field::MinSize, "-0"}, {Field::DecimalMark, "."}});
        ASSERT_EQ(s.Build(), std::nullopt);
        EXPECT_EQ(s.svg.Text(), Golden(golden)) << golden;
    }
}

TEST(SizeLegend, WritesTheGoldenLegendsOfOtherSettings)
{
    // The cases combine settings that meet in one label or radius: a decimal comma with a fixed
    // number of decimals and a suffix, a floor with the nice series, a named scaling with a list.
    // The prefix < cannot stand as it is in XML text.
    const struct {
        const char* golden;
        int type, circles;
        // The rows are built in place, so the arrays behind these lists live as long as the table.
        // An initializer_list does not own its elements, so a row should be used here and not
        // stored elsewhere.
        std::initializer_list<std::pair<Field, const char*>> texts;
    } cases[] = {
        {"pie_with_nice_circles.svg", kPieChartWithCircles, kNoPosition,
         {{Field::EditMaxWaarde, "12138.6"}, {Field::Values, "nice"}, {Field::Thousands, ","},
          {Field::Suffix, " ha"}}},
        {"circles_overlapping_list.svg", kCircleChart, kOverlapping,
         {{Field::EditStraal, "14.173"}, {Field::EditMaxWaarde, "2500"}, {Field::Values, "2000;1000;500;100"},
          {Field::Scaling, "flannery"}, {Field::Decimals, "0"}, {Field::Prefix, "<"}}},
        {"circles_separate_floor.svg", kCircleChart, kSeparate,
         {{Field::EditMaxWaarde, "80"}, {Field::Values, "nice"}, {Field::MinValue, "5"}, {Field::MinSize, "4"},
          {Field::Decimals, "1"}, {Field::DecimalMark, ","}, {Field::Suffix, " %"}}},
        {"bar_nice.svg", kBarChart, kNoPosition,
         {{Field::EditMaxWaarde, "12138.6"}, {Field::Values, "nice"}, {Field::Thousands, " "}}},
    };
    for (const auto& c : cases) {
        Session s = SizeLegend(c.type, c.circles, c.texts);
        ASSERT_EQ(s.Build(), std::nullopt) << c.golden;
        EXPECT_EQ(s.svg.Text(), Golden(c.golden)) << c.golden;
    }
}

// A comma inside a number is a decimal mark and does not separate values: "1000,5; 500 100" holds
// three values, not four.
TEST(SizeLegend, ReadsCommasOfItsNumbersAsDecimalPoints)
{
    Session points = SizeLegend(kCircleChart, kOverlapping,
                                {{Field::Values, "1000.5; 500 100"}, {Field::MinValue, "0.5"}, {Field::MinSize, "2.5"},
                                 {Field::EditMaxWaarde, "2000"}});
    Session commas = SizeLegend(kCircleChart, kOverlapping,
                                {{Field::Values, "1000,5; 500 100"}, {Field::MinValue, "0,5"}, {Field::MinSize, "2,5"},
                                 {Field::EditMaxWaarde, "2000"}});
    ASSERT_EQ(points.Build(), std::nullopt);
    ASSERT_EQ(commas.Build(), std::nullopt);
    EXPECT_EQ(commas.svg.Text(), points.svg.Text());
    // Equal bytes alone would also come out if both forms lost the fraction, so the label itself
    // is looked for. It has a point in both legends, since the mark of the output is a setting of
    // its own.
    EXPECT_NE(commas.svg.Text().find(">1000.5</text>"), std::string::npos);
    // A text that does not read is named as typed.
    Session wrong = SizeLegend(kCircleChart, kOverlapping, {{Field::MinSize, "2,5x"}});
    EXPECT_EQ(wrong.Build(), "'2,5x' is not a valid floating point value");
}

TEST(SizeLegend, RefusesSettingsThatGiveNoLegend)
{
    // Many rows sit just past a limit: nine values where eight are allowed, 16 decimals where 15
    // are, a minimal value of 100 equal to the maximal value. A list of separators alone is
    // refused and not taken as fixed. The bar chart refuses 150 of 100, while circles accept
    // values above the maximum.
    const struct {
        int type;
        std::initializer_list<std::pair<Field, const char*>> texts;
        const char* message;
    } cases[] = {
        {kCircleChart, {{Field::Values, "10; abc"}}, "'abc' is not a number or nice or fixed"},
        {kCircleChart, {{Field::Values, "1 2 3 4 5 6 7 8 9"}}, "At most 8 values can be shown"},
        {kCircleChart, {{Field::Values, " ; "}}, "Values: fixed, nice, or 1 to 8 numbers separated by ; or blanks"},
        {kCircleChart, {{Field::Values, "nice"}, {Field::EditMaxWaarde, "0"}},
         "The maximal value must be above 0 for nice or listed values"},
        {kBarChart, {{Field::Values, "10"}, {Field::EditMaxWaarde, "-5"}},
         "The maximal value must be above 0 for nice or listed values"},
        {kCircleChart, {{Field::Values, "10 -5"}}, "Listed values must be above 0"},
        {kBarChart, {{Field::Values, "50 150"}},
         "Listed values of the bar chart must lie between 0 and the maximal value"},
        {kCircleChart, {{Field::Scaling, "0"}}, "Scaling: area, flannery, linear, or an exponent above 0 and at most 2"},
        {kCircleChart, {{Field::Scaling, "2.5"}}, "Scaling: area, flannery, linear, or an exponent above 0 and at most 2"},
        {kPieChartWithCircles, {{Field::Scaling, "cubic"}},
         "Scaling: area, flannery, linear, or an exponent above 0 and at most 2"},
        {kCircleChart, {{Field::Decimals, "16"}}, "Decimals: a whole number from 0 to 15, or empty"},
        {kBarChart, {{Field::Decimals, "1.5"}}, "Decimals: a whole number from 0 to 15, or empty"},
        {kCircleChart, {{Field::MinValue, "100"}}, "The minimal value must be below the maximal value"},
        {kCircleChart, {{Field::MinSize, "-1"}}, "The minimal size must not be negative"},
        {kCircleChart, {{Field::MinValue, "x"}}, "'x' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        Session s;
        // A valid legend is built first, so that there is an earlier text which the refused build
        // could damage. The same session is then changed and built again.
        ASSERT_EQ(s.Build(), std::nullopt);
        const std::string before = s.svg.Text();
        s.form.diagramType = c.type;
        for (const auto& [field, text] : c.texts)
            s.form.Text(field) = text;
        EXPECT_EQ(s.Build(), std::optional<std::string>(c.message));
        EXPECT_EQ(s.svg.Text(), before) << c.message;  // nothing is written
    }
    // A plain pie draws none of these settings, and still refuses one that does not read.
    Session pie;
    // The session is used as it starts, as a pie, which shows that settings are checked before the
    // kind of diagram decides which of them are drawn.
    pie.form.Text(Field::Decimals) = "16";
    EXPECT_EQ(pie.Build(), std::optional<std::string>("Decimals: a whole number from 0 to 15, or empty"));
}

}  // namespace
}  // namespace legend
