#pragma once

// tobrimeer_build's work with a measure of the caller's (the page's fonts):
// the answer's JSON text.

#include <string>

#include "legend/text_measure.h"

namespace legend {

std::string BuildAnswer(const char* settingsJson, TextMeasure& measure);

}  // namespace legend
