#include "legend/formats/legend_file.h"

#include <algorithm>
#include <array>
#include <variant>
#include <nlohmann/json.hpp>

#include "legend/drawing/xml_escape.h"
#include "legend/messages.h"
#include "legend/reading/legend_reader.h"
#include "legend/utf8.h"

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

// A text, or a number as its shortest decimal text, of characters that a
// legend can carry. Only a text of lines (a title, a description, a label)
// may hold line breaks.
std::string TextOf(const Json& value, std::string_view key, bool lines = false)
{
    if (value.is_number())
        return value.dump();
    if (!value.is_string())
        throw Problem{{MessageId::kMustBeText, {Quoted(key)}}};
    std::string text = value.get<std::string>();
    if (lines && !IsXmlText(text))
        throw Problem{{MessageId::kMustBeWithoutControls, {Quoted(key)}}};
    if (!lines && (text.find_first_of("\r\n") != std::string::npos || !IsXmlText(text)))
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
            const std::string& given = key;  // clang 14 captures no structured binding in a lambda
            const auto named = std::find_if(kRowKeys.begin(), kRowKeys.end(),
                                            [&](const RowKey& rowKey) { return rowKey.key == given; });
            if (named == kRowKeys.end())
                throw Problem{{MessageId::kUnknownKeyInRow, {Quoted(key), std::to_string(k)}}};
            fresh.SetCell(named->column, k, TextOf(value, key, named->column == CategoryGrid::kLabel));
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

enum class Version { kRequired, kOptional };

// The categories a form counts; none for a count that does not read.
int CountedCategories(const LegendForm& form)
{
    const auto count = ReadCategoryCount(form.Text(Field::EditParten));
    const int* n = std::get_if<int>(&count);
    return n ? std::max(*n, 0) : 0;
}

// Every counted category has its row: one the file leaves out is the row
// a new legend starts with, as the build draws it.
void FillCountedRows(LegendForm& form)
{
    const int count = CountedCategories(form);
    for (int k = std::max(form.grid.RowCount(), 1); k <= count; ++k)
        FillStartRow(form.grid, k);
}

LegendForm FormOf(const Json& file, Version version)
{
    if (!file.is_object())
        throw Problem{MessageId::kNotAJsonObject, true};
    if (version == Version::kRequired || file.contains(kVersionKey))
        CheckVersion(file);
    LegendForm form = ChosenStartForm();
    for (const auto& item : file.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == kVersionKey)
            continue;
        const auto choice = std::find_if(kChoiceSettings.begin(), kChoiceSettings.end(),
                                         [&](const ChoiceSetting& setting) { return setting.key == key; });
        if (choice != kChoiceSettings.end()) {
            choice->In(form) = IndexOf(value, key, choice->names);
        } else if (key == "rows") {
            ReadRows(value, form.grid);
        } else {
            const auto known = std::find_if(kSettings.begin(), kSettings.end(),
                                            [&](const Setting& setting) { return setting.key == key; });
            if (known == kSettings.end())
                throw Problem{{MessageId::kUnknownKey, {Quoted(key)}}};
            form.Text(known->field) = known->IsFlag() ? FlagOf(value, key) : TextOf(value, key, known->lines);
        }
    }
    FillCountedRows(form);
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

// The line (from 1) of a byte offset.
size_t LineAt(std::string_view text, size_t offset)
{
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        text += EncodeUtf8(c);
    }
    return text;
}

// A legend file's text as UTF-8: with a byte-order mark it may be UTF-16
// (as Notepad saves "Unicode") or UTF-8; without one it must be UTF-8.
// Anything else (a file saved as "ANSI") is said, with its first line that
// is not UTF-8.
std::variant<std::string, Message> AsUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return Utf8FromUtf16(bytes.substr(2), bytes[0] == '\xFE');
    for (size_t at = 0; at < bytes.size();) {
        char32_t c = 0;
        const size_t length = DecodeUtf8(bytes, at, c);
        if (length == 0)
            return Message(MessageId::kNotUtf8, {std::to_string(LineAt(bytes, at))});
        at += length;
    }
    return std::string(bytes);
}

// "Legend file "x" is ...", or "Legend file "x": <key problem>".
LegendFileError FileError(const std::string& fileName, const Problem& problem)
{
    return {{problem.aboutTheWholeFile ? MessageId::kLegendFileIs : MessageId::kLegendFileKey,
             {Quoted(fileName), problem.what}}};
}

}  // namespace

// Settings newer than the files saved before them are written only when
// they hold more than their start, so a legend without a palette keeps the
// file it always had; a file without them reads as their start.
constexpr std::array kWrittenWhenSet = {Field::Palette, Field::PaletteReverse, Field::Key,     Field::Ramp,
                                        Field::RampLength, Field::Grid,         Field::XBreaks, Field::YBreaks,
                                        Field::XTitle,  Field::YTitle,         Field::Diamond};

bool Written(const Setting& setting, const LegendForm& form)
{
    return std::find(kWrittenWhenSet.begin(), kWrittenWhenSet.end(), setting.field) == kWrittenWhenSet.end() ||
           form.Text(setting.field) != setting.start;
}

std::string LegendFileText(const LegendForm& form)
{
    Json file;
    file[std::string(kVersionKey)] = kLegendFileVersion;
    // Before a circle chart is chosen no position is; the file then keeps
    // the position the window and the command line start the chart with.
    for (const ChoiceSetting& choice : kChoiceSettings)
        file[std::string(choice.key)] = choice.NameIn(form);
    for (const Setting& setting : kSettings)
        if (Written(setting, form))
            file[std::string(setting.key)] = form.Text(setting.field);
    // Every row the grid has, and every counted category beyond it as the
    // build draws it.
    Json rows = Json::array();
    const int last = std::max(form.grid.RowCount() - 1, CountedCategories(form));
    for (int k = 1; k <= last; ++k) {
        const auto cell = [&](int column) {
            return k < form.grid.RowCount() ? form.grid.Cell(column, k) : StartCell(column, k);
        };
        Json row = Json::object();
        for (size_t i = 0; i < kRowKeys.size(); ++i)
            if (i < kAlwaysWrittenRowKeys || !cell(kRowKeys[i].column).empty())
                row[std::string(kRowKeys[i].key)] = cell(kRowKeys[i].column);
        rows.push_back(std::move(row));
    }
    file["rows"] = std::move(rows);
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

LegendFileResult ReadText(std::string_view bytes, const std::string& fileName, Version version)
{
    const auto utf8 = AsUtf8(bytes);
    if (const auto* notUtf8 = std::get_if<Message>(&utf8))
        return FileError(fileName, {*notUtf8, true});
    const std::string_view text = std::get<std::string>(utf8);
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
        return FormOf(file, version);
    } catch (const Problem& problem) {
        return FileError(fileName, problem);
    }
}

}  // namespace

LegendFileResult ReadLegendFileText(std::string_view bytes, const std::string& fileName)
{
    return ReadText(bytes, fileName, Version::kRequired);
}

LegendFileResult ReadSettingsText(std::string_view text)
{
    return ReadText(text, "settings", Version::kOptional);
}

}  // namespace legend
