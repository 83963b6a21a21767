#pragma once

// cos and sin in extended precision for any type T that computes as the
// x87 does (64-bit significand, round to nearest even): the hardware's
// long double on x86-64, or SoftFloat's extended type elsewhere. Ported
// from the GNU C Library 2.36, which x86-64 runs for cosl and sinl
// (sysdeps/ieee754/ldbl-96: s_sinl.c, s_cosl.c, k_sinl.c, k_cosl.c,
// e_rem_pio2l.c), expression for expression, so that every processor gets
// the bits x86-64 gets:
//
//   Copyright (C) 1999-2022 Free Software Foundation, Inc.
//   This file is part of the GNU C Library.
//
//   The GNU C Library is free software; you can redistribute it and/or
//   modify it under the terms of the GNU Lesser General Public
//   License as published by the Free Software Foundation; either
//   version 2.1 of the License, or (at your option) any later version.
//
//   The GNU C Library is distributed in the hope that it will be useful,
//   but WITHOUT ANY WARRANTY; without even the implied warranty of
//   MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
//   Lesser General Public License for more details.
//
// (s_sinl.c and s_cosl.c are based on FreeBSD's, Copyright (C) 1993 by Sun
// Microsystems, Inc., "Permission to use, copy, modify, and distribute
// this software is freely granted, provided that this notice is
// preserved.")
//
// T needs: construction from a double (exact), + - * / and unary -, <,
// and ExtendedOps<T> with FromBits, Bits and TruncateToInt.

#include <cfloat>
#include <cstdint>

#include "legend/numbers/extended_trig_tables.h"
#include "legend/numbers/rem_pio2.h"

