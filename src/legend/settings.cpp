/*
 * Turns rows of the settings table into help texts, lists of choices and range messages. One
 * splitter at '|' serves both the choices a list offers and the words a choice setting takes, the
 * latter without placeholders. Nothing here keeps state, and the views returned point into the
 * setting's own texts.
 */
#include "legend/settings.h"

#include <string>

#include "legend/blanks.h"
#include "legend/numbers/float_chars.h"

namespace legend {
namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with)
{
    // The search resumes behind the inserted text, so a replacement that contains the mark cannot
    // loop.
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
    // The note goes first: min-value starts with "0" but shows "0: none".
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

namespace {

// The parts of a text of choices separated by '|'; none of an empty text.
std::vector<std::string_view> Parts(std::string_view rest)
{
    std::vector<std::string_view> choices;
    if (rest.empty())
        return choices;
    // Empty parts are kept: "|0|1" gives "", "0" and "1". The last part has no bar after it, so
    // substr takes the whole rest.
    for (size_t bar = rest.find('|');; bar = rest.find('|')) {
        choices.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    return choices;
}

// One capital is enough, so a word meant to be accepted must have none: "area|flannery|linear|E"
// leaves three words.
bool IsPlaceholder(std::string_view word)
{
    return word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> Choices(const Setting& setting)
{
    return Parts(setting.choices);
}

std::vector<std::string_view> ChoiceWords(const Setting& setting)
{
    std::vector<std::string_view> words;
    if (setting.valueName.find('|') == std::string_view::npos)
        return words;
    for (const std::string_view word : Parts(setting.valueName))
        if (!IsPlaceholder(word))
            words.push_back(word);
    return words;
}

std::optional<size_t> ChoiceIndex(const Setting& setting, std::string_view text)
{
    const std::string_view typed = WithoutOuterBlanks(text);
    const std::vector<std::string_view> words = ChoiceWords(setting);
    // The comparison is case-sensitive, and an empty text matches no word.
    for (size_t i = 0; i < words.size(); ++i)
        if (typed == words[i])
            return i;
    return std::nullopt;
}

Message RangeMessage(const Setting& setting)
{
    // The cast drops any fraction, so a bound named in a message has to be whole.
    const auto whole = [](double bound) { return std::to_string(static_cast<long long>(bound)); };
    switch (setting.rangeBounds) {
    case RangeBounds::Most: return {setting.rangeMessage, {whole(setting.most)}};
    case RangeBounds::LeastAndMost: return {setting.rangeMessage, {whole(setting.least), whole(setting.most)}};
    case RangeBounds::None: break;
    }
    return setting.rangeMessage;
}

}  // namespace legend
