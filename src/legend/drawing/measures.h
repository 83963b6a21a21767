#pragma once

#include <string>
#include <vector>

#include "legend/reading/legend_reader.h"
#include "legend/messages.h"
#include "legend/numbers/checked_real.h"
#include "legend/parameters.h"

namespace legend {

// Points to millimetres: ((x / 72) * 10) * 2.54 in extended precision,
// stored as a double.
double PuntNaarMm(double points);

// Points as the measures report gives them in millimetres.
std::string MeasuredMillimetres(Real points);

// The eight lines of the measures report, and for size circles of round or
// listed values one line per circle drawn with its diameter. The legend
// width and, for bars, the bar width are the form's as it stands now;
// Straal and LegendaHoogte are those of the last build; the variant follows
// the diagram type selected now. Throws LegendError when a width does not
// read. The caller checks CodeGemaakt first.
std::vector<Message> MeasuresLines(const MeasuredForm& form, const BuildResults& p);

// The same lines in English, joined by a lone carriage return.
std::string MeasuresReport(const MeasuredForm& form, const BuildResults& p);

}  // namespace legend
