// The atlas style's layout rules, each as a property of the plan, over a
// grid of kinds, symbol sizes, label sizes, value series and maxima.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "legend/checks/legend_reach.h"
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
        if (line.points.size() > 2) {
            // A bent leader ends at the middle of its label's digits, 2 pt before it.
            const PlanPoint& end = line.points.back();
            const auto label = std::find_if(d.valueLabels.begin(), d.valueLabels.end(), [&](const PlanText& t) {
                return std::fabs(D(t.at.y) - L * 0.35 - D(end.y)) < 1e-6;
            });
            ASSERT_NE(label, d.valueLabels.end()) << "a bent leader ends at a label";
            EXPECT_NEAR(D(label->at.x) - D(end.x), 2, 1e-9) << "gap to the moved label";
            continue;
        }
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
            // Tops 1.25 label sizes apart; where that leaves fewer than three,
            // three whose tops stand half a label size apart, each visibly smaller.
            const PlanCircle& before = d.circles[i - 1];
            const double top = D(c.centre.y) - D(c.radius), above = D(before.centre.y) - D(before.radius);
            const bool crowded = std::any_of(d.circles.begin() + 1, d.circles.end(), [&](const PlanCircle& k) {
                const PlanCircle& prior = *(&k - 1);
                return (D(k.centre.y) - D(k.radius)) - (D(prior.centre.y) - D(prior.radius)) < 1.25 * L - 1e-9;
            });
            EXPECT_GE(top - above, (crowded ? 0.5 : 1.25) * L - 1e-9) << "tops apart";
            if (crowded) {
                EXPECT_EQ(d.circles.size(), 3u) << "three where tops crowd";
                EXPECT_LE(D(c.radius), 0.8 * D(before.radius) + 1e-9) << "visibly smaller";
            }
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

// Whatever its symbols, leaders and labels need, an atlas legend holds them
// inside its frame: the typed width is the least, a legend that needs more
// is as wide as its contents and the margin, and says so; the same legend
// in the classic style keeps the typed width and warns.
TEST(AtlasGeometry, WidensItsFrameToHoldWhatItDraws)
{
    const struct {
        int kind, positions;
        const char* orientation;
        const char* classLabels;
    } layouts[] = {
        {kPieChartWithCircles, kNoPosition, "vertical", "rows"},
        {kCircleChart, kOverlapping, "vertical", "rows"},
        {kCircleChart, kSeparate, "vertical", "rows"},
        {kCircleChart, kSeparate, "horizontal", "rows"},
        {kSquares, kSeparate, "horizontal", "rows"},
        {kBarChart, kNoPosition, "vertical", "rows"},
        {kClasses, kNoPosition, "horizontal", "rows"},
        {kClasses, kNoPosition, "horizontal", "breaks"},
    };
    for (const auto& layout : layouts)
        for (const char* size : {"14", "28", "42", "57"})
            for (const char* labelSize : {"8", "10", "12", "14"})
                for (const char* max : {"100", "23417", "1234567"})
                    for (const char* style : {"atlas", "classic"}) {
                        LegendForm form = ChosenStartForm();
                        form.diagramType = layout.kind;
                        form.circlePositions = layout.positions;
                        for (const auto& [field, text] :
                             {std::pair{Field::Style, style}, {Field::EditStraal, size}, {Field::LabelSize, labelSize},
                              {Field::EditMaxWaarde, max}, {Field::Thousands, ","}, {Field::Values, "nice"},
                              {Field::Orientation, layout.orientation}, {Field::ClassLabels, layout.classLabels},
                              {Field::Breaks, "0; 10; 20; 50; 100; 200; 500"}, {Field::NoData, "No data"}})
                            form.Text(field) = text;
                        if (layout.kind != kClasses)
                            form.Text(Field::NoData) = "";
                        SCOPED_TRACE(std::string(style) + " kind " + std::to_string(layout.kind) + " " +
                                     layout.orientation + " " + layout.classLabels + " size " + size + " labels " +
                                     labelSize + " max " + max);
                        FixedTextMeasure measure;
                        const BuildReport report = BuildLegend(form, measure);
                        ASSERT_TRUE(report.Built()) << report.error->English();
                        const double reach = SurveyPlan(report.plan, measure).reach.right;
                        const PlanFrame* frame = std::get_if<PlanFrame>(&report.plan.elements.front());
                        ASSERT_TRUE(frame && frame->widthNumber);
                        const double width = D(*frame->widthNumber);
                        const auto said = [&](MessageId id) {
                            return std::any_of(report.warnings.begin(), report.warnings.end(),
                                               [&](const Message& m) { return m.Id() == id; });
                        };
                        if (std::string(style) == "classic") {
                            EXPECT_EQ(width, 160);
                            EXPECT_EQ(said(MessageId::kBeyondTheWidth), reach > 160);
                            continue;
                        }
                        EXPECT_EQ(width, std::max(160.0, std::ceil(reach + 5))) << "the contents and the margin";
                        EXPECT_EQ(said(MessageId::kWidenedToHold), reach + 5 > 160) << "said when widened";
                        EXPECT_FALSE(said(MessageId::kBeyondTheWidth)) << "nothing cut";
                    }
}

