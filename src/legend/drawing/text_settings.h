#pragma once

#include "legend/legend_form.h"
#include "legend/parameters.h"

namespace legend {

// The font family and the three font sizes of a form, read and checked into
// the parameters; the colour key's boxes follow the label size. A text that
// does not read ends the build with a message that says which and why.
void ReadTextSettings(const LegendForm& form, LegendaParameters& p);

}  // namespace legend
