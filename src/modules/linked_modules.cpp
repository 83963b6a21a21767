// Programs with the fonts and libzip linked in (the Windows .exe).
#include "modules/module_sources.h"
#include "fonts/font_measure.h"
#include "zip/zipped_project.h"

namespace modules {

std::unique_ptr<legend::TextMeasure> MakeTextMeasure()
{
    return std::make_unique<legend::FontMeasure>();
}

legend::UnpackFunction QgisProjectUnpacker()
{
    return &legend::UnpackZippedProject;
}

}  // namespace modules