// A small nested symbol beside large labels: the tops cannot stand 1.25
// label sizes apart three times, yet an atlas shows three symbols, their
// labels kept apart below them by bent leaders, the frame widened to hold them.
TEST(AtlasGeometry, ShowsThreeSymbolsWhereTheirTopsCrowd)
{
    const struct {
        int kind;
        const char* size;
        const char* labelSize;
        const char* max;
        std::vector<std::string> labels;
    } cases[] = {
        {kCircleChart, "14", "14", "23417", {"23,417", "10,000", "2,500"}},
        {kCircleChart, "20", "14", "23417", {"23,417", "10,000", "5,000"}},
        {kSquares, "14", "14", "23417", {"23,417", "10,000", "2,500"}},
        {kSquares, "24", "14", "23417", {"23,417", "10,000", "5,000"}},
        {kPieChartWithCircles, "14", "14", "23417", {"23,417", "10,000", "2,500"}},
        {kPieChartWithCircles, "20", "12", "1234567", {"1,234,567", "500,000", "250,000"}},
        // Room for the tops as they are: the rule stands.
        {kCircleChart, "42", "14", "23417", {"23,417", "10,000", "2,500", "250"}},
        // No third symbol reads (a radius of 2 pt at least): two.
        {kCircleChart, "6", "14", "23417", {"23,417", "10,000"}},
    };
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = c.kind;
        form.circlePositions = kOverlapping;
        for (const auto& [field, text] : {std::pair{Field::Style, "atlas"}, {Field::EditStraal, c.size},
                                          {Field::LabelSize, c.labelSize}, {Field::EditMaxWaarde, c.max},
                                          {Field::Thousands, ","}, {Field::Values, "nice"}})
            form.Text(field) = text;
        SCOPED_TRACE(std::to_string(c.kind) + " size " + c.size + " labels " + c.labelSize + " max " + c.max);
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.Built()) << report.error->English();
        const Drawn d = Sorted(report.plan);
        std::vector<std::string> labels;
        for (const PlanText& label : d.valueLabels)
            labels.push_back(label.text);
        EXPECT_EQ(labels, c.labels);
        const double reach = SurveyPlan(report.plan, measure).reach.right;
        const PlanFrame* frame = std::get_if<PlanFrame>(&report.plan.elements.front());
        ASSERT_TRUE(frame && frame->widthNumber);
        EXPECT_GE(D(*frame->widthNumber), reach + 5) << "held by the frame";
    }
}

