#pragma once

// A graduated renderer of line widths (QGIS's method "Size" on a line
// layer: roads by traffic, rivers by discharge) as proportional lines.

#include <pugixml.hpp>

#include <optional>

#include "legend/formats/qgis_style.h"
#include "legend/formats/qgis_values.h"

namespace legend {

// The colour a symbol's legend patch shows, as the style reader finds it.
using SymbolColourOf = std::optional<Colour> (*)(pugi::xml_node symbol);

// Takes the renderer's classes as proportional lines, each at its own
// width (widest first, labelled as QGIS labels it) and in the colour of
// the first; whether the renderer was one of line widths on paper that
// tell its classes apart.
bool ReadLineWidthClasses(pugi::xml_node renderer, QgisLegend& legend, SymbolColourOf colourOf);

}  // namespace legend
