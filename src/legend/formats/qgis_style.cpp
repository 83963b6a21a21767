#include "legend/formats/qgis_style.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "legend/formats/qgis_archive.h"
#include "legend/formats/qgis_lines.h"
#include "legend/formats/qgis_size_colour.h"
#include "legend/formats/qgis_symbol.h"
#include "legend/formats/qgis_values.h"
#include "legend/drawing/size_rule.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/messages.h"
#include "legend/settings.h"

namespace legend {
namespace {

// QGIS draws a line of width 0 one device pixel wide: on paper, this thin.
constexpr double kHairline = 0.25;
// The legend frame's fill, and the colour of the leaders drawn on it, as
// the style's colours are written (#rrggbb in lower case).
constexpr std::string_view kFrameFill = "#ffffff";
constexpr std::string_view kLeaderColour = "#000000";

using pugi::xml_node;

// Reads one layer's style (or a .qml's root) into a QgisLegend.
class StyleReader {
public:
    // mapScale: the denominator of the map the legend goes with; 0 when unknown.
    StyleReader(std::string file, QgisLegend& legend, double mapScale)
        : file_(std::move(file)), legend_(legend), mapScale_(mapScale)
    {
    }

    [[noreturn]] void Error(Message detail) const { Fail({MessageId::kInFile, {Quoted(file_), std::move(detail)}}); }
    void Note(MessageId id, std::vector<Message> values = {}) { legend_.report.push_back({id, std::move(values)}); }

    void Read(xml_node style)
    {
        // A raster's pseudocolour is a colour ramp, and nothing else is read.
        if ((legend_.ramp = RasterRamp(style))) {
            legend_.diagramType = RampKind();
            Note(MessageId::kRasterRampTaken, {legend_.ramp->low, legend_.ramp->high});
            return;
        }
        CheckKind(style);
        // QGIS 2 kept a layer's transparency in percent instead.
        const auto transparency = ReadNumber(style.child_value("layerTransparency"));
        opacity_ = std::clamp(ReadNumber(style.child_value("layerOpacity")).value_or(1.0 - transparency.value_or(0) / 100),
                              0.0, 1.0);
        const xml_node renderer = ClassRenderer(style.child("renderer-v2"));
        const bool sizeClasses = ReadSizeClasses(renderer) || ReadLineWidthClasses(renderer, legend_, SymbolColour);
        if (!sizeClasses)
            ReadClasses(renderer);
        const bool sized = sizeClasses || ReadMarkerSize(renderer);
        if (sized)
            ReadSizeLegend(renderer.child("data-defined-size-legend"), false);
        if (sized && !sizeClasses && !legend_.categories.empty())
            KeepTheClassesBesideTheSizes(legend_);
        const bool diagram = ReadDiagram(style);
        // A single symbol without sizes or a diagram: its key of one entry;
        // one whose diagram or size the user switched off is refused with
        // that reason (its legend was meant to be that one).
        if (!diagram && !sized && legend_.categories.empty() &&
            std::string_view(renderer.attribute("type").value()) == "singleSymbol" && !SwitchedOff(renderer))
            ReadSingleSymbol(renderer);
        if (!diagram && !sized && legend_.categories.empty())
            Error(NothingToTake(renderer));
        // Classes alone (a categorized or graduated map): a legend of its classes.
        if (!diagram && !sized)
            legend_.diagramType = kClasses;
        TakeTheClassesOpacity();
    }

private:
    // Files that are QGIS's but hold no vector style this legend reads.
    void CheckKind(xml_node style)
    {
        if (style.child("pipe") || style.child("rasterrenderer"))
            Error(MessageId::kRasterStyle);
        const std::string_view version = style.attribute("version").value();
        const bool legacy = version.starts_with("0.") || version.starts_with("1.") || style.child("singlesymbol") ||
                            style.child("graduatedsymbol") || style.child("uniquevalue") ||
                            style.child("continuoussymbol");
        if (legacy && !style.child("renderer-v2"))
            Error(MessageId::kOldQgisStyle);
    }

    // A point cluster, point displacement or merged-feature renderer draws
    // with the renderer it wraps: that one has the classes.
    xml_node ClassRenderer(xml_node renderer)
    {
        static constexpr std::pair<std::string_view, MessageId> kWrappers[] = {
            {"pointCluster", MessageId::kClusterRenderer},
            {"pointDisplacement", MessageId::kDisplacementRenderer},
            {"mergedFeatureRenderer", MessageId::kMergedRenderer}};
        const std::string_view type = renderer.attribute("type").value();
        for (const auto& [wrapper, said] : kWrappers) {
            if (type == wrapper) {
                const xml_node inner = renderer.child("renderer-v2");
                Note(said, {RendererName(inner.attribute("type").value())});
                return inner;
            }
        }
        return renderer;
    }

    static Message NothingToTake(xml_node renderer)
    {
        const std::string type = renderer.attribute("type").value();
        return type.empty() ? Message(MessageId::kNothingWithoutRenderer)
                            : Message(MessageId::kNothingWithRenderer, {RendererName(type)});
    }

    // A symbol's colour as its legend patch shows it: that of its topmost
    // enabled layer that paints one (QGIS lists the layers bottom first, so a
    // road's casing lies under its fill line, an icon's background under it).
    // A layer paints its fill, or its outline where it has no brush or a
    // transparent one (a hollow marker); a layer of its own symbol (a marker
    // line, a centroid fill) paints that symbol's.
    // With symbol levels switched on QGIS draws the layers by their rendering
    // pass: the topmost is that of the highest pass (a casing listed last
    // but of pass 0 lies under the road's coloured line).
    static std::optional<Colour> SymbolColour(xml_node symbol)
    {
        std::vector<xml_node> layers;
        for (xml_node layer : symbol.children("layer"))
            layers.push_back(layer);
        const xml_node renderer = symbol.parent().parent();
        if (std::string_view(renderer.name()) == "renderer-v2" && renderer.attribute("symbollevels").as_int(0) == 1)
            std::stable_sort(layers.begin(), layers.end(), [](xml_node a, xml_node b) {
                return a.attribute("pass").as_int(0) < b.attribute("pass").as_int(0);
            });
        // An outline alone (a border drawn over the fill below) is the
        // colour only when no layer below paints an area.
        std::optional<Colour> outlineOnly;
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (std::string_view(layer->attribute("enabled").as_string("1")) == "0")
                continue;
            if (const xml_node own = layer->child("symbol"))
                if (const auto colour = SymbolColour(own))
                    return WithSymbolOpacity(*colour, symbol);
            const bool brush = LayerProperty(*layer, "style").value_or("solid") != "no";
            const bool outline = LayerProperty(*layer, "outline_style").value_or("solid") != "no";
            const auto fill = ReadRgba(LayerProperty(*layer, "color").value_or(""));
            const bool painted = brush && fill && fill->alpha > 0;
            for (const char* property : {"color", "line_color"}) {
                if (property == std::string_view("color") && !brush)
                    continue;
                if (const auto text = LayerProperty(*layer, property))
                    if (const auto colour = ReadRgba(*text); colour && colour->alpha > 0)
                        return WithSymbolOpacity(*colour, symbol);
            }
            if (!painted && outline && !outlineOnly)
                if (const auto colour = ReadRgba(LayerProperty(*layer, "outline_color").value_or(""));
                    colour && colour->alpha > 0)
                    outlineOnly = WithSymbolOpacity(*colour, symbol);
        }
        return outlineOnly;
    }

