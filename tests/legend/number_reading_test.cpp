#include "legend/formats/qgis_values.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "legend/legend_error.h"

namespace legend {
namespace {

// The table every build reads is x86-64's own: products of tens up to 10^27,
// glibc's powl beyond (not always correctly rounded), infinity from 10^4933.
// The table is frozen, so builds give the same bytes whatever the C library;
// powl itself has moved by a last bit between glibc updates (10^176 with
// Debian 12's later glibc), so beyond 10^27 the machine must agree to one
// unit in the last place and the table stays the reference.
TEST(PowersOfTen, AreTheMachinesOwn)
{
#if defined(__x86_64__) && LDBL_MANT_DIG == 64
    long double exact = 1.0L;
    for (int n = 0; n <= kMaxPowerOfTen; ++n) {
        const ExtendedBits table = PowerOfTenBits(n);
        if (n < 28) {
            ASSERT_EQ(table, BitsOf(exact)) << "10^" << n;
        } else {
            const ExtendedBits machine = BitsOf(std::pow(10.0L, static_cast<long double>(n)));
            ASSERT_EQ(table.signExponent, machine.signExponent) << "10^" << n;
            const std::uint64_t apart = table.significand > machine.significand
                                            ? table.significand - machine.significand
                                            : machine.significand - table.significand;
            ASSERT_LE(apart, 1U) << "10^" << n;
        }
        exact *= 10.0L;
    }
#else
    GTEST_SKIP() << "the table is x86-64's";
#endif
}

// A number of the machine's long double rounded to the legend's 64 bits
// (itself on x86-64; quadruple precision rounded where that is the type).
long double AsExtended(long double x) { return Real(x).value(); }

TEST(ParseReal, ReadsTheTextsOfTheBuild)
{
    const std::pair<const char*, long double> cases[] = {
        {"42", 42},   {" 42 ", 42},  {"+4.2e1", 42}, {"42.", 42}, {"-0.5", -0.5}, {".5", 0.5},
        {".", 0},     {"-.", 0},     {"1e", 1},      {"1e+", 1},  {"1E+2", 100},  {"1e-2", 0.01L},
        {"0e4999", 0}, {"1e-20", 1e-20L}, {"14.173", 14.173L},
    };
    for (const auto& [text, value] : cases) {
        const auto read = ParseReal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, AsExtended(value)) << text;
    }
    EXPECT_EQ(ParseReal("1e400").value(), AsExtended(1e400L));  // reads; storing it as a double fails later
}

TEST(ParseReal, RefusesEverythingElse)
{
    for (const char* text : {"", " ", "+", "-", "4,2", "1 000", "$2A", "e5", "\t1", "1\t", "1e5000", "1e-5000", "1e4933",
                             "INF", "1..2", "1e5e", "--1", "1e+-2", "0x10", "1e499 9"}) {
        EXPECT_FALSE(ParseReal(text).has_value()) << text;
    }
}

TEST(LeesReeelGetal, NamesTheTextThatFails)
{
    try {
        LeesReeelGetal("4,2");
        FAIL();
    } catch (const LegendError& error) {
        EXPECT_STREQ(error.what(), "'4,2' is not a valid floating point value");
    }
}

// With at most 19 mantissa digits the accumulation is exact and the scaling
// a single rounding by an exact power of ten, so the reader must agree with
// a correctly rounding conversion.
TEST(ParseReal, AgreesWithCorrectRoundingOnRandomTexts)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9), count(0, 9), coin(0, 1), exponent(-15, 15);
    for (int i = 0; i < 20000; ++i) {
        std::string text(static_cast<size_t>(count(random) % 3), ' ');
        if (coin(random))
            text += coin(random) ? "-" : "+";
        std::string mantissa;
        const int before = count(random), after = count(random);
        for (int d = 0; d < before; ++d)
            mantissa += static_cast<char>('0' + digit(random));
        if (after > 0 || before == 0)
            mantissa += '.';
        for (int d = 0; d < after; ++d)
            mantissa += static_cast<char>('0' + digit(random));
        text += mantissa;
        if (coin(random))
            text += (coin(random) ? "e" : "E") + std::to_string(exponent(random));
        const auto read = ParseReal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, AsExtended(std::strtold(text.c_str(), nullptr))) << text;
    }
}

