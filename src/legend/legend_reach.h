#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "legend/legend_form.h"
#include "legend/parameters.h"
#include "legend/svg_text.h"
#include "legend/text_measure.h"

namespace legend {

// How far right a built legend's contents reach, in points, and what
// reaches that far ("the title "Population ..."", "a bar", ...).
struct Reach {
    double right = 0;
    std::string element;
};
Reach RightmostReach(std::string_view svg, TextMeasure& measure);

// A build as the window and the command line run it: with "fit", the width
// becomes the smallest that holds every element plus the margin on the
// right; otherwise an element that sticks out of the frame is a warning.
struct BuildOutcome {
    std::optional<std::string> error;    // as MaakSVGCode gives it
    std::optional<std::string> warning;  // without a full stop
};
BuildOutcome BuildLegend(const LegendForm& form, LegendaParameters& p, SvgText& svg, TextMeasure& measure);

}  // namespace legend
