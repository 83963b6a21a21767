// Size and colour in one legend: circles or squares with the key of
// classes beside them, or under them where the width has no room; their
// goldens, the two blocks' geometry over a grid, and the input refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "legend/form_engine.h"
#include "legend/formats/legend_file.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using Texts = std::vector<std::pair<Field, std::string>>;

double D(Real r)
{
    return static_cast<double>(r.value());
}

LegendForm KeyedForm(int type, int positions, const Texts& texts)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = type;
    form.circlePositions = positions;
    for (const auto& [field, text] : Texts{{Field::Key, "classes"}, {Field::EditMaxWaarde, "23417"},
                                           {Field::Thousands, ","}, {Field::EditStraal, "30"},
                                           {Field::LabelSize, "8"}, {Field::EditParten, "5"},
                                           {Field::Palette, "YlOrRd"}, {Field::NoData, "No data"}})
        form.Text(field) = text;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    return form;
}

// A box around what a part of the legend draws, in the legend's points.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    void Add(double l, double t, double r, double b)
    {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    bool Empty() const { return right < left; }
    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// The size symbols' group and the key's, each as the box of what it draws
// (texts from their baseline: three quarters of their size up, a quarter down).
struct Parts {
    Box symbols, key;
};

Parts PartsOf(const LegendPlan& plan, TextMeasure& measure)
{
    Parts parts;
    Box* part = nullptr;
    PlanPoint origin{0, 0};
    for (const PlanElement& element : plan.elements) {
        if (const auto* comment = std::get_if<PlanComment>(&element)) {
            if (comment->text.find("with labels") != std::string::npos)
                part = &parts.symbols;
            else if (comment->text.find("Colored boxes") != std::string::npos)
                part = &parts.key;
            continue;
        }
        if (const auto* group = std::get_if<PlanGroup>(&element)) {
            origin = group->origin;
            continue;
        }
        if (!part)
            continue;
        const double x = D(origin.x), y = D(origin.y);
        if (const auto* circle = std::get_if<PlanCircle>(&element)) {
            const double cx = x + D(circle->centre.x), cy = y + D(circle->centre.y), r = D(circle->radius);
            part->Add(cx - r, cy - r, cx + r, cy + r);
        } else if (const auto* rect = std::get_if<PlanRect>(&element)) {
            const double l = x + D(rect->at.x), t = y + D(rect->at.y);
            part->Add(l, t, l + D(rect->width), t + D(rect->height));
        } else if (const auto* line = std::get_if<PlanLine>(&element)) {
            for (const PlanPoint& point : line->points)
                part->Add(x + D(point.x), y + D(point.y), x + D(point.x), y + D(point.y));
        } else if (const auto* text = std::get_if<PlanText>(&element)) {
            const double width = measure.Width(text->text, plan.family, text->size, text->bold);
            const double before = text->anchor == TextAnchor::Middle ? width / 2
                                  : text->anchor == TextAnchor::End  ? width
                                                                     : 0;
            const double l = (x + D(text->at.x)) - before, baseline = y + D(text->at.y);
            part->Add(l, baseline - 0.75 * text->size, l + width, baseline + 0.25 * text->size);
        }
    }
    return parts;
}

bool Said(const BuildReport& report, MessageId id)
{
    return std::any_of(report.warnings.begin(), report.warnings.end(), [&](const Message& m) { return m.Id() == id; });
}

// Over a grid of widths, symbol sizes, category counts, layouts (with and
// without a no-data box) and both styles: the symbols and the key never meet; the key stands beside the
// symbols exactly when both fit the width side by side, else under them;
// and both lie inside the frame (the classic style's width may be too
// narrow for what the key holds: then it is said).
TEST(SymbolsWithKey, TheTwoBlocksNeverMeetAndBothLieInsideTheFrame)
{
    for (const int type : {int{kCircleChart}, int{kSquares}, KindNamed("lines")})
        for (const int positions : {kOverlapping, kSeparate})
            for (const char* layout : {"rows", "breaks", "horizontal"})
                for (const char* style : {"classic", "atlas"})
                    for (const char* width : {"120", "160", "200", "240", "320"})
                        for (const char* size : {"14", "42"})
                            for (const int count : {1, 4, 12})
                                for (const char* noData : {"", "No data"}) {
                                std::string breaks;
                                for (int k = 0; k <= count; ++k)
                                    breaks += std::to_string(k * 250) + " ";
                                const bool horizontal = std::string(layout) == "horizontal";
                                const LegendForm form = KeyedForm(
                                    type, positions,
                                    {{Field::Style, style}, {Field::EditPaginaBreedte, width},
                                     {Field::EditStraal, size}, {Field::EditParten, std::to_string(count)},
                                     {Field::Palette, ""}, {Field::Breaks, breaks},
                                     {Field::ClassLabels, std::string(layout) == "breaks" ? "breaks" : "rows"},
                                     {Field::Orientation, horizontal ? "horizontal" : "vertical"},
                                     {Field::NoData, noData}});
                                SCOPED_TRACE(std::to_string(type) + " " + std::to_string(positions) + " " + layout +
                                             " " + style + " width " + width + " size " + size + " count " +
                                             std::to_string(count) + " " + noData);
                                FixedTextMeasure measure;
                                BuildOptions quiet;
                                quiet.measures = false;
                                quiet.colourCheck = false;
                                const BuildReport report = BuildLegend(form, measure, quiet);
                                ASSERT_TRUE(report.Built()) << report.error->English();
                                const Parts parts = PartsOf(report.plan, measure);
                                ASSERT_FALSE(parts.symbols.Empty());
                                ASSERT_FALSE(parts.key.Empty());
                                EXPECT_FALSE(parts.symbols.Meets(parts.key));
                                const PlanFrame* frame = std::get_if<PlanFrame>(&report.plan.elements.front());
                                ASSERT_TRUE(frame && frame->widthNumber);
                                const double frameWidth = D(*frame->widthNumber), height = D(frame->height);
                                // Beside, two label sizes apart, exactly where the width holds both and the margins.
                                const bool beside = parts.key.left > parts.symbols.right;
                                const double sideBySide =
                                    parts.symbols.right + 2 * 8 + (parts.key.right - parts.key.left) + 5;
                                EXPECT_EQ(beside, sideBySide <= std::stod(width) + 1e-9) << sideBySide;
                                EXPECT_TRUE(beside || parts.key.top >= parts.symbols.bottom) << "under the symbols";
                                const bool held =
                                    std::string(style) == "atlas" || !Said(report, MessageId::kBeyondTheWidth);
                                for (const Box* box : {&parts.symbols, &parts.key}) {
                                    EXPECT_GE(box->left, 0);
                                    EXPECT_GE(box->top, 0);
                                    EXPECT_LE(box->bottom, height);
                                    EXPECT_TRUE(!held || box->right <= frameWidth) << box->right << " " << frameWidth;
                                }
                            }
}

// Where the width holds the symbols and the key side by side they stand
// so; one narrower puts the key under them.
TEST(SymbolsWithKey, StandsBesideWhereTheWidthHoldsBothElseUnder)
{
    for (const auto& [width, beside] : {std::pair{"320", true}, {"160", false}}) {
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(KeyedForm(kCircleChart, kOverlapping, {{Field::EditPaginaBreedte, width}}), measure);
        ASSERT_TRUE(report.Built());
        const Parts parts = PartsOf(report.plan, measure);
        EXPECT_EQ(parts.key.left > parts.symbols.right, beside) << width;
        EXPECT_EQ(parts.key.top >= parts.symbols.bottom, !beside) << width;
    }
}

// Circles and squares with the key, beside and under, with break values
// and a no-data box, in both styles. TOBRIMEER_UPDATE_GOLDENS=1 writes them
// anew after an intended change.
TEST(SymbolsWithKey, DrawsEachLayoutAsItsGolden)
{
    const struct {
        int type, positions;
        Texts texts;
        const char* golden;
    } cases[] = {
        {kCircleChart, kOverlapping,
         {{Field::Style, "atlas"}, {Field::EditPaginaBreedte, "240"}, {Field::ClassLabels, "breaks"},
          {Field::Breaks, "0; 50; 100; 200; 500; 2000"}},
         "atlas_circles_key_beside.svg"},
        {kCircleChart, kSeparate, {{Field::Style, "atlas"}, {Field::EditPaginaBreedte, "160"}},
         "atlas_circles_key_under.svg"},
        {kSquares, kOverlapping, {{Field::Style, "atlas"}, {Field::EditPaginaBreedte, "160"},
                                  {Field::Orientation, "horizontal"}, {Field::ClassLabels, "breaks"},
                                  {Field::Breaks, "0; 50; 100; 200; 500; 2000"}},
         "atlas_squares_key_under.svg"},
        {kSquares, kOverlapping, {{Field::EditPaginaBreedte, "260"}}, "classic_squares_key_beside.svg"},
        {kCircleChart, kOverlapping,
         {{Field::EditPaginaBreedte, "160"}, {Field::ClassLabels, "breaks"},
          {Field::Breaks, "0; 50; 100; 200; 500; 2000"}, {Field::EditCirkelKleur, "#ffffff"}},
         "classic_circles_key_under.svg"},
        {KindNamed("lines"), kOverlapping,
         {{Field::Style, "atlas"}, {Field::EditPaginaBreedte, "240"}, {Field::EditStraal, "12"},
          {Field::ClassLabels, "breaks"}, {Field::Breaks, "0; 50; 100; 200; 500; 2000"}},
         "atlas_lines_key_beside.svg"},
        {KindNamed("lines"), kOverlapping, {{Field::EditPaginaBreedte, "160"}, {Field::EditStraal, "12"}},
         "classic_lines_key_under.svg"},
    };
    for (const auto& c : cases) {
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(KeyedForm(c.type, c.positions, c.texts), measure);
        ASSERT_TRUE(report.svg) << c.golden;
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

// The symbols left at the circle colour's start take a neutral fill, which
// no class is mistaken for; a colour typed is drawn as typed.
TEST(SymbolsWithKey, FillsTheSymbolsNeutrallyUnlessAColourIsTyped)
{
    for (const auto& [colour, drawn] : {std::pair{"Red", "#8c8c8c"}, {"#3366cc", "#3366cc"}}) {
        FixedTextMeasure measure;
        const BuildReport report =
            BuildLegend(KeyedForm(kCircleChart, kOverlapping, {{Field::EditCirkelKleur, colour}}), measure);
        ASSERT_TRUE(report.Built());
        const auto circle = std::find_if(report.plan.elements.begin(), report.plan.elements.end(),
                                         [](const PlanElement& e) { return std::holds_alternative<PlanCircle>(e); });
        ASSERT_NE(circle, report.plan.elements.end());
        EXPECT_EQ(std::get<PlanCircle>(*circle).fill, drawn);
    }
}

// What a screen reader hears names both: the sizes and the classes.
TEST(SymbolsWithKey, TheReaderTextNamesTheSizesAndTheClasses)
{
    FixedTextMeasure measure;
    const BuildReport report = BuildLegend(
        KeyedForm(kCircleChart, kOverlapping,
                  {{Field::Style, "atlas"}, {Field::ClassLabels, "breaks"}, {Field::Breaks, "0 50 100 200 500 2000"}}),
        measure);
    ASSERT_TRUE(report.plan.reader);
    EXPECT_NE(report.plan.reader->description.find(
                  "A circle chart: circles for 1,000 to 23,417; 5 classes: 0 to 50, 50 to 100, 100 to 200, 200 to "
                  "500, 500 to 2,000; No data"),
              std::string::npos)
        << report.plan.reader->description;
}

// In layers, the symbols and the key are each a layer of their own.
TEST(SymbolsWithKey, PutsTheSymbolsAndTheKeyInLayersOfTheirOwn)
{
    FixedTextMeasure measure;
    BuildOptions layers;
    layers.layers = true;
    const BuildReport report = BuildLegend(KeyedForm(kSquares, kOverlapping, {}), measure, layers);
    ASSERT_TRUE(report.svg);
    for (const char* id : {"id=\"symbols\"", "id=\"key\""})
        EXPECT_NE(report.svg->find(id), std::string::npos) << id;
}

// A key beside size symbols needs a kind that has them: the others do not
// read it, as any setting they do not read (the legend is the one without
// the key, and a key given is said), so that a key kept in the form for
// circles does not stop a pie or a ramp; a key word that does not read, and
// break values that do not fit the classes, are refused as ever; the key's
// settings without the key have no effect on circles, and are read with it.
TEST(SymbolsWithKey, RefusesWhatItCannotDrawNamingTheSetting)
{
    for (const int type : {kPieChart, kBarChart, kClasses, kPieChartWithCircles}) {
        BuildOptions given;
        given.givenSettings = {{"--key", Field::Key}};
        FixedTextMeasure measure;
        const BuildReport keyed = BuildLegend(KeyedForm(type, kOverlapping, {}), measure, given);
        const BuildReport plain = BuildLegend(KeyedForm(type, kOverlapping, {{Field::Key, "none"}}), measure);
        ASSERT_TRUE(keyed.Built()) << type << " " << keyed.error->English();
        ASSERT_TRUE(plain.Built()) << type;
        EXPECT_EQ(*keyed.svg, *plain.svg) << type;
        EXPECT_TRUE(Said(keyed, MessageId::kNoEffectOnKind)) << type;
        EXPECT_FALSE(Said(BuildLegend(KeyedForm(type, kOverlapping, {}), measure), MessageId::kNoEffectOnKind)) << type;
    }
    const struct {
        int type;
        Texts texts;
        MessageId message;
        Field setting;
    } refused[] = {
        {kCircleChart, {{Field::Key, "class"}}, MessageId::kBadKey, Field::Key},
        {kSquares, {{Field::ClassLabels, "breaks"}, {Field::Breaks, "0 1 2"}}, MessageId::kBreaksCount, Field::Breaks},
    };
    for (const auto& c : refused) {
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(KeyedForm(c.type, kOverlapping, c.texts), measure);
        ASSERT_TRUE(report.error) << static_cast<int>(c.message);
        EXPECT_EQ(report.error->Id(), c.message) << report.error->English();
        EXPECT_EQ(report.errorSetting, std::optional(c.setting)) << report.error->English();
    }
    for (const auto& [key, said] : {std::pair{"none", true}, {"classes", false}}) {
        BuildOptions given;
        given.givenSettings = {{"--no-data", Field::NoData}};
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(KeyedForm(kCircleChart, kOverlapping, {{Field::Key, key}}), measure, given);
        ASSERT_TRUE(report.Built());
        EXPECT_EQ(Said(report, MessageId::kNoEffectOnKind), said) << key;
    }
}

// A legend file keeps the key beside the symbols, and one without it reads as none.
TEST(SymbolsWithKey, ALegendFileKeepsTheKeyBesideTheSymbols)
{
    const LegendForm form = KeyedForm(kCircleChart, kOverlapping, {});
    const std::string text = LegendFileText(form);
    EXPECT_NE(text.find("\"key\": \"classes\""), std::string::npos);
    EXPECT_EQ(LegendFileText(ChosenStartForm()).find("\"key\""), std::string::npos);
}

}  // namespace
}  // namespace legend
