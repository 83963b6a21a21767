/*
 * Translates between the door's request, which holds keys and texts, and the engine's form, which
 * holds fields, choice positions and a grid. FormOf starts from the start values, lays the
 * request's settings over them in order and then fills the grid, stopping at the first key or
 * choice name it does not know. PutForm goes the other way and replaces the request's settings and
 * rows. Messages are turned into the door's own kind with their nested values, so Whole can later
 * fill a text again from its parts.
 */
#include "door/door_form.h"

#include <algorithm>

namespace door {
namespace {

// A setting by its key; a request keeps the table's order, so the setting
// at `hint` is tried first.
const legend::Setting* SettingOfKey(std::string_view key, size_t hint)
{
    // The hint may be one past the table's end, after its last setting, so the bound is tested
    // first. A wrong hint costs only the search below.
    if (hint < legend::kSettings.size() && legend::kSettings[hint].key == key)
        return &legend::kSettings[hint];
    for (const legend::Setting& setting : legend::kSettings)
        if (setting.key == key)
            return &setting;
    return nullptr;
}

const legend::ChoiceSetting* ChoiceOfKey(std::string_view key)
{
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings)
        if (choice.key == key)
            return &choice;
    return nullptr;
}

// An item by its name; the empty name is no item chosen.
std::optional<int> ItemOf(const legend::ChoiceSetting& choice, std::string_view name)
{
    // No item chosen is a valid answer and differs from the nullopt below, which means an unknown
    // name and makes FormOf refuse the request.
    if (name.empty())
        return legend::kNoPosition;
    const auto found = std::find(choice.names.begin(), choice.names.end(), name);
    if (found == choice.names.end())
        return std::nullopt;
    return static_cast<int>(found - choice.names.begin());
}

legend::Message NotOneOf(const legend::ChoiceSetting& choice)
{
    return {legend::MessageId::kMustBeOneOf,
            {legend::Quoted(choice.key), legend::OrList({choice.names.begin(), choice.names.end()})}};
}

// The measures report's lines whose last value is a figure.
bool IsMeasure(legend::MessageId id)
{
    using legend::MessageId;
    constexpr MessageId kMeasures[] = {MessageId::kLegendWidth,  MessageId::kLegendHeight,   MessageId::kBarHeight,
                                       MessageId::kBarWidth,     MessageId::kCircleRadius,   MessageId::kCircleDiameter,
                                       MessageId::kDrawnCircle};
    return std::find(std::begin(kMeasures), std::end(kMeasures), id) != std::end(kMeasures);
}

}  // namespace

FormOfRequest FormOf(const tobrimeer::Request& request)
{
    // A new legend's texts and choices; its grid is the request's alone.
    FormOfRequest out;
    legend::LegendForm& form = out.form;
    for (const legend::Setting& setting : legend::kSettings)
        form.Text(setting.field) = setting.start;
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings)
        choice.In(form) = choice.start;
    size_t next = 0;  // where the table's next setting would stand
    for (const auto& [key, text] : request.settings) {
        if (const legend::Setting* setting = SettingOfKey(key, next)) {
            // The field's value serves as its position in the table: after a setting with field
            // value 4, position 5 is tried next. Choice keys leave the hint alone, so a request
            // that starts with its choices still begins the settings at 0.
            next = static_cast<size_t>(setting->field) + 1;
            // A key that occurs twice keeps its last text.
            form.Text(setting->field) = text;
        } else if (const legend::ChoiceSetting* choice = ChoiceOfKey(key)) {
            const std::optional<int> item = ItemOf(*choice, text);
            if (!item) {
                // The form is only partly filled at this point, so callers must look at the error
                // before using it.
                out.error = NotOneOf(*choice);
                out.refusedSetting = key;
                return out;
            }
            choice->In(form) = *item;
        } else {
            out.error = legend::Message(legend::MessageId::kUnknownKey, {legend::Quoted(key)});
            out.refusedSetting = key;
            return out;
        }
    }
    // The header row, then the rows as given: a cell never given reads as
    // the empty text, as in the form.
    legend::FillStartGrid(form.grid, 0);
    for (size_t k = 0; k < request.rows.size(); ++k) {
        // Row 0 of the grid is the header, so the request's row at index 0 becomes grid row 1,
        // which is also the number written in it.
        const int row = static_cast<int>(k + 1);
        form.grid.SetCell(legend::CategoryGrid::kNumber, row, std::to_string(row));
        form.grid.SetCell(legend::CategoryGrid::kLabel, row, request.rows[k].label);
        form.grid.SetCell(legend::CategoryGrid::kColour, row, request.rows[k].colour);
        // Only keys of columns beyond kColour count here. Other keys are passed over without an
        // error, unlike an unknown setting above.
        for (const auto& [key, text] : request.rows[k].symbol)
            for (const legend::RowKey& rowKey : legend::kRowKeys)
                if (rowKey.key == key && rowKey.column > legend::CategoryGrid::kColour)
                    form.grid.SetCell(rowKey.column, row, text);
    }
    return out;
}

