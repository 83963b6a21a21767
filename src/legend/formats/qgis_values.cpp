/*
 * Turns the texts and XML properties of a QGIS style into numbers, points, colours and display
 * names, and writes numbers back as text. A symbol reader usually starts with LayerProperty, which
 * finds a property's raw text, and hands that text to ReadNumber, PointsPer or ReadRgba. Those
 * readers answer with an empty optional when they can't use a text, so the caller picks the
 * fallback. The functions keep no state between calls, and the tables they consult are constant.
 */
#include "legend/formats/qgis_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "legend/numbers/float_chars.h"
#include "legend/numbers/real_syntax.h"

namespace legend {

std::string NumberText(double value)
{
    return ShortestText(value);
}

// Only the text changes: the added zero leaves the value as it was. Use NumberText for sizes and
// widths, which need no such guard.
std::string DataNumberText(double value)
{
    std::string text = NumberText(value);
    const size_t start = text.starts_with('-') ? 1 : 0;
    const size_t point = text.find('.');
    // True for one to three digits, a point and exactly three digits, after an optional minus.
    // "113.005" has its point at 3 and length 7 = 3 + 4, so it gains a zero; "1234.005" has four
    // leading digits and stays. An exponent fails the digit checks.
    const bool looksGrouped = point != std::string::npos && point > start && point - start <= 3 &&
                              text.size() == point + 4 && text.find_first_not_of("0123456789", start) == point &&
                              text.find_first_not_of("0123456789", point + 1) == std::string::npos;
    return looksGrouped ? text + "0" : text;
}

std::optional<double> ReadNumber(std::string_view text)
{
    const auto parts = ScanReal(text, kQgisSyntax);
    if (!parts)
        return std::nullopt;
    // The nearest double, as QGIS wrote it.
    const DecimalReading reading = ReadDecimal(parts->number);
    // A text can have the right syntax and still give no usable double; the caller sees the same
    // empty result for both failures.
    if (reading.outcome != DecimalReading::Outcome::Read)
        return std::nullopt;
    return reading.value;
}

std::optional<double> PointsPer(std::string_view unit)
{
    // An inch is 25.4 mm or 72 points, so 25.4 mm comes out as 72.
    if (unit == "MM")
        return 72.0 / 25.4;
    if (unit == "Point" || unit == "Points")
        return 1.0;
    if (unit == "Inch")
        return 72.0;
    // Empty rather than a factor of 1, so that a size in map units is not taken for points;
    // PointsOf in qgis_symbol.cpp then drops the width.
    return std::nullopt;
}

namespace {

// QGIS's own words for its renderers and units, as its dialogs show them.
constexpr std::pair<std::string_view, MessageId> kRendererNames[] = {
    {"singleSymbol", MessageId::kRendererSingleSymbol},
    {"categorizedSymbol", MessageId::kRendererCategorized},
    {"graduatedSymbol", MessageId::kRendererGraduated},
    {"RuleRenderer", MessageId::kRendererRuleBased},
    {"pointDisplacement", MessageId::kRendererPointDisplacement},
    {"pointCluster", MessageId::kRendererPointCluster},
    {"invertedPolygonRenderer", MessageId::kRendererInvertedPolygons},
    {"mergedFeatureRenderer", MessageId::kRendererMergedFeatures},
    {"heatmapRenderer", MessageId::kRendererHeatmap},
    {"25dRenderer", MessageId::kRendererTwoAndAHalfD},
    {"nullSymbol", MessageId::kRendererNoSymbols},
    {"embeddedSymbol", MessageId::kRendererEmbeddedSymbols},
};
// For display only: conversion is up to PointsPer, so a unit added here still has no size in
// points.
constexpr std::pair<std::string_view, MessageId> kUnitNames[] = {
    {"MapUnit", MessageId::kUnitMapUnits},
    {"Pixel", MessageId::kUnitPixels},
    {"Percentage", MessageId::kUnitPercent},
    {"RenderMetersInMapUnits", MessageId::kUnitMetersAtScale},
    {"MetersInMapUnits", MessageId::kUnitMetersAtScale},
    {"MM", MessageId::kUnitMillimeters},
    {"Point", MessageId::kUnitPoints},
    {"Inch", MessageId::kUnitInches},
};

// The name QGIS shows for its own word; a word it has no other name for, as it stands.
Message Named(std::string_view word, std::span<const std::pair<std::string_view, MessageId>> names)
{
    for (const auto& [own, shown] : names)
        if (own == word)
            return shown;
    return std::string(word);
}

}  // namespace

Message RendererName(std::string_view type)
{
    return Named(type, kRendererNames);
}

Message UnitName(std::string_view unit)
{
    return Named(unit, kUnitNames);
}

// Looks at direct children only and takes the first match. Without one it returns a null node,
// which tests false in a condition.
pugi::xml_node OptionNamed(pugi::xml_node map, std::string_view name)
{
    for (pugi::xml_node option : map.children("Option"))
        if (name == option.attribute("name").value())
            return option;
    return {};
}

namespace {

// An empty value still counts as found; nullopt means that neither form has the name. A layer
// without an option map needs no check, since pugixml's null node has no children.
std::optional<std::string> PropertyNamed(pugi::xml_node layer, std::string_view name)
{
    for (pugi::xml_node prop : layer.children("prop"))
        if (name == prop.attribute("k").value())
            return std::string(prop.attribute("v").value());
    if (pugi::xml_node option = OptionNamed(layer.child("Option"), name))
        return std::string(option.attribute("value").value());
    return std::nullopt;
}

// The outline's properties as QGIS 1.x named them; QGIS still reads them
// where the current name is missing, and so does this reader.
struct OlderName {
    std::string_view current, older;
};
constexpr std::array kOlderNames = {OlderName{"outline_color", "color_border"},
                                    OlderName{"outline_width", "width_border"},
                                    OlderName{"outline_style", "style_border"}};

}  // namespace

std::optional<std::string> LayerProperty(pugi::xml_node layer, std::string_view name)
{
    if (auto property = PropertyNamed(layer, name))
        return property;
    // Reached only when the current name is absent, so a property present under both names keeps
    // its current value. Names outside the table, such as "line_width", have no second chance.
    for (const OlderName& names : kOlderNames)
        if (names.current == name)
            return PropertyNamed(layer, names.older);
    return std::nullopt;
}

std::optional<Colour> ReadRgba(std::string_view text)
{
    std::array<int, 4> channels{};
    // Each pass reads one integer and the comma after it. The first three channels must be
    // followed by a comma, so "255,0,0" fails at the third; after the fourth, whatever follows is
    // ignored.
    for (int& channel : channels) {
        const auto result = std::from_chars(text.data(), text.data() + text.size(), channel);
        if (result.ec != std::errc() || channel < 0 || channel > 255)
            return std::nullopt;
        text.remove_prefix(static_cast<size_t>(result.ptr - text.data()));
        if (!text.empty() && text.front() == ',')
            text.remove_prefix(1);
        else if (&channel != &channels.back())
            return std::nullopt;
    }
    // Exactly "#", six digits and the terminating null; it fits because every channel was checked
    // to lie within 0 to 255.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", channels[0], channels[1], channels[2]);
    return Colour{hex, channels[3]};
}

std::optional<Colour> ReadHexColour(std::string_view text)
{
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        !std::all_of(text.begin() + 1, text.end(), isHex))
        return std::nullopt;
    // The last six digits are the colour in both forms, as alpha comes first in the longer one:
    // "#80FF0000" gives "#ff0000" with alpha 128.
    std::string hex = "#" + std::string(text.substr(text.size() - 6));
    for (char& c : hex)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int alpha = 255;
    if (text.size() == 9)
        std::from_chars(text.data() + 1, text.data() + 3, alpha, 16);
    return Colour{hex, alpha};
}

