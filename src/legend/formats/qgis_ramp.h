#pragma once

// A colour ramp from a layer's style: the colours a graduated renderer's
// classes were given from its colour ramp, or a raster's singleband
// pseudocolour shader, as the colour ramp legend's colours placed at values
// and the range they span.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "legend/legend_form.h"

namespace pugi {
class xml_node;
}  // namespace pugi

namespace legend {

struct QgisRamp {
    std::string colours;  // "V=C; V=C; ...", rising
    std::string low, high;
};

// A graduated renderer's ramp over its classes (their bounds as drawn, in
// order, and their colours): each class's colour at its middle, and the
// stops of the renderer's gradient ramp between them where QGIS took the
// classes' colours from it (class i of n at i / (n - 1) along the ramp).
// Nothing for fewer than two classes.
std::optional<QgisRamp> GraduatedRamp(pugi::xml_node renderer, const std::vector<std::pair<double, double>>& bounds,
                                      const std::vector<std::string>& colours);

// A raster style's interpolated singleband pseudocolour shader: its items'
// colours at their values, over the shader's range. Nothing for a style
// that has none.
std::optional<QgisRamp> RasterRamp(pugi::xml_node style);

// The ramp's colours into the form, and its range where the legend has no
// size rule of its own (whose minimal and maximal values those are).
void ApplyQgisRamp(const QgisRamp& ramp, bool sized, LegendForm& form);

// The kind that draws a ramp.
int RampKind();

}  // namespace legend
