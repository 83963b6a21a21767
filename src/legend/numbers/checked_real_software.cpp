// The legend's real arithmetic in software: SoftFloat's 80-bit extended
// type, which gives the x87's bits on every processor.

#include <cmath>
#include <cstring>

#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/checked_real.h"
#include "legend/numbers/extended_pow.h"
#include "legend/numbers/extended_trig.h"
#include "soft_extended.h"

namespace legend {
namespace {

extFloat80_t Soft(Real x)
{
    extFloat80_t soft;
    soft.signExp = x.Bits().signExponent;
    soft.signif = x.Bits().significand;
    return soft;
}

Real FromSoft(extFloat80_t x) { return Real::FromBits({x.signExp, x.signif}); }

// Operands are always finite: an infinite result is an overflow and a NaN
// is invalid.
Real Checked(extFloat80_t result)
{
    if ((result.signExp & 0x7fff) == 0x7fff)
        Fail((result.signif << 1) != 0 ? MessageId::kInvalidOperation : MessageId::kFloatingPointOverflow);
    return FromSoft(result);
}

bool IsZero(extFloat80_t x) { return (x.signExp & 0x7fff) == 0 && x.signif == 0; }
bool IsNegative(extFloat80_t x) { return (x.signExp & 0x8000) != 0 && !IsZero(x); }

}  // namespace

#if LDBL_MANT_DIG == 64
// The x87's own layout: the number's 80 bits as they are.
Real::Real(long double value) : bits_(BitsOf(value)) {}

long double Real::value() const { return LongDoubleOf(bits_); }
#elif LDBL_MANT_DIG == 113
// IEEE quadruple precision holds every extended number exactly.
Real::Real(long double value)
{
    float128_t quad;
    std::memcpy(&quad, &value, sizeof quad);
    *this = FromSoft(f128_to_extF80(quad));
}

long double Real::value() const
{
    const float128_t quad = extF80_to_f128(Soft(*this));
    long double value = 0;
    std::memcpy(&value, &quad, sizeof quad);
    return value;
}
#else
#error "long double can hold neither the x87's nor quadruple precision"
#endif

Real::Real(double value) : Real(FromSoft(SoftExtended(value).v)) {}
Real::Real(int value) : Real(FromSoft(i32_to_extF80(value))) {}

Real Real::FromBits(const ExtendedBits& bits) { return Real(bits); }

Real operator+(Real a, Real b) { return Checked(extF80_add(Soft(a), Soft(b))); }
Real operator-(Real a, Real b) { return Checked(extF80_sub(Soft(a), Soft(b))); }
Real operator*(Real a, Real b) { return Checked(extF80_mul(Soft(a), Soft(b))); }

Real operator/(Real a, Real b)
{
    if (IsZero(Soft(b)))
        Fail(IsZero(Soft(a)) ? MessageId::kInvalidOperation : MessageId::kDivisionByZero);
    return Checked(extF80_div(Soft(a), Soft(b)));
}

Real Sqrt(Real x)
{
    if (IsNegative(Soft(x)))
        Fail(MessageId::kInvalidOperation);
    return Checked(extF80_sqrt(Soft(x)));
}

Real Cos(Real x) { return Checked(trig::Cos(SoftExtended::Of(Soft(x))).v); }
Real Sin(Real x) { return Checked(trig::Sin(SoftExtended::Of(Soft(x))).v); }

SineCosine SinCos(Real x)
{
    const auto both = trig::SinCos(SoftExtended::Of(Soft(x)));
    return {Checked(both.sine.v), Checked(both.cosine.v)};
}

Real Pow(Real base, Real exponent)
{
    if (IsNegative(Soft(base)))
        Fail(MessageId::kInvalidOperation);
    return Checked(extended_pow::Pow(SoftExtended::Of(Soft(base)), SoftExtended::Of(Soft(exponent))).v);
}

double StoreDouble(Real x)
{
    // The smallest magnitude that rounds to infinity: the largest double
    // plus half its last unit.
    extFloat80_t magnitude = Soft(x);
    magnitude.signExp &= 0x7fff;
    static const extFloat80_t roundsToInfinity = extF80_add(f64_to_extF80(float64_t{0x7fefffffffffffffULL}),
                                                            f64_to_extF80(float64_t{0x7c90000000000000ULL}));  // 2^970
    if (!extF80_lt(magnitude, roundsToInfinity))
        Fail(MessageId::kFloatingPointOverflow);
    const float64_t stored = extF80_to_f64(Soft(x));
    double value;
    std::memcpy(&value, &stored, sizeof value);
    return value;
}

}  // namespace legend