std::string FadedOnWhite(std::string_view hex, double opacity)
{
    const double opaque = std::clamp(opacity, 0.0, 1.0);
    // A text of another length comes back unchanged, which also keeps the fixed offsets below
    // inside the string.
    if (hex.size() != 7 || opaque >= 1)
        return std::string(hex);
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        int channel = 0;
        std::from_chars(hex.data() + 1 + 2 * i, hex.data() + 3 + 2 * i, channel, 16);
        // Blends the channel with white's 255: black at opacity 0.5 gives 127.5, rounded to 128,
        // hence "#808080".
        channels[i] = static_cast<int>(std::lround(channel * opaque + 255 * (1 - opaque)));
    }
    char faded[8];
    std::snprintf(faded, sizeof faded, "#%02x%02x%02x", channels[0], channels[1], channels[2]);
    return faded;
}

// Writes the bound's whole part with each separator in turn and looks for the result in the label.
// For 1624.09 the first try is "1,624", which "1,624.09 - 5,000" contains, so the answer is ","
// with "." as decimal mark.
std::optional<LabelGrouping> GroupingOfLabel(std::string_view label, double bound)
{
    const double whole = std::floor(std::abs(bound));
    // Below 1000 there is nothing to group; the upper limit keeps the cast to long long in range,
    // and infinities and NaN drop out here too.
    if (!std::isfinite(whole) || whole < 1000 || whole > 1e15)
        return std::nullopt;
    const std::string digits = std::to_string(static_cast<long long>(whole));
    // The separators QGIS's languages group with: a comma, a point, a blank
    // and the no-break spaces, each with the decimal mark it goes with.
    static constexpr std::pair<std::string_view, std::string_view> kSeparators[] = {
        {",", "."}, {".", ","}, {"\u00a0", ","}, {"\u202f", ","}, {" ", ","}, {"'", "."}};
    for (const auto& [separator, mark] : kSeparators) {
        std::string grouped;
        for (size_t i = 0; i < digits.size(); ++i) {
            // Counts digits from the right: in "1624" three remain at index 1, so the separator
            // goes before the 6. The test on i keeps one from leading a number such as "162400".
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += separator;
            grouped += digits[i];
        }
        const size_t at = label.find(grouped);
        // Not the start of a longer number ("21,624" for 1624).
        if (at == std::string_view::npos || (at > 0 && std::isdigit(static_cast<unsigned char>(label[at - 1]))))
            continue;
        return LabelGrouping{std::string(separator), std::string(mark)};
    }
    return std::nullopt;
}

}  // namespace legend
