#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <tuple>

#include "legend_test_support.h"
#include "legend/drawing/document.h"
#include "legend/form_engine.h"
#include "legend/drawing/svg_text.h"
#include "legend/formats/qgis_archive.h"
#include "legend/formats/qgis_size_colour.h"
#include "legend/formats/qgis_style.h"
#include "files/file_bytes.h"
#include "zip/zipped_project.h"
#include "files/legend_files.h"

namespace legend {
namespace {

const std::string kFixtures = QGIS_FIXTURE_DIR;

std::string Fixture(const std::string& name)
{
    return kFixtures + "/" + name;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double PointsPer(const std::string& unit)
{
    return unit == "MM" ? 72.0 / 25.4 : unit == "Point" ? 1.0 : 72.0;
}

// The radii of the circles a legend draws, in its order.
std::vector<double> CircleRadii(const std::string& svg)
{
    static const std::regex kCircle(R"re(<circle [^>]*r=\s*"([^"]+)")re");
    std::vector<double> radii;
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), kCircle); match != std::sregex_iterator(); ++match)
        radii.push_back(std::stod((*match)[1]));
    return radii;
}

std::string Build(const LegendForm& form)
{
    LegendParameters parameters;
    SvgText svg;
    const auto error = MaakSVGCode(testing::Typed(form), parameters, svg);
    EXPECT_FALSE(error) << error->English();
    return svg.Text();
}

// Every fixture QGIS 3.22 saved: the classes in QGIS's order and colours,
// and circles of exactly the diameters QGIS computed for the same values.
TEST(QgisStyle, DrawsWhatQgisDrawsForEveryFixture)
{
    const auto record = nlohmann::json::parse(ReadText(Fixture("qgis_record.json")));
    for (const auto& [name, expected] : record["fixtures"].items()) {
        SCOPED_TRACE(name);
        if (!expected.contains("classes"))
            continue;
        // Sizes in map units (metres) are put on paper at the map's scale.
        const bool mapUnits = expected.value("unit", "") == "MapUnit";
        constexpr double kMapScale = 10000;
        const std::optional<std::string> layer =
            expected.contains("layer") ? std::optional<std::string>(expected["layer"]) : std::nullopt;
        const QgisLegend style = ReadQgisStyle(Fixture(name), layer, UnpackZippedProject, mapUnits ? kMapScale : 0);
        ASSERT_EQ(style.categories.size(), expected["classes"].size());
        for (size_t k = 0; k < style.categories.size(); ++k) {
            EXPECT_EQ(style.categories[k].label, expected["classes"][k][0]);
            EXPECT_EQ(style.categories[k].colour, expected["classes"][k][1]);
        }
        // The class QGIS draws for the features no other class takes.
        EXPECT_EQ(style.noData.has_value(), expected.contains("no-data"));
        if (style.noData && expected.contains("no-data")) {
            EXPECT_EQ(*style.noData, expected["no-data"][0]);
            EXPECT_EQ(style.noDataColour, expected["no-data"][1]);
        }
        if (expected.value("diameters", nlohmann::json::array()).empty())
            continue;
        LegendForm form = StartForm();
        ApplyQgisLegend(style, form);
        const double points = mapUnits ? 1000 / kMapScale * 72 / 25.4 : PointsPer(expected["unit"]);
        if (form.diagramType == kPieChart) {
            EXPECT_NEAR(std::stod(form.Text(Field::EditStraal)) * 2, expected["diameters"][0][1].get<double>() * points,
                        0.01);
            continue;
        }
        // The recorded values the legend's rule covers (it clamps below its
        // minimal value), largest first as the legend draws them.
        const double minValue = std::stod(form.Text(Field::MinValue));
        std::string values;
        std::vector<double> diameters;
        for (auto it = expected["diameters"].rbegin(); it != expected["diameters"].rend(); ++it) {
            if ((*it)[0].get<double>() < minValue)
                continue;
            values += std::to_string((*it)[0].get<double>()) + " ";
            diameters.push_back((*it)[1].get<double>() * points);
        }
        form.Text(Field::Values) = values;
        // The size circles, not the key's circles beside them.
        const std::string built = Build(form);
        const std::vector<double> radii = CircleRadii(built.substr(0, built.find("<!-- Colored boxes")));
        ASSERT_EQ(radii.size(), diameters.size()) << values;
        for (size_t i = 0; i < radii.size(); ++i)
            EXPECT_NEAR(2 * radii[i], diameters[i], 0.01) << "value " << i;
    }
}

// The key as QGIS draws the classes: joined ranges as break values (gaps
// keep the labels), the shape the classes' symbols share; nothing of the
// classes an earlier import gave is left over.
TEST(QgisStyle, TakesTheKeyAsQgisDrawsTheClasses)
{
    const struct {
        const char* fixture;
        const char* classLabels;
        const char* breaks;
        const char* keyShape;
        const char* noData = "";
    } cases[] = {
        {"density_graduated.qml", "breaks", "0; 50; 200; 1000; 5000", "box"},
        {"graduated_gap.qml", "rows", "", "box"},
        {"lines_categorized.qml", "rows", "", "line"},
        {"rule_based.qml", "rows", "", "line"},
        {"hollow_categorized.qml", "rows", "", "outline", "Not assigned"},
        {"landuse_points.qml", "rows", "", "circle"},
        {"landuse_categorized.qml", "rows", "", "box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyle(Fixture("rules_else.qml"), std::nullopt, UnpackZippedProject), form);
        form.Text(Field::ClassLabels) = "breaks";
        form.Text(Field::Breaks) = "1; 2; 3";
        form.Text(Field::KeyShape) = "circle";
        ASSERT_FALSE(form.Text(Field::NoData).empty());
        ApplyQgisLegend(ReadQgisStyle(Fixture(c.fixture), std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.Text(Field::ClassLabels), c.classLabels);
        EXPECT_EQ(form.Text(Field::NoData), c.noData);
        EXPECT_EQ(form.Text(Field::Breaks), c.breaks);
        EXPECT_EQ(form.Text(Field::KeyShape), c.keyShape);
        LegendParameters parameters;
        SvgText svg;
        EXPECT_FALSE(MaakSVGCode(testing::Typed(form), parameters, svg));
    }
    const QgisLegend gap = ReadQgisStyle(Fixture("graduated_gap.qml"), std::nullopt, UnpackZippedProject);
    EXPECT_NE(std::find(gap.report.begin(), gap.report.end(), Message(MessageId::kRangesNotJoined)), gap.report.end());
}

// A graduated renderer of sizes QGIS 3.22 saved: each class's circle at the
// size QGIS draws it, labelled with its range, largest first.
TEST(QgisStyle, DrawsTheClassesOfAGraduatedRendererOfSizesAtTheirSizes)
{
    const auto record = nlohmann::json::parse(ReadText(Fixture("qgis_record.json")));
    const auto& expected = record["fixtures"]["graduated_sizes.qml"];
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(Fixture("graduated_sizes.qml"), std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.diagramType, kCircleChart);
    const std::string svg = Build(form);
    const std::vector<double> radii = CircleRadii(svg);
    ASSERT_EQ(radii.size(), expected["sizes"].size());
    for (size_t i = 0; i < radii.size(); ++i) {
        const auto& size = expected["sizes"][expected["sizes"].size() - 1 - i];
        EXPECT_NEAR(2 * radii[i], size[1].get<double>() * PointsPer(expected["unit"]), 0.01) << size[0];
        EXPECT_NE(svg.find(">" + size[0].get<std::string>() + "<"), std::string::npos) << size[0];
    }
}

TEST(QgisStyle, TakesTheTypeSizeRuleAndSizeLegend)
{
    const struct {
        const char* fixture;
        int type;
        const char* size;
        const char* max;
        const char* scaling;
    } cases[] = {
        {"pie_area.qml", kPieChartWithCircles, "28.34645669291339", "5000", "area"},
        {"pie_diameter.qml", kPieChartWithCircles, "28.34645669291339", "5000", "linear"},
        {"pie_single.qml", kPieChart, "21.25984251968504", "100", "area"},
        {"histogram.qml", kBarChart, "56.69291338582678", "5000", "area"},
        {"markers_flannery.qml", kCircleChart, "17.007874015748033", "5000", "0.57"},
        {"markers_linear.qml", kCircleChart, "17.007874015748033", "5000", "linear"},
        {"hand/markers_square.qml", kSquares, "17.007874015748033", "5000", "linear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyle(Fixture(c.fixture), std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.diagramType, c.type);
        EXPECT_EQ(form.Text(Field::EditStraal), c.size);
        EXPECT_EQ(form.Text(Field::EditMaxWaarde), c.max);
        EXPECT_EQ(form.Text(Field::Scaling), c.scaling);
    }

    LegendForm form = StartForm();
    const QgisLegend sized = ReadQgisStyle(Fixture("markers_size_legend.qml"), std::nullopt, UnpackZippedProject);
    ApplyQgisLegend(sized, form);
    EXPECT_EQ(form.Text(Field::Values), "5000; 2000; 500");
    EXPECT_EQ(form.Text(Field::EditLegendaTitel), "Inhabitants");
    EXPECT_EQ(form.Text(Field::EditCirkelKleur), "#3366cc");
    EXPECT_EQ(form.circlePositions, kSeparate);  // as QGIS's size legend lays them out
    EXPECT_NE(Build(form).find("fill=\"#3366cc\""), std::string::npos);
}

TEST(QgisStyle, ReadsTheNewerFormsOfQgis)
{
    // 3.28: properties only as <Option>; symbols joined by name, not position.
    const QgisLegend classes = ReadQgisStyle(Fixture("hand/classes_option_only.qml"), std::nullopt, UnpackZippedProject);
    ASSERT_EQ(classes.categories.size(), 3u);
    EXPECT_EQ(classes.categories[0].colour, "#e6c86e");
    EXPECT_EQ(classes.categories[1].colour, "#7fc97f");  // its first layer is switched off
    EXPECT_EQ(classes.categories[2].label, "forest");    // no label: the value
    EXPECT_EQ(classes.categories[2].colour, "#1b7837");
    const auto said = [&](const QgisLegend& legend, const std::string& text) {
        for (const std::string& line : English(legend.report))
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(said(classes, "Class \"Other\" skipped: it is not drawn in QGIS."));
    EXPECT_TRUE(said(classes, "Class \"forest\": its colour is 78 % opaque"));

    // 3.36: a colour with its lossless tail, Flannery with QGIS's exponent and a floor.
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(Fixture("hand/colour_tail_336.qml"), std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.Text(Field::EditCirkelKleur), "#487bb6");
    EXPECT_EQ(form.Text(Field::Scaling), "0.57");
    EXPECT_EQ(form.Text(Field::MinValue), "100");
    EXPECT_EQ(form.Text(Field::MinSize), "1.4173228346456694");
    EXPECT_EQ(form.Text(Field::Values), "5000; 1000; 200");
}

bool Said(const QgisLegend& legend, const std::string& text)
{
    for (const std::string& line : English(legend.report))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Styles as people write them: size legends of diagrams, rules, clusters,
// sizes the legend cannot follow; each fixture saved by QGIS 3.22.
TEST(QgisStyle, TakesWhatStylesFromTheWildHold)
{
    const struct {
        const char* fixture;
        int type;
        const char* values;
        const char* title;
        const char* suffix;
        const char* said;  // a line of the report
    } cases[] = {
        {"pie_size_legend_collapsed.qml", kPieChartWithCircles, "25; 50; 100; 200", "Energy sources", " MW",
         "The size legend's font (DejaVu Serif 9) is not taken"},
        {"pie_size_legend_separated.qml", kPieChartWithCircles, "25; 50; 100; 200", "Energy sources", " MW",
         "QGIS's size legend is separated; here the circles stand in the pie."},
        // Classes without a diagram or a size: a legend of the classes.
        {"rule_based.qml", kClasses, "nice", "Legend", "", "Rule \"Track\" skipped: it is switched off in QGIS."},
        {"cluster.qml", kClasses, "nice", "Legend", "",
         "The point cluster's own renderer (\"Categorized\") gives the classes."},
        {"markers_expression_size.qml", kClasses, "nice", "Legend", "",
         "The marker size is the expression \"if(Type='TANK',7,0)\", not QGIS's size assistant: the classes are "
         "taken, the size is not."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QgisLegend style = ReadQgisStyle(Fixture(c.fixture), std::nullopt, UnpackZippedProject);
        EXPECT_TRUE(Said(style, c.said));
        LegendForm form = StartForm();
        ApplyQgisLegend(style, form);
        EXPECT_EQ(form.diagramType, c.type);
        EXPECT_EQ(form.Text(Field::Values), c.values);
        EXPECT_EQ(form.Text(Field::EditLegendaTitel), c.title);
        EXPECT_EQ(form.Text(Field::Suffix), c.suffix);
        // An imported legend has no placeholder descriptions, and is as wide as what it holds.
        EXPECT_EQ(form.Text(Field::EditOmschrijving1), "");
        EXPECT_EQ(form.Text(Field::OmitEmptyDescriptions), "yes");
        EXPECT_EQ(form.Text(Field::FitWidth), "yes");
        const std::string svg = Build(form);
        EXPECT_EQ(svg.find("Description"), std::string::npos);
        EXPECT_EQ(svg.find("Label 1"), std::string::npos);
    }
    // The diagram's smallest legend circle (25 of 200 at 16 mm by area) is
    // 5.7 mm across, above QGIS's 2 mm minimum diameter: nothing to say.
    const QgisLegend energy = ReadQgisStyle(Fixture("pie_size_legend_collapsed.qml"), std::nullopt, UnpackZippedProject);
    EXPECT_FALSE(Said(energy, "no smaller than"));
    // Labels QGIS shows otherwise than the numbers are the values' own.
    const std::string named = Replaced(Replaced(ReadText(Fixture("pie_size_legend_collapsed.qml")), "label=\"25 MW\"",
                                                "label=\"малые\""),
                                       "label=\"200 MW\"", "label=\"2'000 MW\"");
    LegendForm labelled = StartForm();
    ApplyQgisLegend(ReadQgisStyleBytes(named, "n", std::nullopt, UnpackZippedProject), labelled);
    EXPECT_EQ(labelled.Text(Field::ValueLabels), "малые; 50 MW; 100 MW; 2'000 MW");
    EXPECT_EQ(labelled.Text(Field::Suffix), "");
    const std::string svg = Build(labelled);
    for (const char* label : {">малые<", ">2'000 MW<", ">50 MW<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    EXPECT_EQ(energy.valueLabels, std::nullopt);  // "25 MW" ...: the numbers and a suffix
    std::string tiny = ReadText(Fixture("pie_size_legend_collapsed.qml"));
    tiny = Replaced(tiny, "minimumSize=\"2\"", "minimumSize=\"6\"");
    EXPECT_TRUE(Said(ReadQgisStyleBytes(tiny, "tiny", std::nullopt, UnpackZippedProject),
                     "QGIS draws diagrams no smaller than 6 millimeters across; the legend's smallest circle (25) is smaller."));
}

// Corners of the reader where a slip gives a wrong import.
// Rules as QGIS's dialog shows them: one without a label is named by its
// filter, a switched-off rule hides its children, a child's label follows
// its parent's, a class drawn at two scales is one; a point displacement and
// merged features are read like a cluster, through their own renderer; a
// class has the colour of its symbol's topmost layer that draws one.
// Boxes QGIS outlines alike are outlined so in the key, at the layer's
// width and colour; outlines that differ keep the key's own.
TEST(QgisStyle, OutlinesTheBoxesAsQgisDoes)
{
    const std::string classes = ReadText(Fixture("landuse_categorized.qml"));
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyleBytes(classes, "c", std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.Text(Field::OutlineColour), "#232323");
    EXPECT_NEAR(std::stod(form.Text(Field::OutlineWidth)), 0.26 * 72 / 25.4, 1e-9);
    EXPECT_NE(Build(form).find("stroke:#232323; stroke-width:0.737008; fill: #e6c86e"), std::string::npos);
    // The first class's outline 1 mm wide, in both forms QGIS writes.
    std::string differing = classes;
    for (const std::string written : {"value=\"0.26\" name=\"outline_width\"", "v=\"0.26\" k=\"outline_width\""}) {
        std::string wide = written;
        wide.replace(wide.find("0.26"), 4, "1.00");
        differing.replace(differing.find(written), written.size(), wide);
    }
    LegendForm apart = StartForm();
    const std::string startColour = apart.Text(Field::OutlineColour), startWidth = apart.Text(Field::OutlineWidth);
    ApplyQgisLegend(ReadQgisStyleBytes(differing, "d", std::nullopt, UnpackZippedProject), apart);
    EXPECT_EQ(apart.Text(Field::OutlineColour), startColour);
    EXPECT_EQ(apart.Text(Field::OutlineWidth), startWidth);
    // The layer's opacity fades the outlines as much as the fills, as QGIS draws them on white.
    LegendForm faded = StartForm();
    ApplyQgisLegend(ReadQgisStyleBytes(Replaced(classes, "<layerOpacity>1<", "<layerOpacity>0.5<"), "f", std::nullopt,
                                       UnpackZippedProject),
                    faded);
    EXPECT_EQ(faded.Text(Field::OutlineColour), "#919191");
}

// Classes QGIS draws each its own way keep their own outlines, patterns
// (over the fill below) and line widths; what all share stays the legend's.
TEST(QgisStyle, GivesEachClassTheSymbolQgisDrawsItWith)
{
    struct Row {
        const char* outlineWidth;
        const char* outlineColour;
        const char* lineWidth;
        const char* pattern;
        const char* background;
    };
    const std::vector<std::pair<const char*, std::vector<Row>>> cases = {
        {"patterned_fills.qml",
         {{"0.737", "#1f78b4", "", "b_diagonal", ""},
          {"0.737", "#232323", "", "dense5", ""},
          {"0", "", "", "lines 30 2.835 0.85", "#ffffcc"},
          {"1.984", "#7f0000", "", "", ""}}},
        {"line_widths.qml", {{"", "", "3.402", "", ""}, {"", "", "1.701", "", ""}, {"", "", "0", "", ""}}},
        // Boxes all outlined alike: the legend's outline, none of their own.
        {"landuse_categorized.qml", std::vector<Row>(3, Row{"", "", "", "", ""})},
    };
    for (const auto& [fixture, rows] : cases) {
        SCOPED_TRACE(fixture);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyle(Fixture(fixture), std::nullopt, UnpackZippedProject), form);
        for (size_t k = 0; k < rows.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            EXPECT_EQ(form.grid.Cell(CategoryGrid::kOutlineWidth, row), rows[k].outlineWidth) << row;
            EXPECT_EQ(form.grid.Cell(CategoryGrid::kOutlineColour, row), rows[k].outlineColour) << row;
            EXPECT_EQ(form.grid.Cell(CategoryGrid::kLineWidth, row), rows[k].lineWidth) << row;
            EXPECT_EQ(form.grid.Cell(CategoryGrid::kPattern, row), rows[k].pattern) << row;
            EXPECT_EQ(form.grid.Cell(CategoryGrid::kBackground, row), rows[k].background) << row;
        }
        EXPECT_FALSE(Build(form).empty());
    }
    // Translucent, the own outlines fade on white as the fills do.
    const std::string style = ReadText(Fixture("patterned_fills.qml"));
    LegendForm faded = StartForm();
    ApplyQgisLegend(ReadQgisStyleBytes(Replaced(style, "<layerOpacity>1<", "<layerOpacity>0.5<"), "f", std::nullopt,
                                       UnpackZippedProject),
                    faded);
    EXPECT_EQ(faded.Text(Field::FillOpacity), "0.5");
    EXPECT_EQ(faded.grid.Cell(CategoryGrid::kOutlineColour, 4), "#bf8080");
    EXPECT_NE(Build(faded).find("stroke-opacity: 0.5"), std::string::npos);
    // A translucent line layer's classes fade as QGIS draws them.
    LegendForm lines = StartForm();
    ApplyQgisLegend(ReadQgisStyleBytes(Replaced(ReadText(Fixture("line_widths.qml")), "<layerOpacity>1<",
                                                "<layerOpacity>0.5<"),
                                       "l", std::nullopt, UnpackZippedProject),
                    lines);
    EXPECT_NE(Build(lines).find("stroke:#e31a1c;stroke-width:3.402;stroke-opacity:0.5;"), std::string::npos)
        << Build(lines);
}

// Only the top-level ELSE is the no-data box; its hatch, which the box cannot draw, is said.
TEST(QgisStyle, SaysTheNoDataBoxsPattern)
{
    const QgisLegend style = ReadQgisStyle(Fixture("rules_nested_else.qml"), std::nullopt, UnpackZippedProject);
    EXPECT_EQ(style.noData, "No data");
    EXPECT_TRUE(Said(style, "The box \"No data\" is filled with the colour of its pattern (b_diagonal) in QGIS: here "
                            "it is solid."));
    EXPECT_FALSE(Said(ReadQgisStyle(Fixture("rules_else.qml"), std::nullopt, UnpackZippedProject), "pattern"));
}

// One size class left is no size legend: a key of its one class, not a lone circle.
TEST(QgisStyle, TakesAGraduatedRendererOfOneSizeAsItsClass)
{
    std::string one = ReadText(Fixture("graduated_sizes.qml"));
    for (const char* label : {"10 - 50", "50 - 100", "100 - 500", "500 - 1000"})
        one = Replaced(one, std::string("label=\"") + label + "\" render=\"true\"",
                       std::string("label=\"") + label + "\" render=\"false\"");
    LegendForm form = StartForm();
    const QgisLegend style = ReadQgisStyleBytes(one, "one", std::nullopt, UnpackZippedProject);
    ApplyQgisLegend(style, form);
    EXPECT_EQ(form.diagramType, kClasses);
    ASSERT_EQ(style.categories.size(), 1u);
    EXPECT_EQ(style.categories[0].label, "0 - 10");
    EXPECT_TRUE(CircleRadii(Build(form)).size() <= 1u);
}

// QGIS's numbers have a decimal point and no groups: a break of 113.005 stays
// 113.005 whatever thousands separator the legend prints with, unasked.
TEST(QgisStyle, TakesTheMapsNumbersAsNumbersNeverAsGroups)
{
    const std::string density = ReadText(Fixture("density_graduated.qml"));
    const std::string style = Replaced(Replaced(density, "upper=\"50.000000000000000\"", "upper=\"113.005000000000000\""),
                                       "lower=\"50.000000000000000\"", "lower=\"113.005000000000000\"");
    for (const char* thousands : {"", ".", ","}) {
        SCOPED_TRACE(thousands);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "d", std::nullopt, UnpackZippedProject), form);
        ASSERT_NE(form.Text(Field::Breaks).find("113.005"), std::string::npos) << form.Text(Field::Breaks);
        form.Text(Field::Thousands) = thousands;
        if (std::string_view(thousands) == ".")
            form.Text(Field::DecimalMark) = ",";
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.svg.has_value());
        EXPECT_EQ(report.svg->find("113005"), std::string::npos);
        if (*thousands) {
            EXPECT_EQ(report.svg->find("113" + std::string(thousands) + "005<"), std::string::npos);
        }
        for (const Message& warning : report.warnings)
            EXPECT_EQ(warning.English().find("was read as"), std::string::npos) << warning.English();
    }
}

// Break values are the classes' bounds, every digit of them, grouped as
// QGIS's labels group them in the user's language.
TEST(QgisStyle, PrintsTheBreaksAsTheRenderersBoundsGroupedAsItsLabels)
{
    const std::string english = ReadText(Fixture("graduated_grouped.qml"));
    const std::string german = Replaced(Replaced(english, "1,624.09", "1.624,09"), "5,000", "5.000");
    const std::string plain = Replaced(Replaced(english, "1,624.09", "1624.09"), "5,000", "5000");
    for (const auto& [style, thousands, mark, shown] :
         {std::tuple{english, ",", ".", ">1,624.09<"}, {german, ".", ",", ">1.624,09<"}, {plain, "", ".", ">1624.09<"}}) {
        SCOPED_TRACE(shown);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "g", std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.Text(Field::Thousands), thousands);
        EXPECT_EQ(form.Text(Field::DecimalMark), mark);
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_TRUE(report.svg) << report.error->English();
        EXPECT_NE(report.svg->find(shown), std::string::npos) << *report.svg;
        EXPECT_NE(report.svg->find(std::string(">286") + mark + "7575<"), std::string::npos) << *report.svg;
        for (const Message& warning : report.warnings)
            EXPECT_EQ(warning.English().find("was read as"), std::string::npos) << warning.English();
    }
}

// Markers QGIS draws as squares (of the size as side) give proportional squares; circles circles.
TEST(QgisStyle, TakesTheMarkersShapeForTheSizes)
{
    const std::string markers = ReadText(Fixture("markers_linear.qml"));
    const struct {
        const char* shape;
        int type;
    } shapes[] = {{"square", kSquares}, {"rounded_square", kSquares}, {"square_with_corners", kSquares},
                  {"circle", kCircleChart}, {"diamond", kCircleChart}};
    for (const auto& c : shapes) {
        SCOPED_TRACE(c.shape);
        const std::string style =
            Replaced(Replaced(markers, "value=\"circle\" name=\"name\"", std::string("value=\"") + c.shape + "\" name=\"name\""),
                     "v=\"circle\" k=\"name\"", std::string("v=\"") + c.shape + "\" k=\"name\"");
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "m", std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.diagramType, c.type);
    }
}

TEST(QgisStyle, ReadsRulesDisplacementsAndSymbolsAsQgisShowsThem)
{
    const auto symbol = [](const char* name, const char* rgba) {
        return std::string("<symbol name=\"") + name + "\" type=\"fill\"><layer class=\"SimpleFill\"><prop k=\"color\" v=\"" +
               rgba + "\"/></layer></symbol>";
    };
    const std::string rules =
        "<qgis version=\"3.22\"><renderer-v2 type=\"RuleRenderer\"><rules>"
        "<rule key=\"a\" filter=\"&quot;kind&quot; = 'wood'\" symbol=\"0\"/>"
        "<rule key=\"b\" label=\"Off\" checkstate=\"0\" symbol=\"1\"><rule key=\"c\" label=\"Child\" symbol=\"2\"/></rule>"
        "<rule key=\"d\" label=\"Water\"><rule key=\"e\" label=\"Lake\" scalemaxdenom=\"50000\" symbol=\"3\"/>"
        "<rule key=\"f\" label=\"Lake\" scalemindenom=\"50000\" symbol=\"4\"/>"
        "<rule key=\"g\" label=\"Lake\" symbol=\"5\"/></rule></rules><symbols>" +
        symbol("0", "0,128,0,255") + symbol("1", "255,0,0,255") + symbol("2", "0,0,255,255") + symbol("3", "0,0,200,255") +
        symbol("4", "0,0,200,255") + symbol("5", "0,0,100,255") + "</symbols></renderer-v2></qgis>";
    const QgisLegend ruled = ReadQgisStyleBytes(rules, "r", std::nullopt, UnpackZippedProject);
    ASSERT_EQ(ruled.categories.size(), 3u);
    EXPECT_EQ(ruled.categories[0].label, "\"kind\" = 'wood'");
    EXPECT_EQ(ruled.categories[1].label, "Water: Lake");
    EXPECT_EQ(ruled.categories[1].colour, "#0000c8");
    EXPECT_EQ(ruled.categories[2].label, "Water: Lake");  // another colour: another class
    EXPECT_TRUE(Said(ruled, "3 rules of a rule-based renderer."));
    EXPECT_TRUE(Said(ruled, "Rule \"Off\" skipped: it is switched off in QGIS."));

    const std::string displaced =
        "<qgis version=\"3.22\"><renderer-v2 type=\"pointDisplacement\"><renderer-v2 type=\"categorizedSymbol\" "
        "attr=\"kind\"><categories><category value=\"a\" label=\"A\" symbol=\"0\"/></categories><symbols>" +
        symbol("0", "10,20,30,255") + "</symbols></renderer-v2></renderer-v2></qgis>";
    const QgisLegend points = ReadQgisStyleBytes(displaced, "d", std::nullopt, UnpackZippedProject);
    ASSERT_EQ(points.categories.size(), 1u);
    EXPECT_EQ(points.categories[0].label, "A");
    EXPECT_TRUE(Said(points, "The point displacement's own renderer (\"Categorized\") gives the classes."));
    std::string merged = Replaced(displaced, "pointDisplacement", "mergedFeatureRenderer");
    const QgisLegend dissolved = ReadQgisStyleBytes(merged, "m", std::nullopt, UnpackZippedProject);
    ASSERT_EQ(dissolved.categories.size(), 1u);
    EXPECT_TRUE(Said(dissolved, "The merged features' own renderer (\"Categorized\") gives the classes."));

    // A road: a grey casing below, its red line above; the patch shows the line.
    const std::string road =
        "<qgis version=\"3.22\"><renderer-v2 type=\"categorizedSymbol\" attr=\"class\"><categories>"
        "<category value=\"1\" label=\"Motorway\" symbol=\"0\"/></categories><symbols><symbol name=\"0\" "
        "type=\"line\"><layer class=\"SimpleLine\"><prop k=\"line_color\" v=\"128,128,128,255\"/></layer>"
        "<layer class=\"SimpleLine\"><prop k=\"line_color\" v=\"230,0,0,255\"/></layer>"
        "<layer class=\"SimpleLine\" enabled=\"0\"><prop k=\"line_color\" v=\"0,0,0,255\"/></layer>"
        "</symbol></symbols></renderer-v2></qgis>";
    const QgisLegend roads = ReadQgisStyleBytes(road, "l", std::nullopt, UnpackZippedProject);
    ASSERT_EQ(roads.categories.size(), 1u);
    EXPECT_EQ(roads.categories[0].colour, "#e60000");
}

// A grouping rule with neither a label nor a filter adds no name of its
// own: the rules under it follow its parent's label ("Water: Lake", not
// ": Lake" or "Lake"), and stand alone under such a rule at the top.
TEST(QgisStyle, AnUnnamedGroupingRuleKeepsItsParentsLabel)
{
    const struct {
        const char* rules;
        std::vector<std::string> labels;
    } cases[] = {
        {"<rule key=\"a\" label=\"Water\"><rule key=\"b\"><rule key=\"c\" label=\"Lake\" symbol=\"0\"/></rule></rule>",
         {"Water: Lake"}},
        // Two unnamed levels, one with an empty label.
        {"<rule key=\"a\" label=\"Water\"><rule key=\"b\" label=\"\"><rule key=\"c\"><rule key=\"d\" label=\"Lake\" "
         "symbol=\"0\"/></rule></rule></rule>",
         {"Water: Lake"}},
        // A rule named by its filter.
        {"<rule key=\"a\" label=\"Water\"><rule key=\"b\"><rule key=\"c\" filter=\"depth &gt; 2\" symbol=\"0\"/>"
         "</rule></rule>",
         {"Water: depth > 2"}},
        // A parent that is a class of its own.
        {"<rule key=\"a\" label=\"Water\" symbol=\"1\"><rule key=\"b\"><rule key=\"c\" label=\"Lake\" symbol=\"0\"/>"
         "</rule></rule>",
         {"Water", "Water: Lake"}},
        {"<rule key=\"a\"><rule key=\"b\" label=\"Lake\" symbol=\"0\"/></rule>", {"Lake"}},
        // An unlabelled parent's filter names no group: it goes before no child.
        {"<rule key=\"a\" filter=\"kind = 'water'\"><rule key=\"b\" label=\"Lake\" symbol=\"0\"/></rule>", {"Lake"}},
        // A rule without label or filter that draws takes its parent's label.
        {"<rule key=\"a\" label=\"Water\"><rule key=\"b\" symbol=\"0\"/></rule>", {"Water"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        const std::string style =
            std::string("<qgis version=\"3.22\"><renderer-v2 type=\"RuleRenderer\"><rules>") + c.rules +
            "</rules><symbols><symbol name=\"0\" type=\"fill\"><layer class=\"SimpleFill\"><prop k=\"color\" "
            "v=\"0,0,200,255\"/></layer></symbol><symbol name=\"1\" type=\"fill\"><layer class=\"SimpleFill\"><prop "
            "k=\"color\" v=\"0,100,0,255\"/></layer></symbol></symbols></renderer-v2></qgis>";
        std::vector<std::string> labels;
        for (const auto& category : ReadQgisStyleBytes(style, "r", std::nullopt, UnpackZippedProject).categories)
            labels.push_back(category.label);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(QgisStyle, KeepsItsUnitsSourcesAndOpacities)
{
    const auto field = [](const QgisLegend& style, Field f) {
        LegendForm form = StartForm();
        ApplyQgisLegend(style, form);
        return form.Text(f);
    };
    const std::string markers = ReadText(Fixture("markers_area.qml"));
    // Scale method "area": QGIS draws the square root of the size (12 mm) as the diameter.
    const std::string byArea = Replaced(markers, "\"diameter\"", "\"area\"");
    EXPECT_NEAR(std::stod(field(ReadQgisStyleBytes(Replaced(byArea, "v=\"diameter\"", "v=\"area\""), "a", std::nullopt, UnpackZippedProject),
                                Field::EditStraal)),
                std::sqrt(12.0) * 72 / 25.4 / 2, 1e-12);
    // A histogram's bar width (3 mm) in points; sizes in inches.
    EXPECT_NEAR(std::stod(field(ReadQgisStyle(Fixture("histogram.qml"), std::nullopt, UnpackZippedProject), Field::EditStaafBreedte)),
                3 * 72 / 25.4, 1e-12);
    const std::string inches = Replaced(ReadText(Fixture("pie_area.qml")), "sizeType=\"MM\"", "sizeType=\"Inch\"");
    EXPECT_EQ(field(ReadQgisStyleBytes(inches, "i", std::nullopt, UnpackZippedProject), Field::EditStraal), "720");

    // A categorized layer with a pie diagram: the diagram wins, said so; a
    // switched-off diagram never replaces the classes.
    const std::string classes = ReadText(Fixture("landuse_categorized.qml"));
    const std::string pie = ReadText(Fixture("pie_area.qml"));
    const size_t start = pie.find("<LinearlyInterpolatedDiagramRenderer");
    const size_t end = pie.find("</LinearlyInterpolatedDiagramRenderer>") + 38;
    std::string both = classes;
    both.insert(both.find("</qgis>"), pie.substr(start, end - start));
    const QgisLegend mixed = ReadQgisStyleBytes(both, "both", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(mixed.categories.size(), 3u);
    EXPECT_TRUE(Said(mixed, "The diagram's attributes take the place of the renderer's classes."));
    const QgisLegend off =
        ReadQgisStyleBytes(Replaced(both, "enabled=\"1\" labelPlacementMethod", "enabled=\"0\" labelPlacementMethod"),
                           "off", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(off.categories.size(), 12u);
    EXPECT_TRUE(Said(off, "The diagram is switched off in QGIS: not taken."));

    // Opacity in whole percent, rounded; the layer's own opacity counts.
    std::string faint = Replaced(classes, "230,200,110,255", "230,200,110,191");
    EXPECT_TRUE(Said(ReadQgisStyleBytes(faint, "f", std::nullopt, UnpackZippedProject), "Class \"Arable land\": its colour is 75 % opaque"));
    faint = Replaced(classes, "<layerOpacity>1</layerOpacity>", "<layerOpacity>0.5</layerOpacity>");
    EXPECT_TRUE(Said(ReadQgisStyleBytes(faint, "f", std::nullopt, UnpackZippedProject), "Class \"Grassland\": its colour is 50 % opaque"));

    // Classes all alike translucent: the legend fills them so, and says nothing.
    const QgisLegend alike = ReadQgisStyleBytes(Replaced(pie, "colorOpacity=\"1\"", "colorOpacity=\"0.5\""), "h",
                                                std::nullopt, UnpackZippedProject);
    EXPECT_EQ(field(alike, Field::FillOpacity), "0.5");
    EXPECT_FALSE(Said(alike, "opaque in QGIS"));

    // A symbol's own opacity counts, and so does QGIS 2's layer transparency.
    const auto classesOpacity = [&](const std::string& style) {
        const QgisLegend read = ReadQgisStyleBytes(style, "o", std::nullopt, UnpackZippedProject);
        return field(read, Field::FillOpacity);
    };
    const std::string opaque = Replaced(classes, "0,0,255,128", "0,0,255,255");  // Glasshouses as the others
    EXPECT_EQ(classesOpacity(opaque), "1");
    EXPECT_EQ(classesOpacity(Replaced(opaque, "alpha=\"1\"", "alpha=\"0.4\"")), "0.4");
    EXPECT_EQ(classesOpacity(Replaced(opaque, "<layerOpacity>1</layerOpacity>", "<layerTransparency>25</layerTransparency>")),
              "0.75");

    // An older QGIS writes a translucent colour as #AARRGGBB, without colorOpacity.
    const std::string argb = Replaced(ReadText(Fixture("pie_area.qml")), "color=\"#e6c86e\" colorOpacity=\"1\"",
                                      "color=\"#80e6c86e\"");
    const QgisLegend translucent = ReadQgisStyleBytes(argb, "t", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(translucent.categories[0].colour, "#e6c86e");
    EXPECT_TRUE(Said(translucent, "Class \"Arable land\": its colour is 50 % opaque"));

    // The diagram's opacity fills, its pen outlines: width in its unit, or none when invisible.
    const std::string penned = Replaced(
        Replaced(Replaced(pie, "opacity=\"1\"", "opacity=\"0.708\""), "penWidth=\"0\"", "penWidth=\"0.5\""),
        "penColor=\"#000000\"", "penColor=\"#333333\"");
    const QgisLegend drawn = ReadQgisStyleBytes(penned, "p", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(field(drawn, Field::FillOpacity), "0.708");
    EXPECT_NEAR(std::stod(field(drawn, Field::OutlineWidth)), 0.5 * 72 / 25.4, 1e-9);
    EXPECT_EQ(field(drawn, Field::OutlineColour), "#333333");
    const QgisLegend hidden =
        ReadQgisStyleBytes(Replaced(penned, "penAlpha=\"255\"", "penAlpha=\"0\""), "h", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(field(hidden, Field::OutlineWidth), "0");
    const QgisLegend hairline = ReadQgisStyleBytes(pie, "a", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(field(hairline, Field::OutlineWidth), "0.25");  // QGIS's hairline: as thin on paper
    EXPECT_EQ(field(hairline, Field::FillOpacity), "1");

    // A size marker as the map draws it: its fill's opacity, its outline's colour and width.
    const struct {
        std::vector<std::pair<std::string, std::string>> replaced;
        const char *opacity, *outlineWidth, *outlineColour;
    } looks[] = {
        {{}, "1", "0.25", "#232323"},  // a hairline outline of its own colour
        {{{"51,102,204,255", "51,102,204,128"}}, "0.5", "0.25", "#232323"},
        {{{"alpha=\"1\" clip_to_extent", "alpha=\"0.19\" clip_to_extent"},
          {"35,35,35,255", "255,255,255,255"},
          {"value=\"0\" name=\"outline_width\"", "value=\"0.5\" name=\"outline_width\""},
          {"v=\"0\" k=\"outline_width\"", "v=\"0.5\" k=\"outline_width\""}},
         "0.19", "1.4173228346456694", "#ffffff"},
        {{{"value=\"solid\" name=\"outline_style\"", "value=\"no\" name=\"outline_style\""},
          {"v=\"solid\" k=\"outline_style\"", "v=\"no\" k=\"outline_style\""}},
         "1", "0", "black"},
        {{{"35,35,35,255", "35,35,35,0"}}, "1", "0", "black"},
        // The layer's opacity fades the outline too, as it shows on the white frame.
        {{{"<layerOpacity>1</layerOpacity>", "<layerOpacity>0.5</layerOpacity>"}}, "0.5", "0.25", "#919191"},
        {{{"alpha=\"1\" clip_to_extent", "alpha=\"0.2\" clip_to_extent"}}, "0.2", "0.25", "#d3d3d3"},
        {{{"35,35,35,255", "35,35,35,51"}}, "1", "0.25", "#d3d3d3"},
    };
    for (const auto& look : looks) {
        std::string style = markers;
        for (const auto& [from, to] : look.replaced)
            style = Replaced(style, from, to);
        const QgisLegend marker = ReadQgisStyleBytes(style, "m", std::nullopt, UnpackZippedProject);
        SCOPED_TRACE(look.replaced.empty() ? "as saved" : look.replaced.back().second);
        EXPECT_EQ(field(marker, Field::FillOpacity), look.opacity);
        EXPECT_EQ(field(marker, Field::OutlineWidth), look.outlineWidth);
        EXPECT_EQ(field(marker, Field::OutlineColour), look.outlineColour);
    }
}

// A class's box shows what QGIS paints for it: a fill without a brush
// paints its outline's colour; without either, the next layer down.
TEST(QgisStyle, TakesTheColourAClassPaints)
{
    const std::string classes = ReadText(Fixture("landuse_categorized.qml"));
    const auto first = [](std::string text, const std::string& what, const std::string& with) {
        return text.replace(text.find(what), what.size(), with);
    };
    const std::string hollow =
        first(first(classes, "value=\"solid\" name=\"style\"", "value=\"no\" name=\"style\""),
              "v=\"solid\" k=\"style\"", "v=\"no\" k=\"style\"");
    const QgisLegend style = ReadQgisStyleBytes(hollow, "h", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(style.categories[0].colour, "#232323");  // its outline
    EXPECT_EQ(style.categories[1].colour, "#7fc97f");  // a filled one keeps its fill
    // A border layer without a brush over a filled layer: the box takes the fill below, as the map shows it.
    const std::string bordered = Replaced(
        classes, "</layer>\n      </symbol>",
        "</layer>\n        <layer class=\"SimpleFill\" enabled=\"1\" pass=\"0\" locked=\"0\"><prop k=\"style\" v=\"no\"/>"
        "<prop k=\"outline_color\" v=\"0,0,0,255\"/><prop k=\"color\" v=\"255,0,255,255\"/></layer>\n      </symbol>");
    ASSERT_NE(bordered, classes);
    const QgisLegend over = ReadQgisStyleBytes(bordered, "b", std::nullopt, UnpackZippedProject);
    EXPECT_EQ(over.categories[0].colour, "#e6c86e");
    EXPECT_EQ(over.categories[1].colour, "#7fc97f");
    EXPECT_FALSE(over.keyShape.has_value());  // filled boxes, not hollow ones
    const std::string nothing =
        first(first(hollow, "value=\"solid\" name=\"outline_style\"", "value=\"no\" name=\"outline_style\""),
              "v=\"solid\" k=\"outline_style\"", "v=\"no\" k=\"outline_style\"");
    const QgisLegend painted = ReadQgisStyleBytes(nothing, "n", std::nullopt, UnpackZippedProject);
    // Classes of one colour (a graduated renderer of sizes) are said; of many, not.
    EXPECT_FALSE(Said(style, "classes have one colour"));
    std::string sized = "<qgis version=\"3.22\"><renderer-v2 type=\"graduatedSymbol\" attr=\"pop\"><ranges>";
    std::string symbols;
    for (int k = 0; k < 3; ++k) {
        sized += "<range lower=\"" + std::to_string(k) + "\" upper=\"" + std::to_string(k + 1) + "\" symbol=\"" +
                 std::to_string(k) + "\" render=\"true\"/>";
        symbols += "<symbol name=\"" + std::to_string(k) + "\" type=\"marker\"><layer class=\"SimpleMarker\"><prop "
                   "k=\"color\" v=\"200,0,0,255\"/><prop k=\"size\" v=\"" + std::to_string(2 + 2 * k) + "\"/></layer></symbol>";
    }
    sized += "</ranges><symbols>" + symbols + "</symbols></renderer-v2></qgis>";
    EXPECT_TRUE(Said(ReadQgisStyleBytes(sized, "s", std::nullopt, UnpackZippedProject),
                     "The 3 classes have one colour: QGIS tells them apart by size or line width"));

    // QGIS's method "Size": the classes' circles at their diameters, each labelled as QGIS labels it.
    const std::string bySize = Replaced(sized, "attr=\"pop\"", "attr=\"pop\" graduatedMethod=\"GraduatedSize\"");
    const QgisLegend sizes = ReadQgisStyleBytes(Replaced(bySize, "upper=\"1\"", "upper=\"1\" label=\"&lt; 1; few\""),
                                                "g", std::nullopt, UnpackZippedProject);
    EXPECT_TRUE(Said(sizes, "3 classes of a graduated renderer of sizes on \"pop\", drawn at their sizes."));
    LegendForm form = StartForm();
    ApplyQgisLegend(sizes, form);
    EXPECT_EQ(form.diagramType, kCircleChart);
    const std::string svg = Build(form);
    const double mm = 72 / 25.4;
    for (const double diameter : {2.0, 4.0, 6.0}) {  // each class's marker size, across
        char radius[32];
        std::snprintf(radius, sizeof radius, "r= \"%g\"", diameter * mm / 2);
        EXPECT_NE(svg.find(radius), std::string::npos) << radius << "\n" << svg;
    }
    for (const char* label : {">&lt; 1; few<", ">1 - 2<", ">2 - 3<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    // A class that paints nothing is left out, and said.
    EXPECT_EQ(painted.categories.size(), style.categories.size() - 1);
    EXPECT_TRUE(Said(painted, "Class \"Arable land\" skipped: its symbol has no colour to take."));
}

// A project offers exactly the layers the import can build, and says why
// it leaves one out when the user names it.
TEST(QgisStyle, OffersOnlyLayersThatBuild)
{
    try {
        ReadQgisStyle(Fixture("switched_off.qgs"), std::nullopt, UnpackZippedProject);
        ADD_FAILURE() << "no question";
    } catch (const QgisLayerChoice& choice) {
        EXPECT_EQ(choice.Layers(), (std::vector<std::string>{"land use", "population"}));
    }
    const QgisLegend population = ReadQgisStyle(Fixture("switched_off.qgs"), "population", UnpackZippedProject);
    LegendForm form = StartForm();
    ApplyQgisLegend(population, form);
    EXPECT_EQ(form.diagramType, kCircleChart);
    EXPECT_EQ(form.Text(Field::EditLegendaTitel), "population");  // the layer's name
    for (const auto& [layer, why] : {std::pair{"diagrams off", "The diagram is switched off"},
                                     {"size off", "data-defined marker size switched on"}}) {
        try {
            ReadQgisStyle(Fixture("switched_off.qgs"), std::string(layer), UnpackZippedProject);
            ADD_FAILURE() << layer;
        } catch (const LegendError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("layer \"" + std::string(layer) + "\" has no legend to take: "), std::string::npos)
                << message;
            // The file is named once, before the layer's reason.
            const size_t named = message.find("switched_off.qgs");
            EXPECT_EQ(message.find("switched_off.qgs", named + 1), std::string::npos) << message;
        }
    }
}

TEST(QgisStyle, ProjectsNeedTheLayerWhenSeveralHaveALegend)
{
    for (const char* project : {"landuse.qgs", "landuse.qgz"}) {
        SCOPED_TRACE(project);
        try {
            ReadQgisStyle(Fixture(project), std::nullopt, UnpackZippedProject);
            ADD_FAILURE() << "no error";
        } catch (const QgisLayerChoice& choice) {
            EXPECT_EQ(choice.Layers(), (std::vector<std::string>{"density", "land use", "municipalities"}));
            EXPECT_NE(std::string(choice.what()).find(
                          "has several layers with a legend to take: \"density\", \"land use\", \"municipalities\""),
                      std::string::npos);
        }
        EXPECT_EQ(ReadQgisStyle(Fixture(project), "land use", UnpackZippedProject).categories.size(), 12u);
        EXPECT_THROW(ReadQgisStyle(Fixture(project), "roads", UnpackZippedProject), QgisLayerChoice);
    }
}

// Two layers of one name (the density layer renamed): offered with their
// ids, reached by id or as offered, and a name alone is not enough.
// As QGIS 3.22 saved them: a size legend labelled in words, a pen and an
// opacity; a pen made invisible.
TEST(QgisStyle, TakesTheSizeLegendsLabelsAndTheDiagramsPenAsQgisSavedThem)
{
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(Fixture("pie_size_legend_labels.qml"), std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.Text(Field::ValueLabels), "малые; средние; крупные; 2'000 MW");
    EXPECT_EQ(form.Text(Field::FillOpacity), "0.708");
    EXPECT_EQ(form.Text(Field::OutlineColour), "#333333");
    EXPECT_NEAR(std::stod(form.Text(Field::OutlineWidth)), 0.5 * 72 / 25.4, 1e-9);
    const std::string svg = Build(form);
    for (const char* text : {">крупные<", ">2'000 MW<", "fill-opacity: 0.708; stroke:#333333; stroke-width: 1.41732"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    LegendForm hidden = StartForm();
    ApplyQgisLegend(ReadQgisStyle(Fixture("pie_hidden_pen.qml"), std::nullopt, UnpackZippedProject), hidden);
    EXPECT_EQ(hidden.Text(Field::OutlineWidth), "0");
    EXPECT_EQ(hidden.Text(Field::ValueLabels), "");  // "25 MW" ...: the numbers with a suffix
}

// A pen colour without alpha ("#333333") is opaque: the pie keeps its
// outline, whether penAlpha says how opaque or is left out.
TEST(QgisStyle, KeepsTheOutlineOfAPenColourWithoutAlpha)
{
    const std::string pie = Replaced(ReadText(Fixture("pie_area.qml")), "penWidth=\"0\"", "penWidth=\"0.5\"");
    for (const char* pen : {"penColor=\"#333333\" penAlpha=\"255\"", "penColor=\"#333333\"",
                            "penColor=\"#333333\" penAlpha=\"128\""}) {
        SCOPED_TRACE(pen);
        const std::string style = Replaced(Replaced(pie, "penAlpha=\"255\"", ""), "penColor=\"#000000\"", pen);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "p", std::nullopt, UnpackZippedProject), form);
        EXPECT_NEAR(std::stod(form.Text(Field::OutlineWidth)), 0.5 * 72 / 25.4, 1e-9);
        EXPECT_EQ(form.Text(Field::OutlineColour), "#333333");
        EXPECT_NE(Build(form).find("stroke:#333333; stroke-width: 1.41732"), std::string::npos);
    }
    // A pen colour with alpha 0 ("#00333333") draws nothing: no outline, never a black one.
    for (const char* pen : {"penColor=\"#00333333\"", "penColor=\"#00333333\" penAlpha=\"255\""}) {
        SCOPED_TRACE(pen);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(Replaced(Replaced(pie, "penAlpha=\"255\"", ""), "penColor=\"#000000\"", pen),
                                           "p", std::nullopt, UnpackZippedProject),
                        form);
        EXPECT_EQ(form.Text(Field::OutlineWidth), "0");
    }
}

// A pie's size circles are drawn in the pen's colour, as QGIS's size legend
// draws them; a white pen (a common 0.2 mm choice) would vanish on the
// white frame, so they are black there, and the slices keep the white pen.
TEST(QgisStyle, DrawsAPiesSizeCirclesInAPenThatShows)
{
    const std::string white = ReadText(Fixture("pie_white_pen.qml"));
    const struct {
        const char* pen;
        const char* circleColour;  // the form's
        const char* circle;        // the circles' stroke in the legend
    } cases[] = {
        {"penColor=\"#ffffff\"", "#000000", "stroke=\"#000000\" stroke-width=\"0.566929\""},
        {"penColor=\"#FFFFFF\"", "#000000", "stroke=\"#000000\" stroke-width=\"0.566929\""},
        {"penColor=\"#336699\"", "#336699", "stroke=\"#336699\" stroke-width=\"0.566929\""},
        {"penColor=\"#ffffff\" penAlpha=\"0\"", "Red", "stroke=\"black\" stroke-width=\"0.5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pen);
        const std::string style =
            Replaced(Replaced(white, "penAlpha=\"255\"", ""), "penColor=\"#ffffff\"", c.pen);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "p", std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.diagramType, kPieChartWithCircles);
        EXPECT_EQ(form.Text(Field::EditCirkelKleur), c.circleColour);
        const std::string svg = Build(form);
        const size_t circles = svg.find("<!-- Circles with");
        ASSERT_NE(circles, std::string::npos);
        const std::string first = svg.substr(svg.find("<circle", circles), 120);
        EXPECT_NE(first.find(c.circle), std::string::npos) << first;
    }
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(Fixture("pie_white_pen.qml"), std::nullopt, UnpackZippedProject), form);
    EXPECT_NE(Build(form).find("stroke:#ffffff; stroke-width: 0.566929"), std::string::npos);
}

// A size legend's label holding ';' (which separates the value labels) is
// never cut there: no circle takes a piece of it, and the values stay.
// A label holding ";" stays whole, on its own circle, beside the others.
TEST(QgisStyle, DoesNotCutASizeLegendLabelAtASemicolon)
{
    const struct {
        const char* fixture;
        const char* label;  // QGIS's
        const char* withSemicolon;
        const char* values;
        std::vector<std::string> pieces;
        std::vector<std::string> labels;  // from the largest circle down
    } cases[] = {
        {"pie_size_legend_collapsed.qml", "label=\"25 MW\"", "label=\"klein; 25 MW\"", "25; 50; 100; 200",
         {"klein", "25 MW"}, {">200 MW<", ">100 MW<", ">50 MW<", ">klein; 25 MW<"}},
        {"pie_size_legend_collapsed.qml", "label=\"100 MW\"", "label=\"middel;100 MW\"", "25; 50; 100; 200",
         {"middel", "100 MW"}, {">200 MW<", ">middel;100 MW<", ">50 MW<", ">25 MW<"}},
        {"markers_size_legend.qml", "label=\"500\"", "label=\"weinig; 500\"", "5000; 2000; 500", {"weinig"},
         {">weinig; 500<"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withSemicolon);
        const std::string style = Replaced(ReadText(Fixture(c.fixture)), c.label, c.withSemicolon);
        LegendForm form = StartForm();
        ApplyQgisLegend(ReadQgisStyleBytes(style, "s", std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.Text(Field::Values), c.values);
        const std::string svg = Build(form);
        for (const std::string& piece : c.pieces)
            EXPECT_EQ(svg.find(">" + piece + "<"), std::string::npos) << piece;
        size_t at = 0;
        for (const std::string& label : c.labels) {
            at = svg.find(label, at);
            EXPECT_NE(at, std::string::npos) << label;
        }
    }
}

// A diagram in map units without the map's scale: its classes, not its sizes.
TEST(QgisStyle, TakesTheClassesOfADiagramInMapUnitsWithoutTheScale)
{
    const QgisLegend style = ReadQgisStyle(Fixture("pie_map_units.qml"), std::nullopt, UnpackZippedProject);
    EXPECT_EQ(style.categories.size(), 3u);
    EXPECT_EQ(style.diagramType, kPieChart);
    EXPECT_EQ(style.objectSize, std::nullopt);
    EXPECT_TRUE(Said(style, "give the map's scale (--map-scale) to take them"));
    const QgisLegend scaled = ReadQgisStyle(Fixture("pie_map_units.qml"), std::nullopt, UnpackZippedProject, 25000);
    EXPECT_TRUE(Said(scaled, "Sizes in map units, taken as metres at the map's scale 1:25000."));
}

TEST(QgisStyle, TellsLayersOfTheSameNameApartByTheirIds)
{
    const std::string project =
        Replaced(ReadText(Fixture("landuse.qgs")), "<layername>density</layername>", "<layername>land use</layername>");
    const std::string density = "land use (density_6178db81_b506_4496_aec7_14d5642f49a4)";
    const std::string landUse = "land use (land_use_8fe9c057_4bc1_40bc_bbe4_263fff124991)";
    try {
        ReadQgisStyleBytes(project, "p.qgs", "land use", UnpackZippedProject);
        ADD_FAILURE() << "no error";
    } catch (const QgisLayerChoice& choice) {
        EXPECT_EQ(choice.Layers(), (std::vector<std::string>{density, landUse}));
    }
    EXPECT_EQ(ReadQgisStyleBytes(project, "p.qgs", "land_use_8fe9c057_4bc1_40bc_bbe4_263fff124991", UnpackZippedProject)
                  .categories.size(),
              12u);
    const QgisLegend offered = ReadQgisStyleBytes(project, "p.qgs", density, UnpackZippedProject);
    EXPECT_EQ(offered.diagramType, kClasses);  // the graduated density layer
    EXPECT_TRUE(Said(offered, density));
}

// A QGIS 1.7 project (written by hand: today's QGIS writes none): its
// layer of the new symbology is the one offered and taken, outlined by its
// 1.x property names; the layers of the old symbology are never offered,
// and one named is refused with the reason.
TEST(QgisStyle, OffersOnlyTheLayersOfAQgis17ProjectItBuilds)
{
    const std::string project = Fixture("hand/landuse_qgis17.qgs");
    LegendForm form = StartForm();
    ApplyQgisLegend(ReadQgisStyle(project, std::nullopt, UnpackZippedProject), form);
    EXPECT_EQ(form.Text(Field::EditLegendaTitel), "landuse");
    EXPECT_EQ(form.Text(Field::OutlineColour), "#000000");
    EXPECT_NEAR(std::stod(form.Text(Field::OutlineWidth)), 0.26 * 72 / 25.4, 1e-9);
    EXPECT_NE(Build(form).find("stroke:#000000; stroke-width:0.737008; fill: #228b22"), std::string::npos);
    for (const char* old : {"towns", "energy"}) {
        try {
            ReadQgisStyle(project, std::string(old), UnpackZippedProject);
            ADD_FAILURE() << "no error for " << old;
        } catch (const LegendError& error) {
            EXPECT_NE(std::string(error.what()).find("is a style of an older QGIS (0.9-1.x)"), std::string::npos)
                << error.what();
        }
    }
    try {
        ReadQgisStyle(project, std::string("nosuch"), UnpackZippedProject);
        ADD_FAILURE() << "no error for a layer it does not have";
    } catch (const LegendError& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("it has \"landuse\"")) << error.what();
    }
}

TEST(QgisStyle, RefusesWhatItCannotTakeWithAClearMessage)
{
    const std::pair<std::string, std::string> bytes[] = {
        {"not xml {", "\"x\" is not a QGIS style or project: it is not XML (No document element found at byte"},
        {"import QtQuick 2.0\nRectangle { width: 100 }",
         "\"x\" is not a QGIS style or project: it is a Qt Quick (QML) file"},
        {"<html><body/></html>", "\"x\" is not a QGIS style or project: it is XML without a <qgis> element"},
        {"<qgis version=\"1.8.0-Lisboa\"><singlesymbol><symbol/></singlesymbol></qgis>",
         "\"x\": is a style of an older QGIS (0.9-1.x) that this program does not read"},
        {"<qgis version=\"3.22\"><pipe><rasterrenderer type=\"singlebandgray\"/></pipe></qgis>",
         "\"x\": is a raster style"},
        {"<qgis version=\"3.22\"><renderer-v2 type=\"invertedPolygonRenderer\"/></qgis>",
         "\"x\": nothing to take: the layer's symbology is \"Inverted polygons\", without a pie"},
        {"<qgis><projectlayers><maplayer><layername>a</layername></maplayer></projectlayers></qgis>",
         "\"x\": no layer of the project has a legend to take"},
        {"<qgis><LinearlyInterpolatedDiagramRenderer diagramType=\"Pie\" lowerValue=\"0\" upperValue=\"9\" "
         "lowerWidth=\"0\" upperWidth=\"5\"><DiagramCategory sizeType=\"Pixel\"/></LinearlyInterpolatedDiagramRenderer>"
         "</qgis>",
         "\"x\": the diagram sizes are in pixels, which cannot be put on paper"},
        {"<qgis><LinearlyInterpolatedDiagramRenderer diagramType=\"Pie\" lowerValue=\"0\" upperValue=\"0\" "
         "lowerWidth=\"0\" upperWidth=\"5\"><DiagramCategory sizeType=\"MM\"/></LinearlyInterpolatedDiagramRenderer>"
         "</qgis>",
         "\"x\": the diagram's sizes do not grow with its values"},
    };
    for (const auto& [text, message] : bytes) {
        try {
            ReadQgisStyleBytes(text, "x", std::nullopt, UnpackZippedProject);
            ADD_FAILURE() << "no error for " << text;
        } catch (const LegendError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
    const std::pair<std::string, std::string> files[] = {
        {"hand/no_project.qgz", "no_project.qgz\" holds no QGIS project (.qgs)"},
        {"missing.qml", "Cannot read file"},
    };
    for (const auto& [name, message] : files) {
        try {
            ReadQgisStyle(Fixture(name), std::nullopt, UnpackZippedProject);
            ADD_FAILURE() << "no error for " << name;
        } catch (const LegendError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // A curve in the size assistant, or a project unpacking beyond the limit.
    std::string curved = ReadText(Fixture("markers_area.qml"));
    curved.insert(curved.find("<Option type=\"Map\" name=\"d\">"), "<Option name=\"curve\" type=\"QString\" value=\"0,0|1,1\"/>");
    EXPECT_THROW(ReadQgisStyleBytes(curved, "curved", std::nullopt, UnpackZippedProject), LegendError);
    const std::string zip = ReadText(Fixture("landuse.qgz"));
    EXPECT_THROW(UnpackZippedProject(zip, "landuse.qgz", 1000), LegendError);
    EXPECT_GT(UnpackZippedProject(zip, "landuse.qgz", kMostQgisBytes).size(), 1000u);
    EXPECT_TRUE(std::holds_alternative<FileBytesError>(ReadFileBytes(Fixture("landuse.qgs"), 1000)));
}

}  // namespace
}  // namespace legend

namespace legend {
namespace {

// A classified point layer sized by the size assistant or by a
// scale_linear expression, as QGIS 3.22 saved it: its classes are the key
// beside the size circles, which take a neutral fill, in one legend.
TEST(QgisStyle, TakesASizedClassifiedLayerAsSizeAndColourInOneLegend)
{
    for (const char* fixture : {"graduated_sized_towns.qml", "categorized_expression_size.qml"}) {
        SCOPED_TRACE(fixture);
        LegendForm form = StartForm();
        form.Text(Field::EditCirkelKleur) = "#123456";  // an earlier legend's
        ApplyQgisLegend(ReadQgisStyle(Fixture(fixture), std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.diagramType, kCircleChart);
        EXPECT_EQ(form.Text(Field::Key), "classes");
        EXPECT_EQ(form.Text(Field::EditParten), "3");
        const std::string svg = Build(form);
        EXPECT_NE(svg.find("Colored boxes with category names"), std::string::npos);
        EXPECT_EQ(form.Text(Field::EditCirkelKleur), kNeutralSymbolFill) << "not an earlier legend's, nor a class's";
        EXPECT_NE(svg.find("fill=\"#8c8c8c\""), std::string::npos);
        // A style without classes beside its sizes leaves no key of an earlier one.
        ApplyQgisLegend(ReadQgisStyle(Fixture("markers_area.qml"), std::nullopt, UnpackZippedProject), form);
        EXPECT_EQ(form.Text(Field::Key), "none");
    }
}

// The expressions QGIS's scale functions give a size: their bounds read,
// wrapped or not, in any case; any other expression has none.
TEST(QgisStyle, ReadsTheScaleOfASizeExpression)
{
    const struct {
        const char* expression;
        std::optional<std::array<double, 5>> scale;
    } cases[] = {
        {"scale_linear(\"pop\", 1000, 50000, 2, 10)", std::array{1000.0, 50000.0, 2.0, 10.0, 1.0}},
        {"coalesce(scale_exp(\"pop\", 0, 23417, 1, 10, 0.57), 0)", std::array{0.0, 23417.0, 1.0, 10.0, 0.57}},
        {"SCALE_LINEAR( coalesce(\"a, b\", 0) , -5 , 5 , 1 , 3 )", std::array{-5.0, 5.0, 1.0, 3.0, 1.0}},
        {"scale_polynomial(\"pop\", 0, 100, 0, 8, 0.5)", std::array{0.0, 100.0, 0.0, 8.0, 0.5}},
        {"scale_linear(\"pop\", 1000, 50000, 2)", std::nullopt},
        {"scale_linear(\"pop\", @min, 50000, 2, 10)", std::nullopt},
        {"scale_linear(\"pop\", 1, 2, 3, 4", std::nullopt},
        {"if(Type='TANK',7,0)", std::nullopt},
        {"scale_exponential(\"pop\", 1, 10, 1, 4, 2)", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<SizeScale> scale = ScaleOfExpression(c.expression);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.expression;
        if (!scale)
            continue;
        EXPECT_EQ((std::array{scale->minValue, scale->maxValue, scale->minSize, scale->maxSize, scale->exponent}),
                  *c.scale)
            << c.expression;
    }
}

}  // namespace
}  // namespace legend
