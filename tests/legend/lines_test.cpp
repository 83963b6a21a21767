// Proportional lines: their layouts as goldens, each stroke's width by the
// size rule over a grid of settings, the settings they refuse, and a QGIS
// road layer graduated by line width.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "files/legend_files.h"
#include "legend/drawing/build.h"
#include "legend/drawing/size_rule.h"
#include "legend/drawing/text_blocks.h"
#include "legend/kinds/line_levels.h"
#include "legend/form_engine.h"
#include "legend/formats/qgis_style.h"
#include "legend/formats/qgis_values.h"
#include "legend/numbers/number_text.h"
#include "legend_test_support.h"
#include "zip/zipped_project.h"

namespace legend {
namespace {

const int kLines = KindNamed("lines");

LegendForm LinesForm(std::initializer_list<std::pair<Field, const char*>> texts)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = kLines;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    return form;
}

BuildReport Built(const LegendForm& form)
{
    FixedTextMeasure measure;
    return BuildLegend(form, measure);
}

// The strokes and the value labels of the legend, in their order.
struct Drawn {
    std::vector<PlanLine> strokes;
    std::vector<PlanText> labels;
};

Drawn DrawnOf(const BuildReport& report)
{
    Drawn drawn;
    for (const PlanElement& element : report.plan.elements) {
        if (const auto* line = std::get_if<PlanLine>(&element))
            drawn.strokes.push_back(*line);
        if (const auto* text = std::get_if<PlanText>(&element); text && text->kind == TextKind::ValueLabel)
            drawn.labels.push_back(*text);
    }
    return drawn;
}

bool Said(const BuildReport& report, MessageId id)
{
    return std::any_of(report.warnings.begin(), report.warnings.end(),
                       [&](const Message& warning) { return warning.Id() == id; });
}

// Each layout in both styles at print sizes: the widest line 8 pt, 8 pt
// labels, thousands grouped. TOBRIMEER_UPDATE_GOLDENS=1 writes them anew
// after an intended change.
TEST(ProportionalLines, DrawEachLayoutAsItsGolden)
{
    const struct {
        const char* style;
        const char* orientation;
        const char* golden;
    } cases[] = {
        {"classic", "vertical", "lines.svg"},
        {"classic", "horizontal", "lines_stairs.svg"},
        {"atlas", "vertical", "atlas_lines.svg"},
        {"atlas", "horizontal", "atlas_lines_stairs.svg"},
    };
    for (const auto& c : cases) {
        const BuildReport report =
            Built(LinesForm({{Field::Style, c.style}, {Field::Orientation, c.orientation}, {Field::EditStraal, "8"},
                             {Field::EditMaxWaarde, "23417"}, {Field::Thousands, ","}, {Field::LabelSize, "8"},
                             {Field::EditCirkelKleur, "#3366cc"}}));
        ASSERT_TRUE(report.svg) << c.golden;
        ASSERT_TRUE(report.Built()) << c.golden << ": " << report.error->English();
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

// The exponent a scaling's text gives proportional lines: linear at the
// setting's start, the typed one otherwise.
double ExponentOf(const std::string& scaling)
{
    if (scaling == "area" || scaling == "linear")
        return kLinearExponent;
    if (scaling == "flannery")
        return kFlanneryExponent;
    return std::stod(scaling);
}

// Over a grid of widths, maxima, scalings, value series, styles and
// layouts: each stroke is as wide as the size rule makes its value's line
// (so, linearly, proportional to its value), never below 0.25 pt, and a
// value whose line would be thinner is said; the strokes stand widest
// first, each in its own room.
TEST(ProportionalLines, EachStrokeIsItsValuesWidthByTheSizeRule)
{
    for (const char* size : {"0.5", "3", "8", "42"})
        for (const char* max : {"0.004", "1", "23417", "6e8"})
            for (const char* scaling : {"area", "linear", "flannery", "0.8", "1.5"})
                for (const char* values : {"fixed", "nice", "list"})
                    for (const char* style : {"classic", "atlas"})
                        for (const char* orientation : {"vertical", "horizontal"}) {
                            SCOPED_TRACE(std::string(size) + " " + max + " " + scaling + " " + values + " " + style +
                                         " " + orientation);
                            const double maxValue = std::stod(max);
                            // A list of shares of the maximal value, the smallest far below print.
                            const std::vector<double> shares = {1, 0.6, 0.25, 0.01, 0.0001};
                            std::string list;
                            for (const double share : shares)
                                list += GetalTekst(Real(share * maxValue)) + "; ";
                            const BuildReport report = Built(LinesForm(
                                {{Field::EditStraal, size}, {Field::EditMaxWaarde, max}, {Field::Scaling, scaling},
                                 {Field::Values, values == std::string("list") ? list.c_str() : values},
                                 {Field::Style, style}, {Field::Orientation, orientation}, {Field::Decimals, ""}}));
                            ASSERT_TRUE(report.Built()) << report.error->English();
                            const Drawn drawn = DrawnOf(report);
                            ASSERT_FALSE(drawn.strokes.empty());
                            ASSERT_EQ(drawn.strokes.size(), drawn.labels.size());
                            const SizeRule rule{ExponentOf(scaling), maxValue, std::stod(size)};
                            bool thin = false;
                            for (size_t k = 0; k < drawn.strokes.size(); ++k) {
                                const PlanLine& stroke = drawn.strokes[k];
                                // Labels are written to six digits: the value to that.
                                const double value = std::stod(drawn.labels[k].text);
                                const double byRule = static_cast<double>(rule.Radius(value).value());
                                thin = thin || byRule < 0.25;
                                EXPECT_GE(stroke.width, 0.25) << k;
                                EXPECT_NEAR(stroke.width, std::max(byRule, 0.25), 1e-5 * byRule + 1e-9) << k;
                                if (ExponentOf(scaling) == kLinearExponent && byRule >= 0.25) {
                                    EXPECT_NEAR(stroke.width / std::stod(size), value / maxValue, 1e-5) << k;
                                }
                                ASSERT_EQ(stroke.points.size(), 2u);
                                EXPECT_EQ(stroke.points[0].y.value(), stroke.points[1].y.value());
                                if (k == 0)
                                    continue;
                                const PlanLine& before = drawn.strokes[k - 1];
                                EXPECT_LE(stroke.width, before.width) << k;
                                if (orientation == std::string("vertical")) {
                                    // Stacked: each a gap below the one before.
                                    const Real gap = (stroke.points[0].y - stroke.width / 2) -
                                                     (before.points[0].y + before.width / 2);
                                    EXPECT_GT(gap.value(), 0) << k;
                                } else {
                                    // Stairs: the bottoms on one base, each right of the one before.
                                    EXPECT_NEAR(static_cast<double>((stroke.points[0].y + stroke.width / 2).value()),
                                                static_cast<double>((before.points[0].y + before.width / 2).value()),
                                                1e-9) << k;
                                    EXPECT_GT((stroke.points[0].x - before.points[1].x).value(), 0) << k;
                                }
                            }
                            EXPECT_EQ(Said(report, MessageId::kLinesThinnerThanPrint), thin);
                        }
}

// The block gives its size from the numbers it places with: what it draws
// lies inside its width and height and reaches both, stacked or as stairs,
// so that a block beside it can stand clear of it.
TEST(ProportionalLines, AreABlockThatMeasuresItself)
{
    for (const char* orientation : {"vertical", "horizontal"})
        for (const char* values : {"fixed", "nice", "900; 12.5; 3", "5000"})
            for (const char* size : {"2", "8", "40"}) {
                SCOPED_TRACE(std::string(orientation) + " " + values + " " + size);
                const TypedLegend legend = testing::Typed(LinesForm({{Field::Orientation, orientation},
                    {Field::Values, values}, {Field::EditStraal, size}, {Field::EditMaxWaarde, "5000"}}));
                LegendParameters p;
                p.Straal = legend.objectSize.Get();
                p.LabelGrootte = legend.text.labelSize;
                LegendPlan plan;
                const TextBlocks blocks = TypedBlocks(legend);
                FixedTextMeasure measure;
                Build b{legend, kLegendKinds[static_cast<size_t>(kLines)], p, plan, blocks, nullptr, &measure};
                const LineLevels levels(b);
                levels.Append(b, {0, 0});
                double right = 0, bottom = 0, left = 1e9, top = 1e9;
                const double L = p.LabelGrootte;
                for (const PlanElement& element : plan.elements) {
                    if (const auto* line = std::get_if<PlanLine>(&element)) {
                        const double y = static_cast<double>(line->points[0].y.value());
                        left = std::min(left, static_cast<double>(line->points[0].x.value()));
                        right = std::max(right, static_cast<double>(line->points[1].x.value()));
                        top = std::min(top, y - line->width / 2);
                        bottom = std::max(bottom, y + line->width / 2);
                    }
                    if (const auto* text = std::get_if<PlanText>(&element)) {
                        const double width = measure.Width(text->text, "", L, false);
                        // Stairs centre their labels on their strokes.
                        const double x = static_cast<double>(text->at.x.value()) -
                                         (text->anchor == TextAnchor::Middle ? width / 2 : 0);
                        const double y = static_cast<double>(text->at.y.value());
                        left = std::min(left, x);
                        right = std::max(right, x + width);
                        top = std::min(top, y - kLabelAscent * L);
                        bottom = std::max(bottom, y + 0.25 * L);
                    }
                }
                EXPECT_GE(left, 0);
                EXPECT_GE(top, -1e-9);
                // Stairs are as wide as their labels' bound (never below
                // what they draw, and no font read); stacked lines as wide as
                // what they draw.
                if (std::string(orientation) == "horizontal")
                    EXPECT_LE(right, static_cast<double>(levels.Width(b).value()) + 1e-9);
                else
                    EXPECT_NEAR(right, static_cast<double>(levels.Width(b).value()), 1e-9);
                EXPECT_NEAR(bottom, static_cast<double>(levels.Height().value()), 1e-9);
            }
}

// Settings that cannot give the lines are refused, each naming its
// setting, and nothing is drawn.
TEST(ProportionalLines, RefuseWhatCannotGiveThemNamingTheSetting)
{
    const struct {
        Field field;
        const char* text;
        const char* message;
    } cases[] = {
        {Field::EditStraal, "wide", "'wide' is not a valid floating point value"},
        {Field::EditStraal, "0", "The width of the maximal value's line (size) must be above 0 points"},
        {Field::EditStraal, "-3", "The width of the maximal value's line (size) must be above 0 points"},
        {Field::EditMaxWaarde, "many", "'many' is not a valid floating point value"},
        {Field::EditMaxWaarde, "0", "The maximal value of proportional lines must be above 0"},
        {Field::EditMaxWaarde, "-100", "The maximal value of proportional lines must be above 0"},
        {Field::Values, "100; x", "'x' is not a number or nice or fixed"},
        {Field::Values, "20; 50; 10", "Listed values of proportional lines must fall, the widest line's first: 50 is "
                                      "not below 20"},
        {Field::Values, "50; 50", "Listed values of proportional lines must fall, the widest line's first: 50 is not "
                                  "below 50"},
        {Field::Values, "50; -5", "Listed values must be above 0"},
        {Field::Scaling, "steep", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SettingOf(c.field).key) + " " + c.text);
        const BuildReport report = Built(LinesForm({{c.field, c.text}}));
        ASSERT_FALSE(report.Built());
        EXPECT_EQ(report.errorSetting, c.field);
        if (*c.message) {
            EXPECT_EQ(report.error->English(), c.message);
        }
        EXPECT_TRUE(DrawnOf(report).strokes.empty());
        EXPECT_TRUE(DrawnOf(report).labels.empty());
    }
}

// A road layer QGIS 3.22 saved, graduated by traffic with line widths from
// 0.4 to 2.4 mm: a legend of proportional lines, each class's line at the
// width QGIS draws it, labelled with its range, widest first.
TEST(ProportionalLines, AreWhatAGraduatedRendererOfLineWidthsImportsAs)
{
    const auto record = nlohmann::json::parse(testing::ReadFile(QGIS_FIXTURE_DIR "/qgis_record.json"));
    const auto& expected = record["fixtures"]["roads_traffic_widths.qml"];
    LegendForm form = StartForm();
    ApplyQgisLegend(
        ReadQgisStyle(QGIS_FIXTURE_DIR "/roads_traffic_widths.qml", std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.diagramType, kLines);
    EXPECT_EQ(form.Text(Field::EditCirkelKleur), expected["colour"]);
    const BuildReport report = Built(form);
    ASSERT_TRUE(report.Built()) << report.error->English();
    const Drawn drawn = DrawnOf(report);
    const auto& widths = expected["widths"];
    ASSERT_EQ(drawn.strokes.size(), widths.size());
    for (size_t k = 0; k < drawn.strokes.size(); ++k) {
        const auto& width = widths[widths.size() - 1 - k];
        // QGIS writes six digits of each width.
        EXPECT_NEAR(drawn.strokes[k].width, width[1].get<double>() * *PointsPer("MM"), 1e-4) << width[0];
        EXPECT_EQ(drawn.labels[k].text, width[0].get<std::string>());
        EXPECT_EQ(drawn.strokes[k].colour, expected["colour"]);
    }
}

}  // namespace
}  // namespace legend
