#pragma once

#include <optional>
#include <vector>

#include "legend/drawing/document.h"
#include "legend/drawing/svg_text.h"
#include "legend/messages.h"
#include "legend/parameters.h"
#include "legend/reading/typed_legend.h"
#include "legend/text_measure.h"

namespace legend {

// A build as the window and the command line run it: with "fit", the width
// becomes the smallest that holds every element plus the margin on the
// right; otherwise an element that sticks out of the frame is a warning.
// A legend that builds but reads badly warns, one finding each: a text
// beyond the frame, texts that overlap, categories without a colour, and a
// font that had to be replaced. The legend is planned, checked and then
// written once; the checks measure each planned text once.
struct BuildOutcome {
    std::optional<Message> error;  // as MaakSVGCode gives it
    std::optional<Field> errorSetting;  // the setting whose text the error is about
    std::vector<Message> warnings;
    LegendPlan plan;
};
BuildOutcome BuildLegend(const TypedLegend& legend, LegendParameters& p, SvgText& svg, TextMeasure& measure);

}  // namespace legend
