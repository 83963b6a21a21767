#include "legend/numbers/powers_of_ten.h"

#include <array>

namespace legend {
namespace {

// Generated on x86-64 by scripts/generate-power-table.sh; a test compares
// it with the machine.
constexpr ExtendedBits kPowersOfTen[] = {
#include "legend/numbers/powers_of_ten.inc"
};

constexpr ExtendedBits kInfinity{0x7fff, 0x8000000000000000ULL};

}  // namespace

ExtendedBits PowerOfTenBits(int n)
{
    constexpr int kFinite = static_cast<int>(std::size(kPowersOfTen));
    return n < kFinite ? kPowersOfTen[n] : kInfinity;
}

}  // namespace legend
