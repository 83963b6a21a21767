#pragma once

#include <any>

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/size_legend.h"
#include "legend/drawing/text_blocks.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/parameters.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// What a body works on: the legend as read, its kind, the legend parameters
// as this build stored them, and the plan it adds its elements to. Every
// element is added at once, so a failure leaves exactly what was done
// before it.
struct Build {
    const TypedLegend& legend;
    const LegendKind& kind;
    const LegendParameters& p;
    LegendPlan& out;
    // The title, descriptions and category labels as lines.
    const TextBlocks& blocks;
    // Where the size circles or the bar scale go, for the kinds that have
    // them; the body writes the labels once it has read the maximal value.
    SizeLegendPlan* sizes = nullptr;
    // How wide a text is, for the layouts that place labels by their width
    // (a key in columns or in a row); none: an estimate.
    TextMeasure* measure = nullptr;
    // What a kind planned while it gave the legend's height, for its body
    // to draw without planning again; empty: nothing.
    mutable std::any kindPlan = {};

    const SizeLegendSettings& Settings() const { return legend.sizes; }
    // Category k's label and colour, k from 1.
    const Category& CategoryAt(int k) const { return legend.CategoryAt(k); }
    // The maximal value, where the body needs it.
    double MaxWaarde() const { return legend.maxValue.Get(); }
    // How wide a label of the label size is: measured, or estimated
    // without a measure.
    double LabelWidth(const std::string& text) const;
    // The size legend's labels, written with the maximal value.
    void LabelSizeMarks() const;
    // A comment, a group's start or end, at the top level.
    void Comment(std::string text, int indent = 3) const { out.Add(PlanComment{indent, std::move(text)}); }
    void OpenGroup(Real x, Real y) const { out.Add(PlanGroup{{x, y}}); }
    void CloseGroup() const { out.Add(PlanGroupEnd{}); }
};

// Where the group of a pie or of circles starts: Marge below the title
// block, and lower by what the size legend needs for its top label.
Real BodyTop(const Build& b);

// The title block: comment, the title's lines and the descriptions' lines.
void TitelEnOmschrijving(Build& b);

// The pie's group: its slices, and the size circles of a pie with circles.
void MaakTaartDiagram(Build& b);
void CirkelsVoorTaartdiagram(Build& b);

}  // namespace legend
