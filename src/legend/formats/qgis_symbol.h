#pragma once

// A class's own symbol as QGIS draws it, in the texts of its row's cells
// (legend_form.h): a line symbol's width, and a fill's pattern with the
// colour painted under it. Empty texts where QGIS draws the class as the
// key draws every class (a solid fill, a marker).

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace legend {

struct QgisClassSymbol {
    std::string lineWidth;   // in points; "0": QGIS's hairline
    std::string pattern;     // a brush's name ("b_diagonal", "dense4") or "lines ANGLE SPACING WIDTH"
    std::string background;  // #rrggbb under the pattern; empty: none
};

// The enabled layers of a symbol in the order QGIS paints them, the topmost
// last: with symbol levels switched on, by their rendering pass.
std::vector<pugi::xml_node> LayersAsPainted(pugi::xml_node symbol);

QgisClassSymbol ReadClassSymbol(pugi::xml_node symbol);

// A width in points as a row keeps it: to a thousandth, at most the 10 pt a
// row takes ("0.737" for QGIS's 0.26 mm).
std::string WidthText(double points);

}  // namespace legend