// The atlas style's size symbols where the rules press on them: a series
// too crowded for its round values (a small symbol, large labels, a round
// maximal value) still shows the maximal value and one smaller value below
// it, unless no smaller value draws smaller; listed values above the maximal value stand on one foot inside the
// group, never above it; labels moved apart are reached by leaders that
// bend and end 2 pt before them.
TEST(AtlasGeometry, HoldsItsRulesWhereTheyPress)
{
    const struct {
        const char* size;
        const char* labelSize;
        const char* max;
        const char* values;
        const char* minSize = "0";  // with a floor at 90
        size_t least = 2;           // symbols drawn
    } cases[] = {
        {"8", "12", "100", "nice"},      // no round value stands far enough below the maximum
        {"8", "12", "5000", "nice"},
        {"10", "16", "20000", "nice"},
        {"20", "8", "100", "200; 100; 50"},  // a listed value above the maximum
        {"14", "10", "100", "400; 100; 25"},
        {"20", "10", "100", "100; 90; 80; 70"},  // labels moved apart
        {"28", "12", "1000", "1000; 950; 900"},
        {"20", "12", "100", "nice", "20", 1},  // every value drawn as large as the maximum: it alone
    };
    for (const auto& c : cases)
        for (const int kind : {kPieChartWithCircles, kCircleChart, kSquares}) {
            LegendForm form = ChosenStartForm();
            form.diagramType = kind;
            form.circlePositions = kind == kPieChartWithCircles ? kNoPosition : kOverlapping;
            for (const auto& [field, text] :
                 {std::pair{Field::Style, "atlas"}, {Field::EditStraal, c.size}, {Field::LabelSize, c.labelSize},
                  {Field::EditMaxWaarde, c.max}, {Field::Values, c.values}, {Field::MinSize, c.minSize},
                  {Field::MinValue, std::string(c.minSize) == "0" ? "0" : "90"}})
                form.Text(field) = text;
            SCOPED_TRACE(std::to_string(kind) + " size " + c.size + " labels " + c.labelSize + " max " + c.max +
                         " values " + c.values);
            FixedTextMeasure measure;
            const BuildReport report = BuildLegend(form, measure);
            ASSERT_TRUE(report.Built()) << report.error->English();
            const Drawn d = Sorted(report.plan);
            // Each symbol as its top, its foot and its size.
            struct Symbol {
                double top, foot, size;
            };
            std::vector<Symbol> symbols;
            for (const PlanCircle& circle : d.circles)
                symbols.push_back({D(circle.centre.y) - D(circle.radius), D(circle.centre.y) + D(circle.radius),
                                   D(circle.radius)});
            for (const PlanRect& square : d.squares)
                symbols.push_back({D(square.at.y), D(square.at.y) + D(square.height), D(square.width) / 2});
            ASSERT_GE(symbols.size(), c.least) << "the maximal value and one below it";
            ASSERT_EQ(d.valueLabels.size(), symbols.size());
            for (size_t i = 1; i < symbols.size(); ++i) {
                EXPECT_LT(symbols[i].size, symbols[i - 1].size) << "each smaller than the one before";
                EXPECT_NE(d.valueLabels[i].text, d.valueLabels[i - 1].text);
                EXPECT_NEAR(symbols[i].foot, symbols[0].foot, 1e-9) << "one foot";
            }
            const double size = std::stod(c.size);
            for (const Symbol& symbol : symbols)
                EXPECT_GE(symbol.top, -1e-9) << "inside the group, not above it";
            if (kind == kPieChartWithCircles) {
                EXPECT_GE(symbols[0].foot, 2 * size - 1e-9) << "no higher than the pie's foot";
            }
            const int L = std::stoi(c.labelSize);
            CheckLeaders(d, L);
        }
}

// Separate symbols need no leaders: beside the maximal value they show the
// round values below it that draw visibly smaller than the one before (a
// fifth less radius), none below 2 pt, at most five: at 14 pt and 23,417,
// four values below the maximal one, in a column and in a row.
TEST(AtlasGeometry, SeparateSymbolsShowTheRoundValuesThatFit)
{
    const struct {
        const char* size;
        const char* max;
        std::vector<std::string> labels;
        const char* scaling = "area";
    } cases[] = {
        {"14", "23417", {"23,417", "10,000", "5,000", "2,500", "1,000"}},
        // Radii close together: 50 and 10 stand too close to the value kept before them.
        {"42", "100", {"100", "25", "5", "1", "0.25"}, "0.2"},
        {"8", "23417", {"23,417", "10,000", "5,000", "2,500"}},  // 1,000 would be below 2 pt
        {"42", "100", {"100", "50", "25", "10", "5"}},
        {"3", "100", {"100", "50"}},  // 50 at 2.1 pt, and nothing smaller reads
        {"2.5", "100", {"100"}},
    };
    for (const auto& c : cases)
        for (const int kind : {kCircleChart, kSquares})
            for (const char* orientation : {"vertical", "horizontal"}) {
                LegendForm form = ChosenStartForm();
                form.diagramType = kind;
                form.circlePositions = kSeparate;
                for (const auto& [field, text] :
                     {std::pair{Field::Style, "atlas"}, {Field::EditStraal, c.size}, {Field::EditMaxWaarde, c.max},
                      {Field::Thousands, ","}, {Field::Orientation, orientation}, {Field::Scaling, c.scaling}})
                    form.Text(field) = text;
                SCOPED_TRACE(std::to_string(kind) + " " + orientation + " size " + c.size + " max " + c.max);
                FixedTextMeasure measure;
                const BuildReport report = BuildLegend(form, measure);
                ASSERT_TRUE(report.Built()) << report.error->English();
                const Drawn d = Sorted(report.plan);
                std::vector<std::string> labels;
                for (const PlanText& label : d.valueLabels)
                    labels.push_back(label.text);
                EXPECT_EQ(labels, c.labels);
            }
}

}  // namespace
}  // namespace legend
