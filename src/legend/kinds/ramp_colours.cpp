#include "legend/kinds/ramp_colours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "legend/blanks.h"
#include "legend/checks/colour_values.h"
#include "legend/checks/colour_vision.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/label_format.h"
#include "legend/palettes/palettes.h"

namespace legend {
namespace {

// Without colours of its own or a palette, a ramp is viridis: even in
// lightness, and read alike by colour-blind readers.
constexpr std::string_view kStartPalette = "viridis";
// A continuous map's ramp takes its colours a tenth of the ramp apart;
// SVG's interpolation between them stays within a step of the map's own.
constexpr int kContinuousStops = 11;
// What a reader's eye needs of a graphic against its background (WCAG 2.1, 1.4.11).
constexpr double kLeastGraphicContrast = 3;
constexpr Rgb kWhite = {1, 1, 1};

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

// The contrast ratio as a message shows it: two decimals at most.
std::string ContrastText(double contrast)
{
    return ShortestText(std::round(contrast * 100) / 100);
}

}  // namespace

std::vector<std::string> RampColoursOf(const RampSettings& ramp)
{
    if (!ramp.own.colours.empty())
        return ramp.own.colours;
    const PaletteRow* palette = ramp.palette ? ramp.palette : FindPalette(kStartPalette);
    const int count = palette->kind == PaletteKind::kContinuous ? kContinuousStops : OfferedClassCounts(*palette).most;
    return PaletteColours(*palette, count, ramp.reverse);
}

void CheckRampEnds(const TypedLegend& legend, const LegendParameters&, std::vector<Message>& warnings)
{
    const ShapeStyle& shapes = legend.shapes;
    const auto outline = RgbOf(shapes.outlineColour.empty() ? std::string("black") : shapes.outlineColour);
    const bool outlined =
        shapes.outlinePoints > 0 && outline && ContrastRatio(*outline, kWhite) >= kLeastGraphicContrast;
    // Without a frame the legend stands on whatever the layout puts behind it.
    if (!shapes.frame || outlined)
        return;
    const std::vector<std::string> colours = RampColoursOf(legend.ramp);
    for (const std::string* end : {&colours.front(), &colours.back()}) {
        const auto fill = RgbOf(*end);
        const double contrast = fill ? ContrastRatio(*fill, kWhite) : kLeastGraphicContrast;
        if (contrast < kLeastGraphicContrast)
            warnings.push_back({end == &colours.front() ? MessageId::kRampLowEndFaint : MessageId::kRampHighEndFaint,
                                {*end, ContrastText(contrast)}});
    }
}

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
