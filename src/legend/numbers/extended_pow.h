#pragma once

// base^exponent in extended precision for any type T that computes as the
// x87 does (see extended_trig.h), written with + - * / alone so that every
// processor gets the same bits: the machine's pow differs between them
// (x86-64's glibc ends powl with the x87's f2xm1, which is not correctly
// rounded). Within 2^-58 of the value for the exponents a size legend
// takes (up to 20), far below the digits a legend prints.
//
// base^y = 2^(y log2 base), with base = m 2^k (m within [sqrt 1/2, sqrt 2)),
// ln m = 2 atanh((m - 1) / (m + 1)) by its series, and 2^t = 2^n e^(f ln 2)
// for t = n + f, |f| <= 1/2, by Taylor's series.

#include <cstdint>

#include "legend/numbers/extended_trig.h"

namespace legend::extended_pow {

inline constexpr int kExponentBias = 16383;
inline constexpr std::uint64_t kLeadingBit = 1ULL << 63;

// 2^n for a normal exponent n.
template <typename T>
T TwoTo(int n)
{
    return trig::ExtendedOps<T>::FromBits({static_cast<std::uint16_t>(kExponentBias + n), kLeadingBit});
}

// x 2^n with one rounding, where the result lands (subnormal or zero below
// the range, infinity above it).
template <typename T>
T Scaled(T x, int n)
{
    constexpr int kStep = 16000;  // keeps a value near 1 normal
    for (; n > kStep; n -= kStep)
        x = x * TwoTo<T>(kStep);
    for (; n < -kStep; n += kStep)
        x = x * TwoTo<T>(-kStep);
    return x * TwoTo<T>(n);
}

// ln 2 and log2 e, rounded to 64 bits as the x87's own constants are.
template <typename T>
T Ln2()
{
    return trig::ExtendedOps<T>::FromBits({0x3ffe, 0xb17217f7d1cf79acULL});
}

template <typename T>
T Log2E()
{
    return trig::ExtendedOps<T>::FromBits({0x3fff, 0xb8aa3b295c17f0bcULL});
}

// log2 of a positive, finite x as k + fraction: k whole, |fraction| <= 1/2.
template <typename T>
struct Log2Parts {
    int k;
    T fraction;
};

template <typename T>
Log2Parts<T> Log2(T x)
{
    using Ops = trig::ExtendedOps<T>;
    ExtendedBits bits = Ops::Bits(x);
    int k = 0;
    if ((bits.signExponent & 0x7fff) == 0) {  // subnormal: made normal exactly
        bits = Ops::Bits(x * TwoTo<T>(64));
        k = -64;
    }
    k += (bits.signExponent & 0x7fff) - kExponentBias;
    bits.signExponent = kExponentBias;  // m in [1, 2)
    T m = Ops::FromBits(bits);
    if (Ops::FromBits({kExponentBias, 0xb504f333f9de6484ULL}) < m) {  // above sqrt 2
        m = m / T(2.0);
        ++k;
    }
    const T s = (m - T(1.0)) / (m + T(1.0));
    const T s2 = s * s;
    // atanh s = s (1 + s^2/3 + s^4/5 + ...); |s| <= 0.172, so 14 terms.
    T series(1.0 / 29);
    for (int i = 27; i >= 1; i -= 2)
        series = series * s2 + T(1.0) / T(static_cast<double>(i));
    return {k, T(2.0) * s * series * Log2E<T>()};
}

// 2^(whole + rest) for a finite, whole-numbered `whole` and a small `rest`.
template <typename T>
T Exp2(T whole, T rest)
{
    using Ops = trig::ExtendedOps<T>;
    constexpr int kBeyondRange = 40000;  // 2^40000 overflows, 2^-40000 is zero
    if (T(static_cast<double>(kBeyondRange)) < whole)
        return Scaled(T(1.0), kBeyondRange);
    if (whole < T(-static_cast<double>(kBeyondRange)))
        return T(0.0);
    int n = Ops::TruncateToInt(whole);
    T f = (whole - T(static_cast<double>(n))) + rest;
    for (; T(0.5) < f; ++n)
        f = f - T(1.0);
    for (; f < T(-0.5); --n)
        f = f + T(1.0);
    // e^g = sum g^i / i! for |g| <= 0.347: 19 terms.
    const T g = f * Ln2<T>();
    constexpr int kTerms = 18;
    T factorial(1.0);
    T inverseFactorials[kTerms + 1];
    for (int i = 0; i <= kTerms; ++i) {
        if (i > 1)
            factorial = factorial * T(static_cast<double>(i));  // exact up to 20!
        inverseFactorials[i] = T(1.0) / factorial;
    }
    T sum = inverseFactorials[kTerms];
    for (int i = kTerms - 1; i >= 0; --i)
        sum = sum * g + inverseFactorials[i];
    return Scaled(sum, n);
}

// base^exponent for a finite base >= 0 and a finite exponent > 0; a power
// of one is the base itself, as a linear scale needs.
template <typename T>
T Pow(T base, T exponent)
{
    if (!(T(0.0) < base) || !(exponent < T(1.0) || T(1.0) < exponent))
        return base;
    // exponent x k exactly, from the exponent's high 48 bits times k's 15 or
    // fewer, so that a tiny base loses nothing to the product's rounding.
    using Ops = trig::ExtendedOps<T>;
    ExtendedBits highBits = Ops::Bits(exponent);
    highBits.significand &= ~0xffffULL;
    const T high = Ops::FromBits(highBits);
    const T low = exponent - high;
    const Log2Parts<T> log2 = Log2(base);
    const T k(static_cast<double>(log2.k));
    const T whole = high * k;
    const T exact = T(static_cast<double>(Ops::TruncateToInt(whole)));  // high x k has a fraction of 16 bits at most
    return Exp2(exact, (whole - exact) + (low * k + exponent * log2.fraction));
}

}  // namespace legend::extended_pow
