/*
 * Gives SoftFloat's extFloat80_t value semantics and arithmetic operators, and plugs it into
 * legend::trig through ExtendedOps. Code written against those operations can thus compute in
 * software instead of on the processor's own floating-point unit. Values enter from a double or
 * from raw bits and leave as raw bits or a truncated int.
 */
#pragma once

// SoftFloat's 80-bit extended type as a C++ number: the x87's results on
// every processor (round to nearest even, 64-bit significand).

extern "C" {
#include <softfloat.h>
}

#include "legend/numbers/extended_trig.h"
#include "legend/numbers/powers_of_ten.h"

struct SoftExtended {
    extFloat80_t v;

    SoftExtended() : v(i32_to_extF80(0)) {}
    // Widening is exact: each finite double fits the 80-bit format, so no rounding happens here.
    explicit SoftExtended(double d) : v(f64_to_extF80(float64_t{Bits(d)})) {}
    static SoftExtended Of(extFloat80_t x)
    {
        SoftExtended s;
        s.v = x;
        return s;
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Of(extF80_add(a.v, b.v)); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Of(extF80_sub(a.v, b.v)); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return Of(extF80_mul(a.v, b.v)); }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return Of(extF80_div(a.v, b.v)); }
    friend SoftExtended operator-(SoftExtended a)
    {
        // Flips the sign bit alone, so +0 becomes -0; subtracting from zero would give +0.
        a.v.signExp ^= 0x8000;
        return a;
    }
    friend bool operator<(SoftExtended a, SoftExtended b) { return extF80_lt(a.v, b.v); }

private:
    static uint64_t Bits(double d)
    {
        uint64_t bits;
        static_assert(sizeof bits == sizeof d);
        __builtin_memcpy(&bits, &d, sizeof d);
        return bits;
    }
};

template <>
struct legend::trig::ExtendedOps<SoftExtended> {
    static SoftExtended FromBits(const ExtendedBits& bits)
    {
        extFloat80_t x;
        x.signExp = bits.signExponent;
        x.signif = bits.significand;
        return SoftExtended::Of(x);
    }
    static ExtendedBits Bits(SoftExtended x) { return {x.v.signExp, x.v.signif}; }
    // Rounds toward zero, so 2.7 gives 2 and -2.7 gives -2; false means that the inexact flag is
    // not raised.
    static int TruncateToInt(SoftExtended x) { return static_cast<int>(extF80_to_i32_r_minMag(x.v, false)); }
};