    // A colour as the symbol draws it: its alpha times the symbol's opacity.
    static Colour WithSymbolOpacity(Colour colour, xml_node symbol)
    {
        const double opacity = std::clamp(symbol.attribute("alpha").as_double(1.0), 0.0, 1.0);
        colour.alpha = static_cast<int>(std::lround(colour.alpha * opacity));
        return colour;
    }

    // A class's colour, and how opaque QGIS draws it: the colour's own
    // alpha times the layer's opacity (see TakeTheClassesOpacity).
    void AddCategory(const std::string& label, const Colour& colour, xml_node symbol = {})
    {
        classOpacities_.push_back(colour.alpha / 255.0 * opacity_);
        classShapes_.push_back(symbol ? KeyShapeOf(symbol) : "box");
        classOutlines_.push_back(symbol ? OutlineOf(symbol) : std::nullopt);
        QgisLegend::Category category{label, colour.hex};
        if (symbol) {
            const QgisClassSymbol own = ReadClassSymbol(symbol);
            category.lineWidth = own.lineWidth;
            category.pattern = own.pattern;
            category.background = own.background;
        }
        legend_.categories.push_back(std::move(category));
    }

    // How opaque QGIS draws a colour of a symbol: its alpha, the symbol's
    // opacity and the layer's (which fade the outline as much as the fill).
    double OpacityOf(const Colour& colour, xml_node symbol) const
    {
        return colour.alpha / 255.0 * std::clamp(symbol.attribute("alpha").as_double(1.0), 0.0, 1.0) * opacity_;
    }

    // The outline a fill's topmost enabled layer draws around it: its
    // colour and width in points; nothing for other symbols or no outline.
    struct Outline {
        std::string colour;
        double points;
        bool operator==(const Outline&) const = default;
    };
    std::optional<Outline> OutlineOf(xml_node symbol) const
    {
        if (std::string_view(symbol.attribute("type").value()) != "fill")
            return std::nullopt;
        xml_node top;
        for (xml_node layer : symbol.children("layer"))
            if (std::string_view(layer.attribute("enabled").as_string("1")) != "0")
                top = layer;
        if (!top || LayerProperty(top, "outline_style").value_or("solid") == "no")
            return std::nullopt;
        const auto colour = ReadRgba(LayerProperty(top, "outline_color").value_or(""));
        const auto width = ReadNumber(LayerProperty(top, "outline_width").value_or(""));
        const auto perUnit = PointsPer(LayerProperty(top, "outline_width_unit").value_or("MM"));
        if (!colour || colour->alpha == 0 || !width || !perUnit)
            return std::nullopt;
        return Outline{FadedOnWhite(colour->hex, OpacityOf(*colour, symbol)),
                       *width > 0 ? std::min(*width * *perUnit, kMaxLeaderWidth) : kHairline};
    }

    // Boxes all outlined alike in QGIS are outlined so in the key; boxes
    // outlined each its own way keep their own outline (or none).
    void TakeTheClassesOutline()
    {
        if (classOutlines_.empty())
            return;
        if (std::all_of(classOutlines_.begin(), classOutlines_.end(),
                        [&](const auto& outline) { return outline == classOutlines_.front(); })) {
            if (classOutlines_.front()) {
                legend_.outlineColour = classOutlines_.front()->colour;
                legend_.outlineWidth = NumberText(classOutlines_.front()->points);
            }
            return;
        }
        for (size_t k = 0; k < classOutlines_.size() && k < legend_.categories.size(); ++k) {
            QgisLegend::Category& category = legend_.categories[k];
            category.outlineWidth = classOutlines_[k] ? WidthText(classOutlines_[k]->points) : "0";
            category.outlineColour = classOutlines_[k] ? classOutlines_[k]->colour : "";
        }
    }

    // How a class's key shows its symbol: a line symbol as a line, a marker
    // whose topmost layer is a circle as a circle, a fill whose topmost layer
    // has no brush as an outline-only box; anything else as a filled box.
    static std::string_view KeyShapeOf(xml_node symbol)
    {
        const std::string_view type = symbol.attribute("type").value();
        if (type == "line")
            return "line";
        xml_node top;
        for (xml_node layer : symbol.children("layer"))
            if (std::string_view(layer.attribute("enabled").as_string("1")) != "0")
                top = layer;
        if (!top || top.child("symbol"))
            return "box";
        if (type == "marker")
            return LayerProperty(top, "name").value_or("circle") == "circle" ? "circle" : "box";
        // Hollow when no layer paints an area (a border over a fill is a filled box).
        if (type == "fill" && std::none_of(symbol.children("layer").begin(), symbol.children("layer").end(),
                                           [](xml_node layer) {
                                               return std::string_view(layer.attribute("enabled").as_string("1")) != "0" &&
                                                      LayerProperty(layer, "style").value_or("solid") != "no";
                                           }))
            return "outline";
        return "box";
    }

    // The classes' symbols drawn alike in the key: the shape they share.
    void TakeTheClassesShape()
    {
        TakeTheClassesOutline();
        if (classShapes_.empty() || classShapes_.front() == "box")
            return;
        if (std::all_of(classShapes_.begin(), classShapes_.end(),
                        [&](std::string_view shape) { return shape == classShapes_.front(); }))
            legend_.keyShape = std::string(classShapes_.front());
    }

    // A class QGIS draws for the features no other class takes ("all other
    // values", an empty or NULL value, a rule ELSE) is the key's no-data
    // box, apart from the classes.
    void TakeAsNoData(const std::string& label, const Colour& colour, xml_node symbol = {})
    {
        const bool named = !label.empty() && label != "ELSE" && label != "NULL";
        legend_.noData = named ? label : "No data";
        legend_.noDataColour = colour.hex;
        Note(MessageId::kNoDataTaken, {Quoted(*legend_.noData)});
        if (const auto pattern = PatternOf(symbol))
            Note(MessageId::kPatternAsColour, {Quoted(*legend_.noData), *pattern});
    }

