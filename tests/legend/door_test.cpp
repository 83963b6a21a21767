// The engine's door: a request of settings by key and rows builds the
// legends the form builds, and every failure names its setting by key.
#include "legend/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "legend/kinds/legend_kinds.h"
#include "legend/parameters.h"
#include "legend_test_support.h"

namespace tobrimeer {
namespace {

Answer BuildWith(std::vector<std::pair<std::string, std::string>> settings, std::vector<Row> rows = {})
{
    Request request = StartRequest();
    request.fonts = Fonts::kEstimated;
    request.fieldCheck = true;
    for (auto& [key, text] : settings)
        request.Set(key, std::move(text));
    if (!rows.empty())
        request.rows = std::move(rows);
    return Build(request);
}

TEST(Door, BuildsTheLegendsOfTheWindowFromKeysAndRows)
{
    const struct {
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<Row> rows;
        const char* golden;
    } cases[] = {
        {{}, {}, "pie.svg"},
        {{{"categories", "3"}}, {}, "pie_3_categories.svg"},
        {{{"type", "pie-circles"}}, {}, "pie_with_circles.svg"},
        {{{"type", "circles"}, {"circles", "separate"}}, {}, "circles_separate.svg"},
        {{{"type", "bar"}}, {}, "bar.svg"},
        // Rows given beyond the six a new legend has, as the grid grows.
        {{{"categories", "8"}}, {StartRow(1), StartRow(2), StartRow(3), StartRow(4), StartRow(5), StartRow(6),
                                  StartRow(7), StartRow(8)}, "pie_8_categories.svg"},
    };
    for (const auto& c : cases) {
        const Answer answer = BuildWith(c.settings, c.rows);
        ASSERT_TRUE(answer.Built()) << c.golden << ": " << answer.error->english;
        EXPECT_EQ(*answer.svg, legend::testing::Golden(c.golden)) << c.golden;
        EXPECT_FALSE(answer.measures.empty());
    }
}

TEST(Door, NamesTheRefusedSettingByItsKey)
{
    const struct {
        std::pair<std::string, std::string> setting;
        const char* key;
        const char* id;  // the message's id, as a translation finds it
    } cases[] = {
        {{"size", "abc"}, "size", "Real number expected, with point as decimal sign!"},
        {{"leader-width", "20"}, "leader-width", "Leader width: a number of points above 0 and at most %1"},
        {{"categories", "abc"}, "categories", "%1: %2"},
        // What is no setting, or none of a choice's items, never reaches a build.
        {{"colour", "red"}, "colour", "unknown key %1"},
        {{"type", "donut"}, "type", "%1 must be %2"},
    };
    for (const auto& c : cases) {
        const Answer answer = BuildWith({c.setting});
        ASSERT_FALSE(answer.Built()) << c.key;
        EXPECT_EQ(answer.refusedSetting, c.key);
        EXPECT_EQ(answer.error->id, c.id) << c.key;
        EXPECT_FALSE(answer.svg) << c.key;
    }
    // A message's values are messages too: the setting's name to translate, the reason.
    const Answer categories = BuildWith({{"categories", "abc"}});
    ASSERT_EQ(categories.error->values.size(), 2u);
    EXPECT_EQ(categories.error->values[0].id, "Categories");
    EXPECT_EQ(categories.error->values[1].values[0].english, "abc");
    EXPECT_EQ(categories.error->english, "Categories: 'abc' is not a valid integer value");
    EXPECT_EQ(WithFullStop(*categories.error), "Categories: 'abc' is not a valid integer value.");
}

TEST(Door, SaysWhatTheKindDoesNotReadAndRowsNotDrawn)
{
    Request request = StartRequest();
    request.fonts = Fonts::kEstimated;
    request.Set("scaling", "2");
    request.givenSettings = {"scaling"};
    request.givenRows = {{"--label", 9, "9"}};
    const Answer answer = Build(request);
    ASSERT_TRUE(answer.Built());
    ASSERT_EQ(answer.warnings.size(), 2u);
    EXPECT_EQ(answer.warnings[0].english, "--label 9 lies beyond the 6 categories and is not drawn");
    EXPECT_EQ(answer.warnings[1].english, "--scaling has no effect on a pie chart");
}

TEST(Door, KeepsEverySettingAndRowInALegendFile)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tobrimeer-door-" + std::to_string(::getpid()) + ".tobrimeer")).string();
    Request given = StartRequest();
    given.Set("type", "circles");
    given.Set("title", "Land use\nin 2024");
    given.Set("fit", std::string(FlagText(true)));
    given.Set("categories", "2");
    given.rows = {{"Arable land", "#e6c86e"}, {"Forest", ""}};
    ASSERT_FALSE(SaveLegendFile(path, given));
    Request read;
    ASSERT_FALSE(ReadLegendFile(path, read));
    EXPECT_EQ(read.settings, given.settings);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].label, "Arable land");
    EXPECT_EQ(read.rows[1].colour, "");
    std::filesystem::remove(path);
    const std::optional<Message> missing = ReadLegendFile(path, read);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->id, "Cannot read file %1. %2");
}

