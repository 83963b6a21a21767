// The colour ramp: each layout as its golden, ticks and gradient stops
// where their values are along the bar over a grid of ranges and lengths,
// and the settings it refuses, each named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "legend/drawing/size_legend.h"
#include "files/legend_files.h"
#include "legend/form_engine.h"
#include "legend/formats/qgis_style.h"
#include "zip/zipped_project.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using Texts = std::vector<std::pair<Field, std::string>>;

BuildReport BuiltRamp(const Texts& texts)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = RampKind();
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    FixedTextMeasure measure;
    return BuildLegend(form, measure);
}

double Value(Real real)
{
    return static_cast<double>(real.value());
}

// Each layout in both styles at print sizes: 8 pt labels, a thin bar, the
// palette's, the start's and placed colours. TOBRIMEER_UPDATE_GOLDENS=1
// writes them anew after an intended change.
TEST(ColourRamp, DrawsEachLayoutAsItsGolden)
{
    const Texts common = {{Field::EditLegendaTitel, "Population density"},
                          {Field::EditOmschrijving1, "Inhabitants per km²"},
                          {Field::EditOmschrijving2, ""},
                          {Field::OmitEmptyDescriptions, "yes"},
                          {Field::LabelSize, "8"},
                          {Field::EditMaxWaarde, "2500"}};
    const struct {
        Texts texts;
        const char* golden;
    } cases[] = {
        {{}, "ramp.svg"},
        {{{Field::NoData, "No data"}, {Field::Palette, "YlOrRd"}}, "ramp_no_data.svg"},
        {{{Field::Orientation, "horizontal"}, {Field::EditStaafBreedte, "8"}, {Field::NoData, "No data"},
          {Field::FitWidth, "yes"}},
         "ramp_row_no_data.svg"},
        {{{Field::Style, "atlas"}, {Field::Thousands, ","}, {Field::Palette, "YlOrRd"}, {Field::NoData, "No data"}},
         "atlas_ramp_no_data.svg"},
        {{{Field::Style, "atlas"}, {Field::Orientation, "horizontal"}, {Field::EditStaafBreedte, "8"},
          {Field::MinValue, "-3"}, {Field::EditMaxWaarde, "3"}, {Field::RampLength, "150"},
          {Field::Ramp, "-3=#2166ac; 0=#f7f7f7; 3=#b2182b"}},
         "atlas_ramp_row.svg"},
        {{{Field::Style, "atlas"}, {Field::Orientation, "horizontal"}, {Field::EditStaafBreedte, "8"},
          {Field::Palette, "Blues"}, {Field::PaletteReverse, "yes"}, {Field::NoData, "No data"}},
         "atlas_ramp_row_no_data.svg"},
    };
    for (const auto& c : cases) {
        Texts texts = common;
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        const BuildReport report = BuiltRamp(texts);
        ASSERT_TRUE(report.svg && report.Built()) << c.golden << ": " << testing::EnglishOf(report.error).value_or("");
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

// What a built ramp placed: the bar, its gradient, its ticks and labels,
// in the ramp group's points.
struct DrawnRamp {
    const PlanRect* bar = nullptr;
    const PlanGradient* gradient = nullptr;
    std::vector<const PlanLine*> ticks;
    std::vector<const PlanText*> labels;
};

DrawnRamp DrawnOf(const LegendPlan& plan)
{
    DrawnRamp drawn;
    for (const PlanElement& element : plan.elements) {
        if (const auto* gradient = std::get_if<PlanGradient>(&element))
            drawn.gradient = gradient;
        if (const auto* rect = std::get_if<PlanRect>(&element); rect && rect->fill.starts_with("url(#"))
            drawn.bar = rect;
        if (const auto* line = std::get_if<PlanLine>(&element))
            drawn.ticks.push_back(line);
        if (const auto* text = std::get_if<PlanText>(&element); text && text->kind == TextKind::ValueLabel)
            drawn.labels.push_back(text);
    }
    return drawn;
}

// Whether values rise by one step of the series 1, 2.5, 5 x 10^k.
bool RoundSteps(const std::vector<double>& values)
{
    if (values.size() < 2)
        return false;
    const double step = values[1] - values[0];
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / decade;
    const bool round = std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2.5) < 1e-6 ||
                       std::fabs(mantissa - 5) < 1e-6 || std::fabs(mantissa - 10) < 1e-6;
    for (size_t k = 1; k < values.size(); ++k)
        if (std::fabs(values[k] - values[k - 1] - step) > 1e-9 * std::fabs(step) * 10)
            return false;
    return round && std::fabs(std::remainder(values[0], step)) < 1e-6 * step;
}

// Over ranges (across zero, tiny, large), lengths, both orientations and
// styles and the three series: each tick and its label stand where the
// tick's value is along the bar from its low end, the gradient runs from
// the low end to the high end, and each placed colour's stop is at its
// value's share of the range.
TEST(ColourRamp, PlacesEveryTickAndStopAtItsValueAlongTheBar)
{
    const struct {
        double low, high;
    } ranges[] = {{0, 100}, {0, 2500}, {-3, 3}, {17, 83}, {0.001, 0.009}, {100000, 1000000}, {-40, -10}};
    const double lengths[] = {40, 120, 333.5};
    for (const auto& range : ranges)
        for (const double length : lengths)
            for (const char* orientation : {"vertical", "horizontal"})
                for (const char* style : {"classic", "atlas"})
                    for (const char* values : {"nice", "fixed", "list"}) {
                        const double span = range.high - range.low;
                        const double quarter = range.low + span / 4, middle = range.low + span / 2;
                        const std::string list = std::string(values) == "list"
                                                     ? std::to_string(quarter) + "; " + std::to_string(middle)
                                                     : values;
                        const std::string placed = std::to_string(range.low) + "=white; " + std::to_string(quarter) +
                                                   "=orange; " + std::to_string(range.high) + "=black";
                        const BuildReport report = BuiltRamp(
                            {{Field::MinValue, std::to_string(range.low)}, {Field::EditMaxWaarde, std::to_string(range.high)},
                             {Field::RampLength, std::to_string(length)}, {Field::Orientation, orientation},
                             {Field::Style, style}, {Field::Values, list}, {Field::Ramp, placed},
                             {Field::LabelSize, "6"}});
                        const std::string where = std::to_string(range.low) + ".." + std::to_string(range.high) + " " +
                                                  std::to_string(length) + " " + orientation + " " + style + " " +
                                                  values;
                        ASSERT_TRUE(report.Built()) << where << ": " << testing::EnglishOf(report.error).value_or("");
                        const DrawnRamp drawn = DrawnOf(report.plan);
                        ASSERT_TRUE(drawn.bar && drawn.gradient) << where;
                        const bool lying = std::string(orientation) == "horizontal";
                        const double barLength = Value(lying ? drawn.bar->width : drawn.bar->height);
                        EXPECT_DOUBLE_EQ(barLength, length) << where;
                        // A value's place along the bar, from the group's corner.
                        const auto at = [&](double value) {
                            const double along = (value - range.low) / span * length;
                            return lying ? along : length - along;
                        };
                        const PlanPoint& from = drawn.gradient->from;
                        const PlanPoint& to = drawn.gradient->to;
                        EXPECT_NEAR(Value(lying ? from.x : from.y), at(range.low), 1e-9) << where;
                        EXPECT_NEAR(Value(lying ? to.x : to.y), at(range.high), 1e-9) << where;
                        ASSERT_EQ(drawn.gradient->stops.size(), 3u) << where;
                        EXPECT_NEAR(Value(drawn.gradient->stops[0].offset), 0, 1e-12) << where;
                        EXPECT_NEAR(Value(drawn.gradient->stops[1].offset), 0.25, 1e-9) << where;
                        EXPECT_NEAR(Value(drawn.gradient->stops[2].offset), 1, 1e-12) << where;

                        ASSERT_EQ(drawn.ticks.size(), drawn.labels.size()) << where;
                        ASSERT_GE(drawn.ticks.size(), 2u) << where;
                        std::vector<double> shown;
                        for (size_t k = 0; k < drawn.ticks.size(); ++k) {
                            const PlanLine& tick = *drawn.ticks[k];
                            const PlanText& label = *drawn.labels[k];
                            const double place = Value(lying ? tick.points[0].x : tick.points[0].y);
                            EXPECT_EQ(Value(lying ? tick.points[1].x : tick.points[1].y), place) << where;
                            // Across the bar: from its edge outwards.
                            EXPECT_EQ(Value(lying ? tick.points[0].y : tick.points[0].x),
                                      Value(lying ? drawn.bar->height : drawn.bar->width))
                                << where;
                            const double value = (lying ? place : length - place) / length * span + range.low;
                            shown.push_back(value);
                            // The label says the tick's value, to its six digits.
                            const double said = std::strtod(label.text.c_str(), nullptr);
                            EXPECT_NEAR(said, value, 1e-5 * std::max(std::fabs(value), span)) << where << " " << label.text;
                            // It stands beside the tick, centred on it.
                            if (lying) {
                                EXPECT_NEAR(Value(label.at.x) + 0.5 * 6 * static_cast<double>(label.text.size()) / 2,
                                            place, 1e-9)
                                    << where;
                            } else {
                                EXPECT_NEAR(Value(label.at.y) - 6 * kCentredOnLine, place, 1e-9) << where;
                            }
                        }
                        // Every tick lies on the bar; the series' own values.
                        std::sort(shown.begin(), shown.end());
                        for (const double value : shown) {
                            EXPECT_GE(value, range.low - 1e-9 * span) << where;
                            EXPECT_LE(value, range.high + 1e-9 * span) << where;
                        }
                        // The atlas style starts with round values where the fixed series is left at its start.
                        const std::string series =
                            std::string(style) == "atlas" && std::string(values) == "fixed" ? "nice" : values;
                        if (series == "fixed") {
                            ASSERT_EQ(shown.size(), 5u) << where;
                            for (int i = 0; i <= 4; ++i)
                                EXPECT_NEAR(shown[static_cast<size_t>(i)], range.low + span * i / 4, 1e-9 * span)
                                    << where;
                        } else if (series == "list") {
                            ASSERT_EQ(shown.size(), 2u) << where;
                            EXPECT_NEAR(shown[0], quarter, 1e-6 * span) << where;
                            EXPECT_NEAR(shown[1], middle, 1e-6 * span) << where;
                        } else {
                            EXPECT_LE(shown.size(), 7u) << where;
                            // Round values, or the two ends where no round step shows two apart.
                            const bool ends = shown.size() == 2 && std::fabs(shown.front() - range.low) < 1e-9 * span &&
                                              std::fabs(shown.back() - range.high) < 1e-9 * span;
                            if (!ends) {
                                EXPECT_TRUE(RoundSteps(shown)) << where;
                            }
                        }
                    }
}

// In the atlas style the frame widens to hold a ramp longer than the width
// typed, its last label and its no-data box, and says so; classic warns.
TEST(ColourRamp, WidensTheAtlasFrameToHoldTheRamp)
{
    for (const char* style : {"atlas", "classic"}) {
        const BuildReport report = BuiltRamp({{Field::Style, style}, {Field::Orientation, "horizontal"},
                                              {Field::RampLength, "300"}, {Field::NoData, "No data"}});
        ASSERT_TRUE(report.Built());
        ASSERT_FALSE(report.warnings.empty());
        const bool atlas = std::string(style) == "atlas";
        EXPECT_EQ(report.warnings.front().Id(), atlas ? MessageId::kWidenedToHold : MessageId::kBeyondTheWidth);
        // The no-data label stands past the bar; the atlas frame holds it with the margins.
        const PlanText* noData = nullptr;
        for (const PlanElement& element : report.plan.elements)
            if (const auto* text = std::get_if<PlanText>(&element); text && text->text == "No data")
                noData = text;
        ASSERT_NE(noData, nullptr);
        const auto* frame = std::get_if<PlanFrame>(&report.plan.elements.front());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(std::stod(frame->width) >= 300 + 2 * 5, atlas) << style << " " << frame->width;
    }
}

// Round values keep every digit that tells them apart, in either style;
// listed values are written as typed.
TEST(ColourRamp, WritesRoundAndListedValuesWithEveryDigit)
{
    const struct {
        const char *low, *high, *values;
        std::vector<std::string> labels;  // highest first
    } cases[] = {
        {"1234500", "1234600", "nice", {"1234600", "1234575", "1234550", "1234525", "1234500"}},
        {"0.1", "0.4", "nice", {"0.4", "0.35", "0.3", "0.25", "0.2", "0.15", "0.1"}},
        {"0", "100", "12.345678; 50", {"50", "12.345678"}},
    };
    for (const auto& c : cases)
        for (const char* style : {"classic", "atlas"}) {
            const BuildReport report = BuiltRamp(
                {{Field::MinValue, c.low}, {Field::EditMaxWaarde, c.high}, {Field::Values, c.values}, {Field::Style, style}});
            ASSERT_TRUE(report.Built()) << testing::EnglishOf(report.error).value_or("");
            std::vector<std::string> labels;
            for (const PlanText* label : DrawnOf(report.plan).labels)
                labels.push_back(label->text);
            EXPECT_EQ(labels, c.labels) << c.low << ".." << c.high << " " << style;
        }
}

// Settings a ramp cannot be drawn with: refused with a message that names
// the setting, and nothing drawn.
TEST(ColourRamp, RefusesWhatCannotBeDrawnNamingTheSetting)
{
    const struct {
        Texts texts;
        Field setting;
        const char* says;
    } cases[] = {
        {{{Field::MinValue, "100"}, {Field::EditMaxWaarde, "50"}}, Field::MinValue,
         "The ramp's minimal value 100 must be below its maximal value 50"},
        {{{Field::MinValue, "7"}, {Field::EditMaxWaarde, "7"}}, Field::MinValue,
         "The ramp's minimal value 7 must be below its maximal value 7"},
        {{{Field::Ramp, "red; bogus"}}, Field::Ramp, "Ramp colours: 'bogus' is not a colour"},
        {{{Field::Ramp, "red; #ff000080"}}, Field::Ramp, "Ramp colours: '#ff000080' is not a colour"},
        {{{Field::Ramp, "red"}}, Field::Ramp, "at least 2 colours separated by ; are needed, 1 given"},
        {{{Field::Ramp, "0=red; blue"}}, Field::Ramp, "either every colour has its value"},
        {{{Field::Ramp, "low=red; 100=blue"}}, Field::Ramp, "Ramp colours: 'low' before = is not a number"},
        {{{Field::Ramp, "50=red; 10=blue"}}, Field::Ramp, "the value 10 is not above the value 50 before it"},
        {{{Field::Ramp, "0=red; 200=blue"}}, Field::Ramp, "the value 200 lies outside the ramp, from 0 to 100"},
        {{{Field::Ramp, "-1=red; 100=blue"}}, Field::Ramp, "the value -1 lies outside the ramp, from 0 to 100"},
        {{{Field::Values, "50; 150"}}, Field::Values,
         "Listed values of the colour ramp must lie from its minimal value 0 to its maximal value 100"},
        {{{Field::RampLength, "0"}}, Field::RampLength, "Ramp length: a number of points above 0 and at most 2000"},
        {{{Field::RampLength, "2001"}}, Field::RampLength, "Ramp length"},
        {{{Field::RampLength, "long"}}, Field::RampLength, "Ramp length"},
    };
    for (const auto& c : cases) {
        const BuildReport report = BuiltRamp(c.texts);
        const std::string said = testing::EnglishOf(report.error).value_or("");
        EXPECT_FALSE(report.Built()) << c.says;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(report.errorSetting, std::optional<Field>(c.setting)) << c.says;
        EXPECT_FALSE(report.svg) << c.says;
    }
}

// Another kind does not read the ramp's settings: said, and its legend stays as it was.
TEST(ColourRamp, SettingsAreSaidToHaveNoEffectOnOtherKinds)
{
    LegendForm form = ChosenStartForm();
    FixedTextMeasure measure;
    const BuildReport before = BuildLegend(form, measure);
    form.Text(Field::Ramp) = "red; blue";
    form.Text(Field::RampLength) = "80";
    BuildOptions given;
    given.givenSettings = {{"--ramp", Field::Ramp}, {"--ramp-length", Field::RampLength}};
    const BuildReport after = BuildLegend(form, measure, given);
    ASSERT_TRUE(after.svg && before.svg);
    EXPECT_EQ(*after.svg, *before.svg);
    std::vector<std::string> warnings = English(after.warnings);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "--ramp has no effect on a pie chart"), warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "--ramp-length has no effect on a pie chart"),
              warnings.end());
}

