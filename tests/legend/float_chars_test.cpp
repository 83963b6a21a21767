// Where the standard library lacks floating-point to_chars and from_chars,
// the C library's printf and strtod stand in: the same texts and the same
// readings, compared here where both are there.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <random>

#include "legend/numbers/float_chars.h"

namespace {

namespace c = legend::through_c_library;

double DoubleOfBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(FloatChars, TheCLibraryWritesTheSameTexts)
{
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 10000; ++i) {
        // Every exponent, subnormals among them; whole numbers and powers of two.
        const std::uint64_t fraction = random() & ((1ULL << 52) - 1);
        double value = DoubleOfBits(fraction | ((random() % 0x7ff) << 52));
        if (i % 7 == 0)
            value = static_cast<double>(random() % 100000000000ULL);
        if (i % 11 == 0)
            value = std::ldexp(1.0, static_cast<int>(random() % 2098) - 1074);
        if (i % 3 == 0)  // the range written from integers
            value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 180) - 125);
        if (i % 2)
            value = -value;
        ASSERT_EQ(c::ShortestText(value), legend::ShortestText(value)) << value;
        ASSERT_EQ(c::ScientificText(value, 17), legend::ScientificText(value, 17)) << value;
        const long double extended = static_cast<long double>(value) * (1.0L + static_cast<long double>(random()) * 0x1p-70L);
        ASSERT_EQ(c::ScientificText(extended, 17), legend::ScientificText(extended, 17)) << value;
        if (i % 50 == 0) {
            ASSERT_EQ(c::FixedText(value, 1074), legend::FixedText(value, 1074)) << value;
        }
        // Ties: whole numbers of 19 digits ending in 5, exact in 64 bits.
        const auto tie = static_cast<long double>(random() % 1000000000000000000ULL * 10 + 5);
        const int digits = static_cast<int>(random() % 18);
        ASSERT_EQ(c::ScientificText(tie, 17), legend::ScientificText(tie, 17)) << static_cast<double>(tie);
        ASSERT_EQ(c::ScientificText(extended, digits), legend::ScientificText(extended, digits)) << value;
        const std::string text = legend::ShortestText(value);
        ASSERT_EQ(c::ReadDecimal(text).value, value) << text;
    }
}

TEST(FloatChars, TheCLibraryReadsTheSameNumbersAndRefusals)
{
    using Outcome = legend::DecimalReading::Outcome;
    for (const char* text : {"1e-400", "1e400", "4e-320", "2.4703282292062328e-324", "2.4703282292062327e-324",
                             "0.0", "-0", "0e999999", "1.7976931348623158e308", "1.7976931348623159e308", "0x10",
                             "1.", ".5", ".", "1e", "1e+", "1e+5x", "", "-", "+1", " 1", "00012.50e-3", "inf", "nan",
                             "1.2.3", "12345678901234567890123456789e-10"}) {
        const auto ours = c::ReadDecimal(text);
        const auto standard = legend::ReadDecimal(text);
        EXPECT_EQ(ours.outcome, standard.outcome) << text;
        if (standard.outcome == Outcome::Read) {
            EXPECT_EQ(ours.value, standard.value) << text;
        }
    }
}

}  // namespace