void PutForm(const legend::LegendForm& form, tobrimeer::Request& request)
{
    request.settings.clear();
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings) {
        const int item = choice.In(form);
        // A position outside the names, as when no item is chosen, is written as the empty name,
        // which ItemOf reads back as kNoPosition.
        const bool named = item >= 0 && static_cast<size_t>(item) < choice.names.size();
        request.settings.emplace_back(choice.key, named ? choice.names[static_cast<size_t>(item)] : "");
    }
    for (const legend::Setting& setting : legend::kSettings)
        request.settings.emplace_back(setting.key, form.Text(setting.field));
    request.rows.clear();
    // Starts at 1 to leave out the header row; the row numbers are not stored, as FormOf writes
    // them again.
    for (int row = 1; row < form.grid.RowCount(); ++row)
    {
        tobrimeer::Row cells{form.grid.Cell(legend::CategoryGrid::kLabel, row),
                             form.grid.Cell(legend::CategoryGrid::kColour, row)};
        // Only filled symbol cells are kept, so a row without any has an empty symbol list.
        for (const legend::RowKey& rowKey : legend::kRowKeys)
            if (rowKey.column > legend::CategoryGrid::kColour && !form.grid.Cell(rowKey.column, row).empty())
                cells.symbol.emplace_back(rowKey.key, form.grid.Cell(rowKey.column, row));
        request.rows.push_back(std::move(cells));
    }
}

tobrimeer::Message DoorMessage(const legend::Message& message)
{
    tobrimeer::Message out{message.English(), {}, {}};
    // A kText message keeps an empty id and no values, which is how Whole and MessageJson tell
    // plain text from a text with places to fill. For the others the values are converted in the
    // same way, to any depth.
    if (message.Id() != legend::MessageId::kText) {
        out.id = std::string(legend::EnglishText(message.Id()));
        out.values = DoorMessages(message.Values());
        out.figure = IsMeasure(message.Id());
    }
    return out;
}

}  // namespace door

namespace tobrimeer {

Message Whole(const Message& message)
{
    // A shortened message carries two values, and the second takes its place as it stands.
    if (message.id == legend::EnglishText(legend::MessageId::kShortened) && message.values.size() == 2)
        return message.values[1];
    Message whole = message;
    if (whole.id.empty())
        return whole;
    std::vector<std::string> values;
    // Values are made whole before the text around them. If a message quotes a shortened one, that
    // value is first replaced by its second value, and the outer English is then filled again with
    // it.
    for (Message& value : whole.values) {
        value = Whole(value);
        values.push_back(value.english);
    }
    whole.english = legend::Filled(whole.id, values);
    return whole;
}

}  // namespace tobrimeer

namespace door {

std::vector<tobrimeer::Message> DoorMessages(const std::vector<legend::Message>& messages)
{
    std::vector<tobrimeer::Message> out;
    out.reserve(messages.size());
    for (const legend::Message& message : messages)
        out.push_back(DoorMessage(message));
    return out;
}

}  // namespace door
