// The one pow every build uses: close to the machine's powl, the same bits
// with the x87's type and with SoftFloat's, and exact where a scale needs it.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "legend/numbers/extended_pow.h"
#include "soft_extended.h"

namespace {

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

using legend::BitsOf;
using legend::extended_pow::Pow;
using legend::trig::ExtendedOps;

SoftExtended Soft(long double x) { return ExtendedOps<SoftExtended>::FromBits(BitsOf(x)); }

TEST(ExtendedPow, IsCloseToTheMachinesPowAndTheSameWithEitherType)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 100000; ++i) {
        // Shares of a size legend's largest value, down to subnormals, with
        // Flannery's, chosen and whole exponents.
        const long double base = std::ldexp(static_cast<long double>(unit(random)) + 0.5L, -static_cast<int>(random() % (i % 10 == 0 ? 16440 : 64)));
        const long double exponent = i % 3 == 0 ? 0.5716L : i % 3 == 1 ? static_cast<long double>(unit(random)) * 20 : static_cast<long double>(random() % 20 + 1);
        const long double ours = Pow(base, exponent);
        const long double machine = std::pow(base, exponent);
        if (machine >= LDBL_MIN)
            ASSERT_LE(std::fabs(ours - machine), machine * 0x1p-58L) << static_cast<double>(base) << " ^ " << static_cast<double>(exponent);
        else
            ASSERT_LE(std::fabs(ours - machine), LDBL_TRUE_MIN * 2) << static_cast<double>(base) << " ^ " << static_cast<double>(exponent);
        ASSERT_EQ(ExtendedOps<SoftExtended>::Bits(Pow(Soft(base), Soft(exponent))), BitsOf(ours));
    }
}

TEST(ExtendedPow, IsExactWhereTheResultIs)
{
    struct Case {
        long double base, exponent, power;
    };
    for (const Case& c : {Case{0.37L, 1, 0.37L}, Case{0, 0.5716L, 0}, Case{1, 0.5716L, 1}, Case{0.5L, 2, 0.25L},
                          Case{0x1p-10000L, 1.5L, 0x1p-15000L}, Case{0x1p-12000L, 1.5L, 0}, Case{0.25L, 0.5L, 0.5L}, Case{0x1p-16400L, 1, 0x1p-16400L}})
        EXPECT_EQ(Pow(c.base, c.exponent), c.power) << static_cast<double>(c.base) << " ^ " << static_cast<double>(c.exponent);
    EXPECT_TRUE(std::isinf(Pow(0x1p16000L, 2.0L)));
}

#else

TEST(ExtendedPow, IsCloseToTheMachinesPowAndTheSameWithEitherType)
{
    GTEST_SKIP() << "compared with glibc's powl on x86-64";
}

#endif

}  // namespace
