// Programs with the fonts and libzip linked in (the Windows .exe).
#include "modules/text_measure_source.h"
#include "fonts/font_measure.h"

namespace modules {

std::unique_ptr<legend::TextMeasure> MakeTextMeasure()
{
    return std::make_unique<legend::FontMeasure>();
}

}  // namespace modules
