/*
 * Turns the settings table's entries into help texts and choice lists, with HelpText adding the
 * default as DefaultText words it.
 */
#include "legend/settings.h"

#include <string>

#include "legend/numbers/float_chars.h"

namespace legend {
namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with)
{
    // The search resumes behind the inserted text, so a replacement is never itself searched.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool IsNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

std::string DefaultText(const Setting& setting)
{
    // The note wins over the start text: "min-value" starts with "0" but reads "0: none". Quotes
    // go only around non-numeric TEXT, so "Legend" gets them and "160" does not.
    if (!setting.defaultNote.empty())
        return std::string(setting.defaultNote);
    if (setting.start.empty())
        return "none";
    if (setting.valueName == "TEXT" && !IsNumber(setting.start))
        return "\"" + std::string(setting.start) + "\"";
    return std::string(setting.start);
}

std::string HelpText(const Setting& setting)
{
    std::string help(setting.help);
    if (setting.HasRange()) {
        ReplaceAll(help, "{least}", ShortestText(setting.least));
        ReplaceAll(help, "{most}", ShortestText(setting.most));
    }
    if (!setting.IsFlag())
        help += " (default " + DefaultText(setting) + ")";
    return help;
}

std::vector<std::string_view> Choices(const Setting& setting)
{
    std::vector<std::string_view> choices;
    // Without this, the loop would offer one empty choice.
    if (setting.choices.empty())
        return choices;
    std::string_view rest = setting.choices;
    for (size_t bar = rest.find('|');; bar = rest.find('|')) {
        // A leading bar yields an empty first choice: "|0|90" gives "", "0" and "90". The views
        // point into the setting's own text.
        choices.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    return choices;
}

}  // namespace legend