// An end whose colour fades into the white frame is said where no outline
// shows the bar's edge: a light end, not a dark one, not an outlined bar,
// not a legend without a frame of its own.
TEST(ColourRamp, SaysAnEndThatFadesIntoTheFrameWithoutAnOutline)
{
    const auto faint = [](const Texts& texts) {
        std::vector<MessageId> said;
        for (const Message& warning : BuiltRamp(texts).warnings)
            if (warning.Id() == MessageId::kRampLowEndFaint || warning.Id() == MessageId::kRampHighEndFaint)
                said.push_back(warning.Id());
        return said;
    };
    const Texts light = {{Field::Ramp, "#ffffcc; #800026"}};
    EXPECT_TRUE(faint(light).empty());  // the start's black outline shows it
    Texts bare = light;
    bare.emplace_back(Field::OutlineColour, "none");
    EXPECT_EQ(faint(bare), std::vector<MessageId>{MessageId::kRampLowEndFaint});
    Texts reversed = {{Field::Ramp, "#800026; #ffffcc"}, {Field::OutlineWidth, "0"}};
    EXPECT_EQ(faint(reversed), std::vector<MessageId>{MessageId::kRampHighEndFaint});
    Texts faded = {{Field::Ramp, "#ffffcc; #800026"}, {Field::OutlineColour, "#eeeeee"}};
    EXPECT_EQ(faint(faded), std::vector<MessageId>{MessageId::kRampLowEndFaint});
    bare.emplace_back(Field::NoFrame, "yes");
    EXPECT_TRUE(faint(bare).empty());
}