// One scanner, three grammars: the build's reader, the field check and
// QGIS's numbers, side by side on the texts where they differ (the
// examples of real_syntax.h among them).
TEST(RealSyntax, TheThreeGrammarsDifferOnlyWhereTheyShould)
{
    constexpr int kNo = 0, kYes = 1;
    const struct {
        const char* text;
        int build, check, qgis;  // accepted by each
    } cases[] = {
        {"42", kYes, kYes, kYes},      {" 42", kYes, kYes, kYes},       {"42 ", kYes, kNo, kNo},
        {"+4.2e1", kYes, kYes, kNo},   {"-0.25", kYes, kYes, kYes},    {"1e-3", kYes, kYes, kYes},
        {"42.", kYes, kYes, kYes},     {".5", kYes, kYes, kYes},       {".", kYes, kYes, kNo},
        {"1e", kYes, kNo, kNo},        {"e5", kNo, kYes, kNo},         {".e5", kYes, kYes, kNo},
        {"+", kNo, kNo, kNo},          {"", kNo, kNo, kNo},            {"4,2", kNo, kNo, kNo},
        {"1 000", kNo, kNo, kNo},      {"inf", kNo, kNo, kNo},         {"nan", kNo, kNo, kNo},
        {"0x1A", kNo, kNo, kNo},       {"\t1", kNo, kNo, kNo},         {"1e+5", kYes, kYes, kYes},
        {"--5", kNo, kNo, kNo},        {"5e5000", kNo, kYes, kNo},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseReal(c.text).has_value(), c.build == kYes) << "build: " << c.text;
        EXPECT_EQ(CheckRealText(c.text) != RealCheck::NotAReal, c.check == kYes) << "check: " << c.text;
        EXPECT_EQ(ReadNumber(c.text).has_value(), c.qgis == kYes) << "QGIS: " << c.text;
    }
    // Where all three read a number, they read the same one.
    for (const char* text : {"42", "-0.25", "1e-3", "12138.6", "0.1"}) {
        EXPECT_EQ(static_cast<double>(*ParseReal(text)), *ReadNumber(text)) << text;
    }
}

TEST(ParseInteger, ReadsDecimalAndHexadecimalForms)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"6", 6},       {" 6", 6},       {"+6", 6},           {"-6", -6},
        {"007", 7},     {"$1A", 26},     {"x1A", 26},         {"X1a", 26},
        {"0x1A", 26},   {"0X1a", 26},    {"$FFFFFFFF", -1},   {"-$1", -1},
        {"-2147483648", INT32_MIN},      {"2147483647", INT32_MAX},
        {"$000000001", 1}, {"-$80000000", INT32_MIN},
    };
    for (const auto& [text, value] : cases) {
        const auto read = ParseInteger(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, value) << text;
    }
}

TEST(ParseInteger, RefusesEverythingElse)
{
    for (const char* text : {"", " ", "6 ", "6.0", "2147483648", "-2147483649", "$", "-", "0x", "--5",
                             "$100000000", "1e3", "\t6", "six", "$G", "- 6", "99999999999999999999"}) {
        EXPECT_FALSE(ParseInteger(text).has_value()) << text;
    }
}

TEST(LeesGeheelGetal, NamesTheTextBetweenDoubledApostrophes)
{
    try {
        LeesGeheelGetal("abc");
        FAIL();
    } catch (const LegendError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

TEST(ParseInteger, ReadsBackRandomValuesInEveryForm)
{
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        const auto value = static_cast<std::int32_t>(random());
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(value));
        const std::string texts[] = {std::to_string(value), std::string(i % 4, ' ') + std::to_string(value),
                                     std::string("$") + hex, std::string("0x") + hex};
        for (const std::string& text : texts) {
            const auto read = ParseInteger(text);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(*read, value) << text;
        }
    }
}

}  // namespace
}  // namespace legend

namespace legend {
namespace {

TEST(StoreDouble, OverflowsExactlyWhereRoundingReachesInfinity)
{
    const long double halfUnit = 0x1p970L;
    EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) + halfUnit / 2), DBL_MAX);
    EXPECT_EQ(StoreDouble(-static_cast<long double>(DBL_MAX)), -DBL_MAX);
    EXPECT_THROW(StoreDouble(static_cast<long double>(DBL_MAX) + halfUnit), LegendError);
    EXPECT_THROW(StoreDouble(-1e400L), LegendError);
    EXPECT_EQ(StoreDouble(1e-400L), 0.0);  // underflow is no error
}

}  // namespace
}  // namespace legend
