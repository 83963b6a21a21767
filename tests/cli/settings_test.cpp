// The settings' table drives the legend file, the command line and
// --list-settings: every key must travel through all three, and the ranges
// the help states must be the ones the build enforces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>

#include "../legend/legend_test_support.h"
#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "legend/formats/legend_file.h"
#include "legend/palettes/palettes.h"
#include "legend/settings.h"
#include "files/legend_files.h"

namespace cli {
namespace {

using legend::kSettings;
using legend::Setting;
using legend::testing::ReadFile;

// A text that no setting starts with and that each may hold.
std::string OtherText(const Setting& setting)
{
    return setting.IsFlag() ? std::string(legend::kYes) : "x" + std::string(setting.key);
}

TEST(Settings, EveryKeyTravelsThroughTheCommandLineTheLegendFileAndTheList)
{
    const auto file = std::filesystem::temp_directory_path() / ("tobrimeer-keys-" + std::to_string(getpid()));
    const nlohmann::json list = nlohmann::json::parse(cli::Run({"--list-settings"}).out);
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(std::string(setting.key));
        // The option sets the field ...
        std::vector<std::string> arguments = {"--" + std::string(setting.key)};
        if (!setting.IsFlag())
            arguments.push_back(OtherText(setting));
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        const ParseResult parsed = ParseArguments(views);
        ASSERT_FALSE(parsed.usageError) << *parsed.usageError;
        EXPECT_EQ(*parsed.request.build.Find(setting.key), OtherText(setting));
        // ... the legend file keeps it under the key ...
        ASSERT_FALSE(tobrimeer::SaveLegendFile(file.string(), parsed.request.build));
        const auto json = nlohmann::json::parse(ReadFile(file.string()));
        EXPECT_EQ(json.at(std::string(setting.key)), OtherText(setting));
        const auto read = legend::ReadLegendFile(file.string());
        ASSERT_TRUE(std::holds_alternative<legend::LegendForm>(read));
        EXPECT_EQ(std::get<legend::LegendForm>(read).Text(setting.field), OtherText(setting));
        // ... and the list names it with its default.
        const auto listed = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e["key"] == setting.key; });
        ASSERT_NE(listed, list.end());
        EXPECT_EQ((*listed)["default"], setting.start);
        EXPECT_EQ((*listed)["flag"], setting.IsFlag());
    }
    EXPECT_EQ(list.size(), kSettings.size() + 2);  // with "type" and "circles"
    EXPECT_EQ(list[0]["choices"], nlohmann::json({"pie", "pie-circles", "circles", "bar", "classes", "squares", "lines", "ramp", "bivariate"}));
    // Each says how the build reads it.
    const auto typeOf = [&](std::string_view key) {
        return (*std::find_if(list.begin(), list.end(), [&](const auto& e) { return e["key"] == key; }))["type"];
    };
    EXPECT_EQ(typeOf("type"), "choice");
    EXPECT_EQ(typeOf("max"), "real");
    EXPECT_EQ(typeOf("columns"), "whole");
    EXPECT_EQ(typeOf("breaks"), "list");
    EXPECT_EQ(typeOf("no-data-color"), "colour");
    EXPECT_EQ(typeOf("fit"), "flag");
    EXPECT_EQ(typeOf("style"), "choice");
    EXPECT_EQ(typeOf("palette"), "palette");
    // The palettes are the palette's choices, none first, so a program can offer them.
    const auto palette = std::find_if(list.begin(), list.end(), [](const auto& e) { return e["key"] == "palette"; });
    const std::vector<std::string> palettes = (*palette)["choices"];
    ASSERT_EQ(palettes.size(), legend::AllPalettes().size() + 1);
    EXPECT_EQ(palettes.front(), "");
    for (size_t i = 0; i < legend::AllPalettes().size(); ++i)
        EXPECT_EQ(palettes[i + 1], legend::AllPalettes()[i].name);
    // Each kind that reads a palette is offered the ones it takes: a bivariate grid its own.
    const nlohmann::json byKind = (*palette)["kindChoices"];
    EXPECT_EQ(byKind["bivariate"], nlohmann::json({"", "StevensPinkBlue", "StevensBlueRed", "StevensGreenBlue",
                                                   "StevensPurpleGold"}));
    EXPECT_EQ(byKind["classes"].size(), legend::AllPalettes().size() + 1 - 4);
    EXPECT_FALSE(byKind.contains("circles"));
    std::filesystem::remove(file);
}

// A list offers its choices as the only texts where the build takes no
// other: the form makes a list of those, a box with suggestions of the rest.
TEST(Settings, ChoicesAreClosedWhereTheBuildTakesNoOtherText)
{
    const nlohmann::json list = nlohmann::json::parse(cli::Run({"--list-settings"}).out);
    std::set<std::string> closed;
    for (const auto& entry : list) {
        if (!entry.value("closed", false))
            continue;
        const std::string key = entry["key"];
        closed.insert(key);
        // "classes" reads every key setting; a pie chart with circles the circles.
        const char* type = key == "circles" ? "pie-circles" : "classes";
        const std::string option = "--" + key;
        EXPECT_NE(cli::Run({"--type", type, option, "other"}).exitCode, kSuccess) << key;
    }
    EXPECT_EQ(closed, (std::set<std::string>{"type", "circles", "style", "direction", "class-labels", "orientation",
                                             "key-shape", "key"}));
}

