// The atlas style's layout rules, each as a property of the plan, over a
// grid of kinds, symbol sizes, label sizes, value series and maxima.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "legend/form_engine.h"

namespace legend {
namespace {

double D(Real r)
{
    return static_cast<double>(r.value());
}

struct Drawn {
    std::vector<PlanText> valueLabels, keyLabels;
    std::vector<PlanLine> lines;
    std::vector<PlanCircle> circles;
    std::vector<PlanRect> bars, keyBoxes, squares;
    bool pie = false;
};

// The body's elements, the key's apart (squares are key boxes drawn
// before the key's comment).
Drawn Sorted(const LegendPlan& plan)
{
    Drawn d;
    bool inKey = false;
    for (const PlanElement& element : plan.elements) {
        if (const auto* comment = std::get_if<PlanComment>(&element))
            inKey = inKey || comment->text.find("Colored boxes") != std::string::npos;
        else if (const auto* text = std::get_if<PlanText>(&element)) {
            if (text->kind == TextKind::ValueLabel)
                d.valueLabels.push_back(*text);
            else if (text->kind == TextKind::KeyLabel)
                d.keyLabels.push_back(*text);
        } else if (const auto* line = std::get_if<PlanLine>(&element))
            d.lines.push_back(*line);
        else if (const auto* circle = std::get_if<PlanCircle>(&element))
            d.circles.push_back(*circle);
        else if (const auto* rect = std::get_if<PlanRect>(&element)) {
            if (rect->kind == RectKind::Bar)
                d.bars.push_back(*rect);
            else
                (inKey ? d.keyBoxes : d.squares).push_back(*rect);
        } else if (std::holds_alternative<PlanPie>(element))
            d.pie = true;
    }
    return d;
}

void CheckLabels(const Drawn& d, int L)
{
    for (size_t i = 1; i < d.valueLabels.size(); ++i) {
        EXPECT_EQ(D(d.valueLabels[i].at.x), D(d.valueLabels[0].at.x)) << "labels on one x";
        EXPECT_GE(D(d.valueLabels[i].at.y) - D(d.valueLabels[i - 1].at.y), 1.2 * L - 1e-9) << "labels apart";
    }
}

// A straight leader runs level and ends 2 pt before its label, centred on it.
void CheckLeaders(const Drawn& d, int L)
{
    for (const PlanLine& line : d.lines) {
        EXPECT_EQ(line.width, 0.5) << "print line weight";
        if (line.points.size() != 2 || d.valueLabels.empty())
            continue;
        const PlanPoint& a = line.points[0];
        const PlanPoint& b = line.points[1];
        if (D(a.y) != D(b.y))
            continue;  // the bar scale's line
        const auto label = std::find_if(d.valueLabels.begin(), d.valueLabels.end(), [&](const PlanText& t) {
            return std::fabs(D(t.at.y) - L * 0.35 - D(a.y)) < 1e-6;
        });
        if (label == d.valueLabels.end() || D(b.x) - D(a.x) <= 5.5)
            continue;  // a tick of the bar scale
        EXPECT_NEAR(D(label->at.x) - D(b.x), 2, 1e-9) << "gap to the label";
    }
}

void CheckCircles(const Drawn& d, int L, bool nice)
{
    if (d.circles.empty())
        return;
    if (nice) {
        EXPECT_GE(d.circles.size(), 2u);
        EXPECT_LE(d.circles.size(), 5u);
    }
    for (size_t i = 0; i < d.circles.size(); ++i) {
        const PlanCircle& c = d.circles[i];
        if (nice && i > 0) {
            EXPECT_GE(D(c.radius), 2 - 1e-9) << "readable";
        }
        if (i == 0)
            continue;
        // Nested on one foot.
        const PlanCircle& big = d.circles[0];
        EXPECT_NEAR(D(c.centre.y) + D(c.radius), D(big.centre.y) + D(big.radius), 1e-9) << "one foot";
        if (nice) {
            const double top = D(c.centre.y) - D(c.radius), above = D(d.circles[i - 1].centre.y) - D(d.circles[i - 1].radius);
            EXPECT_GE(top - above, 1.25 * L - 1e-9) << "tops apart";
        }
    }
}

void CheckBars(const Drawn& d, const std::vector<PlanLine>& ticks)
{
    for (const PlanRect& bar : d.bars) {
        const bool level = std::any_of(ticks.begin(), ticks.end(), [&](const PlanLine& tick) {
            return tick.points.size() == 2 && D(tick.points[0].y) == D(bar.at.y) && D(tick.points[1].y) == D(bar.at.y);
        });
        EXPECT_TRUE(level) << "bar top at " << D(bar.at.y) << " level with a tick";
    }
    const auto aboveZero = std::count_if(d.valueLabels.begin(), d.valueLabels.end(),
                                         [](const PlanText& label) { return label.text != "0"; });
    EXPECT_EQ(static_cast<long>(d.bars.size()), aboveZero) << "a bar per labelled value above 0";
}

void CheckKey(const Drawn& d, int L)
{
    ASSERT_EQ(d.keyBoxes.size(), d.keyLabels.size());
    for (size_t i = 0; i < d.keyBoxes.size(); ++i) {
        const double middle = D(d.keyBoxes[i].at.y) + D(d.keyBoxes[i].height) / 2;
        EXPECT_NEAR(D(d.keyLabels[i].at.y) - 0.35 * L, middle, 1e-9) << "box centred on its label";
        if (i > 0) {
            EXPECT_GE(D(d.keyBoxes[i].at.y) - D(d.keyBoxes[i - 1].at.y), 1.2 * L - 1e-9) << "rows apart";
        }
    }
}

TEST(AtlasGeometry, HoldsItsRulesOverTheGrid)
{
    const int kinds[] = {kPieChart, kPieChartWithCircles, kCircleChart, kSquares, kBarChart, kClasses};
    const char* sizes[] = {"14", "20", "28", "57"};
    const char* labelSizes[] = {"6", "8", "12"};
    const char* maxima[] = {"7342", "23417", "12000000"};
    for (const int kind : kinds)
        for (const char* size : sizes)
            for (const char* labelSize : labelSizes)
                for (const char* max : maxima)
                    for (const char* values : {"nice", "fixed", "list"}) {
                        const double m = std::stod(max);
                        const std::string list = std::to_string(static_cast<long long>(m / 2)) + "; " +
                                                 std::to_string(static_cast<long long>(m / 5)) + "; " +
                                                 std::to_string(static_cast<long long>(m / 10));
                        LegendForm form = ChosenStartForm();
                        form.diagramType = kind;
                        form.circlePositions = kOverlapping;
                        form.Text(Field::Style) = "atlas";
                        form.Text(Field::EditStraal) = size;
                        form.Text(Field::LabelSize) = labelSize;
                        form.Text(Field::EditMaxWaarde) = max;
                        form.Text(Field::Thousands) = ",";
                        form.Text(Field::EditParten) = "4";
                        form.Text(Field::Values) = std::string(values) == "list" ? list : values;
                        SCOPED_TRACE(std::to_string(kind) + " size " + size + " labels " + labelSize + " max " + max +
                                     " values " + form.Text(Field::Values));
                        FixedTextMeasure measure;
                        const BuildReport report = BuildLegend(form, measure);
                        ASSERT_TRUE(report.Built()) << report.error->English();
                        const int L = std::stoi(labelSize);
                        const Drawn d = Sorted(report.plan);
                        const bool nice = std::string(values) != "list";
                        CheckLeaders(d, L);
                        CheckKey(d, L);
                        if (kind == kBarChart) {
                            CheckBars(d, d.lines);
                            continue;
                        }
                        CheckLabels(d, L);
                        CheckCircles(d, L, nice);
                        if (nice && !d.valueLabels.empty()) {
                            std::string grouped = max;
                            for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3)
                                grouped.insert(static_cast<size_t>(at), ",");
                            EXPECT_EQ(d.valueLabels[0].text, grouped) << "the maximal value with its digits";
                        }
                        if (kind == kPieChartWithCircles) {
                            for (const PlanCircle& c : d.circles)
                                EXPECT_GT(D(c.centre.x) - D(c.radius), 2 * std::stod(size)) << "beside the pie";
                        }
                    }
}

}  // namespace
}  // namespace legend
