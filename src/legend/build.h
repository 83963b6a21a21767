#pragma once

#include "legend/legend_form.h"
#include "legend/parameters.h"
#include "legend/svg_text.h"

namespace legend {

// What a build works on: the window's inputs, the legend parameters it
// stores into, and the SVG text it writes. Every step stores or appends at
// once, so a failure leaves exactly what was done before it.
struct Build {
    const LegendForm& form;
    LegendaParameters& p;
    SvgText& svg;

    const std::string& Text(Field field) const { return form.Text(field); }
    const std::string& Cell(int column, int row) const { return form.grid.Cell(column, row); }
};

// The title block: comment and three text lines.
void TitelEnOmschrijving(Build& b);

// The bodies of the four diagram types, appended after the title block.
void MaakTaartDiagram(Build& b);
void CirkelsVoorTaartdiagram(Build& b);
void MaakCirkelDiagram(Build& b);
void CirkelsVoorCirkelDiagram1(Build& b);
void CirkelsVoorCirkelDiagram2(Build& b);
void MaakStaafDiagram(Build& b);

}  // namespace legend
