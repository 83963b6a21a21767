// --json: the same legend and messages as the plain run, as one object a
// program reads, with the refused setting named by its key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "../legend/legend_test_support.h"
#include "cli/cli_run.h"

namespace cli {
namespace {

using nlohmann::json;

std::vector<std::string_view> WithJson(std::vector<std::string_view> arguments)
{
    arguments.push_back("--json");
    return arguments;
}

// The last line of a text whose lines end in line feeds.
std::string LastLine(const std::string& text)
{
    const size_t start = text.find_last_of('\n', text.size() >= 2 ? text.size() - 2 : 0);
    return text.substr(start == std::string::npos || start + 1 >= text.size() ? 0 : start + 1);
}

TEST(JsonAnswer, NamesTheRefusedSettingByItsKey)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* key;  // "" for an error about no setting
    } cases[] = {
        {{"--size", "abc"}, "size"},
        {{"--width", "abc", "--size", "10e"}, "size"},
        {{"--type", "bar", "--bar-width", "-42"}, "bar-width"},
        {{"--leader-width", "20"}, "leader-width"},
        {{"--decimals", "x"}, "decimals"},
        {{"--categories", "abc"}, "categories"},
        {{"--no-field-check", "--size", "4,2"}, "size"},
        {{"--size", "1e308"}, ""},
        {{"--legend", "/no/such/legend.tobrimeer"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const RunResult plain = cli::Run(c.arguments);
        const RunResult result = cli::Run(WithJson(c.arguments));
        EXPECT_EQ(result.exitCode, plain.exitCode);
        EXPECT_EQ(result.exitCode, kBuildFailed);
        const json answer = json::parse(result.out);
        EXPECT_EQ(answer.value("setting", ""), c.key);
        EXPECT_FALSE(answer.contains("svg"));
        // The plain line says the same, naming the option where there is one
        // (in place of the setting's own name).
        const std::string named = *c.key ? "tobrimeer-cli: --" + std::string(c.key) + ": " : "tobrimeer-cli: ";
        ASSERT_TRUE(plain.err.starts_with(named)) << plain.err;
        const std::string text = answer.at("error");
        EXPECT_TRUE((text + "\n").ends_with(plain.err.substr(named.size()))) << plain.err;
        EXPECT_TRUE(answer.at("errorMessage").contains("id") || answer.at("errorMessage").contains("text"));
        // Standard error ends in the same object, for a caller that reads only that.
        EXPECT_EQ(LastLine(result.err), result.out);
    }
}

TEST(JsonAnswer, CarriesTheLegendAndWarningsOfThePlainRun)
{
    const std::vector<std::vector<std::string_view>> cases = {
        {}, {"--type", "circles", "--scaling", "2", "--values", "nice"}, {"--categories", "3", "--label", "9=x"}};
    for (const auto& arguments : cases) {
        const RunResult plain = cli::Run(arguments);
        const RunResult result = cli::Run(WithJson(arguments));
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        const json answer = json::parse(result.out);
        EXPECT_EQ(answer.at("svg"), plain.out);
        EXPECT_EQ(result.err, plain.err);
        std::string warnings;
        for (const auto& warning : answer.at("warnings"))
            warnings += "tobrimeer-cli: warning: " + warning.get<std::string>() + "\n";
        EXPECT_EQ(warnings, plain.err);
        EXPECT_EQ(answer.at("warningMessages").size(), answer.at("warnings").size());
        EXPECT_FALSE(answer.at("measures").empty());
    }
    // The measures report instead of the SVG text.
    const json measures = json::parse(cli::Run({"--measures", "--json"}).out);
    EXPECT_FALSE(measures.contains("svg"));
    std::string lines;
    for (const auto& line : measures.at("measures"))
        lines += line.get<std::string>() + "\n";
    EXPECT_NE(lines.find("Legend width: 56.44mm"), std::string::npos);
}

TEST(JsonAnswer, LeavesTheSvgToTheOutputFile)
{
    const auto file = std::filesystem::temp_directory_path() / ("tobrimeer-json-" + std::to_string(::getpid()) + ".svg");
    const std::string path = file.string();
    const RunResult result = cli::Run({"--json", "-o", path});
    ASSERT_EQ(result.exitCode, kSuccess) << result.err;
    EXPECT_FALSE(json::parse(result.out).contains("svg"));
    EXPECT_EQ(legend::testing::ReadFile(path), cli::Run({}).out);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace cli
