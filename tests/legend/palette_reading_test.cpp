// The palette setting as the reader takes it: the categories without a
// colour of their own get the palette's colours at the category count; a
// name that is none or a count the palette does not offer refuses the
// legend, naming the setting; more than seven classes of a palette that
// steps in lightness is a warning; legend files keep the palette.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "legend/form_engine.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/settings_list.h"
#include "legend/palettes/palettes.h"
#include "legend/legend_form.h"
#include "legend/text_measure.h"
#include "legend/reading/legend_reader.h"
#include "legend_test_support.h"

namespace legend {
namespace {

struct PaletteCase {
    const char* palette;
    bool reverse;
    const char* count;
    std::vector<std::pair<int, const char*>> rowColours;  // colours typed in the grid, by row
    std::vector<std::string> drawn;                         // the categories' colours, or none
    const char* refusal;                                    // or the message refusing the legend
    int type = kClasses;
};

LegendForm FormOf(const PaletteCase& c)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = c.type;
    form.Text(Field::Palette) = c.palette;
    form.Text(Field::PaletteReverse) = std::string(c.reverse ? kYes : kNo);
    form.Text(Field::EditParten) = c.count;
    for (const auto& [row, colour] : c.rowColours)
        form.grid.SetCell(CategoryGrid::kColour, row, colour);
    return form;
}

std::vector<std::string> ColoursOf(const TypedLegend& legend)
{
    std::vector<std::string> colours;
    for (const Category& category : legend.categories)
        colours.push_back(category.colour);
    return colours;
}

TEST(PaletteReading, GivesTheCategoriesWithoutTheirOwnColourThePalettes)
{
    const PaletteCase cases[] = {
        {"Blues", false, "5", {}, {"#eff3ff", "#bdd7e7", "#6baed6", "#3182bd", "#08519c"}, nullptr},
        // Names in any case, blanks around them aside.
        {" bLUES ", false, "3", {}, {"#deebf7", "#9ecae1", "#3182bd"}, nullptr},
        {"rdbu", true, "3", {}, {"#67a9cf", "#f7f7f7", "#ef8a62"}, nullptr},
        // A row's own colour wins; an emptied one and one left at its start give way.
        {"Set2", false, "4", {{2, "#123456"}, {3, ""}, {4, "Green"}}, {"#66c2a5", "#123456", "#8da0cb", "#e78ac3"},
         nullptr},
        // Rows beyond the grid's take the palette too.
        {"YlOrRd", false, "5", {}, {"#ffffb2", "#fecc5c", "#fd8d3c", "#f03b20", "#bd0026"}, nullptr},
        // A pie's slices are the categories as well.
        {"Set2", false, "3", {}, {"#66c2a5", "#fc8d62", "#8da0cb"}, nullptr, kPieChart},
        // The continuous maps at any count: their two ends.
        {"viridis", false, "2", {}, {"#440154", "#fde725"}, nullptr},
        // Without a palette the start colours stay.
        {"", true, "3", {}, {"Red", "Yellow", "Blue"}, nullptr},
        {"Blus", false, "5", {}, {}, "Palette: there is no palette \"Blus\"; perhaps Blues"},
        {"Blues", false, "12", {}, {}, "Palette: Blues has 3 to 9 classes, not 12"},
        {"Set2", false, "2", {}, {}, "Palette: Set2 has 3 to 8 classes, not 2"},
    };
    for (const PaletteCase& c : cases) {
        const LegendReading reading = ReadLegend(FormOf(c));
        if (c.refusal) {
            ASSERT_TRUE(reading.error) << c.palette;
            EXPECT_EQ(reading.error->field, Field::Palette) << c.palette;
            EXPECT_EQ(reading.error->message.English(), c.refusal);
            continue;
        }
        ASSERT_TRUE(reading.legend) << c.palette << ": " << reading.error->message.English();
        EXPECT_EQ(ColoursOf(*reading.legend), c.drawn) << c.palette;
    }
}

TEST(PaletteReading, RefusesWithoutDrawingOrLosingTheForm)
{
    PaletteCase c{"Viridus", false, "4", {{1, "#abcdef"}}, {}, nullptr};
    const LegendForm form = FormOf(c);
    FixedTextMeasure measure;
    const BuildReport report = BuildLegend(form, measure);
    EXPECT_FALSE(report.svg);
    ASSERT_TRUE(report.error);
    EXPECT_EQ(report.error->English(), "Palette: there is no palette \"Viridus\"; perhaps viridis");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kColour, 1), "#abcdef");
    EXPECT_EQ(form.Text(Field::Palette), "Viridus");
}

