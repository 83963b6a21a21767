#pragma once

#include <vector>

#include "legend/messages.h"
#include "legend/parameters.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// Settings that build but give a misleading legend, one finding each: a
// minimal size at or above the object size, the same text as group and
// decimal mark, an empty circle colour, categories without a colour, and
// colours that SVG readers draw differently; the size legend's settings
// only for a kind that has one.
std::vector<Message> SettingWarnings(const TypedLegend& legend, const LegendParameters& p);

}  // namespace legend
