#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/drawing/svg_text.h"
#include "legend/legend_form.h"
#include "legend/parameters.h"
#include "legend/text_measure.h"

namespace legend {

// How far right a built legend's contents reach, in points, and what
// reaches that far ("the text "Population ..."", "a box or bar", ...).
struct Reach {
    double right = 0;
    Message element = std::string();
};
Reach RightmostReach(std::string_view svg, TextMeasure& measure);

// Texts of a built legend that cover part of one another, one finding per
// pair ("the texts "500" and "1000" overlap"), at most three named.
std::vector<Message> OverlappingTexts(std::string_view svg, TextMeasure& measure);

// A build as the window and the command line run it: with "fit", the width
// becomes the smallest that holds every element plus the margin on the
// right; otherwise an element that sticks out of the frame is a warning.
// A legend that builds but reads badly warns, one finding each: a text
// beyond the frame, texts that overlap, categories without a colour, and a
// font that had to be replaced.
struct BuildOutcome {
    std::optional<Message> error;  // as MaakSVGCode gives it
    std::vector<Message> warnings;
};
BuildOutcome BuildLegend(const LegendForm& form, LegendaParameters& p, SvgText& svg, TextMeasure& measure);

}  // namespace legend