    // The brush pattern of a fill's topmost enabled layer ("b_diagonal",
    // "dense4"); nothing for a solid fill, no brush, or another symbol.
    static std::optional<std::string> PatternOf(xml_node symbol)
    {
        if (!symbol || std::string_view(symbol.attribute("type").value()) != "fill")
            return std::nullopt;
        xml_node top;
        for (xml_node layer : symbol.children("layer"))
            if (std::string_view(layer.attribute("enabled").as_string("1")) != "0")
                top = layer;
        const std::string style = top ? LayerProperty(top, "style").value_or("solid") : "solid";
        if (style == "solid" || style == "no")
            return std::nullopt;
        return style;
    }

    // Break values grouped as QGIS's labels group the bounds ("1,624.09").
    void TakeTheLabelsGrouping(const std::string& label, std::pair<double, double> range)
    {
        if (legend_.thousands)
            return;
        for (const double bound : {range.first, range.second})
            if (const auto grouping = GroupingOfLabel(label, bound)) {
                legend_.thousands = grouping->thousands;
                legend_.decimalMark = grouping->decimalMark;
                return;
            }
    }

    // The ranges' bounds as break values when each range starts where the one
    // before ended, rising; otherwise the ranges keep their labels as rows.
    void TakeTheBreaks(const std::vector<std::pair<double, double>>& ranges)
    {
        if (ranges.empty())
            return;
        bool joined = true;
        for (size_t i = 0; i < ranges.size(); ++i) {
            joined = joined && ranges[i].first < ranges[i].second;
            if (i > 0)
                joined = joined && ranges[i].first == ranges[i - 1].second;
        }
        if (!joined) {
            Note(MessageId::kRangesNotJoined);
            return;
        }
        std::string breaks = DataNumberText(ranges.front().first);
        for (const auto& range : ranges)
            breaks += "; " + DataNumberText(range.second);
        legend_.breaks = breaks;
        legend_.classLabels = "breaks";
        Note(MessageId::kBreaksTaken, {std::to_string(ranges.size() + 1)});
    }

    // Classes all as opaque as each other are filled so (as a layer's opacity
    // makes them); where they differ, each translucent one is said.
    void TakeTheClassesOpacity()
    {
        if (classOpacities_.empty())
            return;
        const auto percent = [](double opaque) { return std::lround(opaque * 100); };
        const bool alike = std::all_of(classOpacities_.begin(), classOpacities_.end(),
                                       [&](double opaque) { return percent(opaque) == percent(classOpacities_[0]); });
        if (alike) {
            if (percent(classOpacities_[0]) < 100) {
                const double fill = ReadNumber(legend_.fillOpacity.value_or("1")).value_or(1.0);
                legend_.fillOpacity = NumberText(percent(classOpacities_[0] * fill) / 100.0);
            }
            return;
        }
        for (size_t k = 0; k < classOpacities_.size(); ++k)
            if (percent(classOpacities_[k]) < 100)
                Note(MessageId::kTranslucentClass,
                     {Quoted(legend_.categories[k].label), std::to_string(percent(classOpacities_[k]))});
    }

    // A rule-based renderer: each active rule with a symbol is a class, in
    // order, nested rules after their parent with its label before theirs
    // ("Main roads: Motorway"); a switched-off rule hides its children too.
    // The same class drawn at several scales (rules alike but for their
    // scale range) is taken once. Only an ELSE of the top level catches
    // what no class takes (the no-data box); a nested ELSE is the rest of
    // its group, a class of it.
    void ReadRules(xml_node rules, const std::map<std::string, xml_node>& symbols, int& taken,
                   const std::string& parentLabel = {}, bool topLevel = true)
    {
        for (xml_node rule : rules.children("rule")) {
            // A rule is named by its label; one without is shown by its filter,
            // which names no group: only labels go before the rules below.
            const std::string named = rule.attribute("label").value();
            std::string label = named.empty() ? std::string(rule.attribute("filter").value()) : named;
            if (std::string_view(rule.attribute("checkstate").as_string("1")) == "0") {
                Note(MessageId::kRuleSwitchedOff, {Quoted(label)});
                continue;
            }
            if (!parentLabel.empty())
                label = label.empty() ? parentLabel : parentLabel + ": " + label;
            if (const xml_node symbol = rule.attribute("symbol") ? FindSymbol(symbols, rule) : xml_node()) {
                if (const auto colour = SymbolColour(symbol)) {
                    if (topLevel && std::string_view(rule.attribute("filter").value()) == "ELSE" && !legend_.noData) {
                        TakeAsNoData(named, *colour, symbol);
                    } else if (!HasCategory(label, colour->hex)) {
                        AddCategory(label, *colour, symbol);
                        ++taken;
                    }
                } else {
                    Note(MessageId::kRuleWithoutColour, {Quoted(label)});
                }
            }
            ReadRules(rule, symbols, taken,
                      named.empty() ? parentLabel : (parentLabel.empty() ? named : parentLabel + ": " + named), false);
        }
    }

    bool HasCategory(const std::string& label, const std::string& colour) const
    {
        return std::any_of(legend_.categories.begin(), legend_.categories.end(),
                           [&](const auto& category) { return category.label == label && category.colour == colour; });
    }

    // Symbols are stored in string order ("0", "1", "10", "2"): join by name.
    static std::map<std::string, xml_node> SymbolsByName(xml_node renderer)
    {
        std::map<std::string, xml_node> symbols;
        for (xml_node symbol : renderer.child("symbols").children("symbol"))
            symbols[symbol.attribute("name").value()] = symbol;
        return symbols;
    }

    static xml_node FindSymbol(const std::map<std::string, xml_node>& symbols, xml_node item)
    {
        const auto symbol = symbols.find(item.attribute("symbol").value());
        return symbol == symbols.end() ? xml_node() : symbol->second;
    }

    // Whether the style holds a diagram or a data-defined marker size that is switched off.
    bool SwitchedOff(xml_node renderer) const
    {
        if (std::find(legend_.report.begin(), legend_.report.end(), Message(MessageId::kDiagramSwitchedOff)) !=
            legend_.report.end())
            return true;
        for (xml_node symbol : renderer.child("symbols").children("symbol"))
            for (xml_node layer : symbol.children("layer")) {
                const xml_node size = OptionNamed(
                    OptionNamed(layer.child("data_defined_properties").child("Option"), "properties"), "size");
                if (size && std::string_view(OptionNamed(size, "active").attribute("value").value()) != "true")
                    return true;
            }
        return false;
    }

    // A single symbol is a key of one entry, named as QGIS's own legend
    // names it: by the layer (the style file's, when given).
    void ReadSingleSymbol(xml_node renderer)
    {
        const xml_node symbol = renderer.child("symbols").child("symbol");
        const auto colour = symbol ? SymbolColour(symbol) : std::nullopt;
        if (!colour)
            return;
        const std::string label = legend_.layerName.empty() ? "Features" : legend_.layerName;
        AddCategory(label, *colour, symbol);
        Note(MessageId::kSingleSymbolTaken, {Quoted(label)});
        TakeTheClassesShape();
    }

