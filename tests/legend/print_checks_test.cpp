// What a print or a reader would show: each warning on a legend made for
// it, none on the start colours of every kind in either style, and the
// colour formulas against their published figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "legend/checks/colour_values.h"
#include "legend/checks/colour_vision.h"
#include "legend/form_engine.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/legend_form.h"

namespace legend {
namespace {

struct Colours {
    std::vector<const char*> categories;  // rows 1, 2, ... in order
};

std::vector<std::string> WarningsOf(int type, std::vector<std::pair<Field, const char*>> texts, Colours colours = {},
                                    bool colourCheck = true)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = type;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    for (size_t k = 0; k < colours.categories.size(); ++k)
        form.grid.SetCell(CategoryGrid::kColour, static_cast<int>(k + 1), colours.categories[k]);
    FixedTextMeasure measure;
    BuildOptions options;
    options.colourCheck = colourCheck;
    const BuildReport report = BuildLegend(form, measure, options);
    EXPECT_TRUE(report.Built()) << (report.error ? report.error->English() : "");
    return English(report.warnings);
}

bool Says(const std::vector<std::string>& warnings, const std::string& part)
{
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& warning) { return warning.find(part) != std::string::npos; });
}

TEST(PrintChecks, EachFindingFiresOnALegendMadeForIt)
{
    const struct {
        int type;
        std::vector<std::pair<Field, const char*>> texts;
        Colours colours;
        const char* said;
        bool aColourFinding;
    } cases[] = {
        {kPieChart, {{Field::LabelSize, "5"}}, {}, "the text \"Label 1\" is 5 pt high, below the 6 pt", false},
        {kPieChart, {{Field::LabelSize, "5.5"}}, {}, "the text \"Label 1\" is 5.5 pt high, below the 6 pt", false},
        {kCircleChart, {{Field::LeaderWidth, "0.1"}}, {}, "a line is 0.1 pt wide, below the 0.25 pt", false},
        {kPieChart, {{Field::OutlineWidth, "0.2"}}, {}, "the outline is 0.2 pt wide, below the 0.25 pt", false},
        {kPieChart, {{Field::OutlineColour, "none"}}, {}, "the key box of Label 2 (Yellow) stands 1.07:1", true},
        // A white outline shows nothing on the white frame.
        {kClasses, {{Field::OutlineColour, "white"}}, {}, "the key box of Label 6 (Cyan) stands 1.25:1", true},
        {kBarChart, {{Field::EditParten, "2"}}, {{"red", "green"}},
         "categories 1 and 2 (red, green) look alike to a protan (red-blind) reader: their colour difference is 7.7",
         true},
        {kPieChart, {{Field::EditParten, "3"}}, {{"Blue", "#8dd3c7", "#bebada"}},
         "categories 2 and 3 (#8dd3c7, #bebada) look alike to a deutan (green-blind) reader", true},
        {kClasses, {{Field::EditParten, "2"}}, {{"#a6cee3", "#b2df8a"}},
         "categories 1 and 2 (#a6cee3, #b2df8a) look alike to a tritan (blue-blind) reader", true},
        // Schemes ColorBrewer does not publish as colour-blind safe at that count.
        {kClasses, {{Field::Palette, "RdYlGn"}, {Field::EditParten, "6"}}, {},
         "categories 3 and 4 (#fee08b, #d9ef8b) look alike to a deutan (green-blind) reader", true},
        {kClasses, {{Field::Palette, "Set2"}, {Field::EditParten, "4"}}, {},
         "categories 3 and 4 (#8da0cb, #e78ac3) look alike to a protan (red-blind) reader", true},
        {kPieChart, {{Field::Palette, "Set3"}, {Field::EditParten, "7"}}, {},
         "categories 6 and 7 (#fdb462, #b3de69) look alike to a deutan (green-blind) reader", true},
        // Two colours no eye tells apart.
        {kClasses, {{Field::EditParten, "2"}}, {{"#ff0000", "#fe0000"}},
         "categories 1 and 2 (#ff0000, #fe0000) look alike to a tritan (blue-blind) reader", true},
        // Plasma's orange and yellow ends meet for a green-blind reader.
        {kClasses, {{Field::Palette, "plasma"}, {Field::EditParten, "7"}}, {},
         "categories 6 and 7 (#fdb42f, #f0f921) look alike to a deutan (green-blind) reader", true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Says(WarningsOf(c.type, c.texts, c.colours), c.said)) << c.said;
        // The colour check off keeps the others.
        EXPECT_EQ(Says(WarningsOf(c.type, c.texts, c.colours, false), c.said), !c.aColourFinding) << c.said;
    }
}

// Neither pairs that only a part of the key shows, nor the same colour twice
// (said as a repeat), nor colours that do not read.
TEST(PrintChecks, ComparesOnlyNeighboursThatAreDrawnAndRead)
{
    EXPECT_FALSE(Says(WarningsOf(kBarChart, {{Field::EditParten, "1"}}, {{"red", "green"}}), "look alike"));
    EXPECT_FALSE(Says(WarningsOf(kBarChart, {{Field::EditParten, "3"}}, {{"red", "blue", "green"}}), "look alike"));
    EXPECT_FALSE(Says(WarningsOf(kBarChart, {{Field::EditParten, "2"}}, {{"red", "red"}}), "look alike"));
    EXPECT_FALSE(Says(WarningsOf(kBarChart, {{Field::EditParten, "2"}}, {{"red", "gren"}}), "look alike"));
    // Circles have no key: their categories are not drawn.
    EXPECT_FALSE(Says(WarningsOf(kCircleChart, {{Field::EditParten, "2"}}, {{"red", "green"}}), "look alike"));
    // Without a frame the legend's background is the layout's.
    EXPECT_FALSE(Says(WarningsOf(kPieChart, {{Field::OutlineColour, "none"}, {Field::NoFrame, "yes"}}), "key box"));
}

