#pragma once

// tobrimeer_build's work with a measure of the caller's (the page's fonts):
// the answer's JSON text; and the texts the C functions hand out.

#include <string>

#include "legend/text_measure.h"

namespace legend {

std::string BuildAnswer(const char* settingsJson, TextMeasure& measure);

// A copy of the text for a C caller, who releases it with tobrimeer_free;
// NULL when no memory is left.
char* CText(const std::string& text);

}  // namespace legend
