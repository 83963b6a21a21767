#pragma once

// Real arithmetic of the legend: 80-bit extended precision (64-bit
// significand, round to nearest even) in which overflow, division by zero and
// invalid operations end the command with their message instead of going on
// with an infinity or a NaN. A value becomes a double only where it is stored
// (StoreDouble), which is where the legend's numbers lose their extra bits.

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "the legend needs the 80-bit extended type");

namespace legend {

class Real {
public:
    constexpr Real(long double value = 0.0L) : value_(value) {}
    constexpr Real(double value) : value_(value) {}
    constexpr Real(int value) : value_(value) {}

    constexpr long double value() const { return value_; }

    friend Real operator+(Real a, Real b);
    friend Real operator-(Real a, Real b);
    friend Real operator*(Real a, Real b);
    friend Real operator/(Real a, Real b);

private:
    long double value_;
};

Real Sqrt(Real x);
Real Cos(Real x);
Real Sin(Real x);
// base^exponent for base >= 0.
Real Pow(Real base, Real exponent);

// Rounds to a double; a magnitude above the largest double is an overflow.
double StoreDouble(Real x);

}  // namespace legend
