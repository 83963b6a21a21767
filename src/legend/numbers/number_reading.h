#pragma once

// Reading numbers typed into fields. Both readers are strict and ignore the
// locale: "." is the only decimal sign and nothing but what is listed here is
// accepted.
//
// Real number: [blanks] [+|-] digits [. digits] [(E|e) [+|-] digits] [blanks]
//   At least one mantissa digit or the point must be present; both digit runs
//   and the exponent digits may be empty. Mantissa digits are accumulated in
//   extended precision (times ten plus digit), then scaled by the power of ten.
//   "42", " 42 ", "+4.2e1", "42." -> 42     ".5" -> 0.5    "." -> 0
//   "1e" -> 1     "4,2", "1 000", "$2A", "e5", "\t1", "1e5000" -> fail
//
// Integer: [blanks] [+|-] (digits | ($|x|X|0x|0X) hexdigits), nothing after.
//   "6", " 6", "+6" -> 6     "$1A", "x1A", "0x1A" -> 26    "$FFFFFFFF" -> -1
//   "6 ", "6.0", "2147483648", "$", "0x", "--5", "$100000000" -> fail

#include <cstdint>
#include <optional>
#include <string_view>

#include "legend/numbers/checked_real.h"

namespace legend {

std::optional<long double> ParseReal(std::string_view text);
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The readers of the build: the same, with the message of a text that fails.
Real LeesReeelGetal(std::string_view text);
std::int32_t LeesGeheelGetal(std::string_view text);

}  // namespace legend
