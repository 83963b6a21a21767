// The engine's C functions as the page calls them: JSON text in, one JSON
// object out, an error object for whatever does not read.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "legend/tobrimeer.h"

namespace {

using nlohmann::json;

// The answer of a C function, released.
json Answer(char* text)
{
    // Takes over the engine's string. A null is recorded as a failure and then read as JSON null,
    // so the parser is not handed a null pointer.
    EXPECT_NE(text, nullptr);
    json answer = json::parse(text ? text : "null");
    // Memory from the engine goes back through its own function, and only after parsing, as the
    // JSON value holds its own copy.
    tobrimeer_free(text);
    return answer;
}

std::string Bytes(const std::string& path)
{
    // Binary mode keeps line ends and zero bytes as they are. A file that cannot be opened gives
    // an empty string, not an error, so it shows up in the caller's comparison.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PageInterface, ListsEverySettingOnce)
{
    const json answer = Answer(tobrimeer_settings());
    ASSERT_TRUE(answer["settings"].is_array());
    std::set<std::string> keys;
    // insert reports false for a key that is already in the set, which is how a setting listed
    // twice is found.
    for (const json& setting : answer["settings"])
        EXPECT_TRUE(keys.insert(setting["key"].get<std::string>()).second) << setting["key"];
    for (const char* key : {"type", "title", "categories", "style", "class-labels", "columns"})
        EXPECT_TRUE(keys.count(key)) << key;
}

TEST(PageInterface, GivesTheRowsANewLegendStartsWith)
{
    // The arguments are the first row, counted from 1, and the number of rows: 6 and 3 give rows
    // 6, 7 and 8.
    const json rows = Answer(tobrimeer_start_rows(6, 3))["rows"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["label"], "Label 6");
    EXPECT_EQ(rows[0]["color"], "Cyan");
    EXPECT_EQ(rows[2]["label"], "Label 8");
    EXPECT_FALSE(rows[2]["color"].get<std::string>().empty());
    // A negative count gives an empty list and not an error object.
    EXPECT_TRUE(Answer(tobrimeer_start_rows(1, -5))["rows"].empty());
}

TEST(PageInterface, KeepsALegendFileThroughSavingAndOpening)
{
    const json saved = Answer(tobrimeer_legend_file(R"({"type": "bar", "title": "Wheat", "rows": [{"label": "A"}]})"));
    ASSERT_TRUE(saved.contains("text")) << saved.dump();
    const std::string text = saved["text"];
    // rfind with position 0 can match only at the start, so this pins the head of the file: the
    // format's mark first, then the type.
    EXPECT_EQ(text.rfind("{\n  \"tobrimeer-legend\": 1,\n  \"type\": \"bar\",", 0), 0u) << text;
    const json opened = Answer(tobrimeer_read_legend_file(text.c_str(), "wheat.tobrimeer"));
    ASSERT_TRUE(opened.contains("settings")) << opened.dump();
    EXPECT_EQ(opened["settings"]["title"], "Wheat");
    EXPECT_EQ(opened["settings"]["rows"][0]["label"], "A");
    // Opened and saved again, the same text.
    EXPECT_EQ(Answer(tobrimeer_legend_file(opened["settings"].dump().c_str()))["text"], text);
    // The built legend is the one its settings give.
    const json built = Answer(tobrimeer_build(opened["settings"].dump().c_str()));
    EXPECT_NE(built["svg"].get<std::string>().find(">Wheat<"), std::string::npos);
}

// With fonts, the page's build measures as the command line does: a key in
// columns, placed by its labels' widths, gives the command line's bytes.
TEST(PageInterface, BuildsWithFontsAsTheCommandLineDoes)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page hands the WebAssembly build its fonts (tests/web/page_test.mjs)";
#endif
    json rows = Answer(tobrimeer_start_rows(1, 12))["rows"];
    rows[11]["label"] = "Last of twelve";
    const json settings = {{"type", "classes"}, {"categories", "12"}, {"columns", "3"}, {"fit", "yes"}, {"rows", rows}};
    const json built = Answer(tobrimeer_page_build(settings.dump().c_str()));
    ASSERT_TRUE(built.contains("svg")) << built.dump();
    EXPECT_EQ(built["svg"], Bytes(GOLDEN_DIR "/key_columns.svg"));
    // Its failures are said as tobrimeer_build says them, with the message as data.
    const json failed = Answer(tobrimeer_page_build(R"({"title-size": "3"})"));
    EXPECT_EQ(failed["setting"], "title-size");
    EXPECT_EQ(failed["errorMessage"]["id"], "Title size: a number of points from %1 to %2, with one decimal at most");
    EXPECT_EQ(failed["errorMessage"]["values"], json::array({{{"text", "4"}}, {{"text", "144"}}}));
}

TEST(PageInterface, SaysWhatDoesNotRead)
{
    // The calls run while the table is built, and the loop only inspects their answers. Null
    // pointers, JSON of the wrong shape and damaged files must all come back as an object with
    // "error", and where a file or key is to blame the text names it.
    const struct {
        json answer;
        const char* said;
    } cases[] = {
        {Answer(tobrimeer_read_legend_file("{not json", "broken.tobrimeer")), "broken.tobrimeer"},
        {Answer(tobrimeer_read_legend_file(R"({"tobrimeer-legend": 1, "colour": "red"})", "x.tobrimeer")), "colour"},
        {Answer(tobrimeer_read_legend_file(nullptr, nullptr)), ""},
        {Answer(tobrimeer_legend_file("[1, 2]")), ""},
        {Answer(tobrimeer_import_qgis("PK\x03\x04 broken", 12, "map.qgz", "", "{}")), "map.qgz"},
        {Answer(tobrimeer_import_qgis("<qgis></qgis>", 13, "empty.qml", "", "{}")), "empty.qml"},
        {Answer(tobrimeer_import_qgis(nullptr, 0, nullptr, nullptr, nullptr)), ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.answer.contains("error")) << c.answer.dump();
        EXPECT_NE(c.answer["error"].get<std::string>().find(c.said), std::string::npos) << c.answer.dump();
    }
}

TEST(PageInterface, ImportsAQgisStyleOrAProjectsLayerOntoTheSettings)
{
    const std::string style = Bytes(QGIS_FIXTURE_DIR "/density_graduated.qml");
    const json imported = Answer(tobrimeer_import_qgis(style.data(), style.size(), "density_graduated.qml", "",
                                                       R"({"description2": "kept"})"));
    ASSERT_TRUE(imported.contains("settings")) << imported.dump();
    EXPECT_EQ(imported["settings"]["breaks"], "0; 50; 200; 1000; 5000");
    EXPECT_EQ(imported["settings"]["categories"], "4");
    EXPECT_FALSE(imported["notes"].empty());
    // A project of several layers names them; one chosen is taken.
    const std::string project = Bytes(QGIS_FIXTURE_DIR "/landuse.qgz");
    const json choose = Answer(tobrimeer_import_qgis(project.data(), project.size(), "landuse.qgz", "", "{}"));
    ASSERT_TRUE(choose.contains("layers")) << choose.dump();
    EXPECT_EQ(choose["layers"], json::array({"density", "land use", "municipalities"}));
    // An empty name is no name: the layers are offered, none named "" is looked for.
    EXPECT_NE(choose["error"].get<std::string>().find("several layers with a legend to take"), std::string::npos)
        << choose.dump();
    const json chosen = Answer(tobrimeer_import_qgis(project.data(), project.size(), "landuse.qgz", "density", "{}"));
    EXPECT_EQ(chosen["settings"]["title"], "density") << chosen.dump();
}

// A form reads the count, names the choices and draws the palettes' swatches
// as the engine and the window do, following the engine's tables.
TEST(PageInterface, TellsAFormHowToReadAndNameTheSettings)
{
    EXPECT_EQ(Answer(tobrimeer_category_count("12"))["count"], 12);
    const json refused = Answer(tobrimeer_category_count("twelve"));
    EXPECT_EQ(refused["setting"], "categories") << refused.dump();
    EXPECT_TRUE(Answer(tobrimeer_category_count("100001")).contains("error"));

    const json settings = Answer(tobrimeer_settings())["settings"];
    const json names = Answer(tobrimeer_choice_names())["choiceNames"];
    for (const json& setting : settings) {
        if (setting["choices"].empty())
            continue;
        const json& marks = names[setting["key"].get<std::string>()];
        EXPECT_EQ(marks.size(), setting["choices"].size()) << setting["key"];
    }
    EXPECT_EQ(names["type"][0], json({{"context", "TMainForm"}, {"text", "Pie chart"}}));
    EXPECT_EQ(names["circles"][1], json({{"context", "TMainForm"}, {"text", "Separate"}}));
    EXPECT_EQ(names["values"][0], json({{"context", "SettingsGroup"}, {"text", "fixed"}}));

    const json palettes = Answer(tobrimeer_palettes())["palettes"];
    std::map<std::string, json> byName;
    for (const json& palette : palettes)
        byName[palette["name"]] = palette["colours"];
    EXPECT_EQ(byName["Blues"].size(), 9u);
    EXPECT_EQ(byName["Blues"].front(), "#f7fbff");
    EXPECT_EQ(byName["viridis"].size(), 9u);
    EXPECT_EQ(byName["viridis"].front(), "#440154");
}

// The build's options reach the page's build: in layers, the parts are groups.
TEST(PageInterface, BuildsInLayersWhenAsked)
{
    const json plain = Answer(tobrimeer_page_build_with(R"({"style": "atlas"})", "{}"));
    const json layered = Answer(tobrimeer_page_build_with(R"({"style": "atlas"})", R"({"layers": true})"));
    ASSERT_TRUE(layered.contains("svg")) << layered.dump();
    EXPECT_EQ(plain["svg"].get<std::string>().find("inkscape:groupmode"), std::string::npos);
    EXPECT_NE(layered["svg"].get<std::string>().find("inkscape:groupmode=\"layer\""), std::string::npos);
    EXPECT_TRUE(Answer(tobrimeer_page_build_with("{}", "[1]")).contains("error"));
}

}  // namespace
