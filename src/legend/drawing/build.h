#pragma once

#include "legend/drawing/size_legend.h"
#include "legend/drawing/legend_plan.h"
#include "legend/drawing/text_blocks.h"
#include "legend/legend_form.h"
#include "legend/parameters.h"

namespace legend {

// What a body works on: the window's inputs, the legend parameters as this
// build stored them, and the plan it adds its elements to. Every element is
// added at once, so a failure leaves exactly what was done before it.
struct Build {
    const LegendForm& form;
    const LegendaParameters& p;
    LegendPlan& out;
    // Where the size circles or the bar scale go, for the types that have
    // them; the body writes the labels once it has read the maximal value.
    SizeLegendPlan* sizes = nullptr;
    const SizeLegendSettings* settings = nullptr;
    // The title, descriptions and category labels as lines.
    const TextBlocks* blocks = nullptr;
    mutable std::string startCell_ = {};  // Cell's text for a row the grid does not have

    const std::string& Text(Field field) const { return form.Text(field); }
    // Category k's label or colour: the grid's cell, or for a row the grid
    // does not have, what a new row starts with.
    // The reference holds until the next call.
    const std::string& Cell(int column, int row) const
    {
        if (row < form.grid.RowCount())
            return form.grid.Cell(column, row);
        startCell_ = StartCell(column, row);
        return startCell_;
    }
    // The maximal value, read where the body needs it.
    double MaxWaarde() const;
    // The size legend's labels, written with the maximal value read now.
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

// The bodies of the four diagram types, appended after the title block.
void MaakTaartDiagram(Build& b);
void CirkelsVoorTaartdiagram(Build& b);
void MaakCirkelDiagram(Build& b);
void MaakStaafDiagram(Build& b);

}  // namespace legend
