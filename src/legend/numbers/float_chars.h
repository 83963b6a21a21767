#pragma once

// Floating-point numbers to and from text, exactly and without the locale:
// the standard library's to_chars and from_chars where it has them for
// floating point, the C library's exact printf and correctly rounded strtod
// where it does not (emscripten's libc++). Both give the same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace legend {

// The shortest text that reads back as the value, fixed or with an
// exponent, whichever is shorter ("0.1", "100", "1e+22", "1e-07").
std::string ShortestText(double value);

// "d.ddde+xx": `digits` digits after the point, correctly rounded.
std::string ScientificText(double value, int digits);
std::string ScientificText(long double value, int digits);

// The same into a buffer of kScientificBufferSize (no allocation, for the
// number text of every coordinate); gives the text's length.
inline constexpr std::size_t kScientificBufferSize = 64;
std::size_t ScientificChars(char* buffer, double value, int digits);
std::size_t ScientificChars(char* buffer, long double value, int digits);

// The first `count` significant digits (1 to 23) of a number, correctly
// rounded (ties to even), and E of d.ddd x 10^E.
struct RoundedDigits {
    char digits[24];
    int exponent10;
};

// Those of the magnitude significand x 2^exponent (significand not zero),
// from its exact expansion in integers, where they hold it (most numbers;
// exponents from -124 to about 63): nothing otherwise. No long double on
// the way, which in WebAssembly is a quadruple in software.
std::optional<RoundedDigits> IntegerDigits(std::uint64_t significand, int exponent, int count);

// "ddd.ddd": `digits` digits after the point, correctly rounded.
std::string FixedText(double value, int digits);

// The nearest double of a decimal text ("-12.5e3", digits as from_chars
// takes them, the whole text); OutOfRange where it rounds to infinity or,
// from a number that is not zero, to zero.
struct DecimalReading {
    enum class Outcome { Read, OutOfRange, NotANumber } outcome;
    double value = 0;
};
DecimalReading ReadDecimal(std::string_view text);

// The same through the C library, on every build (compared with the
// standard library's in the tests).
namespace through_c_library {
std::string ShortestText(double value);
std::string ScientificText(double value, int digits);
std::string ScientificText(long double value, int digits);
std::size_t ScientificChars(char* buffer, double value, int digits);
std::size_t ScientificChars(char* buffer, long double value, int digits);
std::string FixedText(double value, int digits);
DecimalReading ReadDecimal(std::string_view text);
}  // namespace through_c_library

}  // namespace legend
