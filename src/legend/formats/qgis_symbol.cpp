#include "legend/formats/qgis_symbol.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "legend/formats/qgis_values.h"

namespace legend {
namespace {

using pugi::xml_node;

// The brushes of a simple fill the key draws as patterns (category_symbol.h).
constexpr std::string_view kBrushPatterns[] = {"horizontal", "vertical", "cross",  "b_diagonal", "f_diagonal",
                                               "diagonal_x", "dense1",   "dense2", "dense3",     "dense4",
                                               "dense5",     "dense6",   "dense7"};

// A width or distance with its unit, in points; nothing in map units or pixels.
std::optional<double> PointsOf(xml_node layer, std::string_view value, std::string_view unit)
{
    const auto number = ReadNumber(LayerProperty(layer, value).value_or(""));
    const auto perUnit = PointsPer(LayerProperty(layer, unit).value_or("MM"));
    if (!number || !perUnit)
        return std::nullopt;
    return *number * *perUnit;
}

}  // namespace

std::string WidthText(double points)
{
    constexpr double kMostWidth = 10;
    return NumberText(std::round(std::clamp(points, 0.0, kMostWidth) * 1000) / 1000);
}

namespace {

std::string_view ClassOf(xml_node layer)
{
    return layer.attribute("class").value();
}

// The width of a line symbol's topmost line: what the map shows on top.
std::string LineWidthOf(const std::vector<xml_node>& layers)
{
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if (ClassOf(*layer) == "SimpleLine")
            if (LayerProperty(*layer, "line_style").value_or("solid") != "no")
                if (const auto points = PointsOf(*layer, "line_width", "line_width_unit"))
                    return WidthText(*points);
    return {};
}

// A line pattern fill's lines: its angle, its distance and its line's width.
std::string LinePatternOf(xml_node layer)
{
    // "angle" from QGIS 3 on, "lineangle" before.
    const auto angle = ReadNumber(LayerProperty(layer, "angle").value_or(LayerProperty(layer, "lineangle").value_or("")));
    const auto distance = PointsOf(layer, "distance", "distance_unit");
    std::optional<double> width;
    for (const xml_node line : LayersAsPainted(layer.child("symbol")))
        if (const auto points = PointsOf(line, "line_width", "line_width_unit"))
            width = points;
    if (!angle || !distance || *distance <= 0 || !width)
        return {};
    return "lines " + NumberText(*angle) + " " + WidthText(*distance) + " " + WidthText(*width);
}

// The solid fill painted under the pattern layer, the nearest first.
std::string BackgroundBelow(const std::vector<xml_node>& layers, size_t pattern)
{
    for (size_t below = pattern; below-- > 0;) {
        if (ClassOf(layers[below]) != "SimpleFill" ||
            LayerProperty(layers[below], "style").value_or("solid") != "solid")
            continue;
        if (const auto colour = ReadRgba(LayerProperty(layers[below], "color").value_or("")); colour && colour->alpha > 0)
            return colour->hex;
    }
    return {};
}

}  // namespace

std::vector<xml_node> LayersAsPainted(xml_node symbol)
{
    std::vector<xml_node> layers;
    for (xml_node layer : symbol.children("layer"))
        if (std::string_view(layer.attribute("enabled").as_string("1")) != "0")
            layers.push_back(layer);
    const xml_node renderer = symbol.parent().parent();
    if (std::string_view(renderer.name()) == "renderer-v2" && renderer.attribute("symbollevels").as_int(0) == 1)
        std::stable_sort(layers.begin(), layers.end(), [](xml_node a, xml_node b) {
            return a.attribute("pass").as_int(0) < b.attribute("pass").as_int(0);
        });
    return layers;
}

QgisClassSymbol ReadClassSymbol(xml_node symbol)
{
    QgisClassSymbol own;
    const std::string_view type = symbol.attribute("type").value();
    const std::vector<xml_node> layers = LayersAsPainted(symbol);
    if (type == "line") {
        own.lineWidth = LineWidthOf(layers);
        return own;
    }
    if (type != "fill" || layers.empty())
        return own;
    // The topmost layer that paints an area: a brush, or a pattern of lines.
    for (size_t top = layers.size(); top-- > 0;) {
        const xml_node layer = layers[top];
        if (ClassOf(layer) == "LinePatternFill") {
            own.pattern = LinePatternOf(layer);
        } else if (ClassOf(layer) == "SimpleFill") {
            const std::string style = LayerProperty(layer, "style").value_or("solid");
            if (style == "no")
                continue;  // an outline alone: the area is the layer's below
            if (std::find(std::begin(kBrushPatterns), std::end(kBrushPatterns), style) != std::end(kBrushPatterns))
                own.pattern = style;
        }
        if (!own.pattern.empty())
            own.background = BackgroundBelow(layers, top);
        return own;
    }
    return own;
}

}  // namespace legend
