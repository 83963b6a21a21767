#pragma once

#include <vector>

#include "legend/drawing/legend_plan.h"
#include "legend/messages.h"
#include "legend/text_measure.h"

namespace legend {

// How far right a planned legend's contents reach, in points, and what
// reaches that far ("the text "Population ..."", "a box or bar", ...).
struct Reach {
    double right = 0;
    Message element = std::string();
};

// What the checks find in a plan: its reach, and the texts that cover part
// of one another, one finding per pair ("the texts "500" and "1000"
// overlap"), at most three named.
struct Survey {
    Reach reach;
    std::vector<Message> overlaps;
};
Survey SurveyPlan(const LegendPlan& plan, TextMeasure& measure);

}  // namespace legend
