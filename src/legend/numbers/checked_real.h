#pragma once

// Real arithmetic of the legend: 80-bit extended precision (64-bit
// significand, round to nearest even) in which overflow, division by zero and
// invalid operations end the command with their message instead of going on
// with an infinity or a NaN. A value becomes a double only where it is stored
// (StoreDouble), which is where the legend's numbers lose their extra bits.
//
// On x86-64 the x87 computes it (long double). Built with
// TOBRIMEER_SOFTWARE_REAL, SoftFloat computes the same bits in software, for
// processors without the x87; value() then gives the number exactly in the
// machine's long double, for comparisons.

#include <cfloat>

#include "legend/numbers/powers_of_ten.h"

#ifndef TOBRIMEER_SOFTWARE_REAL
static_assert(LDBL_MANT_DIG == 64, "the legend needs the 80-bit extended type, or TOBRIMEER_SOFTWARE_REAL");
#endif

namespace legend {

class Real {
public:
#ifdef TOBRIMEER_SOFTWARE_REAL
    Real(long double value = 0.0L);
    Real(double value);
    Real(int value);
    static Real FromBits(const ExtendedBits& bits);

    long double value() const;
    const ExtendedBits& Bits() const { return bits_; }
#else
    constexpr Real(long double value = 0.0L) : value_(value) {}
    constexpr Real(double value) : value_(value) {}
    constexpr Real(int value) : value_(value) {}

    constexpr long double value() const { return value_; }
    ExtendedBits Bits() const { return BitsOf(value_); }
#endif

    friend Real operator+(Real a, Real b);
    friend Real operator-(Real a, Real b);
    friend Real operator*(Real a, Real b);
    friend Real operator/(Real a, Real b);

private:
#ifdef TOBRIMEER_SOFTWARE_REAL
    explicit Real(const ExtendedBits& bits) : bits_(bits) {}

    ExtendedBits bits_{};
#else
    long double value_;
#endif
};

Real Sqrt(Real x);
Real Cos(Real x);
Real Sin(Real x);
// Sin(x) and Cos(x), the same bits: the software real shares the work.
struct SineCosine {
    Real sine, cosine;
};
SineCosine SinCos(Real x);
// base^exponent for base >= 0.
Real Pow(Real base, Real exponent);

// Rounds to a double; a magnitude above the largest double is an overflow.
double StoreDouble(Real x);

}  // namespace legend
