// The door's files: legend files, QGIS styles and projects, and written
// output, through src/files.
#include <filesystem>

#include "door/door_form.h"
#include "files/file_path.h"
#include "files/legend_files.h"
#include "files/saved_file.h"
#include "legend/legend_error.h"
#include "modules/module_sources.h"

namespace tobrimeer {

std::optional<Message> ReadLegendFile(const std::string& path, Request& request)
{
    // The result is either a form or an error. The request is changed only once a form is there,
    // so a file that cannot be read leaves it as it was.
    const legend::LegendFileResult file = legend::ReadLegendFile(path);
    if (const auto* error = std::get_if<legend::LegendFileError>(&file))
        return door::DoorMessage(error->message);
    door::PutForm(std::get<legend::LegendForm>(file), request);
    // Kept so that Build can name this file when it refuses a setting that no option gave.
    request.legendFile = path;
    return std::nullopt;
}

std::optional<Message> SaveLegendFile(const std::string& path, const Request& request)
{
    const door::FormOfRequest read = door::FormOf(request);
    if (read.error)
        return door::DoorMessage(*read.error);
    if (auto error = legend::SaveLegendFile(path, read.form))
        return door::DoorMessage(*error);
    return std::nullopt;
}

Import ImportQgisStyle(const std::string& path, const std::optional<std::string>& layer, double mapScale,
                       Request& request)
{
    // The style is laid over the request's present form, so that form must be readable first. The
    // request itself is written back only after reading and applying have both succeeded; a
    // LegendError from either leaves it unchanged.
    door::FormOfRequest read = door::FormOf(request);
    if (read.error)
        return {door::DoorMessage(*read.error), {}, {}};
    try {
        const legend::QgisLegend style =
            legend::ReadQgisStyle(path, layer, modules::QgisProjectUnpacker(), mapScale);
        legend::ApplyQgisLegend(style, read.form);
        door::PutForm(read.form, request);
        return {std::nullopt, door::DoorMessages(style.report), {}};
    } catch (const legend::QgisLayerChoice& choice) {
        // The layers go back with the message, so the caller can offer them and call again with
        // one as the layer.
        return {door::DoorMessage(choice.message()), {}, choice.Layers()};
    } catch (const legend::LegendError& error) {
        return {door::DoorMessage(error.message()), {}, {}};
    }
}

std::optional<Message> SaveFile(const std::string& path, std::string_view text)
{
    if (auto error = legend::SaveFileAtomically(path, text))
        return door::DoorMessage(*error);
    return std::nullopt;
}

bool WrittenAfter(const std::string& path, const std::string& other)
{
    // With an error code the file times are reported as failed instead of thrown. If either file
    // has no readable time the answer is false, and so it is for equal times.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(legend::FilePath(path), error);
    if (error)
        return false;
    const auto otherWritten = std::filesystem::last_write_time(legend::FilePath(other), error);
    return !error && written > otherWritten;
}

}  // namespace tobrimeer
