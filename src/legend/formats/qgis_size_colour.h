#pragma once

// Size and colour in one legend from QGIS: a classified point layer (its
// renderer's classes the key) whose markers' size is data-defined, by QGIS's
// size assistant or by a scale_linear or scale_exp expression, becomes the
// size legend with the key of classes beside it.

#include <optional>
#include <string_view>

#include "legend/formats/qgis_style.h"

namespace legend {

// A size scale as QGIS draws it: a value v of the data is drawn at
// minSize + ((clamp(v) - minValue) / (maxValue - minValue))^exponent *
// (maxSize - minSize), in the marker's unit.
struct SizeScale {
    double minValue, maxValue, minSize, maxSize, exponent;
};

// The scale of an expression that is, or holds, one call of scale_linear
// (value, domain_min, domain_max, range_min, range_max) or scale_exp(...,
// exponent) with numbers for its bounds, as QGIS's size assistant writes it
// (coalesce(scale_exp("pop", 0, 23417, 1, 10, 0.57), 0)); nothing for any
// other expression, which the legend cannot follow.
std::optional<SizeScale> ScaleOfExpression(std::string_view expression);

// The classes of a layer whose markers' size the legend follows stand
// beside the size symbols as their key, which draw in a neutral fill.
void KeepTheClassesBesideTheSizes(QgisLegend& legend);

}  // namespace legend
