#include "legend/formats/qgis_lines.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "legend/kinds/legend_kinds.h"

namespace legend {
namespace {

using pugi::xml_node;

// A line's width as QGIS stores it (in its unit) and on paper.
struct LineWidth {
    double inUnit;
    std::string unit;
    double points;
};

struct WidthClass {
    std::string label;
    LineWidth width;
    xml_node symbol;
};

bool Enabled(xml_node layer)
{
    return std::string_view(layer.attribute("enabled").as_string("1")) != "0";
}

// A line symbol's width: its widest enabled layer's, as QGIS gives a line
// symbol's width; nothing for another symbol, a width in map units or
// pixels, or none.
std::optional<LineWidth> WidthOf(xml_node symbol)
{
    if (std::string_view(symbol.attribute("type").value()) != "line")
        return std::nullopt;
    std::optional<LineWidth> widest;
    for (xml_node layer : symbol.children("layer")) {
        if (!Enabled(layer))
            continue;
        const auto width = ReadNumber(LayerProperty(layer, "line_width").value_or(""));
        const std::string unit = LayerProperty(layer, "line_width_unit").value_or("MM");
        const auto perUnit = PointsPer(unit);
        if (!width || !perUnit)
            return std::nullopt;
        if (!widest || *width * *perUnit > widest->points)
            widest = LineWidth{*width, unit, *width * *perUnit};
    }
    return widest;
}

std::string Label(xml_node range)
{
    std::string label = range.attribute("label").value();
    if (label.empty())
        label = std::string(range.attribute("lower").value()) + " - " + range.attribute("upper").value();
    return label;
}

// A label as one item of the value labels: its own semicolons escaped.
std::string EscapedSemicolons(std::string_view label)
{
    std::string escaped;
    for (const char c : label)
        escaped += c == ';' ? std::string("\\;") : std::string(1, c);
    return escaped;
}

// The classes drawn, with their widths; none when one is no line on paper.
std::vector<WidthClass> WidthClasses(xml_node renderer)
{
    std::map<std::string, xml_node> symbols;
    for (xml_node symbol : renderer.child("symbols").children("symbol"))
        symbols[symbol.attribute("name").value()] = symbol;
    std::vector<WidthClass> classes;
    for (xml_node range : renderer.child("ranges").children("range")) {
        if (std::string_view(range.attribute("render").as_string("true")) == "false")
            continue;
        const auto symbol = symbols.find(range.attribute("symbol").value());
        const auto width = symbol == symbols.end() ? std::nullopt : WidthOf(symbol->second);
        if (!width || !(width->points > 0))
            return {};
        classes.push_back({Label(range), *width, symbol->second});
    }
    return classes;
}

}  // namespace

bool ReadLineWidthClasses(xml_node renderer, QgisLegend& legend, SymbolColourOf colourOf)
{
    if (std::string_view(renderer.attribute("type").value()) != "graduatedSymbol" ||
        std::string_view(renderer.attribute("graduatedMethod").value()) != "GraduatedSize")
        return false;
    std::vector<WidthClass> classes = WidthClasses(renderer);
    // The legend's lines stand widest first, each thinner than the one before.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const WidthClass& a, const WidthClass& b) { return a.width.points > b.width.points; });
    const auto alike = [](const WidthClass& a, const WidthClass& b) { return !(b.width.points < a.width.points); };
    if (classes.size() < 2 || std::adjacent_find(classes.begin(), classes.end(), alike) != classes.end())
        return false;
    // The widths are the listed values, drawn linearly from the widest at
    // its width in points: each line has its class's width. They are the
    // numbers QGIS shows where the classes share a unit, points otherwise.
    const bool oneUnit = std::all_of(classes.begin(), classes.end(),
                                     [&](const WidthClass& each) { return each.width.unit == classes.front().width.unit; });
    const auto value = [&](const WidthClass& each) { return oneUnit ? each.width.inUnit : each.width.points; };
    std::string values, labels;
    for (const WidthClass& each : classes) {
        values += (values.empty() ? "" : "; ") + DataNumberText(value(each));
        labels += (labels.empty() ? "" : "; ") + EscapedSemicolons(each.label);
    }
    legend.diagramType = KindNamed("lines");
    legend.objectSize = NumberText(classes.front().width.points);
    legend.maxValue = DataNumberText(value(classes.front()));
    legend.scaling = "linear";
    legend.values = values;
    legend.valueLabels = labels;
    if (const auto colour = colourOf(classes.front().symbol))
        legend.circleColour = colour->hex;
    legend.report.push_back(
        {MessageId::kLineWidthClasses, {std::to_string(classes.size()), Quoted(renderer.attribute("attr").value())}});
    return true;
}

}  // namespace legend
