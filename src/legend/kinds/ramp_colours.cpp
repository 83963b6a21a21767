#include "legend/kinds/ramp_colours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "legend/blanks.h"
#include "legend/checks/colour_values.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// The items between the ';', without their outer blanks; an empty item (a
// ';' at the end) is none.
std::vector<std::string_view> ItemsOf(std::string_view text)
{
    std::vector<std::string_view> items;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view item = WithoutOuterBlanks(text.substr(start, end - start));
        if (!item.empty())
            items.push_back(item);
        start = end + 1;
    }
    return items;
}

}  // namespace

std::variant<RampColours, Message> ReadRampColours(std::string_view text)
{
    RampColours ramp;
    const std::vector<std::string_view> items = ItemsOf(text);
    if (items.empty())
        return ramp;
    const bool placed = items.front().find('=') != std::string_view::npos;
    for (const std::string_view item : items) {
        const size_t equals = item.find('=');
        if ((equals != std::string_view::npos) != placed)
            return Message(MessageId::kRampValuesMixed);
        const std::string_view colour = WithoutOuterBlanks(placed ? item.substr(equals + 1) : item);
        if (!RgbOf(colour))
            return Message(MessageId::kRampColourUnread, {std::string(colour)});
        ramp.colours.emplace_back(colour);
        if (!placed)
            continue;
        const std::string_view valueText = WithoutOuterBlanks(item.substr(0, equals));
        const auto value = ParseSettingNumber(valueText);
        if (!value || !std::isfinite(static_cast<double>(*value)))
            return Message(MessageId::kRampValueUnread, {std::string(valueText)});
        const double v = static_cast<double>(*value);
        if (!ramp.values.empty() && !(v > ramp.values.back()))
            return Message(MessageId::kRampValuesNotRising,
                           {PlainNumber(Real(v)), PlainNumber(Real(ramp.values.back()))});
        ramp.values.push_back(v);
    }
    if (ramp.colours.size() < 2)
        return Message(MessageId::kRampTooFewColours, {std::to_string(ramp.colours.size())});
    return ramp;
}

}  // namespace legend
