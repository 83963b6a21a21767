#pragma once

#include <string>

// The help text, lines separated by CR LF as the SVG text's: its first
// line stands alone, the others are appended one by one, each ended by a
// line break once it follows one. The empty line after "PURPOSE" therefore
// only ends that line, and the text ends with a line break.
std::string HelpText();
