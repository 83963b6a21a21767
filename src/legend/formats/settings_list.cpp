#include "legend/formats/settings_list.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "legend/kinds/legend_kinds.h"
#include "legend/legend_form.h"
#include "legend/palettes/palettes.h"
#include "legend/settings.h"

namespace legend {
namespace {

using Json = nlohmann::ordered_json;

// The groups a form shows the settings in, in the table's order: each
// holds the settings from its first one to the next group's.
struct SettingsGroupStart {
    Field first;
    std::string_view name;
};
constexpr std::array kSettingsGroups = {SettingsGroupStart{Field::EditLegendaTitel, "legend"},
                                        SettingsGroupStart{Field::Values, "values"},
                                        SettingsGroupStart{Field::Font, "text"},
                                        SettingsGroupStart{Field::ClassLabels, "key"}};

std::string GroupOf(Field field)
{
    std::string_view group = kSettingsGroups.front().name;
    for (const SettingsGroupStart& start : kSettingsGroups)
        if (field >= start.first)
            group = start.name;
    return std::string(group);
}

// Starting from an explicit array makes an empty list come out as [] rather than null.
Json Names(const auto& names)
{
    Json list = Json::array();
    for (const std::string_view name : names)
        list.push_back(std::string(name));
    return list;
}

// The kinds that read a setting, for a form to disable it under the others.
Json KindsThat(auto reads)
{
    Json kinds = Json::array();
    for (const LegendKind& kind : kLegendKinds)
        if (reads(kind))
            kinds.push_back(std::string(kind.name));
    return kinds;
}

// The palettes each kind that reads them takes: a bivariate grid its
// bivariate schemes, a key the others; for a list to offer only those.
Json PaletteChoicesByKind(Field field)
{
    Json byKind = Json::object();
    for (const LegendKind& kind : kLegendKinds)
        if (kind.Reads(field))
            byKind[std::string(kind.name)] =
                Names(PaletteChoicesFor(kind.gridCells ? PaletteUse::kGridCells : PaletteUse::kCategories));
    return byKind;
}

// How the reader takes each type of setting, by SettingType.
constexpr std::string_view kTypeNames[] = {"real", "whole", "choice", "list", "colour", "text", "flag", "palette"};
static_assert(std::size(kTypeNames) == static_cast<size_t>(SettingType::Palette) + 1);

Json ChoiceEntry(const ChoiceSetting& choice)
{
    Json entry = {{"key", choice.key},
                  {"default", choice.names[static_cast<size_t>(choice.start)]},
                  {"choices", Names(choice.names)},
                  {"help", choice.HelpText()},
                  {"flag", false},
                  {"type", "choice"},
                  {"closed", true},
                  {"group", std::string(kSettingsGroups.front().name)}};
    if (&choice == &kCirclePositionsSetting)
        entry["kinds"] = KindsThat([](const LegendKind& kind) { return kind.positions; });
    return entry;
}

// Each palette's colours at a few classes, for a list to show beside its
// name: ColorBrewer's and the continuous maps' alike at five (or at the
// nearest count the palette offers).
Json PaletteSwatches()
{
    constexpr int kSwatchClasses = 5;
    Json swatches = Json::object();
    for (const PaletteRow& palette : AllPalettes()) {
        const ClassCounts counts = OfferedClassCounts(palette);
        swatches[std::string(palette.name)] =
            PaletteColours(palette, std::clamp(kSwatchClasses, counts.fewest, counts.most), false);
    }
    return swatches;
}

}  // namespace

std::string SettingsListJson()
{
    Json list = Json::array();
    for (const ChoiceSetting& choice : kChoiceSettings)
        list.push_back(ChoiceEntry(choice));
    for (const Setting& setting : kSettings) {
        Json entry = {{"key", setting.key},
                      {"default", setting.start},
                      {"choices", Names(Choices(setting))},
                      {"help", HelpText(setting)},
                      {"flag", setting.IsFlag()},
                      {"type", kTypeNames[static_cast<size_t>(setting.type)]},
                      {"group", GroupOf(setting.field)}};
        if (setting.HasRange()) {
            entry["least"] = setting.least;
            entry["most"] = setting.most;
        }
        if (!setting.unit.empty())
            entry["unit"] = setting.unit;
        if (setting.lines)
            entry["lines"] = true;
        if (setting.IsClosed())
            entry["closed"] = true;
        if (setting.type == SettingType::Palette)
            entry["swatches"] = PaletteSwatches();
        if (std::find(kKindSettings.begin(), kKindSettings.end(), setting.field) != kKindSettings.end())
            entry["kinds"] = KindsThat([&](const LegendKind& kind) { return kind.Reads(setting.field); });
        // The kinds that read it only with a key of classes beside their size symbols.
        const Json withKey = KindsThat(
            [&](const LegendKind& kind) { return !kind.Reads(setting.field) && kind.WithKey(true).Reads(setting.field); });
        if (!withKey.empty())
            entry["kindsWithKey"] = withKey;
        if (setting.type == SettingType::Palette)
            entry["kindChoices"] = PaletteChoicesByKind(setting.field);
        list.push_back(std::move(entry));
    }
    return list.dump(2) + "\n";
}

}  // namespace legend
