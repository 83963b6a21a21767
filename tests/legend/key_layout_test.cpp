// The key's layouts as properties of the plan, over a grid of kinds,
// styles, orientations, labels, class counts, label sizes and columns:
// break values stand on their boundaries, boxes touch, the no-data box
// stands apart, columns fill column by column, and no label meets another
// or leaves the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "legend/form_engine.h"

namespace legend {
namespace {

// Positions leave the plan as Real and are compared as double from here on, so computed edges are
// checked within kNear.
double D(Real r)
{
    return static_cast<double>(r.value());
}

// What the checks need of one plan. Boxes and labels keep the order of the plan's elements, and
// the checks rely on it: classes first, the no-data entry last. Coordinates are relative to the
// key's group, so top is added before comparing with frameHeight.
struct Key {
    std::vector<PlanRect> boxes;
    std::vector<PlanText> labels;
    double frameHeight = 0;
    double top = 0;  // of the key's group in the legend
};

// Walks the elements once, in drawing order, and sorts them by their variant type. Comments in the
// plan act as section marks: one holding "Colored boxes" opens the key, and the next comment
// without it closes it again.
Key KeyOf(const LegendPlan& plan)
{
    Key key;
    bool inKey = false;
    for (const PlanElement& element : plan.elements) {
        // The frame and the key labels are taken wherever they stand, the labels by their kind.
        // Groups and rectangles count only while inKey holds, so shapes of other sections do not
        // upset the box count. A second group inside the key would replace top.
        if (const auto* frame = std::get_if<PlanFrame>(&element))
            key.frameHeight = D(frame->height);
        else if (const auto* comment = std::get_if<PlanComment>(&element))
            inKey = comment->text.find("Colored boxes") != std::string::npos;
        else if (const auto* group = std::get_if<PlanGroup>(&element); group && inKey)
            key.top = D(group->origin.y);
        else if (const auto* rect = std::get_if<PlanRect>(&element); rect && inKey)
            key.boxes.push_back(*rect);
        else if (const auto* text = std::get_if<PlanText>(&element); text && text->kind == TextKind::KeyLabel)
            key.labels.push_back(*text);
    }
    return key;
}

// Slack for sums of doubles, far below any visible distance.
constexpr double kNear = 1e-9;
// How far a label's baseline stands below the line it is centred on, as a share of the label size:
// 3.5 for size 10.
constexpr double kCentredOnLine = 0.35;

// For labels that name the bounds between classes. n boxes have n + 1 bounds, so n = 5 with no
// data makes 6 boxes and 7 labels.
void CheckBreaks(const Key& key, int n, bool horizontal, bool noData, int L, FixedTextMeasure& measure)
{
    // These two guard the indexing below. A failing ASSERT leaves only this function, and the
    // caller goes on with its frame checks.
    ASSERT_EQ(key.boxes.size(), static_cast<size_t>(n + (noData ? 1 : 0)));
    ASSERT_EQ(key.labels.size(), static_cast<size_t>(n + 1 + (noData ? 1 : 0)));
    // Stops at the last pair of classes: the no-data box behind them must not touch.
    for (int i = 0; i + 1 < n; ++i) {
        const PlanRect &a = key.boxes[static_cast<size_t>(i)], &b = key.boxes[static_cast<size_t>(i) + 1];
        if (horizontal)
            EXPECT_NEAR(D(a.at.x) + D(a.width), D(b.at.x), kNear) << "boxes touch";
        else
            EXPECT_NEAR(D(a.at.y) + D(a.height), D(b.at.y), kNear) << "boxes touch";
    }
    for (int i = 0; i <= n; ++i) {
        // Value i belongs to the near edge of box i. The last value has no box of its own and
        // takes the far edge of the last class: for n = 5, value 5 uses box 4 plus its width or
        // height.
        const PlanRect& box = key.boxes[static_cast<size_t>(std::min(i, n - 1))];
        const PlanText& label = key.labels[static_cast<size_t>(i)];
        if (horizontal) {
            const double boundary = D(box.at.x) + (i == n ? D(box.width) : 0);
            // A label's x is its left end, so half its measured width leads to its centre.
            const double centre = D(label.at.x) + measure.Width(label.text, "", L, false) / 2;
            EXPECT_NEAR(centre, boundary, kNear) << "value " << i << " centred on its boundary";
        } else {
            const double boundary = D(box.at.y) + (i == n ? D(box.height) : 0);
            // Takes the baseline back to the text's middle: with L = 10, a label at y 103.5 stands
            // on a boundary at 100.
            EXPECT_NEAR(D(label.at.y) - L * kCentredOnLine, boundary, kNear) << "value " << i << " on its boundary";
        }
    }
    if (noData) {
        // The last class is box n - 1, as the no-data box comes after it. The gap runs from the
        // far edge of the one to the near edge of the other, along the key's direction.
        const PlanRect &last = key.boxes[static_cast<size_t>(n) - 1], &apart = key.boxes.back();
        const double gap = horizontal ? D(apart.at.x) - (D(last.at.x) + D(last.width))
                                      : D(apart.at.y) - (D(last.at.y) + D(last.height));
        EXPECT_GE(gap, L - kNear) << "no data stands apart";
    }
}

// For a vertical key with a label per class. Boxes are expected column by column, so k runs on
// through the columns while the row counts are worked out from n and the columns used.
void CheckColumns(const Key& key, int n, int columns, bool noData, bool wrapped)
{
    ASSERT_EQ(key.boxes.size(), static_cast<size_t>(n + (noData ? 1 : 0)));
    // Every column asked for is used, the first ones with one row more
    // where the rows do not divide.
    const int used = std::min(columns, n);
    int k = 0;
    for (int c = 0; c < used; ++c) {
        // The remainder goes to the leading columns: 12 classes in 5 columns give 3, 3, 2, 2 and 2
        // rows, and 5 in 3 give 2, 2 and 1. Together they make n, so k never reaches the no-data
        // box.
        const int rows = n / used + (c < n % used ? 1 : 0);
        const PlanRect& top = key.boxes[static_cast<size_t>(k)];
        EXPECT_NEAR(D(top.at.y), D(key.boxes[0].at.y), kNear) << "column " << c << " starts level";
        // Box k - 1 is the last one of the column before, which exists only from the second column
        // on.
        if (c > 0) {
            EXPECT_GT(D(top.at.x), D(key.boxes[static_cast<size_t>(k) - 1].at.x)) << "columns left to right";
        }
        // The x values are compared exactly, without kNear: rows of a column must share one x.
        for (int row = 0; row < rows; ++row, ++k)
            EXPECT_EQ(D(key.boxes[static_cast<size_t>(k)].at.x), D(top.at.x)) << "row " << k << " in its column";
    }
    if (!noData)
        return;
    // Below every column, a box's height further from the classes than
    // two rows of classes (that do not wrap) are from each other.
    double lowest = 0, rowGap = std::numeric_limits<double>::infinity();
    // Finds the lowest edge of the classes in any column, and the smallest gap between two
    // neighbours in the plan with the same x. Where the x differs a new column starts, and that
    // pair says nothing about rows.
    for (int i = 0; i < n; ++i) {
        const PlanRect& box = key.boxes[static_cast<size_t>(i)];
        lowest = std::max(lowest, D(box.at.y) + D(box.height));
        if (i > 0 && D(key.boxes[static_cast<size_t>(i) - 1].at.x) == D(box.at.x)) {
            const PlanRect& above = key.boxes[static_cast<size_t>(i) - 1];
            rowGap = std::min(rowGap, D(box.at.y) - (D(above.at.y) + D(above.height)));
        }
    }
    // The gap is still infinite when no column has two rows, as with 5 classes in 5 columns. Left
    // so, the bound below could not be met.
    if (std::isinf(rowGap) || wrapped)
        rowGap = 0;  // no two rows in a column, or rows apart by their further lines
    const PlanRect& apart = key.boxes.back();
    EXPECT_EQ(D(apart.at.x), D(key.boxes[0].at.x)) << "no data under the first column";
    // With rows 4 apart and a box 10 high, no data must start at least 14 below the lowest class.
    EXPECT_GE(D(apart.at.y) - lowest, rowGap + D(apart.height) - kNear) << "no data stands apart";
}

// In a row, the no-data cell stands a box's height further from the last
// class than the classes stand from each other.
void CheckRowOfCells(const Key& key, int n, bool noData, FixedTextMeasure& measure, int L)
{
    ASSERT_EQ(key.boxes.size(), static_cast<size_t>(n + (noData ? 1 : 0)));
    // A single class has no neighbour to measure a usual gap from.
    if (!noData || n < 2 || key.labels.size() != key.boxes.size())
        return;  // wrapped labels have lines of their own
    // A label's right end by the measure that laid it out; another measure would give other gaps.
    const auto right = [&](const PlanText& label) { return D(label.at.x) + measure.Width(label.text, "", L, false); };
    double widestGap = 0;
    // Gaps run from the end of one label to the start of the next. The widest counts, so no data
    // must stand out even from the loosest pair.
    for (int i = 1; i < n; ++i)
        widestGap = std::max(widestGap, D(key.labels[static_cast<size_t>(i)].at.x) - right(key.labels[static_cast<size_t>(i) - 1]));
    // The last label is the no-data one, and label n - 1 is that of the last class.
    const double gap = D(key.labels.back().at.x) - right(key.labels[static_cast<size_t>(n) - 1]);
    EXPECT_GE(gap, widestGap + D(key.boxes.back().height) - kNear) << "no data stands apart";
}

TEST(KeyLayout, HoldsItsRulesOverTheGrid)
{
    // The loops span 2592 combinations, of which 1296 are built: the skip below drops several
    // columns unless the key is vertical with a label per class.
    for (const int kind : {kClasses, kPieChart, kBarChart})
        for (const char* style : {"classic", "atlas"})
            for (const char* orientation : {"vertical", "horizontal"})
                for (const char* labels : {"rows", "breaks"})
                    for (const int n : {1, 5, 12})
                        for (const int L : {6, 10, 16})
                            for (const int columns : {1, 3, 5})
                                for (const bool noData : {false, true})
                                    for (const bool wrap : {false, true}) {
                                    const bool breaks = std::string(labels) == "breaks";
                                    const bool horizontal = std::string(orientation) == "horizontal";
                                    if (columns > 1 && (breaks || horizontal))
                                        continue;
                                    // A fresh form for each combination, so that no field set for
                                    // one case reaches the next.
                                    LegendForm form = ChosenStartForm();
                                    form.diagramType = kind;
                                    form.Text(Field::Style) = style;
                                    form.Text(Field::Orientation) = orientation;
                                    form.Text(Field::ClassLabels) = labels;
                                    form.Text(Field::EditParten) = std::to_string(n);
                                    form.Text(Field::LabelSize) = std::to_string(L);
                                    form.Text(Field::Columns) = std::to_string(columns);
                                    form.Text(Field::FitWidth) = std::string(kYes);
                                    form.Text(Field::Thousands) = ",";
                                    std::string values;
                                    // Writes n + 1 bounds with growing steps, for n = 5: 0 250
                                    // 1000 2250 4000 6250. The labels thus differ in width, which
                                    // tests the centring.
                                    for (int i = 0; i <= n; ++i)
                                        values += std::to_string(i * i * 250) + " ";
                                    if (breaks)
                                        form.Text(Field::Breaks) = values;
                                    if (noData)
                                        form.Text(Field::NoData) = "No data";
                                    // Long labels wrapped: rows below a wrapped one move down in its column only.
                                    if (wrap) {
                                        // Takes back the fitted width set above: the text has to
                                        // meet a fixed width of 400 to wrap.
                                        form.Text(Field::Wrap) = std::string(kYes);
                                        form.Text(Field::FitWidth) = std::string(kNo);
                                        form.Text(Field::EditPaginaBreedte) = "400";
                                        // Only odd classes get the long text, so tall and short
                                        // rows alternate.
                                        for (int k = 1; k <= n; ++k)
                                            form.grid.SetCell(CategoryGrid::kLabel, k,
                                                              "Class " + std::to_string(k) +
                                                                  (k % 2 ? " with a label long enough to wrap" : ""));
                                    }
                                    SCOPED_TRACE(std::to_string(kind) + " " + style + " " + orientation + " " + labels +
                                                 " n " + std::to_string(n) + " L " + std::to_string(L) + " columns " +
                                                 std::to_string(columns) + (noData ? " no data" : "") +
                                                 (wrap ? " wrapped" : ""));
                                    // The same measure serves the build and the checks, so both
                                    // see equal label widths.
                                    FixedTextMeasure measure;
                                    const BuildReport report = BuildLegend(form, measure);
                                    // Ends the whole test at the first form that does not build,
                                    // as there is no plan to check then. The error is read only in
                                    // that case.
                                    ASSERT_TRUE(report.Built()) << report.error->English();
                                    // Other warnings may come up in so wide a grid; only
                                    // overlapping texts break the rule.
                                    for (const Message& warning : report.warnings)
                                        EXPECT_NE(warning.Id(), MessageId::kTextsOverlap) << warning.English();
                                    const Key key = KeyOf(report.plan);
                                    // Break labels have one check for both orientations, so they
                                    // are told apart first.
                                    if (breaks)
                                        CheckBreaks(key, n, horizontal, noData, L, measure);
                                    else if (!horizontal)
                                        CheckColumns(key, n, columns, noData, wrap);
                                    else
                                        CheckRowOfCells(key, n, noData, measure, L);
                                    // A quarter of the label size is allowed below the baseline
                                    // for descending letters: 4 for size 16.
                                    for (const PlanText& label : key.labels)
                                        EXPECT_LE(key.top + D(label.at.y) + 0.25 * L, key.frameHeight) << "inside the frame";
                                    for (const PlanRect& box : key.boxes)
                                        EXPECT_LE(key.top + D(box.at.y) + D(box.height), key.frameHeight) << "inside the frame";
                                    }
}

// Separate circles and squares in a row: on one foot, apart, each label
// centred under its own symbol.
TEST(KeyLayout, SymbolsInARowStandOnOneFootWithTheirLabelsUnderThem)
{
    // Thirty-six forms: two kinds, two styles, three ways to give the values and three label
    // sizes.
    for (const int kind : {kCircleChart, kSquares})
        for (const char* style : {"classic", "atlas"})
            for (const char* values : {"nice", "fixed", "5000; 2000; 20"})
                for (const int L : {6, 10, 16}) {
                    LegendForm form = ChosenStartForm();
                    form.diagramType = kind;
                    form.circlePositions = kSeparate;
                    form.Text(Field::Style) = style;
                    form.Text(Field::Orientation) = "horizontal";
                    form.Text(Field::EditMaxWaarde) = "5000";
                    form.Text(Field::Values) = values;
                    form.Text(Field::LabelSize) = std::to_string(L);
                    form.Text(Field::FitWidth) = std::string(kYes);
                    SCOPED_TRACE(std::to_string(kind) + " " + style + " " + values + " L " + std::to_string(L));
                    FixedTextMeasure measure;
                    const BuildReport report = BuildLegend(form, measure);
                    ASSERT_TRUE(report.Built()) << report.error->English();
                    for (const Message& warning : report.warnings)
                        EXPECT_NE(warning.Id(), MessageId::kTextsOverlap) << warning.English();
                    // The extent of a circle or a square in one shape, so that the checks below
                    // need not know the kind. As y grows downward, bottom is the largest y.
                    struct Symbol {
                        double left, right, bottom;
                    };
                    std::vector<Symbol> symbols;
                    std::vector<PlanText> labels;
                    // No section is tracked here, unlike in KeyOf: any circle or rectangle in the
                    // plan counts as a symbol, and the equal counts below would show a stray one.
                    for (const PlanElement& element : report.plan.elements) {
                        if (const auto* c = std::get_if<PlanCircle>(&element))
                            symbols.push_back({D(c->centre.x) - D(c->radius), D(c->centre.x) + D(c->radius),
                                               D(c->centre.y) + D(c->radius)});
                        else if (const auto* r = std::get_if<PlanRect>(&element))
                            symbols.push_back({D(r->at.x), D(r->at.x) + D(r->width), D(r->at.y) + D(r->height)});
                        else if (const auto* t = std::get_if<PlanText>(&element); t && t->kind == TextKind::ValueLabel)
                            labels.push_back(*t);
                    }
                    // With one symbol the check for distance would never run.
                    ASSERT_GE(symbols.size(), 2u);
                    ASSERT_EQ(symbols.size(), labels.size());
                    for (size_t i = 0; i < symbols.size(); ++i) {
                        EXPECT_NEAR(symbols[i].bottom, symbols[0].bottom, kNear) << "one foot";
                        if (i > 0) {
                            EXPECT_GT(symbols[i].left, symbols[i - 1].right) << "apart";
                        }
                        const double centre = D(labels[i].at.x) + measure.Width(labels[i].text, "", L, false) / 2;
                        EXPECT_NEAR(centre, (symbols[i].left + symbols[i].right) / 2, kNear) << "label under its symbol";
                        // Three quarters of the size above the baseline stands for the top of the
                        // text: 12 for size 16.
                        EXPECT_GT(D(labels[i].at.y) - 0.75 * L, symbols[i].bottom) << "label below the foot";
                    }
                }
}

// A break value is printed as the bound it is, with every digit it has (a
// quantile break of QGIS is no round number), in the legend's number format;
// set decimals round it.
TEST(KeyLayout, PrintsEachBreakAsTheClassesBound)
{
    // The angle brackets tie each text to the whole content of an SVG element, so ">0<" is not
    // found inside a longer number.
    const struct {
        const char* decimals;
        std::vector<const char*> texts;
    } cases[] = {
        {"", {">0<", ">286.7575<", ">1,624.09<", ">1,234,567.125<"}},
        {"1", {">0.0<", ">286.8<", ">1,624.1<", ">1,234,567.1<"}},
    };
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = kClasses;
        form.Text(Field::EditParten) = "3";
        form.Text(Field::ClassLabels) = "breaks";
        // Three classes need four bounds. With one decimal, 286.7575 becomes 286.8 and 1234567.125
        // becomes 1,234,567.1.
        form.Text(Field::Breaks) = "0; 286.7575; 1624.09; 1234567.125";
        form.Text(Field::Thousands) = ",";
        form.Text(Field::Decimals) = c.decimals;
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        // The search below dereferences the SVG, so the test must stop when there is none.
        ASSERT_TRUE(report.svg) << c.decimals;
        for (const char* text : c.texts)
            EXPECT_NE(report.svg->find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace legend
