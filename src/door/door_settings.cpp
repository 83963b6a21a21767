// What the door tells of the settings and of the texts they take.
#include "door/door_form.h"
#include "legend/drawing/xml_escape.h"
#include "legend/engine.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/settings_list.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_reading.h"
#include "legend/parameters.h"
#include "legend/settings.h"

namespace tobrimeer {
namespace {

// Choice settings come first, then the rest, each in its engine table's order. SettingNamed
// searches this list from the front, so were a key in both tables, the choice would be found.
std::vector<SettingEntry> MakeSettings()
{
    std::vector<SettingEntry> entries;
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings) {
        // For a choice, valueName, flag, lines, the bounds and real are not set and keep what a
        // new SettingEntry gives them.
        SettingEntry entry;
        entry.key = choice.key;
        entry.names.assign(choice.names.begin(), choice.names.end());
        entry.itemNoun = choice.itemNoun;
        // The start is cast to an index into names, so reordering the names without adjusting it
        // would change the default.
        entry.start = choice.names[static_cast<size_t>(choice.start)];
        entry.offered = entry.names;
        entries.push_back(std::move(entry));
    }
    for (const legend::Setting& setting : legend::kSettings) {
        SettingEntry entry;
        entry.key = setting.key;
        entry.valueName = setting.valueName;
        entry.flag = setting.IsFlag();
        entry.lines = setting.lines;
        // The build's colour check says a colour in quotes.
        entry.quotesChecked = setting.field == legend::Field::EditCirkelKleur;
        entry.start = setting.start;
        entry.offered = legend::Choices(setting);
        entry.least = setting.least;
        entry.most = setting.most;
        entry.real = legend::IsRealField(setting.field);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

const std::vector<SettingEntry>& Settings()
{
    // Initialised once even when threads race for the first call; later calls return the same
    // list, which keeps the pointers of SettingNamed valid.
    static const std::vector<SettingEntry> entries = MakeSettings();
    return entries;
}

// A linear search by exact key; an unknown key gives null.
const SettingEntry* SettingNamed(std::string_view key)
{
    for (const SettingEntry& entry : Settings())
        if (entry.key == key)
            return &entry;
    return nullptr;
}

bool FlagIsOn(std::string_view text)
{
    return legend::FlagIsOn(text);
}

// The texts come from the engine's tables, not from the entries of Settings(), and choices are
// again searched first. An unknown key gives an empty string.
std::string SettingHelp(std::string_view key)
{
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings)
        if (choice.key == key)
            return choice.HelpText();
    for (const legend::Setting& setting : legend::kSettings)
        if (setting.key == key)
            return legend::HelpText(setting);
    return {};
}

// Only the entry's key is used, to find the engine's own setting again. A key outside
// kChoiceSettings gives an empty string.
std::string ChoiceValueName(const SettingEntry& choice)
{
    for (const legend::ChoiceSetting& setting : legend::kChoiceSettings)
        if (setting.key == choice.key)
            return setting.ValueName();
    return {};
}

std::string SettingsListJson()
{
    return legend::SettingsListJson();
}

std::string_view FlagText(bool on)
{
    return on ? legend::kYes : legend::kNo;
}

bool IsLegendText(std::string_view text)
{
    return legend::IsXmlText(text);
}

std::optional<double> ReadReal(std::string_view text)
{
    const auto value = legend::ParseReal(text);
    // Text that ParseReal refuses stays an empty optional, so a zero that was read remains
    // distinct from no number.
    return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

std::string EnglishOrList(const std::vector<std::string_view>& values)
{
    return legend::OrList({values.begin(), values.end()}).English();
}

int MaxCategories()
{
    return legend::kMaxCategories;
}

std::string_view LegendFileExtension()
{
    return legend::kLegendFileExtension;
}

Message BuildFirst()
{
    return door::DoorMessage(legend::MessageId::kGenerateFirst);
}

Message NewerSvgKept(const std::string& path)
{
    return door::DoorMessage({legend::MessageId::kNewerSvgKept, {legend::Quoted(path)}});
}

Message WroteBeside(const std::string& path)
{
    return door::DoorMessage({legend::MessageId::kWroteBeside, {legend::Quoted(path)}});
}

}  // namespace tobrimeer
