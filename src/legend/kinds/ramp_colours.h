#pragma once

// The colour ramp's own colours as typed: "C1; C2; ..." spread evenly, or
// "V1=C1; V2=C2; ..." each placed at its value. Read once, with the legend's
// other settings; where the values lie against the ramp's range is the
// build's to say, since the maximal value is read at its step.

#include <string_view>
#include <variant>

#include "legend/messages.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// The colours and their values, or why they do not read: a colour that not
// every reader draws alike, a value that is no number, values given to some
// colours only, values that do not rise, fewer than two colours. An empty
// text gives no colours (the palette's are drawn).
std::variant<RampColours, Message> ReadRampColours(std::string_view text);

// The colours a ramp draws, from its low end to its high end: its own, or
// else its palette's (viridis without one), as many as the palette has, or
// a tenth of a continuous map's apart.
std::vector<std::string> RampColoursOf(const RampSettings& ramp);

}  // namespace legend
