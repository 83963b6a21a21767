#pragma once

// Where the size circles or the bar scale's ticks go, and their labels, for
// value and label settings other than the default ones (which the bodies
// draw as they always have).

#include <string>
#include <vector>

#include "legend/checked_real.h"
#include "legend/legend_form.h"
#include "legend/parameters.h"
#include "legend/size_rule.h"

namespace legend {

struct SizeMark {
    Real radius;        // circles only
    Real cy;            // circles only
    Real top;           // a circle's top, where its leader line runs; a tick's height
    Real labelY;        // baseline of the value label
    std::string label;  // the label's text, not yet escaped
};

struct SizeLegendPlan {
    std::vector<SizeMark> marks;  // circles largest first, or ticks from the top
    Real cx;                      // centre line of the circles
    Real lineEnd;                 // where leader lines end
    Real labelX;                  // circles: where labels start
    Real bodyHeight;              // circles: from the group's top to the lowest drawn point
    Real keyShift;                // bars: how far labels pushed the key down
    Real legendHeight;            // LegendaHoogte
};

// The bar scale of the maximal value: ticks at the four bar tops and the
// foot, labelled with the maximal value, 3/4, 1/2, 1/4 of it and 0.
std::vector<SizeMark> FixedScaleTicks(Real straal, int labelGrootte, double maxWaarde, const LabelFormat& format);

// Reads Straal, AantalParten and KopHoogte of the current build from p; the
// maximal value is read from the form. Fails with the message of a setting
// or a number that does not fit.
SizeLegendPlan PlanSizeLegend(const LegendForm& form, const LegendaParameters& p,
                              const SizeLegendSettings& settings);

}  // namespace legend
