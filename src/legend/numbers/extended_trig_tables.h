#pragma once

// The constants of cos and sin in extended precision, as x86-64 compiles
// the GNU C Library's: kSinCoefficients, kCosCoefficients, kSinCosTable
// (cos and sin of 0.1484375 + n/128, head and tail) and kTwoOverPi (the
// digits of 2/pi, 24 bits each).

#include <cstdint>

#include "legend/numbers/powers_of_ten.h"

namespace legend::trig {

#include "legend/numbers/extended_trig_tables.inc"

}  // namespace legend::trig
