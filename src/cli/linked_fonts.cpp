// A command line with the fonts linked in (the Windows .exe).
#include "cli/text_measure_source.h"
#include "fonts/font_measure.h"

namespace cli {

std::unique_ptr<legend::TextMeasure> MakeTextMeasure()
{
    return std::make_unique<legend::FontMeasure>();
}

}  // namespace cli
