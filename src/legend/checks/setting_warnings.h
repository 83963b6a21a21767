#pragma once

#include <vector>

#include "legend/drawing/size_rule.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"

namespace legend {

// Settings that build but give a misleading legend, one finding each: a
// minimal size at or above the object size, the same text as group and
// decimal mark, an empty circle colour, categories without a colour, and
// colours that SVG readers draw differently. sizes: the size legend's settings, when the type has one.
std::vector<Message> SettingWarnings(const LegendForm& form, const LegendaParameters& p,
                                     const SizeLegendSettings* sizes);

}  // namespace legend