TEST(PaletteReading, WarnsOfMoreThanSevenClassesOfALightnessPalette)
{
    const struct {
        const char* palette;
        const char* count;
        bool warned;
    } cases[] = {
        {"Blues", "7", false}, {"Blues", "8", true}, {"viridis", "12", true}, {"magma", "7", false},
        {"RdBu", "9", false},  {"Set3", "12", false}, {"", "12", false},
    };
    const std::string said = "classes of the sequential palette";
    for (const auto& c : cases) {
        LegendForm form = ChosenStartForm();
        form.diagramType = kClasses;
        form.Text(Field::Palette) = c.palette;
        form.Text(Field::EditParten) = c.count;
        FixedTextMeasure measure;
        BuildOptions options;
        options.colourCheck = false;  // the warning is not one of the colour checks
        const BuildReport report = BuildLegend(form, measure, options);
        ASSERT_TRUE(report.Built()) << c.palette;
        const std::vector<std::string> warnings = English(report.warnings);
        const bool warned = std::any_of(warnings.begin(), warnings.end(),
                                        [&](const std::string& w) { return w.find(said) != std::string::npos; });
        EXPECT_EQ(warned, c.warned) << c.palette << " at " << c.count;
        if (c.warned) {
            EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                                "Palette: " + std::string(c.count) + " classes of the sequential palette " +
                                    c.palette +
                                    ", more than the seven whose steps a print still tells apart: fewer classes, or "
                                    "a diverging or qualitative palette"),
                      warnings.end());
        }
    }
}

TEST(PaletteReading, LegendFilesKeepThePaletteAndOnlyWhenThereIsOne)
{
    LegendForm form = ChosenStartForm();
    EXPECT_EQ(LegendFileText(form).find("palette"), std::string::npos);
    form.Text(Field::Palette) = "PuOr";
    form.Text(Field::PaletteReverse) = std::string(kYes);
    const std::string text = LegendFileText(form);
    EXPECT_NE(text.find("\"palette\": \"PuOr\""), std::string::npos);
    EXPECT_NE(text.find("\"palette-reverse\": \"yes\""), std::string::npos);
    const LegendFileResult read = ReadLegendFileText(text, "kept.tobrimeer");
    const LegendForm* kept = std::get_if<LegendForm>(&read);
    ASSERT_TRUE(kept) << std::get<LegendFileError>(read).message.English();
    EXPECT_EQ(kept->Text(Field::Palette), "PuOr");
    EXPECT_EQ(kept->Text(Field::PaletteReverse), kYes);
}

// The settings list gives a form each palette's colours to show beside its
// name: five of them, as the palette gives five classes.
TEST(PaletteReading, TheSettingsListGivesEveryPaletteItsSwatch)
{
    const auto list = nlohmann::json::parse(SettingsListJson());
    const auto palette = std::find_if(list.begin(), list.end(), [](const auto& entry) { return entry["key"] == "palette"; });
    ASSERT_NE(palette, list.end());
    const auto& swatches = (*palette)["swatches"];
    for (const std::string name : (*palette)["choices"]) {
        if (name.empty())
            continue;  // none
        ASSERT_TRUE(swatches.contains(name)) << name;
        EXPECT_EQ(swatches[name].get<std::vector<std::string>>(), PaletteColours(*FindPalette(name), 5, false)) << name;
    }
    EXPECT_EQ(swatches.size(), AllPalettes().size());
}

// A key of classes in the atlas style coloured by a ColorBrewer scheme, its
// break values at the boundaries. TOBRIMEER_UPDATE_GOLDENS=1 writes it anew.
TEST(PaletteReading, DrawsAClassesKeyOfAColorBrewerSchemeAsItsGolden)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = kClasses;
    for (const auto& [field, text] :
         {std::pair{Field::Style, "atlas"}, {Field::EditParten, "5"}, {Field::Palette, "YlOrRd"},
          {Field::ClassLabels, "breaks"}, {Field::Breaks, "0 10 25 50 100 250"}, {Field::LabelSize, "8"},
          {Field::EditLegendaTitel, "Inhabitants per km²"}})
        form.Text(field) = text;
    FixedTextMeasure measure;
    const BuildReport report = BuildLegend(form, measure);
    ASSERT_TRUE(report.svg) << (report.error ? report.error->English() : "");
    const char* golden = "atlas_classes_palette.svg";
    if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
        std::ofstream(std::string(GOLDEN_DIR) + "/" + golden, std::ios::binary) << *report.svg;
        return;
    }
    EXPECT_EQ(*report.svg, testing::Golden(golden));
}

}  // namespace
}  // namespace legend
