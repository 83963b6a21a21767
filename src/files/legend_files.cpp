/*
 * Joins the file layer to the engine: a read loads all bytes under a size limit before parsing,
 * and a save builds the whole text before the file is touched.
 */
#include "files/legend_files.h"

#include <cstddef>
#include <variant>

#include "files/file_bytes.h"
#include "files/saved_file.h"
#include "legend/legend_error.h"

namespace legend {

LegendFileResult ReadLegendFile(const std::string& path)
{
    // A legend file is a few kilobytes; anything near this is not one.
    constexpr std::size_t kMostBytes = 64 * 1024 * 1024;
    auto bytes = ReadFileBytes(path, kMostBytes);
    // The error is returned as a value here, while ReadQgisStyle throws it.
    if (const auto* error = std::get_if<FileBytesError>(&bytes))
        return LegendFileError{error->message};
    return ReadLegendFileText(std::get<std::string>(bytes), path);
}

std::optional<Message> SaveLegendFile(const std::string& path, const LegendForm& form)
{
    return SaveFileAtomically(path, LegendFileText(form));
}

QgisLegend ReadQgisStyle(const std::string& path, const std::optional<std::string>& layer, UnpackFunction unpack,
                         double mapScale)
{
    auto bytes = ReadFileBytes(path, kMostQgisBytes);
    // Fail throws, so std::get below only ever meets a string.
    if (const auto* error = std::get_if<FileBytesError>(&bytes))
        Fail(error->message);
    return ReadQgisStyleBytes(std::get<std::string>(bytes), path, layer, unpack, mapScale);
}

}  // namespace legend
