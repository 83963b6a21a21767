#pragma once

#include <string>
#include <string_view>

// The text area separates lines by a line feed; the SVG text, the saved file
// and the clipboard by CR LF.
std::string ToCrLf(std::string_view lineFeedText);
std::string ToLineFeeds(std::string_view crLfText);
