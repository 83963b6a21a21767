/*
 * Reads a number in one pass from left to right: the helpers move one position past what they
 * take, and the syntax's flags settle what may be missing. Nothing is returned if a required part
 * is absent or text is left over. The parts are views into the scanned text, which must outlive
 * them.
 */
#include "legend/numbers/real_syntax.h"

namespace legend {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Digits(std::string_view text, size_t& pos)
{
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

bool Take(std::string_view text, size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<RealParts> ScanReal(std::string_view text, const RealSyntax& syntax)
{
    RealParts parts;
    size_t pos = 0;
    while (Take(text, pos, ' ')) {
    }
    const size_t numberStart = pos;
    parts.negative = Take(text, pos, '-');
    // After a minus no plus is tried, so "-+4" stops at the plus and is refused.
    if (!parts.negative && syntax.plusSign)
        Take(text, pos, '+');
    const size_t afterSign = pos;

    parts.integer = Digits(text, pos);
    const bool point = Take(text, pos, '.');
    if (point)
        parts.fraction = Digits(text, pos);
    const bool digits = !parts.integer.empty() || !parts.fraction.empty();

    const bool exponent = Take(text, pos, 'e') || Take(text, pos, 'E');
    if (exponent) {
        parts.negativeExponent = Take(text, pos, '-');
        if (!parts.negativeExponent)
            Take(text, pos, '+');
        parts.exponent = Digits(text, pos);
        if (parts.exponent.empty() && !syntax.emptyExponent)
            return std::nullopt;
    }

    switch (syntax.mantissa) {
    case RealSyntax::Mantissa::DigitOrPoint:
        if (!digits && !point)
            return std::nullopt;
        break;
    case RealSyntax::Mantissa::Anything:
        // A sign alone is no number: "+" ends at afterSign, while "e5" has moved two characters
        // on.
        if (pos == afterSign)
            return std::nullopt;
        break;
    case RealSyntax::Mantissa::Digits:
        if (!digits)
            return std::nullopt;
        break;
    }

    // Cut before the trailing blanks are skipped, so " 42 " gives "42".
    parts.number = text.substr(numberStart, pos - numberStart);
    if (syntax.trailingBlanks)
        while (Take(text, pos, ' ')) {
        }
    // "4,2" stops at the comma and is refused here.
    if (pos != text.size())
        return std::nullopt;
    return parts;
}

}  // namespace legend