namespace legend::trig {

template <typename T>
struct ExtendedOps;  // FromBits(ExtendedBits), Bits(T), TruncateToInt(T)

#if LDBL_MANT_DIG == 64
// The x87's own type, where the processor has it.
template <>
struct ExtendedOps<long double> {
    static long double FromBits(const ExtendedBits& bits) { return LongDoubleOf(bits); }
    static ExtendedBits Bits(long double x) { return BitsOf(x); }
    static int TruncateToInt(long double x) { return static_cast<int>(x); }
};
#endif

template <typename T>
T KernelSin(T x, T y, int iy)
{
    using Ops = ExtendedOps<T>;
    const auto c = [](int k) { return Ops::FromBits(kSinCoefficients[k]); };
    const auto table = [](int k) { return Ops::FromBits(kSinCosTable[k]); };
    const T ONE = c(0);
    const T absx = x < T(0.0) ? -x : x;
    if (absx < T(0.1484375)) {
        // A Chebyshev polynomial of degree 17; below 2^-33, x itself.
        if (absx < T(0x1p-33))
            return x;
        const T z = x * x;
        return x + (x * (z * (c(6) + z * (c(7) + z * (c(8) + z * (c(9) + z * (c(10) + z * (c(11) + z * (c(12) + z * c(13))))))))));
    }
    // x = h + l with |l| <= 1/256 and h one of 83 points whose cos and sin
    // are in the table: sin(h + l) = sin(h) cos(l) + cos(h) sin(l).
    int index = Ops::TruncateToInt(T(128.0) * (absx - T(0.14453125)));
    const T h = T(0.1484375) + T(index / 128.0);
    index *= 4;
    const T l = iy ? (x < T(0.0) ? -y : y) - (h - absx) : absx - h;
    const T z = l * l;
    const T sin_l = l * (ONE + z * (c(14) + z * (c(15) + z * (c(16) + z * (c(17) + z * c(18))))));
    const T cos_l_m1 = z * (c(1) + z * (c(2) + z * (c(3) + z * (c(4) + z * c(5)))));
    const T sum = table(index + 2) + ((table(index + 3) + (table(index + 2) * cos_l_m1)) + (table(index + 0) * sin_l));
    return x < T(0.0) ? -sum : sum;
}

template <typename T>
T KernelCos(T x, T y)
{
    using Ops = ExtendedOps<T>;
    const auto c = [](int k) { return Ops::FromBits(kCosCoefficients[k]); };
    const auto table = [](int k) { return Ops::FromBits(kSinCosTable[k]); };
    const T ONE = c(0);
    if (Ops::Bits(x).signExponent & 0x8000) {
        x = -x;
        y = -y;
    }
    if (x < T(0.1484375)) {
        // A Chebyshev polynomial of degree 16; below 2^-33, one.
        if (x < T(0x1p-33))
            return ONE;
        const T z = x * x;
        return ONE + (z * (c(6) + z * (c(7) + z * (c(8) + z * (c(9) + z * (c(10) + z * (c(11) + z * (c(12) + z * c(13)))))))));
    }
    // cos(h + l) = cos(h) cos(l) - sin(h) sin(l), as for the sine.
    int index = Ops::TruncateToInt(T(128.0) * (x - T(0.14453125)));
    const T h = T(0.1484375) + T(index / 128.0);
    index *= 4;
    const T l = y - (h - x);
    const T z = l * l;
    const T sin_l = l * (ONE + z * (c(14) + z * (c(15) + z * (c(16) + z * (c(17) + z * c(18))))));
    const T cos_l_m1 = z * (c(1) + z * (c(2) + z * (c(3) + z * (c(4) + z * c(5)))));
    return table(index + 0) + (table(index + 1) - (table(index + 2) * sin_l - table(index + 0) * cos_l_m1));
}

// The two kernels' polynomials in l use the same constants (1 - 1/2 and the
// terms from 14 on), so one evaluation serves both.
constexpr bool KernelsShareTheirPolynomialsInL()
{
    for (const int k : {0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18})
        if (!(kSinCoefficients[k] == kCosCoefficients[k]))
            return false;
    return true;
}
static_assert(KernelsShareTheirPolynomialsInL());

template <typename T>
struct SineCosine {
    T sine, cosine;
};

// KernelSin(x, y, 1) and KernelCos(x, y) at once, each term computed once
// where the two compute it alike: the same bits, about half the work.
template <typename T>
SineCosine<T> KernelSinCos(T x, T y)
{
    using Ops = ExtendedOps<T>;
    const auto s = [](int k) { return Ops::FromBits(kSinCoefficients[k]); };
    const auto c = [](int k) { return Ops::FromBits(kCosCoefficients[k]); };
    const auto table = [](int k) { return Ops::FromBits(kSinCosTable[k]); };
    const T ONE = c(0);
    const bool negative = x < T(0.0);
    const T absx = negative ? -x : x;
    if (absx < T(0.1484375)) {
        if (absx < T(0x1p-33))
            return {x, ONE};
        const T z = x * x;  // KernelCos's absx * absx
        const T sine = x + (x * (z * (s(6) + z * (s(7) + z * (s(8) + z * (s(9) + z * (s(10) + z * (s(11) + z * (s(12) + z * s(13))))))))));
        const T cosine = ONE + (z * (c(6) + z * (c(7) + z * (c(8) + z * (c(9) + z * (c(10) + z * (c(11) + z * (c(12) + z * c(13)))))))));
        return {sine, cosine};
    }
    int index = Ops::TruncateToInt(T(128.0) * (absx - T(0.14453125)));
    const T h = T(0.1484375) + T(index / 128.0);
    index *= 4;
    const T l = (negative ? -y : y) - (h - absx);
    const T z = l * l;
    const T sin_l = l * (ONE + z * (c(14) + z * (c(15) + z * (c(16) + z * (c(17) + z * c(18))))));
    const T cos_l_m1 = z * (c(1) + z * (c(2) + z * (c(3) + z * (c(4) + z * c(5)))));
    const T sum = table(index + 2) + ((table(index + 3) + (table(index + 2) * cos_l_m1)) + (table(index + 0) * sin_l));
    return {negative ? -sum : sum,
            table(index + 0) + (table(index + 1) - (table(index + 2) * sin_l - table(index + 0) * cos_l_m1))};
}

// x minus the nearest multiple n of pi/2, as y[0] + y[1]; returns n.
template <typename T>
int RemPio2(T x, T y[2])
{
    const ExtendedBits bits = ExtendedOps<T>::Bits(x);
    const int sx = (bits.signExponent >> 15) & 1;
    const std::int32_t j0 = (bits.signExponent & 0x7fff) - 0x3fff;
    if (j0 < -1) {  // |x| < pi/4
        y[0] = x;
        y[1] = T(0.0);
        return 0;
    }
    const auto i0 = static_cast<std::uint32_t>(bits.significand >> 32);
    const auto i1 = static_cast<std::uint32_t>(bits.significand);
    // The 64 bits of the significand as three 24-bit integers.
    const double tx[3] = {static_cast<double>(i0 >> 8), static_cast<double>(((i0 << 16) | (i1 >> 16)) & 0xffffff),
                          static_cast<double>((i1 << 8) & 0xffffff)};
    double ty[2];
    const int n = KernelRemPio2(tx, ty, j0 - 23);
    if (sx == 0) {
        y[0] = T(ty[0]) + T(ty[1]);
        y[1] = T(ty[1]) - (y[0] - T(ty[0]));
        return n;
    }
    y[0] = -(T(ty[0]) + T(ty[1]));
    y[1] = T(-ty[1]) - (y[0] + T(ty[0]));
    return -n;
}

// Whether |x| is at most about pi/4, where no reduction is needed.
inline bool WithinQuarterPi(const ExtendedBits& bits)
{
    const int se = bits.signExponent & 0x7fff;
    const auto i0 = static_cast<std::uint32_t>(bits.significand >> 32);
    return se < 0x3ffe || (se == 0x3ffe && i0 <= 0xc90fdaa2);
}

// Finite arguments only: the legend's are.
template <typename T>
T Sin(T x)
{
    if (WithinQuarterPi(ExtendedOps<T>::Bits(x)))
        return KernelSin(x, T(0.0), 0);
    T y[2];
    switch (RemPio2(x, y) & 3) {
    case 0: return KernelSin(y[0], y[1], 1);
    case 1: return KernelCos(y[0], y[1]);
    case 2: return -KernelSin(y[0], y[1], 1);
    default: return -KernelCos(y[0], y[1]);
    }
}

template <typename T>
T Cos(T x)
{
    if (WithinQuarterPi(ExtendedOps<T>::Bits(x)))
        return KernelCos(x, T(0.0));
    T y[2];
    switch (RemPio2(x, y) & 3) {
    case 0: return KernelCos(y[0], y[1]);
    case 1: return -KernelSin(y[0], y[1], 1);
    case 2: return -KernelCos(y[0], y[1]);
    default: return KernelSin(y[0], y[1], 1);
    }
}

// Sin(x) and Cos(x) at once, from one reduction: a pie's rim points need both.
template <typename T>
SineCosine<T> SinCos(T x)
{
    if (WithinQuarterPi(ExtendedOps<T>::Bits(x)))
        return {KernelSin(x, T(0.0), 0), KernelCos(x, T(0.0))};
    T y[2];
    const int n = RemPio2(x, y) & 3;
    const SineCosine<T> k = KernelSinCos(y[0], y[1]);
    switch (n) {
    case 0: return {k.sine, k.cosine};
    case 1: return {k.cosine, -k.sine};
    case 2: return {-k.sine, -k.cosine};
    default: return {-k.cosine, k.sine};
    }
}

}  // namespace legend::trig
