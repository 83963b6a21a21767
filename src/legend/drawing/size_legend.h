#pragma once

// Where the size circles or the bar scale's ticks go, their leaders and
// their labels: one plan for every value series, from which the bodies draw.

#include <optional>
#include <string>
#include <vector>

#include "legend/drawing/size_rule.h"
#include "legend/messages.h"
#include "legend/numbers/checked_real.h"
#include "legend/parameters.h"

namespace legend {

struct SizeMark {
    Real radius;        // circles only
    Real cy;            // circles only
    Real top;           // a circle's top, where its leader line runs; a tick's height
    Real labelY;        // baseline of the value label
    std::string label;  // the label's text, not yet escaped
    bool moved = false; // the label was moved down from its own place to clear the one above
    Real bendX = 0;     // a moved label's leader: where it turns down to the label
    bool labelled = true;  // ticks only: a crowded scale labels every second (third...) tick
    Real share = 0;     // the fixed series: the mark's share of the maximal value
    Real value = 0;     // the other series: the value shown
    // Symbols side by side: how far right of the centre line this one's
    // centre stands, and where its label, centred under it, starts.
    Real x = 0;
    std::optional<Real> labelX = std::nullopt;
};

struct SizeLegendPlan {
    std::vector<SizeMark> marks;  // circles largest first, or ticks from the top
    Real cx;                      // centre line of the circles
    Real lineEnd;                 // where leader lines of labels in their own place end
    Real labelX;                  // circles: where labels start
    Real bodyDrop = 0;            // pie and circles: how far the group moves down to make room for the top label
    Real bodyHeight;              // pie and circles: from the group's top to the lowest drawn point, the drop included
    Real legendHeight;            // LegendaHoogte without the key, for symbols beside no key
    double lineWidth = 1;         // of leaders, ticks and the scale line
    std::vector<Message> warnings;  // values that make a misleading legend
};

// Baseline of a label centred on its line, below the line: half the height
// of a digit, in label sizes. A moved label's leader ends this far above
// its baseline, at the middle of its digits.
inline constexpr double kCentredOnLine = 0.35;

// How far a label's digits reach above its baseline, in label sizes: a
// label under a symbol or a box starts that far below the gap under it.
inline constexpr double kLabelAscent = 0.75;
// How far they reach below it (a label's size is its ascent and descent).
inline constexpr double kLabelDescent = 0.25;

// The least distance, in label sizes, between the baselines of two value
// labels, between the tops of two circles of the nice series, and between
// two labelled ticks of the bar scale.
inline constexpr double kLabelDistance = 0.8;

struct Build;

// Where size circles (or squares) stand: concentric with the pie, or
// beside it on its foot (the atlas style); alone, nested on one foot,
// stacked apart one under another, or side by side in a row.
enum class CirclePlacement { Concentric, BesideThePie, Nested, Stacked, InARow };

// The maximal value the size legend is planned with: the fixed series of
// the default settings is placed without it.
double SizeLegendMaxValue(const Build& b);

// Takes Straal, KopHoogte and the sizes of the current build from its
// parameters, the values and the maximal value from its legend. Fails with
// the message of a value that does not fit.
SizeLegendPlan PlanSizeCircles(const Build& b, CirclePlacement placement);

// The least distance between two labels' baselines in the atlas style, in label sizes.
inline constexpr double kAtlasLabelDistance = 1.2;

// Writes the marks' labels: the fixed series' shares of maxValue, or the
// values of the other series, in the settings' format.
void LabelSizeMarks(SizeLegendPlan& plan, const SizeLegendSettings& settings, double maxValue);

}  // namespace legend