// The schemes ColorBrewer publishes as colour-blind safe, at every class
// count it publishes them so for, and the continuous maps made to read to
// colour-blind eyes: no neighbours said to look alike. Their light steps may
// stand close to every reader; that is the class count's warning, not this.
TEST(PrintChecks, SayNothingOfThePalettesPublishedAsColourBlindSafe)
{
    const struct {
        const char* palette;
        int fewest, most;
    } safe[] = {
        {"BuGn", 3, 9},    {"BuPu", 3, 9},    {"GnBu", 3, 9},    {"OrRd", 3, 9},    {"PuBu", 3, 9},
        {"PuBuGn", 3, 9},  {"PuRd", 3, 9},    {"RdPu", 3, 9},    {"YlGn", 3, 9},    {"YlGnBu", 3, 9},
        {"YlOrBr", 3, 9},  {"YlOrRd", 3, 9},  {"Blues", 3, 9},   {"Greens", 3, 9},  {"Greys", 3, 9},
        {"Oranges", 3, 9}, {"Purples", 3, 9}, {"Reds", 3, 9},    {"BrBG", 3, 11},   {"PiYG", 3, 11},
        {"PRGn", 3, 11},   {"PuOr", 3, 11},   {"RdBu", 3, 11},   {"RdYlBu", 3, 11}, {"Set2", 3, 3},
        {"Dark2", 3, 3},   {"Paired", 3, 4},  {"viridis", 2, 9}, {"magma", 2, 9},   {"inferno", 2, 9},
        {"cividis", 2, 9},
    };
    for (const auto& c : safe)
        for (int count = c.fewest; count <= c.most; ++count) {
            const std::string categories = std::to_string(count);
            for (const bool reverse : {false, true}) {
                const auto warnings = WarningsOf(kClasses, {{Field::Palette, c.palette},
                                                            {Field::PaletteReverse, reverse ? "yes" : "no"},
                                                            {Field::EditParten, categories.c_str()}});
                EXPECT_FALSE(Says(warnings, "look alike")) << c.palette << " " << count << (reverse ? " reversed" : "");
            }
        }
}

// The start legends of every kind, both styles, with as many start colours
// as stand apart to every reader: nothing to say.
TEST(PrintChecks, SayNothingOfTheStartLegends)
{
    for (int type = 0; type < kKindCount; ++type)
        for (const char* style : {"classic", "atlas"})
            for (int count = 1; count <= 9; ++count) {
                const std::string categories = std::to_string(count);
                const auto warnings = WarningsOf(type, {{Field::Style, style}, {Field::EditParten, categories.c_str()}});
                for (const char* finding : {"below the 6 pt", "below the 0.25 pt", "key box of", "look alike"})
                    EXPECT_FALSE(Says(warnings, finding))
                        << kLegendKinds[static_cast<size_t>(type)].name << " " << style << " " << count;
            }
}

TEST(ColourValues, ReadTheColoursEveryReaderDrawsAlike)
{
    EXPECT_EQ(RgbOf("Yellow"), (Rgb{1, 1, 0}));
    EXPECT_EQ(RgbOf(" #0F8 "), RgbOf("#00ff88"));
    EXPECT_EQ(RgbOf("rgb(100%, 0%, 50%)"), (Rgb{1, 0, 0.5}));
    EXPECT_EQ(RgbOf("rgb(255,0,0)"), RgbOf("red"));
    EXPECT_EQ(RgbOf("grey"), RgbOf("#808080"));
    for (const char* unread : {"", "none", "light blue", "#ff000080", "'red'", "red;stroke:blue"})
        EXPECT_FALSE(RgbOf(unread)) << unread;
}

TEST(ColourVision, GivesThePublishedFigures)
{
    // Sharma, Wu and Dalal's test pairs.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);
    // WCAG: black on white, and the yellow box on white.
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {1, 1, 1}), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(*RgbOf("yellow"), {1, 1, 1}), 1.07, 0.005);
    // A grey stays grey to every reader; red and green meet for the protan and deutan.
    for (const ColourVision vision : kColourBlindVisions) {
        const Rgb grey = SeenBy({0.5, 0.5, 0.5}, vision);
        EXPECT_NEAR(DeltaE2000(LabOf(grey), LabOf({0.5, 0.5, 0.5})), 0, 0.5);
    }
    // The simulation works on linear light, not on the encoded values: pure
    // red to a protan reader is Machado's first column, encoded again.
    const Rgb redToProtan = SeenBy({1, 0, 0}, ColourVision::Protan);
    EXPECT_NEAR(redToProtan.r, 0.426608, 1e-5);
    EXPECT_NEAR(redToProtan.g, 0.372654, 1e-5);
    EXPECT_NEAR(redToProtan.b, 0, 1e-9);
    const Rgb red = *RgbOf("#ff0000"), green = *RgbOf("#00ff00");
    EXPECT_GT(DeltaE2000(LabOf(red), LabOf(green)), 50);
    EXPECT_LT(DeltaE2000(LabOf(SeenBy(red, ColourVision::Deutan)), LabOf(SeenBy(green, ColourVision::Deutan))),
              DeltaE2000(LabOf(SeenBy(red, ColourVision::Tritan)), LabOf(SeenBy(green, ColourVision::Tritan))));
}

}  // namespace
}  // namespace legend
