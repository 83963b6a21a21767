#pragma once

// Reading the values QGIS writes into its styles: numbers, units, colours,
// and the <prop>/<Option> forms of a symbol layer's properties.

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "legend/messages.h"

namespace legend {

// The shortest text that reads back as the same double.
std::string NumberText(double value);
// A value of the map's data (a break, a maximum) as the legend's fields
// take it: NumberText, with a zero added where it would read as a number
// grouped by thousands ("113.005" becomes "113.0050"), so that no thousands
// separator of the legend's turns it into 113005 and no note asks.
std::string DataNumberText(double value);
// A whole text as a finite number; nothing otherwise.
std::optional<double> ReadNumber(std::string_view text);

// Points per unit of the sizes QGIS can put on paper (MM, Point, Inch);
// nothing for map units, pixels and the like.
std::optional<double> PointsPer(std::string_view unit);

// A renderer's type and a size unit as QGIS's dialogs name them
// ("invertedPolygonRenderer": "Inverted polygons"; "MapUnit": "map units"),
// in the user's language where the window speaks another.
Message RendererName(std::string_view type);
Message UnitName(std::string_view unit);

// A child <Option name="..."> of an <Option type="Map">.
pugi::xml_node OptionNamed(pugi::xml_node map, std::string_view name);

// A symbol layer's property: <prop k v> up to QGIS 3.26, <Option name value>
// in the layer's option map from 3.18 on; an outline's property also by
// its QGIS 1.x name ("color_border") where the current one is missing.
std::optional<std::string> LayerProperty(pugi::xml_node layer, std::string_view name);

// The separator a range's label groups a bound's thousands with, as QGIS
// writes its labels in the user's language ("1,624.09 - 5,000" groups with
// ","), with the decimal mark that goes with it; nothing where the label
// shows no bound of four digits or more grouped.
struct LabelGrouping {
    std::string thousands;
    std::string decimalMark;
};
std::optional<LabelGrouping> GroupingOfLabel(std::string_view label, double bound);

struct Colour {
    std::string hex;  // #rrggbb
    int alpha = 255;
};

// "r,g,b,a", from 3.36 on with a lossless tail ("...,255,rgb:0.28,..."):
// the first four integers count.
std::optional<Colour> ReadRgba(std::string_view text);

// A diagram attribute's "#rrggbb" (or "#aarrggbb").
std::optional<Colour> ReadHexColour(std::string_view text);

// A #rrggbb colour as it shows on white when drawn this opaque (0 to 1):
// how a translucent outline looks on the legend's white frame.
std::string FadedOnWhite(std::string_view hex, double opacity);

}  // namespace legend
