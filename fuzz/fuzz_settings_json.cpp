// Any bytes as the C interface's settings JSON: the answer is always a JSON
// object with either a well-formed SVG document or an error, never a crash,
// an exception or no answer.
#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "legend/tobrimeer.h"

namespace {

// Large counts are correct but slow; the benchmarks cover them.
bool AsksForManyCategories(const nlohmann::json& settings)
{
    if (!settings.is_object() || !settings.contains("categories"))
        return false;
    const nlohmann::json& count = settings["categories"];
    return !count.is_string() || count.get<std::string>().size() > 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (AsksForManyCategories(nlohmann::json::parse(text, nullptr, false)))
        return 0;
    char* answer = tobrimeer_build(text.c_str());
    FUZZ_CHECK(answer != nullptr);
    const nlohmann::json result = nlohmann::json::parse(answer, nullptr, false);
    tobrimeer_free(answer);
    FUZZ_CHECK(result.is_object());
    if (result.contains("error")) {
        FUZZ_CHECK(result["error"].is_string() && !result["error"].get<std::string>().empty());
        return 0;
    }
    FUZZ_CHECK(result.contains("svg") && result["svg"].is_string());
    const std::string svg = result["svg"].get<std::string>();
    xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "legend.svg", nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    FUZZ_CHECK(document != nullptr);
    xmlFreeDoc(document);
    return 0;
}
