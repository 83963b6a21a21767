// The engine's C functions for the legend maker in the browser.
#include "page/tobrimeer_page.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "fonts/font_measure.h"
#include "legend/c_interface_build.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/message_json.h"
#include "legend/formats/qgis_style.h"
#include "legend/formats/settings_list.h"
#include "legend/parameters.h"
#include "zip/zipped_project.h"

namespace {

using nlohmann::json;

std::string Text(const json& out)
{
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Puts the same message in twice: as a finished English sentence, and in the form MessageJson
// gives it, so a caller need not take the sentence apart.
json Failure(const legend::Message& message)
{
    return {{"error", legend::WithFullStop(message.English())}, {"errorMessage", legend::MessageJson(message)}};
}

// Whatever goes wrong inside is an error object, never an exception.
template <typename Make>
char* Answer(Make make)
{
    // The LegendError handler keeps the message whole for Failure; the handler for other
    // exceptions has only the text of what(), so its object has no "errorMessage".
    try {
        return legend::CText(Text(make()));
    } catch (const legend::LegendError& error) {
        return legend::CText(Text(Failure(error.message())));
    } catch (const std::exception& error) {
        // Building the error object allocates memory and can fail in turn. A null pointer is then
        // the answer, so callers must expect null as well as JSON.
        try {
            return legend::CText(Text(json{{"error", error.what()}}));
        } catch (...) {
            return nullptr;
        }
    }
}

// A null pointer counts as an object without keys, so the reader needs no case of its own for it.
legend::LegendFileResult FormOf(const char* settings)
{
    return legend::ReadSettingsText(settings ? settings : "{}");
}

// The legend file's text is parsed again so that it nests in the answer as an object; put in
// directly it would be one quoted string.
json SettingsOf(const legend::LegendForm& form)
{
    return json::parse(legend::LegendFileText(form));
}

}  // namespace

// Does not go through Answer, because BuildAnswer already returns finished text and Answer would
// serialize it a second time.
extern "C" char* tobrimeer_page_build(const char* settings_json)
{
    // The try covers the static too: if its constructor throws, this call returns null and the
    // next call tries to construct it again.
    try {
        // Faces and fonts are kept from one legend to the next.
        static legend::FontMeasure measure;
        return legend::CText(legend::BuildAnswer(settings_json, measure));
    } catch (...) {
        return nullptr;
    }
}

extern "C" char* tobrimeer_settings(void)
{
    return Answer([] { return json{{"settings", json::parse(legend::SettingsListJson())}}; });
}

extern "C" char* tobrimeer_start_rows(int first, int count)
{
    // Row numbers start at 1, since row 0 of the grid is its heading. A lower first is raised to 1
    // without shortening the count: first -2 and count 3 give rows 1, 2 and 3. A negative count
    // gives an empty array, and a large one stops at kMaxCategories rows.
    return Answer([&] {
        json rows = json::array();
        for (int k = std::max(first, 1); k < std::max(first, 1) + std::clamp(count, 0, legend::kMaxCategories); ++k)
            rows.push_back({{"label", legend::StartCell(legend::CategoryGrid::kLabel, k)},
                            {"color", legend::StartCell(legend::CategoryGrid::kColour, k)}});
        return json{{"rows", rows}};
    });
}

extern "C" char* tobrimeer_legend_file(const char* settings_json)
{
    return Answer([&] {
        const legend::LegendFileResult read = FormOf(settings_json);
        // The result holds either an error or a form. The error is tested first, so the std::get
        // below finds a form.
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return Failure(error->message);
        return json{{"text", legend::LegendFileText(std::get<legend::LegendForm>(read))}};
    });
}

extern "C" char* tobrimeer_read_legend_file(const char* text, const char* file_name)
{
    return Answer([&] {
        const legend::LegendFileResult read =
            legend::ReadLegendFileText(text ? text : "", file_name ? file_name : "legend");
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return Failure(error->message);
        return json{{"settings", SettingsOf(std::get<legend::LegendForm>(read))}};
    });
}

extern "C" char* tobrimeer_import_qgis(const char* bytes, size_t size, const char* file_name, const char* layer,
                                       const char* settings_json)
{
    return Answer([&] {
        const legend::LegendFileResult read = FormOf(settings_json);
        if (const auto* error = std::get_if<legend::LegendFileError>(&read))
            return Failure(error->message);
        // A copy, because read is const and ApplyQgisLegend writes the style into the form the
        // caller's settings gave.
        legend::LegendForm form = std::get<legend::LegendForm>(read);
        // Null and the empty string both mean that no layer has been chosen yet.
        const std::optional<std::string> chosen =
            layer && *layer ? std::optional<std::string>(layer) : std::nullopt;
        // Has its own handler inside Answer's, because only here can the list of layers be added
        // to the error. The caller can then repeat the call with one of them as layer.
        try {
            // The view takes its length from size, so zero bytes inside a zipped project do not
            // cut it short. With null bytes the size is forced to 0, whatever was passed.
            const legend::QgisLegend style =
                legend::ReadQgisStyleBytes(std::string_view(bytes ? bytes : "", bytes ? size : 0),
                                           file_name ? file_name : "style", chosen, legend::UnpackZippedProject);
            legend::ApplyQgisLegend(style, form);
            json notes = json::array();
            for (const legend::Message& note : style.report)
                notes.push_back(legend::WithFullStop(note.English()));
            return json{{"settings", SettingsOf(form)}, {"notes", notes}, {"noteMessages", legend::MessagesJson(style.report)}};
        } catch (const legend::QgisLayerChoice& choice) {
            json out = Failure(choice.message());
            out["layers"] = choice.Layers();
            return out;
        }
    });
}
