#pragma once

#include "legend/drawing/svg_text.h"

// Shows the help text: its first line replaces the SVG text, the others are
// appended one by one. The empty line after "PURPOSE" therefore only ends
// that line, and the text ends with a line break.
void WriteHelpText(legend::SvgText& text);