// The help states each range; the build must accept its ends and refuse
// what lies just beyond them.
TEST(Settings, TheRangesOfTheHelpAreTheOnesTheBuildKeeps)
{
    struct Case {
        const char* option;
        const char* help;  // as --help states it
        const char* inside[2];
        const char* outside[3];
    };
    const Case cases[] = {
        {"--decimals", "0 to 15", {"0", "15"}, {"-1", "16", "1.5"}},
        {"--title-size", "4 to 144", {"4", "144"}, {"3", "145", "-14"}},
        {"--description-size", "4 to 144", {"4", "144"}, {"3", "145", "x"}},
        {"--label-size", "4 to 144", {"4", "144"}, {"3", "145", ""}},
        {"--scaling", "0 < E <= 2", {"2", "0.0001"}, {"0", "2.0001", "-1"}},
        {"--leader-width", "0 < PT <= 10", {"10", "0.01"}, {"0", "10.01", "-1"}},
        {"--outline-width", "0 to 10", {"0", "10"}, {"-0.01", "10.01", "x"}},
        {"--fill-opacity", "0 (transparent) to 1", {"0", "1"}, {"-0.01", "1.01", "x"}},
        {"--start-angle", "-360 to 360", {"-360", "360"}, {"-360.5", "361", "x"}},
        {"--columns", "1 to 100", {"1", "100"}, {"0", "101", "1.5"}},
    };
    const std::string help = UsageText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const size_t at = help.find(std::string(c.option) + " ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(help.substr(at, 200).find(c.help), std::string::npos) << help.substr(at, 200);
        for (const char* value : c.inside)
            EXPECT_EQ(cli::Run({"--type", "circles", "--values", "nice", c.option, value}).exitCode, kSuccess) << value;
        for (const char* value : c.outside)
            EXPECT_EQ(cli::Run({"--type", "circles", "--values", "nice", c.option, value}).exitCode, kBuildFailed) << value;
    }
}

TEST(Settings, FilesAreReadInTheirOrderAndAnswersReadNone)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tobrimeer-order-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "legend.tobrimeer").string();
    ASSERT_EQ(cli::Run({"--title", "From the file", "--type", "bar", "--save-legend", file}).exitCode, kSuccess);

    // The style applies on top of the legend file wherever each stands.
    const std::string style = QGIS_FIXTURE_DIR "/pie_area.qml";
    const RunResult styleLast = cli::Run({"--legend", file, "--qgis-style", style});
    const RunResult styleFirst = cli::Run({"--qgis-style", style, "--legend", file});
    ASSERT_EQ(styleLast.exitCode, kSuccess) << styleLast.err;
    EXPECT_EQ(styleFirst.out, styleLast.out);
    EXPECT_NE(styleLast.out.find("<!-- Colored pies -->"), std::string::npos);  // the style's type won

    // --help and --version answer without reading a file that is not there.
    for (const char* answer : {"--help", "--version", "--list-settings"}) {
        const RunResult result = cli::Run({"--legend", (folder / "missing").string(), answer});
        EXPECT_EQ(result.exitCode, kSuccess) << answer;
        EXPECT_EQ(result.err, "") << answer;
    }
    std::filesystem::remove_all(folder);
}

// A flag may be switched off again: what a legend file or a style switched on.
TEST(Settings, FlagsTakeYesOrNo)
{
    for (const Setting& setting : kSettings) {
        if (!setting.IsFlag())
            continue;
        const std::string on = "--" + std::string(setting.key), off = on + "=no";
        const ParseResult parsed = ParseArguments({on, off});
        ASSERT_FALSE(parsed.usageError) << *parsed.usageError;
        EXPECT_EQ(*parsed.request.build.Find(setting.key), "no") << on;
        EXPECT_EQ(*ParseArguments({off, on + "=yes"}).request.build.Find(setting.key), "yes") << on;
    }
    EXPECT_FALSE(ParseArguments({"--verbose=no"}).request.verbose);
}

TEST(Settings, EachFontSizeOptionSetsItsOwnSize)
{
    const RunResult result = cli::Run({"--title-size", "20", "--description-size", "9", "--label-size", "7"});
    ASSERT_EQ(result.exitCode, kSuccess) << result.err;
    EXPECT_NE(result.out.find("font-size:20;font-weight:bold\">Legend<"), std::string::npos);
    EXPECT_NE(result.out.find("font-size:9;font-weight:normal\">Description 1<"), std::string::npos);
    EXPECT_NE(result.out.find("font-size:9;font-weight:normal\">Description 2<"), std::string::npos);
    EXPECT_NE(result.out.find("font-size:7;\">Label 1<"), std::string::npos);
}

}  // namespace
}  // namespace cli
