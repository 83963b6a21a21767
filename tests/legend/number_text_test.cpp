#include "legend/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace legend {
namespace {

struct FormatCase {
    long double value;
    const char* text;
};

TEST(GetalTekst, WritesSixDigitsAndThreeExponentDigits)
{
    const FormatCase cases[] = {
        {42, "42"},
        {0.5, "0.5"},
        {2.8, "2.8"},
        {100, "100"},
        {12.3456789, "12.3457"},
        {1.0L / 3, "0.333333"},
        {2.0L / 3, "0.666667"},
        {123456, "123456"},
        {999999.4, "999999"},
        {999999.5, "1E006"},
        {1234567, "1.23457E006"},
        {1e21, "1E021"},
        {1.5e300, "1.5E300"},
        {0.0001, "0.0001"},
        {0.00012345678, "0.000123457"},
        {0.00009, "9E-005"},
        {1e-7, "1E-007"},
        {1e-100, "1E-100"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {6.9388939039072283776e-18L, "6.93889E-018"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
        {NAN, "NAN"},
        {1e4000L, "1E4000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetalTekst(c.value), c.text) << static_cast<double>(c.value);
}

TEST(GeneralNumberFormat, WritesTheMeasuresWithFourDigitsAndTwoExponentDigits)
{
    const FormatCase cases[] = {
        {56.4444, "56.44"}, {80.7888, "80.79"}, {12345, "1.235E04"}, {0.00005, "5E-05"},
        {1e-100, "1E-100"}, {69.5, "69.5"},     {5, "5"},            {1000, "1000"},
        {10583.33, "1.058E04"}, {9999.5, "1E04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberFormat(c.value, 4, 2), c.text) << static_cast<double>(c.value);
}

TEST(GeneralNumberFormat, RoundsHalvesAwayFromZeroOnTheEighteenDigitForm)
{
    // 0.125 is exact: its 18-digit form ends in 5 at the cut, which rounds up
    // where a correctly rounded cut to two digits would round to even.
    EXPECT_EQ(GeneralNumberFormat(0.125, 2, 2), "0.13");
    EXPECT_EQ(GeneralNumberFormat(-0.125, 2, 2), "-0.13");
    // Just below the half, by less than the 18th digit shows: rounds up too.
    EXPECT_EQ(GeneralNumberFormat(0.1249999999999999999L, 2, 2), "0.13");
    EXPECT_EQ(GeneralNumberFormat(0.12499999999999, 2, 2), "0.12");
}

TEST(GeneralNumberFormat, TakesOneToEighteenDigits)
{
    EXPECT_EQ(GeneralNumberFormat(1.0L / 3, 1, 2), "0.3");
    EXPECT_EQ(GeneralNumberFormat(1.0L / 3, 18, 2), "0.333333333333333333");
    EXPECT_EQ(GeneralNumberFormat(0.5L, 18, 2), "0.5");
    EXPECT_THROW(GeneralNumberFormat(1, 0, 2), std::invalid_argument);
    EXPECT_THROW(GeneralNumberFormat(1, 19, 2), std::invalid_argument);
}

TEST(IntegerText, WritesPlainDecimalDigits)
{
    EXPECT_EQ(IntegerText(14), "14");
    EXPECT_EQ(IntegerText(-3), "-3");
    EXPECT_EQ(IntegerText(0), "0");
}

// Any double: the text reads back to within half a unit of its sixth digit,
// has at most six significant digits, and takes the fixed form exactly for
// the magnitudes from 0.0001 to below 999999.5.
TEST(GetalTekst, HoldsItsRulesForRandomValuesOfEveryMagnitude)
{
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 307);
    for (int i = 0; i < 20000; ++i) {
        const double value = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        if (value == 0 || std::isinf(value))
            continue;
        const std::string text = GetalTekst(value);
        const double back = std::strtod(text.c_str(), nullptr);
        const int e = static_cast<int>(std::floor(std::log10(std::fabs(back))));
        EXPECT_LE(std::fabs(back - value), 0.5000001 * std::pow(10.0, e - 5) + 1e-320) << text << " " << value;

        const bool scientific = text.find('E') != std::string::npos;
        const double magnitude = std::fabs(back);
        EXPECT_EQ(scientific, magnitude < 0.0001 || magnitude >= 999999.5) << text;

        std::string digits;
        for (const char c : text.substr(0, text.find('E')))
            if (c >= '0' && c <= '9')
                digits += c;
        digits.erase(0, digits.find_first_not_of('0'));
        EXPECT_LE(digits.size(), 6u) << text;
        if (scientific) {
            const std::string exp = text.substr(text.find('E') + 1);
            EXPECT_GE(exp.size(), 3u) << text;
            EXPECT_NE(exp[0], '+') << text;
        }
    }
}

}  // namespace
}  // namespace legend

#include "../../fuzz/exact_decimal.h"

namespace legend {
namespace {

// Every 80-bit pattern class: doubles of every magnitude, extended values
// beyond the double range, subnormals, and values at rounding boundaries.
TEST(GeneralNumberFormat, AgreesWithAnExactDecimalExpansion)
{
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> exponent(-16440, 16380);
    for (int i = 0; i < 800; ++i) {
        const long double value = std::ldexp(static_cast<long double>(random()) / 0x1p64L, exponent(random));
        const double asDouble = std::ldexp(static_cast<double>(random() >> 11) / 0x1p53, exponent(random) % 1070);
        for (const long double v : {value, static_cast<long double>(asDouble), -value}) {
            for (const auto& [p, x] : {std::pair{6, 3}, std::pair{4, 2}, std::pair{15, 1}}) {
                ASSERT_EQ(GeneralNumberFormat(v, p, x), oracle::GeneralNumberFormat(v, p, x))
                    << static_cast<double>(v) << " P=" << p;
            }
        }
    }
    // Halves at the sixth digit, exact and just beside.
    for (const long double v : {0.1234565L, 1234565.0L, 0.0001234565L, 999999.5L, 9.999995e-5L, 12345650.0L}) {
        EXPECT_EQ(GetalTekst(v), oracle::GeneralNumberFormat(v, 6, 3)) << static_cast<double>(v);
        EXPECT_EQ(GetalTekst(std::nextafter(v, 0.0L)), oracle::GeneralNumberFormat(std::nextafter(v, 0.0L), 6, 3));
    }
}

// The number text of computed numbers at every binary exponent from far below
// the smallest coordinate to far above the largest: where 64-bit integers
// hold the exact digits, where 128-bit ones do, and where neither does; full
// 64-bit significands, a double's 53 bits and a few bits (whole numbers).
TEST(GetalTekst, AgreesWithAnExactDecimalExpansionAtEveryExponent)
{
    std::mt19937_64 random(20261220);
    for (int exponent = -100; exponent <= 160; ++exponent) {
        for (const int bits : {64, 53, 8}) {
            const std::uint64_t significand = (random() | 1ULL << 63) >> (64 - bits) << (64 - bits);
            const long double value = std::ldexp(static_cast<long double>(significand) / 0x1p64L, exponent);
            for (const long double v : {value, -value}) {
                ASSERT_EQ(GetalTekst(v), oracle::GeneralNumberFormat(v, 6, 3))
                    << static_cast<double>(v) << " 2^" << exponent << ", " << bits << " bits";
            }
        }
    }
}

}  // namespace
}  // namespace legend
