#include "legend/numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "legend/numbers/float_chars.h"

namespace legend {
namespace {

constexpr int kSignificantDigits = kMaxPrecision;

struct DecimalDigits {
    std::string digits;  // d1 d2 ..., d1 not '0'
    int exponent = 0;    // E of 0.d1d2... x 10^E
};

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
    // "d.ddddddddddddddddde[+-]x..."
    DecimalDigits out;
    const char* p = text;
    out.digits.assign(1, *p);
    const char* e = std::find(p, static_cast<const char*>(text + length), 'e');
    out.digits.append(p + 2, e);
    int exponent10 = 0;
    const char* exponentStart = e + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, text + length, exponent10);
    out.exponent = exponent10 + 1;
    return out;
}

// Cuts to `precision` digits, halves away from zero, no trailing zeros.
void ReduceTo(DecimalDigits& number, int precision)
{
    const auto kept = std::min(static_cast<size_t>(precision), number.digits.size());
    const bool roundUp = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (roundUp) {
        size_t i = kept;
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            number.digits.assign(1, '1');
            ++number.exponent;
        }
    }
    while (number.digits.size() > 1 && number.digits.back() == '0')
        number.digits.pop_back();
}

void AppendFixed(std::string& out, const DecimalDigits& number)
{
    const std::string& d = number.digits;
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
    if (number.digits.size() > 1) {
        out += '.';
        out.append(number.digits, 1);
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

    DecimalDigits number = EighteenDigits(std::fabs(value));
    ReduceTo(number, precision);

    std::string out;
    if (value < 0)
        out += '-';
    if (number.exponent >= -3 && number.exponent <= precision)
        AppendFixed(out, number);
    else
        AppendScientific(out, number, exponentDigits);
    return out;
}

std::string GetalTekst(Real value)
{
    return GeneralNumberFormat(value.value(), kGetalPrecisie, kExponentCijfers);
}

std::string IntegerText(long long value)
{
    return std::to_string(value);
}

}  // namespace legend