    void ReadClasses(xml_node renderer)
    {
        const std::string_view type = renderer.attribute("type").value();
        const bool categorized = type == "categorizedSymbol";
        const bool rules = type == "RuleRenderer";
        if (!categorized && !rules && type != "graduatedSymbol")
            return;
        const std::map<std::string, xml_node> symbols = SymbolsByName(renderer);
        if (rules) {
            int taken = 0;
            ReadRules(renderer.child("rules"), symbols, taken);
            Note(MessageId::kRulesTaken, {std::to_string(taken)});
            TakeTheClassesShape();
            return;
        }
        const xml_node list = renderer.child(categorized ? "categories" : "ranges");
        int taken = 0;
        std::vector<std::pair<double, double>> ranges;
        for (xml_node item : list.children(categorized ? "category" : "range")) {
            std::string label = item.attribute("label").value();
            if (label.empty())
                label = categorized ? item.attribute("value").value()
                                    : std::string(item.attribute("lower").value()) + " - " + item.attribute("upper").value();
            if (std::string_view(item.attribute("render").as_string("true")) == "false") {
                Note(MessageId::kClassNotDrawn, {Quoted(label)});
                continue;
            }
            const auto symbol = symbols.find(item.attribute("symbol").value());
            const auto colour = symbol == symbols.end() ? std::nullopt : SymbolColour(symbol->second);
            if (!colour) {
                Note(MessageId::kClassWithoutColour, {Quoted(label)});
                continue;
            }
            const std::string_view value = item.attribute("value").value();
            if (categorized && (value.empty() || value == "NULL") && !legend_.noData) {
                TakeAsNoData(item.attribute("label").value(), *colour, symbol->second);
                continue;
            }
            AddCategory(label, *colour, symbol->second);
            if (!categorized) {
                ranges.emplace_back(item.attribute("lower").as_double(), item.attribute("upper").as_double());
                TakeTheLabelsGrouping(label, ranges.back());
            }
            ++taken;
        }
        Note(categorized ? MessageId::kCategorizedClasses : MessageId::kGraduatedClasses,
             {std::to_string(taken), Quoted(renderer.attribute("attr").value())});
        // Classes QGIS tells apart by size or line width alone (a graduated
        // renderer of sizes) would be boxes alike: said.
        const auto& categories = legend_.categories;
        if (categories.size() > 1 && std::all_of(categories.begin(), categories.end(), [&](const auto& category) {
                return category.colour == categories.front().colour;
            }))
            Note(MessageId::kClassesOfOneColour, {std::to_string(categories.size())});
        TakeTheBreaks(ranges);
        TakeTheClassesShape();
        if (!categorized && (legend_.ramp = GraduatedRamp(renderer, ranges, ClassColours())))
            Note(MessageId::kGraduatedRampTaken, {legend_.ramp->low, legend_.ramp->high});
    }

    std::vector<std::string> ClassColours() const
    {
        std::vector<std::string> colours;
        for (const QgisLegend::Category& category : legend_.categories)
            colours.push_back(category.colour);
        return colours;
    }

    // A graduated renderer of sizes (QGIS's method "Size"): markers of one
    // colour whose size tells the classes apart. Its legend is the classes'
    // circles (or squares) at their sizes, nested on one foot, each labelled
    // as QGIS labels it: listed values of the largest size's fractions, drawn
    // at that size linearly, so that each circle has its class's diameter.
    bool ReadSizeClasses(xml_node renderer)
    {
        if (std::string_view(renderer.attribute("type").value()) != "graduatedSymbol" ||
            std::string_view(renderer.attribute("graduatedMethod").value()) != "GraduatedSize")
            return false;
        const std::map<std::string, xml_node> symbols = SymbolsByName(renderer);
        struct SizeClass {
            std::string label;
            double points;
        };
        std::vector<SizeClass> classes;
        xml_node first;
        for (xml_node range : renderer.child("ranges").children("range")) {
            if (std::string_view(range.attribute("render").as_string("true")) == "false")
                continue;
            const xml_node symbol = FindSymbol(symbols, range);
            const xml_node layer = symbol.child("layer");
            if (std::string_view(symbol.attribute("type").value()) != "marker" || !layer)
                return false;
            const auto size = ReadNumber(LayerProperty(layer, "size").value_or(""));
            const auto perUnit = PointsPerUnit(LayerProperty(layer, "size_unit").value_or("MM"));
            if (!size || !(*size > 0) || !perUnit)
                return false;
            std::string label = range.attribute("label").value();
            if (label.empty())
                label = std::string(range.attribute("lower").value()) + " - " + range.attribute("upper").value();
            classes.push_back({label, *size * *perUnit});
            if (!first)
                first = symbol;
        }
        if (classes.size() < 2)
            return false;
        double largest = 0;
        for (const SizeClass& each : classes)
            largest = std::max(largest, each.points);
        std::string values, labels;
        for (const SizeClass& each : classes) {
            values += (values.empty() ? "" : "; ") + NumberText(each.points / largest);
            labels += (labels.empty() ? "" : "; ") + EscapedSemicolons(each.label);
        }
        const xml_node layer = first.child("layer");
        legend_.diagramType = IsSquareMarker(layer) ? kSquares : kCircleChart;
        legend_.circlePositions = kOverlapping;
        legend_.objectSize = NumberText(largest / 2);
        legend_.maxValue = "1";
        legend_.scaling = "linear";
        legend_.values = values;
        legend_.valueLabels = labels;
        if (const auto colour = SymbolColour(first))
            legend_.circleColour = colour->hex;
        ReadMarkerLook(first, layer);
        Note(MessageId::kSizeClasses, {std::to_string(classes.size()), Quoted(renderer.attribute("attr").value())});
        return true;
    }

    // A marker's data-defined size through a size-scale transformer (QGIS's
    // size assistant): size = minSize + (clamp(v) - minValue)^e * (maxSize -
    // minSize) / (maxValue - minValue)^e, a diameter in the layer's unit.
    bool ReadMarkerSize(xml_node renderer)
    {
        for (xml_node symbol : renderer.child("symbols").children("symbol")) {
            if (std::string_view(symbol.attribute("type").value()) != "marker")
                continue;
            for (xml_node layer : symbol.children("layer")) {
                const xml_node properties =
                    OptionNamed(layer.child("data_defined_properties").child("Option"), "properties");
                const xml_node size = OptionNamed(properties, "size");
                if (!size || std::string_view(OptionNamed(size, "active").attribute("value").value()) != "true")
                    continue;
                const xml_node transformer = OptionNamed(size, "transformer");
                // Classes keep their legend when the sizes cannot be followed.
                const bool curved = OptionNamed(OptionNamed(transformer, "d"), "curve") || OptionNamed(transformer, "curve");
                if (curved && !legend_.categories.empty()) {
                    Note(MessageId::kSizeCurveLeftOut);
                    return false;
                }
                const std::string expression = OptionNamed(size, "expression").attribute("value").value();
                if (const auto scale = OptionNamed(transformer, "d") ? std::nullopt : ScaleOfExpression(expression)) {
                    const SizeScale drawn = TakeSizeScale(symbol, layer, *scale);
                    Note(MessageId::kSizeFromExpression, {Quoted(expression), NumberText(drawn.maxSize),
                                                          UnitName(UnitOf(layer)), NumberText(drawn.maxValue),
                                                          NumberText(drawn.exponent)});
                    return true;
                }
                if (!OptionNamed(transformer, "d") && !legend_.categories.empty()) {
                    if (expression.empty())
                        Note(MessageId::kSizeDataDefined);
                    else
                        Note(MessageId::kSizeExpression, {Quoted(expression)});
                    return false;
                }
                ReadSizeTransformer(symbol, layer, transformer);
                return true;
            }
        }
        return false;
    }

