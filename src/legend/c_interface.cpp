// The C interface over the entry point (tobrimeer.h).
#include "legend/tobrimeer.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "legend/c_interface_build.h"
#include "legend/checks/width_bound.h"
#include "legend/form_engine.h"
#include "legend/formats/json_string.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/message_json.h"

namespace {

using nlohmann::json;

json EnglishList(const std::vector<legend::Message>& messages)
{
    json list = json::array();
    for (const legend::Message& message : messages)
        list.push_back(legend::WithFullStop(message.English()));
    return list;
}

json Failure(const legend::Message& message, std::string_view setting = {})
{
    json out = {{"error", legend::WithFullStop(message.English())}, {"errorMessage", legend::MessageJson(message)}};
    if (!setting.empty())
        out["setting"] = std::string(setting);
    return out;
}

// An answer's JSON text. A legend's code, most of the answer, is written
// into the text directly rather than copied into the JSON object first.
std::string AnswerText(const json& answer, const std::string* svg = nullptr)
{
    std::string rest = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!svg)
        return rest;
    std::string text = "{\"svg\":";
    legend::AppendJsonString(text, *svg);
    text += rest.size() > 2 ? "," + rest.substr(1) : "}";
    return text;
}

std::string BuildText(const char* settings, legend::TextMeasure& measure)
{
    const legend::LegendFileResult read = legend::ReadSettingsText(settings ? settings : "");
    if (const auto* error = std::get_if<legend::LegendFileError>(&read))
        return AnswerText(Failure(error->message));
    // Numbers are read as the command line reads them: a comma is a point,
    // and a text that is no number stops the build naming its setting.
    legend::BuildOptions options;
    options.fieldCheck = true;
    const legend::BuildReport report = legend::BuildLegend(std::get<legend::LegendForm>(read), measure, options);
    if (report.error)
        return AnswerText(Failure(*report.error, report.errorSetting ? legend::SettingOf(*report.errorSetting).key
                                                                     : std::string_view()));
    return AnswerText({{"warnings", EnglishList(report.warnings)},
                       {"warningMessages", legend::MessagesJson(report.warnings)},
                       {"measures", EnglishList(report.measures)}},
                      &*report.svg);
}

}  // namespace

char* legend::CText(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string legend::BuildAnswer(const char* settingsJson, TextMeasure& measure)
{
    try {
        return BuildText(settingsJson, measure);
    } catch (const std::exception& error) {
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

extern "C" char* tobrimeer_build(const char* settings_json)
{
    try {
        legend::EstimatedMeasure measure;
        return legend::CText(legend::BuildAnswer(settings_json, measure));
    } catch (...) {
        return nullptr;
    }
}

extern "C" void tobrimeer_free(char* result)
{
    std::free(result);
}
