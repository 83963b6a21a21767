// SoftFloat's 80-bit extended type against the x87 on this machine: the
// same bits for every operation the legend computes with, on random
// operands of every exponent (a fixed seed, 100,000 of each).

#include <gtest/gtest.h>

#include "legend/numbers/extended_bits.h"

extern "C" {
#include <softfloat.h>
}

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

constexpr int kOperands = 100000;

extFloat80_t Soft(long double x)
{
    const legend::ExtendedBits bits = legend::BitsOf(x);
    extFloat80_t soft;
    soft.signExp = bits.signExponent;
    soft.signif = bits.significand;
    return soft;
}

// The same number, or NaN on both sides (the x87 and SoftFloat's x86
// specialisation make the same default NaN, but a NaN is never a result the
// legend keeps).
::testing::AssertionResult Same(long double hardware, extFloat80_t software)
{
    const extFloat80_t expected = Soft(hardware);
    if (expected.signExp == software.signExp && expected.signif == software.signif)
        return ::testing::AssertionSuccess();
    const bool softNaN = (software.signExp & 0x7fff) == 0x7fff && (software.signif << 1) != 0;
    if (std::isnan(hardware) && softNaN)
        return ::testing::AssertionSuccess();
    char text[128];
    std::snprintf(text, sizeof text, "x87 %04x:%016llx, SoftFloat %04x:%016llx", expected.signExp,
                  static_cast<unsigned long long>(expected.signif), software.signExp,
                  static_cast<unsigned long long>(software.signif));
    return ::testing::AssertionFailure() << text;
}

// A finite number of any exponent: subnormals, the edges of the range and
// everything between, either sign.
class Operands {
public:
    long double Next()
    {
        std::uint16_t exponent = static_cast<std::uint16_t>(random_() % 0x7fff);
        std::uint64_t significand = random_();
        if (random_() % 16 == 0)  // near the edges, where rounding and overflow happen
            exponent = static_cast<std::uint16_t>(random_() % 2 ? random_() % 80 : 0x7ffe - random_() % 80);
        if (exponent == 0)
            significand &= ~(1ULL << 63);  // a subnormal
        else
            significand |= 1ULL << 63;
        if (random_() % 8 == 0)
            significand &= ~0ULL << (random_() % 64);  // few bits: exact results and ties
        const std::uint16_t signExponent = static_cast<std::uint16_t>(exponent | (random_() % 2 ? 0x8000 : 0));
        return legend::LongDoubleOf({signExponent, significand});
    }

private:
    std::mt19937_64 random_{20261215};
};

TEST(ExtendedArithmetic, GivesTheX87sBitsForEveryOperation)
{
    extF80_roundingPrecision = 80;
    softfloat_roundingMode = softfloat_round_near_even;
    const struct {
        const char* name;
        std::function<long double(long double, long double)> hardware;
        std::function<extFloat80_t(extFloat80_t, extFloat80_t)> software;
    } operations[] = {
        {"add", std::plus<long double>(), extF80_add},
        {"sub", std::minus<long double>(), extF80_sub},
        {"mul", std::multiplies<long double>(), extF80_mul},
        {"div", std::divides<long double>(), extF80_div},
        {"sqrt", [](long double a, long double) { return std::sqrt(std::fabs(a)); },
         [](extFloat80_t a, extFloat80_t) {
             a.signExp &= 0x7fff;
             return extF80_sqrt(a);
         }},
        {"round to integer", [](long double a, long double) { return std::nearbyint(a); },
         [](extFloat80_t a, extFloat80_t) { return extF80_roundToInt(a, softfloat_round_near_even, false); }},
        {"to double and back", [](long double a, long double) { return static_cast<long double>(static_cast<double>(a)); },
         [](extFloat80_t a, extFloat80_t) { return f64_to_extF80(extF80_to_f64(a)); }},
    };
    for (const auto& operation : operations) {
        Operands operands;
        int differences = 0;
        for (int i = 0; i < kOperands && differences < 5; ++i) {
            const long double a = operands.Next(), b = operands.Next();
            const auto same = Same(operation.hardware(a, b), operation.software(Soft(a), Soft(b)));
            if (!same) {
                ++differences;
                ADD_FAILURE() << operation.name << " of " << static_cast<double>(a) << " and "
                              << static_cast<double>(b) << ": " << same.message();
            }
        }
    }
    // Comparisons and whole numbers, as the legend's checks and counts use them.
    Operands operands;
    for (int i = 0; i < kOperands; ++i) {
        const long double a = operands.Next(), b = operands.Next();
        ASSERT_EQ(a < b, extF80_lt(Soft(a), Soft(b)));
        ASSERT_EQ(a == b, extF80_eq(Soft(a), Soft(b)));
        const long long whole = static_cast<long long>(i) * 7919 - 400000000;
        ASSERT_TRUE(Same(static_cast<long double>(whole), i64_to_extF80(whole)));
    }
}

#else

TEST(ExtendedArithmetic, GivesTheX87sBitsForEveryOperation)
{
    GTEST_SKIP() << "compared with the x87 of an x86-64 machine";
}

#endif

}  // namespace
