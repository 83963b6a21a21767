#pragma once

#include <memory>

#include "legend/text_measure.h"

namespace modules {

// What measures the legend's texts: the fonts module, loaded when first
// needed (modules.cpp), or the fonts linked in (linked_modules.cpp).
std::unique_ptr<legend::TextMeasure> MakeTextMeasure();

}  // namespace modules
