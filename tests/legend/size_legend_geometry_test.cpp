// Size legends at the sizes of printed maps, read from the legend's plan as
// a reader sees the drawing: leaders apart, labels on their leaders and clear
// of every line and outline, everything inside the frame, plain numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "legend/drawing/document.h"
#include "legend/drawing/size_legend.h"
#include "legend/drawing/text_blocks.h"
#include "legend_test_support.h"

namespace legend {
namespace {

struct Point {
    double x, y;
};
struct Segment {
    Point a, b;
};
struct Leader {
    std::vector<Segment> segments;
    Point end;
};
struct Circle {
    Point centre;
    double r;
};
struct Label {
    Point at;  // start of the baseline
    std::string text;
};

// The document's plan of the legend a form reads as, its texts as typed.
PlannedLegend PlanOf(const LegendForm& form, LegendParameters& p)
{
    const TypedLegend legend = testing::Typed(form);
    const TextBlocks blocks = TypedBlocks(legend);
    return PlanLegend(legend, p, {blocks, legend.widthText});
}

// The size legend's elements in the legend's own coordinates.
struct Drawing {
    std::vector<Circle> circles;
    std::vector<Leader> leaders;
    std::vector<Label> labels;
    double lowest = 0, rightmost = 0;  // of everything drawn
    double pieRight = 0;               // the pie's rightmost point, if there is one
    double lineWidth = 1;
};

double Value(Real r)
{
    return static_cast<double>(r.value());
}

Drawing Read(const LegendPlan& plan, int labelSize)
{
    Drawing d;
    std::vector<Point> origins = {{0, 0}};
    const auto at = [&](PlanPoint p) { return Point{origins.back().x + Value(p.x), origins.back().y + Value(p.y)}; };
    const auto reach = [&](double right, double bottom) {
        d.rightmost = std::max(d.rightmost, right);
        d.lowest = std::max(d.lowest, bottom);
    };
    for (const PlanElement& element : plan.elements) {
        if (const auto* group = std::get_if<PlanGroup>(&element)) {
            origins.push_back(at(group->origin));
        } else if (std::holds_alternative<PlanGroupEnd>(element)) {
            origins.pop_back();
        } else if (const auto* pie = std::get_if<PlanPie>(&element)) {
            d.pieRight = origins.back().x + 2 * Value(pie->radius);
        } else if (const auto* circle = std::get_if<PlanCircle>(&element)) {
            d.circles.push_back({at(circle->centre), Value(circle->radius)});
            reach(d.circles.back().centre.x + d.circles.back().r, d.circles.back().centre.y + d.circles.back().r);
        } else if (const auto* line = std::get_if<PlanLine>(&element)) {
            Leader leader;
            for (size_t i = 1; i < line->points.size(); ++i)
                leader.segments.push_back({at(line->points[i - 1]), at(line->points[i])});
            leader.end = at(line->points.back());
            for (const PlanPoint& p : line->points)
                reach(at(p).x, at(p).y);
            d.lineWidth = line->width;
            d.leaders.push_back(std::move(leader));
        } else if (const auto* text = std::get_if<PlanText>(&element)) {
            if (text->kind != TextKind::ValueLabel)
                continue;
            d.labels.push_back({at(text->at), text->text});
            // Half a label size per character, a quarter of a size below the baseline.
            reach(d.labels.back().at.x + 0.5 * labelSize * static_cast<double>(text->text.size()),
                  d.labels.back().at.y + 0.25 * labelSize);
        }
    }
    return d;
}

double Distance(Point p, Segment s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

bool Cross(Segment s, Segment t)
{
    const auto side = [](Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    return side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0 && side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0;
}

double Distance(Segment s, Segment t)
{
    if (Cross(s, t))
        return 0;
    return std::min({Distance(s.a, t), Distance(s.b, t), Distance(t.a, s), Distance(t.b, s)});
}

struct Case {
    int type, circles;
    const char* values;
    double size;
    int labelSize;
    const char* leaderWidth;

    std::string Name() const
    {
        return "type " + std::to_string(type) + "/" + std::to_string(circles) + " " + values + " size " +
               std::to_string(size) + " label " + std::to_string(labelSize) + " lines " + leaderWidth;
    }
};

TEST(SizeLegendAtPrintSizes, KeepsLeadersApartAndLabelsOnThemInsideTheFrame)
{
    std::vector<Case> cases;
    for (const int type : {kPieChartWithCircles, kCircleChart})
        for (const char* values : {"fixed", "nice", "10000; 5000; 2000; 500"})
            for (const double size : {14.0, 20.0, 28.0, 42.0, 57.0})
                for (const int labelSize : {6, 8, 10, 12})
                    cases.push_back({type, kOverlapping, values, size, labelSize, "1"});
    // Thick leaders where the values are chosen apart (the fixed series'
    // circles keep their tops, 1.8 points apart at 14 points).
    for (const char* values : {"nice", "10000; 5000; 2000; 500"})
        for (const double size : {14.0, 28.0})
            cases.push_back({kPieChartWithCircles, kOverlapping, values, size, 8, "2.5"});
    for (const Case& c : cases) {
        testing::Session s;
        s.form.diagramType = c.type;
        s.form.circlePositions = c.circles;
        s.form.Text(Field::EditStraal) = std::to_string(c.size);
        s.form.Text(Field::EditMaxWaarde) = "12000000";
        s.form.Text(Field::Values) = c.values;
        s.form.Text(Field::LabelSize) = std::to_string(c.labelSize);
        s.form.Text(Field::LeaderWidth) = c.leaderWidth;
        if (std::string(c.values).find(';') != std::string::npos)
            s.form.Text(Field::EditMaxWaarde) = "12000";
        const PlannedLegend planned = PlanOf(s.form, s.p);
        ASSERT_EQ(planned.error, std::nullopt) << c.Name();
        const Drawing d = Read(planned.plan, c.labelSize);
        const double L = c.labelSize, w = d.lineWidth;
        ASSERT_EQ(w, std::stod(c.leaderWidth)) << c.Name();
        const bool fixed = std::string(c.values) == "fixed";
        ASSERT_EQ(d.leaders.size(), d.circles.size()) << c.Name();
        ASSERT_EQ(d.labels.size(), d.circles.size()) << c.Name();
        ASSERT_GE(d.labels.size(), 2u) << c.Name();

        // Every two leaders a visible gap apart, everywhere.
        for (size_t i = 0; i < d.leaders.size(); ++i)
            for (size_t j = i + 1; j < d.leaders.size(); ++j)
                for (const Segment& a : d.leaders[i].segments)
                    for (const Segment& b : d.leaders[j].segments)
                        EXPECT_GE(Distance(a, b), w + 0.3 - 1e-6) << c.Name() << " leaders " << i << ", " << j;

        double circlesRight = d.pieRight;
        for (const Circle& circle : d.circles)
            circlesRight = std::max(circlesRight, circle.centre.x + circle.r);
        for (size_t k = 0; k < d.leaders.size(); ++k) {
            const Leader& leader = d.leaders[k];
            const Label& label = d.labels[k];
            const double middle = label.at.y - kCentredOnLine * L;
            // A bend stands right of every circle and the pie, a gap off the outlines.
            for (size_t i = 1; i < leader.segments.size(); ++i)
                EXPECT_GE(leader.segments[i].a.x - circlesRight, 0.5 + w / 2 + 0.3 - 1e-6) << c.Name();
            // A leader runs along no other circle's top: it passes a smaller circle a gap above it.
            const double y = leader.segments.front().a.y;
            for (const Circle& circle : d.circles) {
                const double top = circle.centre.y - circle.r;
                if (top > y + 1e-9) {
                    EXPECT_GE(top - y, w + 0.3 - 1e-6) << c.Name() << " leader " << k;
                }
            }
            // Labels of round and listed values, and moved labels, sit on their leader's end.
            if (!fixed || leader.segments.size() > 1) {
                EXPECT_NEAR(middle, leader.end.y, 1e-3) << c.Name() << " label " << label.text;
            }
            // The label starts after its leader's end and after the circles.
            EXPECT_GT(label.at.x, leader.end.x) << c.Name();
            EXPECT_GT(label.at.x, circlesRight) << c.Name();
            // No leader passes through the label's digits.
            for (const Leader& other : d.leaders)
                for (const Segment& segment : other.segments)
                    if (std::max(segment.a.x, segment.b.x) > label.at.x) {
                        EXPECT_TRUE(segment.a.y < middle - 0.35 * L || segment.a.y > middle + 0.35 * L) << c.Name();
                    }
            // Round and listed values in plain numbers (the fixed series keeps the number text).
            if (!fixed) {
                EXPECT_EQ(label.text.find('E'), std::string::npos) << c.Name() << " " << label.text;
            }
            if (k > 0) {
                EXPECT_GE(label.at.y - d.labels[k - 1].at.y, kLabelDistance * L - 1e-6) << c.Name();
            }
        }
        // The top label does not reach into the title block, and nothing
        // reaches below the frame.
        EXPECT_GE(d.labels.front().at.y - 0.7 * L, s.p.KopHoogte - 0.1 * L - 1e-6) << c.Name();
        EXPECT_LE(d.lowest, s.p.LegendaHoogte + 1e-6) << c.Name();
    }
}

struct Built {
    LegendParameters p;
    PlannedLegend planned;
    Drawing drawing;
};

Built BuildWith(int type, int circles, std::initializer_list<std::pair<Field, const char*>> texts)
{
    LegendForm form = StartForm();
    form.diagramType = type;
    form.circlePositions = circles;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    Built built;
    built.planned = PlanOf(form, built.p);
    built.drawing = Read(built.planned.plan, built.p.LabelGrootte);
    return built;
}

// Corners where a slip gives a wrong legend that still looks like one.
TEST(SizeLegendAtPrintSizes, KeepsItsCorners)
{
    // A listed value above the maximal value on a pie with circles: its
    // circle is larger than the pie, its leader starts at its own top and
    // every leader ends right of it, inside the frame.
    const Built above = BuildWith(kPieChartWithCircles, kNoPosition, {{Field::Values, "200; 50"}});
    ASSERT_EQ(above.planned.error, std::nullopt);
    const Drawing& d = above.drawing;
    ASSERT_EQ(d.circles.size(), 2u);
    const Circle& largest = d.circles.front();
    EXPECT_NEAR(d.leaders.front().segments.front().a.y, largest.centre.y - largest.r, 1e-6);
    EXPECT_GE(largest.centre.y - largest.r, above.p.KopHoogte);
    for (const Leader& leader : d.leaders)
        EXPECT_GT(leader.end.x, largest.centre.x + largest.r);
    EXPECT_EQ(above.planned.warnings.size(), 1u);

    // Separate circles that move apart to keep their labels apart make the
    // legend taller by as much: the lowest circle stays inside the frame.
    for (const char* size : {"2", "4", "42"}) {
        const Built stacked = BuildWith(kCircleChart, kSeparate, {{Field::EditStraal, size}});
        const Circle& lowest = stacked.drawing.circles.back();
        EXPECT_LE(lowest.centre.y + lowest.r, stacked.p.LegendaHoogte - stacked.p.Marge + 2.8 + 1e-6) << size;
        for (size_t k = 1; k < stacked.drawing.labels.size(); ++k)
            EXPECT_GE(stacked.drawing.labels[k].at.y - stacked.drawing.labels[k - 1].at.y, 8 - 1e-6) << size;
    }

    // A bar scale labels each value once, each at its own tick (half a label
    // size below it): a value listed twice is one tick.
    const struct {
        const char *size, *values;
        std::vector<std::string> labels;
    } scales[] = {
        {"42", "fixed", {"100", "75", "50", "25", "0"}},  // does not crowd: every tick
        {"42", "50 50 100", {"100", "50", "0"}},
        {"42", "100 75 70 10", {"100", "70", "0"}},  // 70 stands 2.1 below 75: every second tick
        {"42", "100 60 50 20 10", {"100", "50", "0"}},  // every second, but 10 stands too close above 0
        {"20", "fixed", {"100", "50", "0"}},               // every second tick
        {"14", "fixed", {"100", "0"}},
        {"5", "fixed", {"100"}},                            // too short for two labels
    };
    for (const auto& scale : scales) {
        const Built bar = BuildWith(kBarChart, kNoPosition, {{Field::EditStraal, scale.size}, {Field::Values, scale.values}});
        ASSERT_EQ(bar.planned.error, std::nullopt);
        std::vector<std::string> labels;
        std::vector<double> ticks;
        for (const Leader& line : bar.drawing.leaders)
            if (line.segments.front().a.y == line.segments.front().b.y)  // a tick, not the scale line
                ticks.push_back(line.end.y);
        for (const Label& label : bar.drawing.labels) {
            labels.push_back(label.text);
            const bool atATick = std::any_of(ticks.begin(), ticks.end(),
                                             [&](double y) { return std::abs(label.at.y - (y + 5)) < 1e-6; });
            EXPECT_TRUE(atATick) << scale.size << " " << scale.values << " " << label.text;
        }
        EXPECT_EQ(labels, scale.labels) << scale.size << " " << scale.values;
    }
}

}  // namespace
}  // namespace legend
