#pragma once

// The text form of computed numbers: the general number format.
//
//   1. Zero of either sign is "0"; infinities "INF"/"-INF"; a NaN "NAN".
//   2. |v| is written with 18 significant digits, correctly rounded (ties to
//      even): |v| ~ 0.d1..d18 x 10^E.
//   3. Those digits are cut to `precision`; a following digit of 5 or more
//      rounds up (halves away from zero, judged on the 18 digits), and
//      trailing zeros go.
//   4. -3 <= E <= precision: fixed notation; otherwise d1[.ddd]E[-]xxx with
//      E-1 padded to `exponentDigits` and no "+".
//
// GetalTekst (precision 6, at least 3 exponent digits):
//   42 -> "42"                  12.3456789 -> "12.3457"
//   999999.4 -> "999999"        999999.5 -> "1E006"
//   1234567 -> "1.23457E006"    0.0001 -> "0.0001"
//   0.00009 -> "9E-005"         1e-100 -> "1E-100"
//   -2.5 -> "-2.5"              -0.0 -> "0"
// Measures report (precision 4, at least 2 exponent digits):
//   56.4444 -> "56.44"          12345 -> "1.235E04"
//   0.00005 -> "5E-05"

#include <string>

#include "legend/numbers/checked_real.h"

namespace legend {

inline constexpr int kGetalPrecisie = 6;
inline constexpr int kExponentCijfers = 3;

// precision: 1 to kMaxPrecision significant digits; anything else throws
// std::invalid_argument (a caller's mistake, never the user's).
inline constexpr int kMaxPrecision = 18;
std::string GeneralNumberFormat(long double value, int precision, int exponentDigits);

// Every computed number of the SVG text.
std::string GetalTekst(Real value);

// Font sizes and category numbers: plain decimal digits, "-" when negative.
std::string IntegerText(long long value);

}  // namespace legend
