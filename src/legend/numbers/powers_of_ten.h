#pragma once

// Powers of ten in extended precision, as a table of their 80 bits: the
// same numbers on every processor, whatever its own long double or pow.

#include "legend/numbers/extended_bits.h"

namespace legend {

// The largest n a number text can ask 10^n for: its exponent is read while
// below 500, so it has at most four digits.
inline constexpr int kMaxPowerOfTen = 4999;

// 10^n for 0 <= n <= kMaxPowerOfTen as x86-64 computes it: exact up to
// 10^27 (products of tens), then glibc's powl (which ends with the x87's
// f2xm1 and is not always correctly rounded), infinity from 10^4933 on.
ExtendedBits PowerOfTenBits(int n);

}  // namespace legend
