#pragma once

// The 80 bits of an extended-precision number, and how the x87's long
// double holds them (the significand's 8 bytes, then sign and exponent).

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace legend {

// As the x87 and SoftFloat's extFloat80_t hold them: sign and biased
// exponent, and the 64-bit significand with its explicit leading bit.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

#if LDBL_MANT_DIG == 64
inline long double LongDoubleOf(const ExtendedBits& bits)
{
    long double x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof bits.significand, &bits.signExponent,
                sizeof bits.signExponent);
    return x;
}

inline ExtendedBits BitsOf(long double x)
{
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
}
#endif

}  // namespace legend