    // A pie's start and direction. QGIS 3.12 and later hold the start as
    // rotationOffset, degrees clockwise from 3 o'clock (270: the top), and
    // the direction as 0 (clockwise) or 1 (counter-clockwise); earlier ones
    // hold angleOffset, sixteenths of a degree counter-clockwise from 3
    // o'clock, and run counter-clockwise.
    void ReadPieTurn(xml_node category)
    {
        std::optional<double> start;
        if (const auto offset = ReadNumber(category.attribute("rotationOffset").value()))
            start = *offset + 90;
        else if (const auto old = ReadNumber(category.attribute("angleOffset").value()))
            start = 90 - *old / 16;
        if (start)
            legend_.startAngle = NumberText(std::fmod(std::fmod(*start, 360) + 360, 360));
        const std::string_view direction = category.attribute("direction").as_string("1");
        legend_.direction = direction == "0" ? "clockwise" : "counterclockwise";
    }

    // QGIS draws a square marker with its size as the side, as a circle's
    // is its diameter: the same sizes make proportional squares.
    static bool IsSquareMarker(xml_node layer)
    {
        const std::string shape = LayerProperty(layer, "name").value_or("circle");
        return shape == "square" || shape == "rounded_square" || shape == "square_with_corners";
    }

    void ReadSizeTransformer(xml_node symbol, xml_node layer, xml_node transformer)
    {
        const xml_node d = OptionNamed(transformer, "d");
        if (!transformer || !d)
            Error(MessageId::kNoSizeAssistant);
        if (OptionNamed(d, "curve") || OptionNamed(transformer, "curve"))
            Error(MessageId::kSizeCurve);
        const auto number = [&](const char* name) {
            const auto value = ReadNumber(OptionNamed(d, name).attribute("value").value());
            if (!value)
                Error({MessageId::kAssistantValueMissing, {std::string(name)}});
            return *value;
        };
        const int scaleType = OptionNamed(d, "scaleType").attribute("value").as_int(0);
        const SizeScale scale{number("minValue"), number("maxValue"), number("minSize"), number("maxSize"),
                              scaleType == 0 ? 1.0 : number("exponent")};
        const SizeScale drawn = TakeSizeScale(symbol, layer, scale);
        Note(MessageId::kMarkerSize, {NumberText(drawn.maxSize), UnitName(UnitOf(layer)), NumberText(drawn.maxValue),
                                      NumberText(drawn.exponent)});
    }

    static std::string UnitOf(xml_node layer) { return LayerProperty(layer, "size_unit").value_or("MM"); }

    // A size scale (the size assistant's, or an expression's) as the size
    // legend's rule, in points; the scale as a diameter's.
    SizeScale TakeSizeScale(xml_node symbol, xml_node layer, const SizeScale& scale)
    {
        const double minValue = scale.minValue, maxValue = scale.maxValue;
        double minSize = scale.minSize, maxSize = scale.maxSize, exponent = scale.exponent;
        if (!(maxValue > minValue) || !(maxSize > 0) || !(exponent > 0))
            Error(MessageId::kAssistantNotGrowing);
        const std::string unit = UnitOf(layer);
        const auto perUnit = PointsPerUnit(unit);
        if (!perUnit)
            Error({MessageId::kMarkerUnit, {UnitName(unit)}});
        // With scale method "area", QGIS draws the square root of the size
        // as the diameter.
        if (LayerProperty(layer, "scale_method").value_or("diameter") == "area") {
            if (minSize > 0)
                Note(MessageId::kMarkerByAreaFromMinimum);
            minSize = std::sqrt(minSize);
            maxSize = std::sqrt(maxSize);
            exponent /= 2;
        }
        legend_.diagramType = IsSquareMarker(layer) ? kSquares : kCircleChart;
        legend_.objectSize = NumberText(maxSize * *perUnit / 2);
        legend_.maxValue = DataNumberText(maxValue);
        legend_.scaling = exponent == 0.5 ? "area" : exponent == 1.0 ? "linear" : NumberText(exponent);
        legend_.minValue = DataNumberText(minValue);
        legend_.minSize = NumberText(minSize * *perUnit / 2);
        if (const auto colour = SymbolColour(symbol))
            legend_.circleColour = colour->hex;
        ReadMarkerLook(symbol, layer);
        return {minValue, maxValue, minSize, maxSize, exponent};
    }

    // A label as one item of the value labels: its own semicolons escaped.
    static std::string EscapedSemicolons(std::string_view label)
    {
        std::string escaped;
        for (const char c : label)
            escaped += c == ';' ? std::string("\\;") : std::string(1, c);
        return escaped;
    }

    // QGIS's own size legend (a marker's or a diagram's): its classes are
    // the values to show, its title the title, its labels' common ending the
    // suffix, and its layout the circles' where the legend can draw it.
    void ReadSizeLegend(xml_node sizeLegend, bool pie)
    {
        if (!sizeLegend)
            return;
        std::string values, suffix;
        std::vector<std::string> labels;
        bool sameSuffix = true, ownLabels = false;
        for (xml_node item : sizeLegend.child("classes").children("class")) {
            const auto value = ReadNumber(item.attribute("size").value());
            if (!value)
                continue;
            const std::string number = NumberText(*value);
            values += (values.empty() ? "" : "; ") + DataNumberText(*value);
            const std::string_view label = item.attribute("label").value();
            const bool numbered = label.starts_with(number);
            const std::string ending = numbered ? std::string(label.substr(number.size())) : "";
            sameSuffix = sameSuffix && numbered && (values == DataNumberText(*value) || ending == suffix);
            suffix = ending;
            // A label QGIS shows otherwise ("2'000", "small") is the value's own.
            labels.emplace_back(EscapedSemicolons(label));
            ownLabels = ownLabels || (!label.empty() && !numbered);
        }
        if (!values.empty()) {
            legend_.values = values;
            Note(MessageId::kSizeLegendValues, {values});
            if (sameSuffix && !suffix.empty())
                legend_.suffix = suffix;
            if (!sameSuffix && ownLabels) {
                std::string joined;
                for (size_t k = 0; k < labels.size(); ++k)
                    joined += (k == 0 ? "" : "; ") + labels[k];
                legend_.valueLabels = joined;
                Note(MessageId::kSizeLegendLabels, {joined});
            }
        }
        if (const std::string title = sizeLegend.attribute("title").value(); !title.empty())
            legend_.title = title;
        const bool separated = std::string_view(sizeLegend.attribute("type").value()) == "separated";
        if (pie && separated)
            Note(MessageId::kSizeLegendSeparated);
        else if (!pie)
            legend_.circlePositions = separated ? kSeparate : kOverlapping;
        const xml_node font = sizeLegend.child("text-style").child("font");
        if (font && font.attribute("family").value()[0] != '\0')
            Note(MessageId::kSizeLegendFont,
                 {std::string(font.attribute("family").value()), std::string(font.attribute("size").value())});
    }

