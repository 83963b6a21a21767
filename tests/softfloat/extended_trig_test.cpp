// cos and sin ported from the GNU C Library against the machine's cosl and
// sinl: the same bits with the x87's type and with SoftFloat's, one at a
// time and both at once (SinCos), for
// arguments of every size the legend could give (a fixed seed).

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "legend/numbers/extended_trig.h"
#include "soft_extended.h"

namespace {

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

using legend::BitsOf;
using legend::trig::ExtendedOps;

// Angles of a pie (0 to 2 pi and around), sizes far beyond, the edges of
// the reduction (near multiples of pi/4) and tiny ones.
long double Argument(std::mt19937_64& random, int i)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const long double u = static_cast<long double>(unit(random)) + static_cast<long double>(unit(random)) * 0x1p-53L;
    switch (i % 5) {
    case 0: return u * 6.2831853071795864769L;
    case 1: return (u - 0.5L) * 200;
    case 2: return std::ldexp(u, static_cast<int>(random() % 120) - 40) * (random() % 2 ? 1 : -1);
    case 3: return 0.78539816339744830962L * static_cast<long double>(random() % 64) + (u - 0.5L) * 0x1p-40L;
    default: return std::ldexp(u, -static_cast<int>(random() % 60));
    }
}

TEST(ExtendedTrig, GivesTheMachinesCosAndSinWithEitherType)
{
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 100000; ++i) {
        const long double x = Argument(random, i);
        const SoftExtended soft = ExtendedOps<SoftExtended>::FromBits(BitsOf(x));
        ASSERT_EQ(BitsOf(legend::trig::Cos(x)), BitsOf(std::cos(x))) << static_cast<double>(x);
        ASSERT_EQ(BitsOf(legend::trig::Sin(x)), BitsOf(std::sin(x))) << static_cast<double>(x);
        ASSERT_EQ(ExtendedOps<SoftExtended>::Bits(legend::trig::Cos(soft)), BitsOf(std::cos(x)))
            << static_cast<double>(x);
        ASSERT_EQ(ExtendedOps<SoftExtended>::Bits(legend::trig::Sin(soft)), BitsOf(std::sin(x)))
            << static_cast<double>(x);
        const auto both = legend::trig::SinCos(x);
        ASSERT_EQ(BitsOf(both.sine), BitsOf(std::sin(x))) << static_cast<double>(x);
        ASSERT_EQ(BitsOf(both.cosine), BitsOf(std::cos(x))) << static_cast<double>(x);
        const auto softBoth = legend::trig::SinCos(soft);
        ASSERT_EQ(ExtendedOps<SoftExtended>::Bits(softBoth.sine), BitsOf(std::sin(x))) << static_cast<double>(x);
        ASSERT_EQ(ExtendedOps<SoftExtended>::Bits(softBoth.cosine), BitsOf(std::cos(x))) << static_cast<double>(x);
    }
}

#else

TEST(ExtendedTrig, GivesTheMachinesCosAndSinWithEitherType)
{
    GTEST_SKIP() << "compared with glibc's cosl and sinl on x86-64";
}

#endif

}  // namespace
