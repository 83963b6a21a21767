#pragma once

// The levels of a legend of proportional lines as one block that measures
// itself: its width and height come from the numbers it places its strokes
// and labels with, so that another block (a key of classes) can stand
// beside it without a survey of the drawing. Each level is a straight
// stroke whose width follows the size rule, widest first: stacked, each
// labelled beside its middle; or standing side by side on one base as
// stairs, each labelled under it.

#include <string>
#include <vector>

#include "legend/drawing/build.h"
#include "legend/drawing/size_legend.h"
#include "legend/numbers/checked_real.h"

namespace legend {

// The thinnest line print keeps, in points: a value whose line would be
// thinner is drawn this wide (and said).
inline constexpr double kThinnestLine = 0.25;

struct LineLevel {
    Real value;
    Real share;        // of the maximal value, for the fixed series' labels
    Real width;        // the stroke's: the size rule's, or kThinnestLine
    Real left;         // where the stroke starts, from the block's left
    Real middle;       // the stroke's centre line, from the block's top
    std::string label;  // not yet escaped
    Real labelX, labelY;  // where the label stands, on its baseline
    // Stairs centre their labels on their strokes: the writer, not a
    // measure, puts them there.
    TextAnchor labelAnchor = TextAnchor::Start;
};

class LineLevels {
public:
    // Plans the levels of the legend's values; fails with the message of a
    // setting that cannot give them, naming it.
    explicit LineLevels(const Build& b);

    // From the strokes and the labels' widths; stacked labels are measured
    // only when asked, so that a legend that needs no width loads no font.
    Real Width(const Build& b) const;
    Real Height() const { return height_; }
    Real StrokeLength() const { return length_; }
    const std::vector<LineLevel>& Levels() const { return levels_; }

    // The strokes, then their labels, in a group whose origin is the
    // block's top left.
    void Append(Build& b, PlanPoint origin) const;
    // The levels as a size legend's marks (the width as the mark's size),
    // with the block's height and the legend's, and what was said.
    SizeLegendPlan SizePlan(Real legendHeight) const;

private:
    void ChooseValues(const Build& b);
    void Measure(const Build& b);
    void Stack(const Build& b);
    void StandAsStairs(const Build& b);

    std::vector<LineLevel> levels_;
    std::vector<Message> warnings_;
    Real length_ = 0;
    bool stairs_ = false;
    Real width_ = 0;  // of stairs, which their labels' widths place
    Real height_ = 0;
    double lineWidth_ = 1;  // of the size legend's own lines
};

}  // namespace legend
