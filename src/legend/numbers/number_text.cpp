#include "legend/numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "legend/numbers/float_chars.h"

namespace legend {
namespace {

constexpr int kSignificantDigits = kMaxPrecision;

// Held in place: a number's text is put together without allocating its digits.
struct DecimalDigits {
    char digits[kSignificantDigits];  // d1 d2 ... d(count), d1 not '0'
    size_t count = 0;
    int exponent = 0;  // E of 0.d1d2... x 10^E
};

// The digits and exponent of "d.ddddddddddddddddde[+-]x...".
DecimalDigits FromScientific(const char* text, size_t length)
{
    const char* end = text + length;
    const char* e = std::find(text, end, 'e');
    DecimalDigits out;
    out.digits[out.count++] = *text;
    for (const char* p = text + 2; p < e && out.count < kSignificantDigits; ++p)
        out.digits[out.count++] = *p;
    int exponent10 = 0;
    const char* exponentStart = e + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, end, exponent10);
    out.exponent = exponent10 + 1;
    return out;
}

// The correctly rounded 18-digit form of a finite, non-zero magnitude.
DecimalDigits EighteenDigits(long double magnitude)
{
    // Most values are stored doubles: their shortest exact path is the
    // double conversion, several times faster than the extended one.
    const auto asDouble = static_cast<double>(magnitude);
    char text[kScientificBufferSize];
    const size_t length = static_cast<long double>(asDouble) == magnitude
                              ? ScientificChars(text, asDouble, kSignificantDigits - 1)
                              : ScientificChars(text, magnitude, kSignificantDigits - 1);
    return FromScientific(text, length);
}

// Cuts to `precision` digits, halves away from zero, no trailing zeros.
void ReduceTo(DecimalDigits& number, int precision)
{
    const size_t kept = std::min(static_cast<size_t>(precision), number.count);
    const bool roundUp = kept < number.count && number.digits[kept] >= '5';
    number.count = kept;
    if (roundUp) {
        size_t i = kept;
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            number.digits[0] = '1';
            number.count = 1;
            ++number.exponent;
        }
    }
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
}

void AppendFixed(std::string& out, const DecimalDigits& number)
{
    const std::string_view d(number.digits, number.count);
    const int e = number.exponent;
    if (e <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-e), '0');
        out += d;
        return;
    }
    const size_t integerDigits = static_cast<size_t>(e);
    if (d.size() <= integerDigits) {
        out += d;
        out.append(integerDigits - d.size(), '0');
    } else {
        out.append(d, 0, integerDigits);
        out += '.';
        out.append(d, integerDigits);
    }
}

void AppendScientific(std::string& out, const DecimalDigits& number, int exponentDigits)
{
    out += number.digits[0];
    if (number.count > 1) {
        out += '.';
        out.append(number.digits + 1, number.count - 1);
    }
    out += 'E';
    const int exponent = number.exponent - 1;
    if (exponent < 0)
        out += '-';
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (static_cast<int>(magnitude.size()) < exponentDigits)
        out.append(static_cast<size_t>(exponentDigits) - magnitude.size(), '0');
    out += magnitude;
}

std::string Formatted(bool negative, DecimalDigits number, int precision, int exponentDigits)
{
    ReduceTo(number, precision);
    std::string out;
    if (negative)
        out += '-';
    if (number.exponent >= -3 && number.exponent <= precision)
        AppendFixed(out, number);
    else
        AppendScientific(out, number, exponentDigits);
    return out;
}

#ifdef TOBRIMEER_SOFTWARE_REAL
// The text straight from the software real's bits, where integers give the
// digits (magnitudes from 2^-61 to below 2^127, every coordinate and size
// among them): in WebAssembly a long double is a quadruple in software,
// many times slower.
std::optional<std::string> TextOfBits(const ExtendedBits& bits, int precision, int exponentDigits)
{
    const int biased = bits.signExponent & 0x7fff;
    if (biased == 0 && bits.significand == 0)
        return "0";
    if (biased == 0 || biased == 0x7fff || (bits.significand >> 63) == 0)
        return std::nullopt;  // subnormal, infinite, not a number: the long double's path
    const auto rounded = IntegerDigits(bits.significand, biased - 16383 - 63, kSignificantDigits);
    if (!rounded)
        return std::nullopt;
    DecimalDigits number;
    std::memcpy(number.digits, rounded->digits, kSignificantDigits);
    number.count = kSignificantDigits;
    number.exponent = rounded->exponent10 + 1;
    return Formatted((bits.signExponent & 0x8000) != 0, number, precision, exponentDigits);
}
#endif

}  // namespace

std::string GeneralNumberFormat(long double value, int precision, int exponentDigits)
{
    if (precision < 1 || precision > kMaxPrecision)
        throw std::invalid_argument("GeneralNumberFormat: precision must be 1 to 18");
    if (value == 0.0L)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    return Formatted(value < 0, EighteenDigits(std::fabs(value)), precision, exponentDigits);
}

std::string GetalTekst(Real value)
{
#ifdef TOBRIMEER_SOFTWARE_REAL
    if (const auto text = TextOfBits(value.Bits(), kGetalPrecisie, kExponentCijfers))
        return *text;
#endif
    return GeneralNumberFormat(value.value(), kGetalPrecisie, kExponentCijfers);
}

std::string IntegerText(long long value)
{
    return std::to_string(value);
}

}  // namespace legend