TEST(Door, NamesTheLegendFileOfARefusedSettingItGave)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tobrimeer-door-file-" + std::to_string(::getpid()) + ".tobrimeer")).string();
    Request given = StartRequest();
    given.Set("size", "abc");
    ASSERT_FALSE(SaveLegendFile(path, given));
    Request read = StartRequest();
    read.fonts = Fonts::kEstimated;
    read.fieldCheck = true;  // as the command line reads its real numbers
    ASSERT_FALSE(ReadLegendFile(path, read));
    EXPECT_EQ(read.legendFile, path);

    const Answer fromTheFile = Build(read);
    ASSERT_TRUE(fromTheFile.errorInLegendFile);
    EXPECT_EQ(fromTheFile.errorInLegendFile->english,
              "Legend file \"" + path + "\": \"size\": Real number expected, with point as decimal sign!");
    EXPECT_EQ(fromTheFile.errorInLegendFile->id, "Legend file %1: %2");
    ASSERT_EQ(fromTheFile.errorInLegendFile->values.size(), 2u);
    EXPECT_EQ(fromTheFile.errorInLegendFile->values[1].id, "%1: %2");
    // The plain error and its key stay, for an answer that names the key.
    EXPECT_EQ(fromTheFile.refusedSetting, "size");
    EXPECT_EQ(fromTheFile.error->english, "Real number expected, with point as decimal sign!");

    // Given again as an option, the setting is the option's, not the file's.
    read.givenSettings = {"size"};
    const Answer fromAnOption = Build(read);
    ASSERT_FALSE(fromAnOption.Built());
    EXPECT_FALSE(fromAnOption.errorInLegendFile);
    // Without a legend file there is none to name.
    read.givenSettings.clear();
    read.legendFile.clear();
    EXPECT_FALSE(Build(read).errorInLegendFile);
    std::filesystem::remove(path);
}

// What a program's controls show of the kinds is the kinds table's, for
// every setting: a kind the window follows reads what its build reads.
// "Show measures": the width and the kind as they stand now, the height and
// the object's size as the build stored them.
TEST(Door, ReportsTheMeasuresNowOverWhatTheBuildStored)
{
    Request request = StartRequest();
    request.fonts = Fonts::kEstimated;
    const Answer built = Build(request);
    ASSERT_TRUE(built.stored);
    request.Set("width", "30000");
    request.Set("size", "10");
    const MeasuresReport report = MeasuresNow(request, *built.stored);
    ASSERT_FALSE(report.error);
    ASSERT_GE(report.lines.size(), 7u);
    EXPECT_EQ(report.lines[3].english, "Legend width: 1.058E04mm");
    EXPECT_EQ(report.lines[4].english, "Legend height: 80.79mm");
    EXPECT_EQ(report.lines[6].english, "Circle radius: 14.82mm");
    EXPECT_TRUE(report.lines[6].figure);
    request.Set("width", "wide");
    EXPECT_TRUE(MeasuresNow(request, *built.stored).error);
    // A build that stops before it writes stores nothing.
    request.Set("size", "abc");
    EXPECT_FALSE(Build(request).stored);
}

TEST(Door, TellsTheKindsAsTheirTableDoes)
{
    ASSERT_EQ(Kinds().size(), legend::kLegendKinds.size());
    for (size_t i = 0; i < Kinds().size(); ++i) {
        const KindEntry& entry = Kinds()[i];
        const legend::LegendKind& kind = legend::kLegendKinds[i];
        EXPECT_EQ(entry.name, kind.name);
        EXPECT_EQ(entry.windowName, kind.windowName);
        EXPECT_EQ(entry.positions, kind.positions) << kind.name;
        EXPECT_EQ(entry.key, kind.HasKey()) << kind.name;
        for (const legend::Setting& setting : legend::kSettings)
            EXPECT_EQ(entry.Reads(setting.key), kind.Reads(setting.field)) << kind.name << " " << setting.key;
    }
    EXPECT_EQ(SettingNamed("type")->names.size(), Kinds().size());
}

TEST(Door, ReadsTheCategoryCountAsTheBuildDoes)
{
    const struct {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"6", 6}, {"0", 0}, {"-3", 0}, {"abc", std::nullopt}, {"", std::nullopt}, {"2.5", std::nullopt},
        // The build refuses more than the most, and draws the most rows meanwhile.
        {"100001", legend::kMaxCategories}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadCategoryCount(c.text), c.count) << c.text;
}

TEST(Door, ChecksARealFieldWithTheLegendsMarks)
{
    Request legend = StartRequest();
    const struct {
        const char* key;
        const char* typed;
        const char* thousands;
        const char* decimalMark;
        const char* shown;   // what the field shows afterwards
        const char* refusal; // the message's id; empty: it reads
    } cases[] = {
        {"size", "4,2", "", ".", "4.2", ""},
        {"size", "abc", "", ".", "abc", "Real number expected, with point as decimal sign!"},
        // With a decimal comma the message names the field and shows a comma.
        {"size", "abc", ".", ",", "abc", "%1: a number expected, such as %2"},
        // The maximal value grouped by the legend's separator keeps its marks.
        {"max", "23.417", ".", ",", "23.417", ""},
        {"max", "1,500", ".", ",", "1,500", ""},
        {"width", "0", "", ".", "0", "Positive number expected!"},
        // Not a real-number field: as typed.
        {"title", "a,b", "", ".", "a,b", ""},
    };
    for (const auto& c : cases) {
        legend.Set("thousands", c.thousands);
        legend.Set("decimal-mark", c.decimalMark);
        const FieldCheck check = CheckRealField(c.key, c.typed, legend);
        EXPECT_EQ(check.text, c.shown) << c.key << " " << c.typed;
        EXPECT_EQ(check.refusal ? check.refusal->id : "", c.refusal) << c.key << " " << c.typed;
    }
    legend.Set("size", "x");
    const std::optional<FieldRefusal> unreadable = UnreadableRealField(legend);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->key, "size");
}

}  // namespace
}  // namespace tobrimeer
