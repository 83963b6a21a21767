#include "legend/formats/settings_list.h"

#include <nlohmann/json.hpp>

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

Json ChoiceSetting(std::string_view key, const auto& names, std::string_view help)
{
    return {{"key", key}, {"default", names[0]}, {"choices", Names(names)}, {"help", help}, {"flag", false}};
}

}  // namespace

std::string SettingsListJson()
{
    Json list = Json::array();
    list.push_back(ChoiceSetting("type", kDiagramTypeNames, "diagram type"));
    list.push_back(ChoiceSetting("circles", kCirclePositionNames, "circle positions of the circle chart"));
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
        list.push_back(std::move(entry));
    }
    return list.dump(2) + "\n";
}

}  // namespace legend
