#pragma once

#include <string>
#include <vector>

#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"

namespace legend {

// Points to millimetres: ((x / 72) * 10) * 2.54 in extended precision,
// stored as a double.
double PuntNaarMm(double points);

// The eight lines of the measures report, and for size circles of round or
// listed values one line per circle drawn with its diameter. The legend width and, for bars,
// the bar width are read from the form now; Straal and LegendaHoogte are
// those of the last build; the variant follows the diagram type selected
// now. Throws LegendError when a width does not read. The caller checks
// CodeGemaakt first.
std::vector<Message> MeasuresLines(const LegendForm& form, const LegendaParameters& p);

// The same lines in English, joined by a lone carriage return.
std::string MatenRapport(const LegendForm& form, const LegendaParameters& p);

}  // namespace legend