// The gradient's stops of a built ramp as values and colours.
std::vector<std::pair<double, std::string>> StopsAtValues(const BuildReport& report, double low, double high)
{
    std::vector<std::pair<double, std::string>> stops;
    for (const PlanElement& element : report.plan.elements)
        if (const auto* gradient = std::get_if<PlanGradient>(&element))
            for (const PlanStop& stop : gradient->stops)
                stops.emplace_back(low + Value(stop.offset) * (high - low), stop.colour);
    return stops;
}

// A graduated renderer's classes and a raster's pseudocolour shader, as
// QGIS saved them, drawn as ramps whose colours stand where QGIS put them:
// each class's colour at its middle (QGIS coloured class i of n at
// i / (n - 1) along its ramp, so the ramp's own stops lie between them),
// each shader item at its value.
TEST(ColourRamp, DrawsAQgisGraduatedRampAndARasterPseudocolourWhereQgisPutTheColours)
{
    const auto record = nlohmann::json::parse(testing::ReadFile(QGIS_FIXTURE_DIR "/qgis_ramp_record.json"))["fixtures"];
    {
        LegendForm form = ChosenStartForm();
        ApplyQgisLegend(ReadQgisStyle(QGIS_FIXTURE_DIR "/graduated_ramp.qml", std::nullopt, UnpackZippedProject), form);
        const auto& graduated = record["graduated_ramp.qml"];
        EXPECT_EQ(form.diagramType, kClasses);  // classes unless a ramp is asked for
        EXPECT_EQ(form.Text(Field::MinValue), "0");
        EXPECT_EQ(form.Text(Field::EditMaxWaarde), "5000");
        form.diagramType = RampKind();
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.Built()) << testing::EnglishOf(report.error).value_or("");
        const auto stops = StopsAtValues(report, 0, 5000);
        const double middles[] = {25, 125, 600, 3000};
        for (size_t i = 0; i < 4; ++i) {
            const auto at = std::find_if(stops.begin(), stops.end(),
                                         [&](const auto& stop) { return std::fabs(stop.first - middles[i]) < 1e-6; });
            ASSERT_NE(at, stops.end()) << middles[i];
            EXPECT_EQ(at->second, graduated["classes"][i].get<std::string>()) << middles[i];
        }
        // The ramp's stop half way along it, between the middles of classes 2 and 3 (places 1/3 and 2/3).
        const double half = 125 + (0.5 * 3 - 1) * (600 - 125);
        const auto inner = std::find_if(stops.begin(), stops.end(),
                                        [&](const auto& stop) { return std::fabs(stop.first - half) < 1e-6; });
        ASSERT_NE(inner, stops.end());
        EXPECT_EQ(inner->second, graduated["stops"][1][1].get<std::string>());
        EXPECT_EQ(stops.size(), 5u);
    }
    {
        LegendForm form = ChosenStartForm();
        ApplyQgisLegend(ReadQgisStyle(QGIS_FIXTURE_DIR "/raster_pseudocolour.qml", std::nullopt, UnpackZippedProject),
                        form);
        const auto& raster = record["raster_pseudocolour.qml"];
        EXPECT_EQ(form.diagramType, RampKind());
        EXPECT_EQ(form.Text(Field::Style), "atlas");
        const double low = raster["low"], high = raster["high"];
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.Built()) << testing::EnglishOf(report.error).value_or("");
        const auto stops = StopsAtValues(report, low, high);
        ASSERT_EQ(stops.size(), raster["items"].size());
        for (size_t i = 0; i < stops.size(); ++i) {
            EXPECT_NEAR(stops[i].first, raster["items"][i][0].get<double>(), 1e-9 * (high - low));
            EXPECT_EQ(stops[i].second, raster["items"][i][1].get<std::string>());
        }
    }
}

}  // namespace
}  // namespace legend
