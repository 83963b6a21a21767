#include "legend/formats/legend_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "legend/drawing/xml_escape.h"
#include "legend/io/file_bytes.h"
#include "legend/io/saved_file.h"
#include "legend/messages.h"

namespace legend {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kVersionKey = "tobrimeer-legend";

// A problem with the file's content; turned into a LegendFileError that
// names the file.
struct Problem {
    Message what;
    bool aboutTheWholeFile = false;  // "is not ...", else about one key
};

// A text, or a number as its shortest decimal text. A field holds one line
// of characters that a legend can carry.
std::string TextOf(const Json& value, std::string_view key)
{
    if (value.is_number())
        return value.dump();
    if (!value.is_string())
        throw Problem{{MessageId::kMustBeText, {Quoted(key)}}};
    std::string text = value.get<std::string>();
    if (text.find_first_of("\r\n") != std::string::npos || !IsXmlText(text))
        throw Problem{{MessageId::kMustBeOneLine, {Quoted(key)}}};
    return text;
}

// A flag: true or false, or the texts "yes" and "no" that earlier files
// hold; any other text is kept as it is and reads as "no".
std::string FlagOf(const Json& value, std::string_view key)
{
    if (value.is_boolean())
        return std::string(value.get<bool>() ? kYes : kNo);
    return TextOf(value, key);
}

int IndexOf(const Json& value, std::string_view key, const auto& names)
{
    if (value.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (value.get<std::string>() == names[i])
                return static_cast<int>(i);
    }
    throw Problem{{MessageId::kMustBeOneOf, {Quoted(key), OrList(std::vector<std::string>(names.begin(), names.end()))}}};
}

void ReadRows(const Json& rows, CategoryGrid& grid)
{
    if (!rows.is_array())
        throw Problem{MessageId::kBadRows};
    CategoryGrid fresh;
    FillStartGrid(fresh, 0);
    int k = 0;
    for (const Json& row : rows) {
        if (!row.is_object())
            throw Problem{MessageId::kBadRows};
        ++k;
        fresh.SetCell(CategoryGrid::kNumber, k, std::to_string(k));
        for (const auto& [key, value] : row.items()) {
            const int column = key == "label" ? CategoryGrid::kLabel
                               : key == "color" ? CategoryGrid::kColour : -1;
            if (column < 0)
                throw Problem{{MessageId::kUnknownKeyInRow, {Quoted(key), std::to_string(k)}}};
            fresh.SetCell(column, k, TextOf(value, key));
        }
    }
    grid = std::move(fresh);
}

void CheckVersion(const Json& file)
{
    const auto version = file.find(kVersionKey);
    if (version == file.end())
        throw Problem{{MessageId::kNoVersion, {Quoted(kVersionKey)}}, true};
    if (!version->is_number_integer() || version->get<long long>() < 1)
        throw Problem{{MessageId::kBadVersion, {Quoted(kVersionKey)}}};
    if (version->get<long long>() > kLegendFileVersion)
        throw Problem{{MessageId::kNewerVersion, {version->dump(), std::to_string(kLegendFileVersion)}}, true};
}

LegendForm FormOf(const Json& file)
{
    if (!file.is_object())
        throw Problem{MessageId::kNotAJsonObject, true};
    CheckVersion(file);
    LegendForm form = StartForm();
    form.circlePositions = kOverlapping;
    for (const auto& item : file.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == kVersionKey)
            continue;
        if (key == "type") {
            form.diagramType = IndexOf(value, key, kDiagramTypeNames);
        } else if (key == "circles") {
            form.circlePositions = IndexOf(value, key, kCirclePositionNames);
        } else if (key == "rows") {
            ReadRows(value, form.grid);
        } else {
            const auto known = std::find_if(kSettings.begin(), kSettings.end(),
                                            [&](const Setting& setting) { return setting.key == key; });
            if (known == kSettings.end())
                throw Problem{{MessageId::kUnknownKey, {Quoted(key)}}};
            form.Text(known->field) = known->IsFlag() ? FlagOf(value, key) : TextOf(value, key);
        }
    }
    return form;
}

// "is not valid JSON" at the line and column (both from 1) of a byte offset.
Message NotJsonAt(std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {MessageId::kNotJson, {std::to_string(line), std::to_string(offset - lineStart + 1)}};
}

// "Legend file "x" is ...", or "Legend file "x": <key problem>".
LegendFileError FileError(const std::string& fileName, const Problem& problem)
{
    return {{problem.aboutTheWholeFile ? MessageId::kLegendFileIs : MessageId::kLegendFileKey,
             {Quoted(fileName), problem.what}}};
}

}  // namespace

std::string LegendFileText(const LegendForm& form)
{
    Json file;
    file[std::string(kVersionKey)] = kLegendFileVersion;
    const auto name = [](const auto& names, int index) {
        return std::string(names[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(names.size()) - 1))]);
    };
    file["type"] = name(kDiagramTypeNames, form.diagramType);
    // Before a circle chart is chosen no position is; the command line and
    // the window then start with overlapping circles.
    file["circles"] = name(kCirclePositionNames, form.circlePositions);
    for (const Setting& setting : kSettings)
        file[std::string(setting.key)] = form.Text(setting.field);
    Json rows = Json::array();
    for (int k = 1; k < form.grid.RowCount(); ++k) {
        rows.push_back(Json{{"label", form.grid.Cell(CategoryGrid::kLabel, k)},
                            {"color", form.grid.Cell(CategoryGrid::kColour, k)}});
    }
    file["rows"] = std::move(rows);
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

LegendFileResult ReadLegendFileText(std::string_view text, const std::string& fileName)
{
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return FileError(fileName, {NotJsonAt(text, error.byte == 0 ? 0 : error.byte - 1), true});
    } catch (const Json::exception&) {
        // The only other failure of parsing: a number beyond the double range.
        return FileError(fileName, {MessageId::kNumberTooLarge, true});
    }
    try {
        return FormOf(file);
    } catch (const Problem& problem) {
        return FileError(fileName, problem);
    }
}

LegendFileResult ReadLegendFile(const std::string& path)
{
    // A legend file is a few kilobytes; anything near this is not one.
    constexpr std::size_t kMostBytes = 64 * 1024 * 1024;
    auto bytes = ReadFileBytes(path, kMostBytes);
    if (const auto* error = std::get_if<FileBytesError>(&bytes))
        return LegendFileError{error->message};
    return ReadLegendFileText(std::get<std::string>(bytes), path);
}

std::optional<Message> SaveLegendFile(const std::string& path, const LegendForm& form)
{
    return SaveFileAtomically(path, LegendFileText(form));
}

}  // namespace legend
