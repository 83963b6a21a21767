#pragma once

// Where Unicode's line breaking (UAX #14) lets a line end, one way per
// system: libunibreak where Debian has it, Uniscribe on Windows, ICU's
// break iterator in the browser.

#include <string_view>
#include <vector>

namespace legend {

// For each byte of UTF-8 text, whether a line may end after it (only ever
// after a character's last byte; always after the text's last).
std::vector<bool> LineMayEndAfter(std::string_view utf8);

}  // namespace legend