    bool ReadDiagram(xml_node style)
    {
        xml_node renderer = style.child("LinearlyInterpolatedDiagramRenderer");
        const bool interpolated = renderer;
        if (!interpolated)
            renderer = style.child("SingleCategoryDiagramRenderer");
        const xml_node category = renderer.child("DiagramCategory");
        if (!category)
            return false;
        const std::string_view type = renderer.attribute("diagramType").value();
        if (type != "Pie" && type != "Histogram") {
            Note(MessageId::kDiagramNotTaken, {std::string(type)});
            return false;
        }
        if (std::string_view(category.attribute("enabled").as_string("1")) == "0") {
            Note(MessageId::kDiagramSwitchedOff);
            return false;
        }
        const bool pie = type == "Pie";
        if (!legend_.categories.empty())
            Note(MessageId::kDiagramReplacesClasses);
        legend_.categories.clear();
        classOpacities_.clear();
        for (xml_node attribute : category.children("attribute")) {
            std::string label = attribute.attribute("label").value();
            if (label.empty()) {
                label = attribute.attribute("field").value();
                if (label.size() >= 2 && label.front() == '"' && label.back() == '"')
                    label = label.substr(1, label.size() - 2);
            }
            auto colour = ReadHexColour(attribute.attribute("color").value());
            if (!colour) {
                Note(MessageId::kAttributeWithoutColour, {Quoted(label)});
                continue;
            }
            if (const auto opacity = ReadNumber(attribute.attribute("colorOpacity").value()))
                colour->alpha = static_cast<int>(std::lround(*opacity * 255));
            AddCategory(label, *colour);
        }

        ReadPenAndOpacity(category);
        if (pie)
            ReadPieTurn(category);
        const std::string unit = category.attribute("sizeType").as_string("MM");
        const auto perUnit = PointsPerUnit(unit);
        if (!perUnit && unit == "MapUnit") {
            // The classes and colours hold; the sizes wait for the map's scale.
            legend_.diagramType = pie ? kPieChart : kBarChart;
            Note(MessageId::kDiagramInMapUnits);
            return true;
        }
        if (!perUnit)
            Error({MessageId::kDiagramUnit, {UnitName(unit)}});
        const bool byArea = std::string_view(category.attribute("scaleDependency").value()) == "Area";
        const auto points = [&](double size) { return size * *perUnit; };
        if (!pie) {
            legend_.diagramType = kBarChart;
            if (const auto barWidth = ReadNumber(category.attribute("barWidth").value()))
                legend_.barWidth = NumberText(points(*barWidth));
        } else {
            legend_.diagramType = interpolated ? kPieChartWithCircles : kPieChart;
            if (interpolated)
                SizeCirclesInThePen();
        }
        if (interpolated) {
            ReadInterpolatedSize(renderer, pie, byArea, points);
            ReadSizeLegend(renderer.child("data-defined-size-legend"), pie);
        }
        else if (const auto width = ReadNumber(category.attribute("width").value()))
            legend_.objectSize = NumberText(pie ? points(*width) / 2 : points(*width));
        const MessageId scaled = !interpolated ? MessageId::kOneSize
                                 : byArea      ? MessageId::kScaledByArea
                                               : MessageId::kScaledByDiameter;
        Note(pie ? MessageId::kPieDiagram : MessageId::kHistogramDiagram,
             {std::to_string(legend_.categories.size()), UnitName(unit), scaled});
        if (const auto minimum = ReadNumber(category.attribute("minimumSize").value()); minimum && *minimum > 0)
            NoteMinimumSize(points(*minimum), NumberText(*minimum), UnitName(unit));
        return true;
    }

