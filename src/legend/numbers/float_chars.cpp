#include "legend/numbers/float_chars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <vector>

#ifndef TOBRIMEER_NO_FLOAT_CHARCONV
#include <charconv>
#endif

namespace legend {

namespace through_c_library {
namespace {

// One printf, and a second only for a text longer than most numbers.
template <typename... Args>
std::string Printed(const char* format, Args... args)
{
    char shortText[64];
    const int length = std::snprintf(shortText, sizeof shortText, format, args...);
    if (static_cast<size_t>(length) < sizeof shortText)
        return std::string(shortText, static_cast<size_t>(length));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    return text;
}

bool ReadsBackAs(const std::string& text, double value) { return std::strtod(text.c_str(), nullptr) == value; }

// Digits d1 d2 ... dn and exponent E of 0.d1...dn x 10^E, from "d.ddde+x".
struct Digits {
    std::string digits;
    int exponent;
};

Digits DigitsOf(const std::string& scientific)
{
    const size_t e = scientific.find('e');
    Digits out{"", std::atoi(scientific.c_str() + e + 1) + 1};
    for (size_t i = 0; i < e; ++i)
        if (scientific[i] != '.')
            out.digits += scientific[i];
    return out;
}

std::string ScientificOf(const Digits& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int exponent = d.exponent - 1;
    return text + Printed("e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string FixedOf(const Digits& d, double magnitude)
{
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= n)  // a whole number: its exact digits, as long as any
        return Printed("%.0f", magnitude);
    if (d.exponent > 0)
        return d.digits.substr(0, static_cast<size_t>(d.exponent)) + "." + d.digits.substr(static_cast<size_t>(d.exponent));
    return "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
}

// The shortest digits that read back: at each length the correctly rounded
// ones, or where those miss (beside a power of two, whose lower neighbour
// is nearer) the next ones up or down.
Digits ShortestDigits(double magnitude)
{
    for (int precision = 0;; ++precision) {
        const Digits nearest = DigitsOf(Printed("%.*e", precision, magnitude));
        if (ReadsBackAs(ScientificOf(nearest), magnitude))
            return nearest;
        const auto mantissa = std::strtoull(nearest.digits.c_str(), nullptr, 10);
        for (const auto neighbour : {mantissa + 1, mantissa - 1}) {
            Digits other{std::to_string(neighbour), nearest.exponent};
            if (other.digits.size() != nearest.digits.size())
                continue;  // 99 + 1 and 10 - 1 are another length
            if (ReadsBackAs(ScientificOf(other), magnitude)) {
                while (other.digits.size() > 1 && other.digits.back() == '0')
                    other.digits.pop_back();
                return other;
            }
        }
    }
}

// A finite, non-zero number as significand x 2^exponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

std::optional<Binary> BinaryOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    if (biased == 0 || biased == 0x7ff)  // zero, subnormal, infinite: printf's
        return std::nullopt;
    return Binary{(bits & ((1ULL << 52) - 1)) | 1ULL << 52, biased - 1075};
}

std::optional<Binary> BinaryOf(long double value)
{
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t low;
    std::memcpy(&low, bytes, sizeof low);
#if LDBL_MANT_DIG == 64
    std::uint16_t signExponent;
    std::memcpy(&signExponent, bytes + 8, sizeof signExponent);
    const int biased = signExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff || (low >> 63) == 0)
        return std::nullopt;
    return Binary{low, biased - 16383 - 63};
#elif LDBL_MANT_DIG == 113
    // Quadruple precision: where the number has no more than 64 significant
    // bits, as every extended number has.
    std::uint64_t high;
    std::memcpy(&high, bytes + 8, sizeof high);
    const int biased = static_cast<int>(high >> 48 & 0x7fff);
    if (biased == 0 || biased == 0x7fff || (low & ((1ULL << 49) - 1)) != 0)
        return std::nullopt;
    return Binary{1ULL << 63 | (high & ((1ULL << 48) - 1)) << 15 | low >> 49, biased - 16383 - 63};
#else
    (void)low;
    return std::nullopt;
#endif
}

// Whether the unsigned integers Wide hold the whole part of significand x
// 2^exponent and ten times its fraction.
template <typename Wide>
bool FitsIn(Binary x, int count)
{
    constexpr int width = static_cast<int>(sizeof(Wide)) * 8;
    const int bits = 64 - __builtin_clzll(x.significand);
    return x.exponent <= width - 1 - bits && x.exponent >= 4 - width &&
           count + 1 <= static_cast<int>(sizeof RoundedDigits::digits);
}

// The digits from the exact decimal expansion, computed in Wide.
template <typename Wide>
RoundedDigits DigitsIn(Binary x, int count)
{
    const int shift = x.exponent < 0 ? -x.exponent : 0;
    Wide whole = x.exponent >= 0 ? Wide{x.significand} << x.exponent
                                 : (shift >= 64 ? 0 : Wide{x.significand >> shift});
    const Wide mask = shift == 0 ? 0 : (Wide{1} << shift) - 1;
    Wide fraction = shift == 0 ? 0 : Wide{x.significand} & mask;

    // The whole part's digits, then the fraction's, to one beyond `count`;
    // `sticky`: something not zero follows.
    RoundedDigits out{};
    char reversed[40];
    int wholeDigits = 0;
    for (; whole != 0; whole /= 10)
        reversed[wholeDigits++] = static_cast<char>('0' + static_cast<int>(whole % 10));
    char digits[24];
    int n = 0;
    bool sticky = false;
    for (int i = wholeDigits; i-- > 0;) {
        if (n <= count)
            digits[n++] = reversed[i];
        else
            sticky = sticky || reversed[i] != '0';
    }
    out.exponent10 = wholeDigits - 1;
    while (n <= count && fraction != 0) {
        fraction *= 10;
        const char digit = static_cast<char>('0' + static_cast<int>(fraction >> shift));
        fraction &= mask;
        if (n == 0 && digit == '0')
            --out.exponent10;
        else
            digits[n++] = digit;
    }
    sticky = sticky || fraction != 0;
    for (; n <= count; ++n)
        digits[n] = '0';

    std::memcpy(out.digits, digits, static_cast<std::size_t>(count));
    const char next = digits[count];
    const bool odd = (digits[count - 1] - '0') % 2 != 0;
    if (next > '5' || (next == '5' && (sticky || odd))) {
        int i = count - 1;
        while (i >= 0 && out.digits[i] == '9')
            out.digits[i--] = '0';
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits[0] = '1';
            ++out.exponent10;
        }
    }
    return out;
}

// The digits in 64-bit integers where those hold them (most numbers of a
// legend: below 2^64, at most 60 bits after the point), which WebAssembly
// has; in 128-bit ones, which it computes in software, where only those do;
// nothing where neither does.
std::optional<RoundedDigits> ExactDigits(Binary x, int count)
{
    __extension__ using Wide = unsigned __int128;  // GCC's and clang's, on every target we build
    // Without its trailing zero bits (a stored double has at least 11 in an
    // extended significand) a number has fewer bits after the point.
    const int zeros = __builtin_ctzll(x.significand);
    x = {x.significand >> zeros, x.exponent + zeros};
    if (FitsIn<std::uint64_t>(x, count))
        return DigitsIn<std::uint64_t>(x, count);
    if (FitsIn<Wide>(x, count))
        return DigitsIn<Wide>(x, count);
    return std::nullopt;
}

// printf's "%.*e" from the digits: "-d.ddde+xx".
std::size_t WriteScientific(char* buffer, bool negative, const RoundedDigits& number, int precision)
{
    char* out = buffer;
    if (negative)
        *out++ = '-';
    *out++ = number.digits[0];
    if (precision > 0) {
        *out++ = '.';
        std::memcpy(out, number.digits + 1, static_cast<std::size_t>(precision));
        out += precision;
    }
    *out++ = 'e';
    *out++ = number.exponent10 < 0 ? '-' : '+';
    const int magnitude = number.exponent10 < 0 ? -number.exponent10 : number.exponent10;  // below 40 here
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return static_cast<std::size_t>(out - buffer);
}

// The digits in integers where they fit, which is most numbers of a legend
// and many times faster than printf.
template <typename T>
std::optional<std::size_t> FastScientific(char* buffer, T value, int precision)
{
    const auto binary = BinaryOf(value);
    if (!binary)
        return std::nullopt;
    const auto digits = ExactDigits(*binary, precision + 1);
    if (!digits)
        return std::nullopt;
    return WriteScientific(buffer, value < 0, *digits, precision);
}

}  // namespace

