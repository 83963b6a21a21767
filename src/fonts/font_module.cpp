// The module the command line loads to measure text with the machine's
// fonts: one entry point that makes a measure.
#include "fonts/font_measure.h"
#include "legend/modules.h"

extern "C" legend::TextMeasure* tobrimeer_new_font_measure()
{
    return new legend::FontMeasure();
}
