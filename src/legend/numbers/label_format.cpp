#include "legend/numbers/label_format.h"

#include <algorithm>
#include <cmath>

#include "legend/numbers/float_chars.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

// Every double's exact decimal expansion has at most 1074 digits after the
// point.
constexpr int kExactFractionDigits = 1074;

// Adds one to the last digit of a text of digits and ".", carrying left.
void RoundUpLastDigit(std::string& number)
{
    for (size_t i = number.size(); i-- > 0;) {
        if (number[i] == '.')
            continue;
        if (number[i] != '9') {
            ++number[i];
            return;
        }
        number[i] = '0';
    }
    number.insert(number.begin(), '1');
}

void GroupThousands(std::string& whole, const std::string& separator)
{
    if (separator.empty())
        return;
    for (size_t end = whole.size(); end > 3; end -= 3)
        whole.insert(end - 3, separator);
}

}  // namespace

std::string PlainNumber(Real value)
{
    const std::string text = GetalTekst(value);
    const size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    // "-d.dddE-xxx": the digits without the point, moved by the exponent.
    const bool negative = text.starts_with('-');
    std::string digits = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(text.substr(e + 1));
    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole)
            plain = digits + std::string(whole - digits.size(), '0');
        else
            plain = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return (negative ? "-" : "") + plain;
}

std::string FixedDecimals(double value, int decimals)
{
    // The exact expansion decides a half: the digit after the last kept one
    // is 5 or more exactly when the exact value lies at or above the half.
    const std::string digits = FixedText(std::fabs(value), kExactFractionDigits);
    const size_t point = digits.find('.');
    std::string number(digits.substr(0, decimals == 0 ? point : point + 1 + static_cast<size_t>(decimals)));
    if (digits[point + 1 + static_cast<size_t>(decimals)] >= '5')
        RoundUpLastDigit(number);
    const bool zero = number.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + number : number;
}

// The shortest digits of the stored value, where they need no exponent;
// the plain number text otherwise.
std::string ShortestPlainText(Real value)
{
    std::string shortest = ShortestText(StoreDouble(value));
    if (shortest.find_first_of("eE") != std::string::npos)
        return PlainNumber(value);
    return shortest;
}

std::string FormatValueLabel(Real value, const LabelFormat& format)
{
    std::string number = format.decimals   ? FixedDecimals(StoreDouble(value), *format.decimals)
                         : format.shortest ? ShortestPlainText(value)
                         : format.plain    ? PlainNumber(value)
                                           : GetalTekst(value);
    const bool negative = number.starts_with('-');
    if (negative)
        number.erase(0, 1);
    // Whole part, then fraction and exponent ("1.23457E006" has the whole part "1").
    const size_t wholeEnd = number.find_first_not_of("0123456789");
    std::string whole = number.substr(0, wholeEnd);
    std::string rest = wholeEnd == std::string::npos ? std::string() : number.substr(wholeEnd);
    if (rest.starts_with('.'))
        rest.replace(0, 1, format.decimalMark);
    GroupThousands(whole, format.thousands);
    return (negative ? "-" : "") + format.prefix + whole + rest + format.suffix;
}

}  // namespace legend