    // QGIS draws no diagram narrower than its minimum size (a diameter): say
    // so when the legend's smallest circle is.
    void NoteMinimumSize(double minimumPoints, const std::string& minimum, const Message& unit)
    {
        if (!legend_.objectSize || !legend_.maxValue || !legend_.scaling)
            return;
        const double maxValue = *ReadNumber(*legend_.maxValue);
        std::vector<double> values;
        if (legend_.values) {
            for (std::string_view rest = *legend_.values; !rest.empty();) {
                const size_t end = std::min(rest.find(';'), rest.size());
                if (const auto value = ReadNumber(rest.substr(0, end)))  // "25; 50": blanks lead
                    values.push_back(*value);
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
        } else if (maxValue > 0) {
            values = NiceSeries(maxValue);
        }
        if (values.empty())
            return;
        const double exponent = *legend_.scaling == "area" ? kAreaExponent : kLinearExponent;
        const SizeRule rule{exponent, maxValue, *ReadNumber(*legend_.objectSize),
                            ReadNumber(legend_.minValue.value_or("0")).value_or(0),
                            ReadNumber(legend_.minSize.value_or("0")).value_or(0)};
        const double smallest = *std::min_element(values.begin(), values.end());
        const double diameter = 2 * static_cast<double>(rule.Radius(smallest).value());
        if (diameter < minimumPoints)
            Note(MessageId::kDiagramMinimum, {minimum, unit, NumberText(smallest)});
    }

    // Size for value v: with area scaling, square roots of v and the two
    // values first; then w = upper·r + lower·(1 − r), r = (v − lo)/(hi − lo).
    template <typename Points>
    void ReadInterpolatedSize(xml_node renderer, bool pie, bool byArea, const Points& points)
    {
        const auto number = [&](const char* name) {
            const auto value = ReadNumber(renderer.attribute(name).value());
            if (!value)
                Error({MessageId::kDiagramValueMissing, {std::string(name)}});
            return *value;
        };
        const double lowerValue = number("lowerValue"), upperValue = number("upperValue");
        const double lowerWidth = number("lowerWidth"), upperWidth = number("upperWidth");
        if (!(upperValue > lowerValue) || !(upperWidth > 0))
            Error(MessageId::kDiagramNotGrowing);
        // A pie's width is its diameter; a bar's, its length.
        const double scale = pie ? 0.5 : 1.0;
        legend_.objectSize = NumberText(points(upperWidth) * scale);
        legend_.maxValue = DataNumberText(upperValue);
        if (!pie)
            return;
        legend_.scaling = byArea ? "area" : "linear";
        legend_.minValue = DataNumberText(lowerValue);
        legend_.minSize = NumberText(points(lowerWidth) * scale);
        if (byArea && lowerValue > 0)
            Note(MessageId::kDiagramByAreaFromLower);
    }

    // A marker as the map draws it: its fill's opacity (the colour's alpha,
    // the symbol's and the layer's opacity), and its outline's colour and
    // width, none where QGIS draws none; a width of 0 is QGIS's hairline.
    void ReadMarkerLook(xml_node symbol, xml_node layer)
    {
        const auto fill = ReadRgba(LayerProperty(layer, "color").value_or(""));
        const double opacity = (fill ? fill->alpha / 255.0 : 1.0) *
                               std::clamp(symbol.attribute("alpha").as_double(1.0), 0.0, 1.0) * opacity_;
        if (opacity < 1)
            legend_.fillOpacity = NumberText(std::round(opacity * 100) / 100);
        const auto outline = ReadRgba(LayerProperty(layer, "outline_color").value_or(""));
        if (LayerProperty(layer, "outline_style").value_or("solid") == "no" || (outline && outline->alpha == 0)) {
            legend_.outlineWidth = "0";
            return;
        }
        const auto width = ReadNumber(LayerProperty(layer, "outline_width").value_or(""));
        const auto perUnit = PointsPer(LayerProperty(layer, "outline_width_unit").value_or("MM"));
        if (width && perUnit)
            legend_.outlineWidth = NumberText(*width > 0 ? std::min(*width * *perUnit, kMaxLeaderWidth) : kHairline);
        if (outline)
            legend_.outlineColour = FadedOnWhite(outline->hex, OpacityOf(*outline, symbol));
    }

    // The pie's unfilled size circles are drawn in its pen's colour, unless
    // that is the frame's white, where they would vanish: then black, as
    // their leaders. An invisible pen leaves them as the leaders are.
    void SizeCirclesInThePen()
    {
        if (legend_.outlineWidth == "0" || !legend_.outlineColour)
            return;
        const bool white = *legend_.outlineColour == kFrameFill;
        legend_.circleColour = std::string(white ? kLeaderColour : *legend_.outlineColour);
    }

    // The diagram's opacity is the fill's; its pen the outline: none when
    // invisible, else its colour and width. A pen of width 0 is QGIS's
    // hairline.
    void ReadPenAndOpacity(xml_node category)
    {
        if (const auto opacity = ReadNumber(category.attribute("opacity").value()); opacity && *opacity < 1)
            legend_.fillOpacity = NumberText(std::clamp(*opacity, 0.0, 1.0));
        const auto pen = ReadHexColour(category.attribute("penColor").value());
        const int alpha = category.attribute("penAlpha").as_int(255) * (pen ? pen->alpha : 255) / 255;
        if (alpha == 0) {
            legend_.outlineWidth = "0";
            return;
        }
        const auto width = ReadNumber(category.attribute("penWidth").value());
        const auto perUnit = PointsPer(category.attribute("lineSizeType").as_string("MM"));
        if (!width || !perUnit)
            return;
        legend_.outlineWidth = NumberText(*width > 0 ? std::min(*width * *perUnit, kMaxLeaderWidth) : kHairline);
        if (pen)
            legend_.outlineColour = pen->hex;
    }

    // Points per unit of a QGIS size: map units (taken as metres) only at a
    // known map scale, said once.
    std::optional<double> PointsPerUnit(std::string_view unit)
    {
        if (unit != "MapUnit" || !(mapScale_ > 0))
            return PointsPer(unit);
        if (!saidScale_)
            Note(MessageId::kMapUnitsAtScale, {NumberText(mapScale_)});
        saidScale_ = true;
        return 1000.0 / mapScale_ * 72.0 / 25.4;
    }

    std::string file_;
    QgisLegend& legend_;
    double mapScale_ = 0;
    bool saidScale_ = false;
    double opacity_ = 1;
    std::vector<double> classOpacities_;
    std::vector<std::optional<Outline>> classOutlines_;  // of each class taken, where a fill draws one
    std::vector<std::string_view> classShapes_;  // the key shape of each class's symbol  // of each class taken, as QGIS draws it
};

std::string ListOfNames(const std::vector<std::string>& names)
{
    std::vector<std::string> quoted;
    for (const std::string& name : names)
        quoted.push_back(Quoted(name));
    return CommaList(quoted);
}

// What a layer's style gives, or why it gives nothing: the offer of a
// project's layers and the import run the same reader, so every layer
// offered builds.
struct LayerReading {
    std::string name;
    std::string id;
    xml_node layer;
    std::optional<QgisLegend> legend;
    Message whyNot = std::string();
    std::string shown;  // how the offer names it: the name, with the id where names repeat

