#include "legend/formats/settings_list.h"

#include <nlohmann/json.hpp>

#include "legend/legend_form.h"
#include "legend/settings.h"

namespace legend {
namespace {

using Json = nlohmann::ordered_json;

Json Names(const auto& names)
{
    Json list = Json::array();
    for (const std::string_view name : names)
        list.push_back(std::string(name));
    return list;
}

Json ChoiceEntry(const ChoiceSetting& choice)
{
    return {{"key", choice.key},
            {"default", choice.names[static_cast<size_t>(choice.start)]},
            {"choices", Names(choice.names)},
            {"help", choice.HelpText()},
            {"flag", false}};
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
                      {"flag", setting.IsFlag()}};
        if (setting.HasRange()) {
            entry["least"] = setting.least;
            entry["most"] = setting.most;
        }
        if (!setting.unit.empty())
            entry["unit"] = setting.unit;
        if (setting.lines)
            entry["lines"] = true;
        list.push_back(std::move(entry));
    }
    return list.dump(2) + "\n";
}

}  // namespace legend
