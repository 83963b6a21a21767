/*
 * Accepts an empty colour or one in a shared form, and sorts anything else into the most telling
 * message it can. The text first loses its outer blanks, then goes through the hex, rgb and name
 * tests. Only when those fail do the tests for quotes, style characters, opacity digits and inner
 * blanks run, and the first that fits decides the message.
 */
#include "legend/checks/colour_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "legend/blanks.h"
#include "legend/checks/colour_values.h"

namespace legend {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsHexWithDigits(std::string_view text, std::initializer_list<size_t> counts)
{
    if (!text.starts_with('#'))
        return false;
    const std::string_view digits = text.substr(1);
    return std::find(counts.begin(), counts.end(), digits.size()) != counts.end() &&
           std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// "rgb(" three channels ")", each whole or a percentage, blanks around them.
bool IsRgb(std::string_view text)
{
    if (Lower(text.substr(0, 4)) != "rgb(" || !text.ends_with(')'))
        return false;
    // Drops "rgb(" and ")", so "rgb(1,2,3)" leaves "1,2,3". The length is at least 5 here, since
    // "rgb(" alone does not end in ")".
    std::string_view rest = text.substr(4, text.size() - 5);
    for (int channel = 0; channel < 3; ++channel) {
        // The last channel takes all that is left, so a fourth value leaves a comma in its number
        // and is refused below.
        const size_t end = channel < 2 ? rest.find(',') : rest.size();
        if (end == std::string_view::npos)
            return false;
        std::string_view number = WithoutOuterBlanks(rest.substr(0, end));
        const bool percent = number.ends_with('%');
        if (percent)
            number.remove_suffix(1);
        // Whole numbers, or percentages that may have a fraction.
        const std::string_view allowed = percent ? "0123456789." : "0123456789";
        // Signs and inner blanks are refused too: "50 %" fails, as its blank remains once the % is
        // gone.
        if (number.empty() || number.find_first_not_of(allowed) != std::string_view::npos ||
            std::count(number.begin(), number.end(), '.') > 1 || number == ".")
            return false;
        rest = channel < 2 ? rest.substr(end + 1) : std::string_view();
    }
    return true;
}

bool IsSharedColour(std::string_view colour)
{
    return IsHexWithDigits(colour, {3, 6}) || IsRgb(colour) || IsColourName(colour);
}

// The length test keeps a lone quote from counting as its own closing one.
bool InQuotes(std::string_view colour)
{
    return colour.size() >= 2 && (colour.front() == '\'' || colour.front() == '"') && colour.back() == colour.front();
}

}  // namespace

std::optional<Message> ColourProblem(std::string_view typed)
{
    const std::string_view colour = WithoutOuterBlanks(typed);
    if (colour.empty() || IsSharedColour(colour))
        return std::nullopt;
    const std::string text(colour);
    std::string joined = text;
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    // Quotes come first, so "'red;'" is reported as quoted and not as holding style.
    if (InQuotes(colour))
        return Message(MessageId::kColourInQuotes, {text});
    if (colour.find_first_of(";:") != std::string_view::npos)
        return Message(MessageId::kColourHoldsStyle, {text});
    if (IsHexWithDigits(colour, {4, 8}))
        return Message(MessageId::kColourWithOpacity, {text});
    // "light blue" joins to "lightblue", a known name, so the message can offer that spelling.
    if (joined != text && IsSharedColour(joined))
        return Message(MessageId::kColourWithBlanks, {text, joined});
    return Message(MessageId::kNotAColour, {text});
}

}  // namespace legend
