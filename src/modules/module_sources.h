#pragma once

#include <memory>

#include "legend/formats/qgis_archive.h"
#include "legend/text_measure.h"

namespace modules {

// What the engine is handed for what it does not do itself, from the
// modules loaded when first needed (modules.cpp) or linked in
// (linked_modules.cpp): the measure of the legend's texts, and the
// unpacking of a .qgz project.
std::unique_ptr<legend::TextMeasure> MakeTextMeasure();
legend::UnpackFunction QgisProjectUnpacker();

}  // namespace modules