std::string ShortestText(double value)
{
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    const double magnitude = std::fabs(value);
    Digits digits = ShortestDigits(magnitude);
    while (digits.digits.size() > 1 && digits.digits.back() == '0')
        digits.digits.pop_back();
    const std::string fixed = FixedOf(digits, magnitude);
    const std::string scientific = ScientificOf(digits);
    return (value < 0 ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string ScientificText(double value, int digits)
{
    char buffer[kScientificBufferSize];
    return std::string(buffer, ScientificChars(buffer, value, digits));
}

std::string ScientificText(long double value, int digits)
{
    char buffer[kScientificBufferSize];
    return std::string(buffer, ScientificChars(buffer, value, digits));
}

std::size_t ScientificChars(char* buffer, double value, int digits)
{
    if (const auto length = FastScientific(buffer, value, digits))
        return *length;
    return static_cast<std::size_t>(std::snprintf(buffer, kScientificBufferSize, "%.*e", digits, value));
}

std::size_t ScientificChars(char* buffer, long double value, int digits)
{
    if (const auto length = FastScientific(buffer, value, digits))
        return *length;
    return static_cast<std::size_t>(std::snprintf(buffer, kScientificBufferSize, "%.*Le", digits, value));
}

std::string FixedText(double value, int digits) { return Printed("%.*f", digits, value); }

DecimalReading ReadDecimal(std::string_view text)
{
    // What from_chars takes, all of it: [-] digits [. digits] [(e|E) [+|-] digits].
    size_t i = 0;
    const auto digitsFrom = [&](size_t& at) {
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    const size_t mantissaStart = i;
    size_t digits = digitsFrom(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += digitsFrom(i);
    }
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (digits == 0)
        return {DecimalReading::Outcome::NotANumber};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (digitsFrom(exponent) > 0)
            i = exponent;
    }
    if (i != text.size())
        return {DecimalReading::Outcome::NotANumber};
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    const bool zeroText = mantissa.find_first_of("123456789") == std::string_view::npos;
    if (std::isinf(value) || (value == 0 && !zeroText))
        return {DecimalReading::Outcome::OutOfRange};
    return {DecimalReading::Outcome::Read, value};
}

}  // namespace through_c_library

std::optional<RoundedDigits> IntegerDigits(std::uint64_t significand, int exponent, int count)
{
    return through_c_library::ExactDigits({significand, exponent}, count);
}

#ifdef TOBRIMEER_NO_FLOAT_CHARCONV

std::size_t ScientificChars(char* buffer, double value, int digits)
{
    return through_c_library::ScientificChars(buffer, value, digits);
}

std::size_t ScientificChars(char* buffer, long double value, int digits)
{
    return through_c_library::ScientificChars(buffer, value, digits);
}

std::string ShortestText(double value) { return through_c_library::ShortestText(value); }
std::string ScientificText(double value, int digits) { return through_c_library::ScientificText(value, digits); }
std::string ScientificText(long double value, int digits) { return through_c_library::ScientificText(value, digits); }
std::string FixedText(double value, int digits) { return through_c_library::FixedText(value, digits); }
DecimalReading ReadDecimal(std::string_view text) { return through_c_library::ReadDecimal(text); }

#else

namespace {

// Enough for any double's or long double's digits, fixed up to 1074 decimals.
template <typename... Args>
std::string Converted(Args... args)
{
    thread_local std::vector<char> buffer(1 + 4933 + 1 + 1100 + 8);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), args...);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string ShortestText(double value) { return Converted(value); }

std::size_t ScientificChars(char* buffer, double value, int digits)
{
    return static_cast<std::size_t>(
        std::to_chars(buffer, buffer + kScientificBufferSize, value, std::chars_format::scientific, digits).ptr - buffer);
}

std::size_t ScientificChars(char* buffer, long double value, int digits)
{
    return static_cast<std::size_t>(
        std::to_chars(buffer, buffer + kScientificBufferSize, value, std::chars_format::scientific, digits).ptr - buffer);
}

std::string ScientificText(double value, int digits)
{
    return Converted(value, std::chars_format::scientific, digits);
}

std::string ScientificText(long double value, int digits)
{
    return Converted(value, std::chars_format::scientific, digits);
}

std::string FixedText(double value, int digits) { return Converted(value, std::chars_format::fixed, digits); }

DecimalReading ReadDecimal(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return {DecimalReading::Outcome::OutOfRange};
    // "inf" and "nan" are no decimal numbers.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return {DecimalReading::Outcome::NotANumber};
    return {DecimalReading::Outcome::Read, value};
}

#endif

}  // namespace legend
