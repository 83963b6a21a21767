// The engine's C functions (legend/tobrimeer.h), for the legend maker in
// the browser and any other caller: each answer one JSON object, made by
// the door's JSON (an answer, a failure) where it is one of those.
#include "legend/tobrimeer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "door/door_form.h"
#include "fonts/font_measure.h"
#include "legend/checks/width_bound.h"
#include "legend/form_engine.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/message_json.h"
#include "legend/formats/qgis_style.h"
#include "legend/formats/settings_list.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/legend_error.h"
#include "legend/palettes/palettes.h"
#include "legend/parameters.h"
#include "legend/reading/legend_reader.h"
#include "legend/settings.h"
#include "zip/zipped_project.h"

namespace {

using nlohmann::json;

std::string Text(const json& answer)
{
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string FailureText(const legend::Message& message, std::string_view setting = {})
{
    return tobrimeer::FailureJson(door::DoorMessage(message), setting);
}

// A copy of the text for a C caller, who releases it with tobrimeer_free;
// NULL when no memory is left.
char* CText(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Whatever goes wrong inside is a failure's object, never an exception.
template <typename Make>
char* Answer(Make make)
{
    try {
        return CText(make());
    } catch (const legend::LegendError& error) {
        try {
            return CText(FailureText(error.message()));
        } catch (...) {
            return nullptr;
        }
    } catch (const std::exception& error) {
        try {
            return CText(Text(json{{"error", error.what()}}));
        } catch (...) {
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}

legend::LegendFileResult FormOf(const char* settings, std::string_view none)
{
    return legend::ReadSettingsText(settings ? settings : none);
}

std::string BuildText(const char* settings, legend::TextMeasure& measure, const legend::BuildOptions& given = {})
{
    const legend::LegendFileResult read = FormOf(settings, "");
    if (const auto* error = std::get_if<legend::LegendFileError>(&read))
        return FailureText(error->message);
    // Numbers are read as the command line reads them: a comma is a point,
    // and a text that is no number stops the build naming its setting.
    legend::BuildOptions options = given;
    options.fieldCheck = true;
    legend::BuildReport report = legend::BuildLegend(std::get<legend::LegendForm>(read), measure, options);
    tobrimeer::Answer answer;
    answer.svg = std::move(report.svg);
    answer.warnings = door::DoorMessages(report.warnings);
    answer.measures = door::DoorMessages(report.measures);
    if (report.error) {
        answer.error = door::DoorMessage(*report.error);
        if (report.errorSetting)
            answer.refusedSetting = legend::SettingOf(*report.errorSetting).key;
    }
    return tobrimeer::AnswerJson(answer);
}

json SettingsOf(const legend::LegendForm& form)
{
    return json::parse(legend::LegendFileText(form));
}

}  // namespace

extern "C" char* tobrimeer_build(const char* settings_json)
{
    return Answer([&] {
        legend::EstimatedMeasure measure;
        return BuildText(settings_json, measure);
    });
}

extern "C" char* tobrimeer_page_build(const char* settings_json)
{
    return Answer([&] {
        // Faces and fonts are kept from one legend to the next.
        static legend::FontMeasure measure;
        return BuildText(settings_json, measure);
    });
}

extern "C" char* tobrimeer_settings(void)
{
    return Answer([] { return Text(json{{"settings", json::parse(legend::SettingsListJson())}}); });
}

extern "C" char* tobrimeer_start_rows(int first, int count)
{
    return Answer([&] {
        json rows = json::array();
        for (int k = std::max(first, 1); k < std::max(first, 1) + std::clamp(count, 0, legend::kMaxCategories); ++k)
            rows.push_back({{"label", legend::StartCell(legend::CategoryGrid::kLabel, k)},
                            {"color", legend::StartCell(legend::CategoryGrid::kColour, k)}});
        return Text(json{{"rows", rows}});
    });
}

extern "C" char* tobrimeer_legend_file(const char* settings_json)
{
    return Answer([&] {
        const legend::LegendFileResult read = FormOf(settings_json, "{}");
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return FailureText(error->message);
        return Text(json{{"text", legend::LegendFileText(std::get<legend::LegendForm>(read))}});
    });
}

extern "C" char* tobrimeer_read_legend_file(const char* text, const char* file_name)
{
    return Answer([&] {
        const legend::LegendFileResult read =
            legend::ReadLegendFileText(text ? text : "", file_name ? file_name : "legend");
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return FailureText(error->message);
        return Text(json{{"settings", SettingsOf(std::get<legend::LegendForm>(read))}});
    });
}

extern "C" char* tobrimeer_import_qgis(const char* bytes, size_t size, const char* file_name, const char* layer,
                                       const char* settings_json)
{
    return Answer([&] {
        const legend::LegendFileResult read = FormOf(settings_json, "{}");
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return FailureText(error->message);
        legend::LegendForm form = std::get<legend::LegendForm>(read);
        const std::optional<std::string> chosen =
            layer && *layer ? std::optional<std::string>(layer) : std::nullopt;
        try {
            const legend::QgisLegend style =
                legend::ReadQgisStyleBytes(std::string_view(bytes ? bytes : "", bytes ? size : 0),
                                           file_name ? file_name : "style", chosen, legend::UnpackZippedProject);
            legend::ApplyQgisLegend(style, form);
            json notes = json::array();
            for (const legend::Message& note : style.report)
                notes.push_back(legend::WithFullStop(note.English()));
            return Text(json{{"settings", SettingsOf(form)}, {"notes", notes},
                             {"noteMessages", legend::MessagesJson(style.report)}});
        } catch (const legend::QgisLayerChoice& choice) {
            json out = json::parse(FailureText(choice.message()));
            out["layers"] = choice.Layers();
            return Text(out);
        }
    });
}

extern "C" void tobrimeer_free(char* result)
{
    std::free(result);
}

// ---- What a form asks to read and name the settings as the engine does.

namespace {

// The window's name of a choice and the context it is translated in: the
// kinds by their rows, the circle positions as the window's radio buttons
// name them, every other choice by its word in the settings' boxes.
constexpr std::string_view kKindContext = "TMainForm";
constexpr std::string_view kChoiceContext = "SettingsGroup";
constexpr std::array<std::string_view, legend::kCirclePositionNames.size()> kCirclePositionWindowNames = {
    "Overlapping", "Separate"};

json Mark(std::string_view context, std::string_view text)
{
    return {{"context", context}, {"text", text}};
}

json ChoiceMarks(const json& setting)
{
    const std::string key = setting["key"];
    json marks = json::array();
    if (key == "type") {
        for (const legend::LegendKind& kind : legend::kLegendKinds)
            marks.push_back(Mark(kKindContext, kind.windowName));
    } else if (key == legend::kCirclePositionsSetting.key) {
        for (const std::string_view name : kCirclePositionWindowNames)
            marks.push_back(Mark(kKindContext, name));
    } else {
        for (const json& choice : setting["choices"])
            marks.push_back(Mark(kChoiceContext, choice.get<std::string>()));
    }
    return marks;
}

// A swatch as the window draws it: a continuous map as nine classes, a
// scheme at its most classes.
constexpr int kContinuousSwatchClasses = 9;

}  // namespace

extern "C" char* tobrimeer_category_count(const char* text)
{
    return Answer([&] {
        const std::variant<int, legend::Message> count = legend::ReadCategoryCount(text ? text : "");
        if (const auto* message = std::get_if<legend::Message>(&count))
            return FailureText(*message, legend::SettingOf(legend::Field::EditParten).key);
        return Text(json{{"count", std::get<int>(count)}});
    });
}

extern "C" char* tobrimeer_choice_names(void)
{
    return Answer([] {
        json names = json::object();
        for (const json& setting : json::parse(legend::SettingsListJson()))
            if (!setting["choices"].empty())
                names[setting["key"].get<std::string>()] = ChoiceMarks(setting);
        return Text(json{{"choiceNames", names}});
    });
}

extern "C" char* tobrimeer_palettes(void)
{
    return Answer([] {
        json palettes = json::array();
        for (const legend::PaletteRow& palette : legend::AllPalettes()) {
            const int classes = palette.kind == legend::PaletteKind::kContinuous
                                    ? kContinuousSwatchClasses
                                    : legend::OfferedClassCounts(palette).most;
            palettes.push_back({{"name", palette.name}, {"colours", legend::PaletteColours(palette, classes, false)}});
        }
        return Text(json{{"palettes", palettes}});
    });
}

extern "C" char* tobrimeer_page_build_with(const char* settings_json, const char* options_json)
{
    return Answer([&] {
        const json given = json::parse(options_json && *options_json ? options_json : "{}");
        legend::BuildOptions options;
        if (!given.is_object())
            throw std::invalid_argument("the build's options are no JSON object");
        options.layers = given.value("layers", false);
        // Faces and fonts are kept from one legend to the next (the page
        // calls this build alone, so they are read once).
        static legend::FontMeasure measure;
        return BuildText(settings_json, measure, options);
    });
}
