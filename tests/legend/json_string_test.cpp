// A text written as a JSON string reads back as itself, in the bytes the
// JSON library would write.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "legend/formats/json_string.h"

namespace {

std::string Written(std::string_view text)
{
    std::string out = "[";
    legend::AppendJsonString(out, text);
    return out;
}

TEST(JsonString, WritesEveryTextAsTheJsonLibraryDoes)
{
    std::vector<std::string> texts = {
        "", "plain", "<text x=\"5\">A &amp; B</text>\r\n", "back\\slash", "\"", "\\\"\\",
        "tab\tform\fbell\bdel\x7f", "Légende m² 各省人口密度 시군구", "ends in an escape\n"};
    // Every byte of ASCII, alone and between plain text.
    for (int byte = 0; byte < 0x80; ++byte) {
        texts.emplace_back(1, static_cast<char>(byte));
        texts.push_back("a" + std::string(1, static_cast<char>(byte)) + "b");
    }
    for (const std::string& text : texts) {
        const std::string expected = nlohmann::json(text).dump();
        EXPECT_EQ(Written(text), "[" + expected) << nlohmann::json(text).dump(-1, ' ', true);
        EXPECT_EQ(nlohmann::json::parse(Written(text).substr(1)), text);
    }
}

TEST(JsonString, AppendsToWhatIsThere)
{
    std::string out = "{\"svg\":";
    legend::AppendJsonString(out, "a\r\nb");
    EXPECT_EQ(out, "{\"svg\":\"a\\r\\nb\"");
}

}  // namespace