    // Named by the user as QGIS shows it, by its id, or as offered.
    bool IsNamed(const std::string& given) const { return given == name || given == id || given == shown; }
};

LayerReading ReadLayer(xml_node mapLayer, const std::string& file, double mapScale)
{
    LayerReading reading{mapLayer.child_value("layername"), mapLayer.child_value("id"), mapLayer, QgisLegend{}, std::string(), {}};
    try {
        reading.legend->layerName = reading.name;
        StyleReader(file, *reading.legend, mapScale).Read(mapLayer);
    } catch (const LegendError& error) {
        // The reader names the file; the layer's reason goes without it.
        reading.legend.reset();
        const Message& message = error.message();
        const bool inFile = message.Id() == MessageId::kInFile && message.Values().front() == Message(Quoted(file));
        reading.whyNot = inFile ? message.Values().back() : message;
    }
    return reading;
}

// Layers of the same name are offered with their ids, so that each can be chosen.
std::vector<std::string> ShownNames(std::vector<LayerReading>& candidates)
{
    std::vector<std::string> shown;
    for (LayerReading& candidate : candidates) {
        const bool repeated = std::count_if(candidates.begin(), candidates.end(), [&](const LayerReading& other) {
                                  return other.name == candidate.name;
                              }) > 1;
        candidate.shown = repeated && !candidate.id.empty() ? candidate.name + " (" + candidate.id + ")" : candidate.name;
        shown.push_back(candidate.shown);
    }
    return shown;
}

// The project's layer to read: the one named, or the only one with
// something to take.
QgisLegend ChooseLayer(xml_node projectLayers, const std::string& file, const std::optional<std::string>& layer,
                       double mapScale)
{
    std::vector<LayerReading> candidates;
    for (xml_node mapLayer : projectLayers.children("maplayer")) {
        LayerReading reading = ReadLayer(mapLayer, file, mapScale);
        if (layer && reading.IsNamed(*layer) && !reading.legend)
            Fail({MessageId::kInFile, {Quoted(file), {MessageId::kLayerWithoutLegend, {Quoted(*layer), reading.whyNot}}}});
        if (reading.legend)
            candidates.push_back(std::move(reading));
    }
    if (candidates.empty())
        Fail({MessageId::kInFile, {Quoted(file), MessageId::kNoLayerWithLegend}});
    const std::vector<std::string> names = ShownNames(candidates);
    const auto chosen = [](LayerReading& reading) {
        QgisLegend legend = std::move(*reading.legend);
        legend.report.insert(legend.report.begin(), Message(MessageId::kLayerOfProject, {Quoted(reading.shown)}));
        return legend;
    };
    if (layer) {
        std::vector<LayerReading*> named;
        for (LayerReading& candidate : candidates)
            if (candidate.IsNamed(*layer))
                named.push_back(&candidate);
        if (named.size() == 1)
            return chosen(*named.front());
        if (named.empty())
            throw QgisLayerChoice({MessageId::kNoSuchLayer, {Quoted(file), Quoted(*layer), ListOfNames(names)}}, names);
        std::vector<std::string> alike;
        for (const LayerReading* candidate : named)
            alike.push_back(candidate->shown);
        throw QgisLayerChoice({MessageId::kSeveralLayers, {Quoted(file), ListOfNames(alike)}}, alike);
    }
    if (candidates.size() > 1)
        throw QgisLayerChoice({MessageId::kSeveralLayers, {Quoted(file), ListOfNames(names)}}, names);
    return chosen(candidates.front());
}

}  // namespace

QgisLegend ReadQgisStyleBytes(std::string_view bytes, const std::string& fileName,
                              const std::optional<std::string>& layer, UnpackFunction unpack, double mapScale)
{
    std::string unpacked;
    if (IsZip(bytes)) {
        unpacked = unpack(bytes, fileName, kMostQgisBytes);
        bytes = unpacked;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        if (bytes.find("import Qt") != std::string_view::npos)
            Fail({MessageId::kNotQgisButQtQuick, {Quoted(fileName)}});
        Fail({MessageId::kNotQgisNotXml,
              {Quoted(fileName), std::string(parsed.description()), std::to_string(parsed.offset)}});
    }
    const xml_node root = document.child("qgis");
    if (!root)
        Fail({MessageId::kNotQgisNoElement, {Quoted(fileName)}});

    if (const xml_node projectLayers = root.child("projectlayers"))
        return ChooseLayer(projectLayers, fileName, layer, mapScale);
    // A style file does not know its layer: a name given for it is the
    // title when the style has none.
    QgisLegend legend;
    legend.layerName = layer.value_or("");
    StyleReader(fileName, legend, mapScale).Read(root);
    return legend;
}


void ApplyQgisLegend(const QgisLegend& legend, LegendForm& form)
{
    if (!legend.categories.empty()) {
        CategoryGrid grid;
        FillStartGrid(grid, 0);
        int k = 0;
        for (const QgisLegend::Category& category : legend.categories) {
            ++k;
            grid.SetCell(CategoryGrid::kNumber, k, std::to_string(k));
            grid.SetCell(CategoryGrid::kLabel, k, category.label);
            grid.SetCell(CategoryGrid::kColour, k, category.colour);
            for (const auto& [column, text] : {std::pair{CategoryGrid::kOutlineWidth, &category.outlineWidth},
                                               {CategoryGrid::kOutlineColour, &category.outlineColour},
                                               {CategoryGrid::kLineWidth, &category.lineWidth},
                                               {CategoryGrid::kPattern, &category.pattern},
                                               {CategoryGrid::kBackground, &category.background}})
                grid.SetCell(column, k, *text);
        }
        form.grid = grid;
        form.Text(Field::EditParten) = std::to_string(k);
        // New classes are labelled, shaped and completed as the style says,
        // or as a new legend is: breaks or a no-data box of an earlier
        // legend belong to its classes, not to these.
        for (const Field field : {Field::ClassLabels, Field::Breaks, Field::NoData, Field::NoDataColour, Field::KeyShape})
            form.Text(field) = std::string(SettingOf(field).start);
    }
    if (legend.diagramType) {
        form.diagramType = *legend.diagramType;
        // A kind laid out by the circle positions always has one chosen.
        const LegendKind* kind = KindOf(form.diagramType);
        if (kind && kind->positions && form.circlePositions == kNoPosition)
            form.circlePositions = kCirclePositionsSetting.start;
    }
    if (legend.circlePositions)
        form.circlePositions = *legend.circlePositions;
    form.Text(Field::Values) = legend.values.value_or("nice");
    form.Text(Field::EditLegendaTitel) = legend.title.value_or(legend.layerName.empty() ? "Legend" : legend.layerName);
    form.Text(Field::EditOmschrijving1).clear();
    form.Text(Field::EditOmschrijving2).clear();
    form.Text(Field::OmitEmptyDescriptions) = kYes;
    // Titles and class labels of real maps run wider than the start width:
    // an imported legend is as wide as what it holds.
    form.Text(Field::FitWidth) = kYes;
    // A legend for a map drawn in QGIS is laid out for print.
    form.Text(Field::Style) = "atlas";
    const std::pair<const std::optional<std::string>*, Field> fields[] = {
        {&legend.objectSize, Field::EditStraal},   {&legend.maxValue, Field::EditMaxWaarde},
        {&legend.barWidth, Field::EditStaafBreedte}, {&legend.circleColour, Field::EditCirkelKleur},
        {&legend.scaling, Field::Scaling},        {&legend.minValue, Field::MinValue},
        {&legend.minSize, Field::MinSize},        {&legend.suffix, Field::Suffix},
        {&legend.outlineWidth, Field::OutlineWidth}, {&legend.outlineColour, Field::OutlineColour},
        {&legend.fillOpacity, Field::FillOpacity}, {&legend.valueLabels, Field::ValueLabels},
        {&legend.startAngle, Field::StartAngle},   {&legend.direction, Field::Direction},
        {&legend.classLabels, Field::ClassLabels}, {&legend.breaks, Field::Breaks},
        {&legend.noData, Field::NoData},           {&legend.noDataColour, Field::NoDataColour},
        {&legend.keyShape, Field::KeyShape},
        {&legend.thousands, Field::Thousands},     {&legend.decimalMark, Field::DecimalMark},
    };
    // A key beside the size symbols is the style's, never an earlier legend's.
    form.Text(Field::Key) = legend.key.value_or(std::string(SettingOf(Field::Key).start));
    for (const auto& [text, field] : fields)
        if (*text)
            form.Text(field) = **text;
    if (legend.ramp)
        ApplyQgisRamp(*legend.ramp, legend.maxValue.has_value(), form);
}

}  // namespace legend
