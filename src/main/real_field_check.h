#pragma once

#include <string_view>

// The check on leaving a real-number field, with a syntax of its own:
//   [blanks] [+|-] digits [. digits] [(E|e) [+|-] digit...]   nothing after
// At least one character must follow the blanks and the sign; the digit runs
// may both be empty, so "." and "e5" denote 0. Unlike the build's reader it
// refuses trailing blanks and "1e", and accepts "e5".
//   "1.5", " 42", "2.5e1", "+7", "5." -> accepted
//   "42 ", "", "+", "abc", "1e", "1.000.5" -> not a real
//   "0", "-3", ".", "1e-400" -> not positive (as a double)
//   "1e400" -> overflow
enum class RealCheck { Accepted, NotAReal, NotPositive, Overflow };

RealCheck CheckRealText(std::string_view text);
