#include "legend/numbers/number_reading.h"

#include <cmath>

#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/extended_trig.h"
#include "legend/numbers/powers_of_ten.h"
#include "legend/numbers/real_syntax.h"
#ifdef TOBRIMEER_SOFTWARE_REAL
#include "soft_extended.h"
#endif

namespace legend {
namespace {

// The digits are read in the legend's extended precision, unchecked: an
// infinity is text the number cannot hold, not a failed computation.
#ifdef TOBRIMEER_SOFTWARE_REAL
using Extended = SoftExtended;
bool IsInfinite(Extended x) { return (x.v.signExp & 0x7fff) == 0x7fff; }
bool IsZero(Extended x) { return x.v.signif == 0; }
long double MachineValue(Extended x) { return Real::FromBits({x.v.signExp, x.v.signif}).value(); }
#else
using Extended = long double;
bool IsInfinite(Extended x) { return std::isinf(x); }
bool IsZero(Extended x) { return x == 0.0L; }
long double MachineValue(Extended x) { return x; }
#endif

// Exponent digits are taken only while the exponent read so far is below this.
constexpr int kExponentLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Skip() { ++pos_; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }
    void SkipBlanks()
    {
        while (Take(' ')) {
        }
    }
    // "-" gives true; "+" or nothing gives false.
    bool TakeSign()
    {
        if (Take('-'))
            return true;
        Take('+');
        return false;
    }
    size_t Position() const { return pos_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// 10^n for 0 <= n <= kMaxPowerOfTen, from the table every build shares.
Extended PowerOfTen(int n)
{
    return trig::ExtendedOps<Extended>::FromBits(PowerOfTenBits(n));
}

Extended Scale(Extended mantissa, int power)
{
    if (IsZero(mantissa) || power == 0)
        return mantissa;
    if (power > 0)
        return mantissa * PowerOfTen(power);
    // Tiny results underflow towards zero, which is no failure; the divisor
    // itself must stay finite for that.
    constexpr int kStep = 4000;
    while (power < -kStep) {
        mantissa = mantissa / PowerOfTen(kStep);
        power += kStep;
    }
    return mantissa / PowerOfTen(-power);
}

}  // namespace

std::optional<long double> ParseReal(std::string_view text)
{
    const auto parts = ScanReal(text, kBuildSyntax);
    if (!parts)
        return std::nullopt;
    // Mantissa digits in extended precision: times ten plus the digit.
    Extended mantissa(0.0);
    for (const std::string_view run : {parts->integer, parts->fraction})
        for (const char digit : run)
            mantissa = mantissa * Extended(10.0) + Extended(static_cast<double>(digit - '0'));
    if (IsInfinite(mantissa))
        return std::nullopt;
    // Exponent digits count while the exponent is below the limit; a digit
    // beyond it is text the number cannot hold.
    int exponent = 0;
    for (const char digit : parts->exponent) {
        if (exponent >= kExponentLimit)
            return std::nullopt;
        exponent = exponent * 10 + (digit - '0');
    }
    if (parts->negativeExponent)
        exponent = -exponent;

    // The fraction's length is bounded by the text's; keep the sum in range.
    const long long power = static_cast<long long>(exponent) - static_cast<long long>(parts->fraction.size());
    if (power < -1000000)
        return parts->negative ? -0.0L : 0.0L;
    const Extended value = Scale(mantissa, static_cast<int>(power));
    if (IsInfinite(value))
        return std::nullopt;
    return parts->negative ? -MachineValue(value) : MachineValue(value);
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    Cursor in(text);
    if (in.AtEnd())
        return std::nullopt;
    in.SkipBlanks();
    const bool negative = in.TakeSign();

    std::uint32_t magnitude = 0;
    bool hex = in.Take('$') || in.Take('x') || in.Take('X');
    if (!hex && text.substr(in.Position()).starts_with("0x")) {
        in.Skip();
        in.Skip();
        hex = true;
    } else if (!hex && text.substr(in.Position()).starts_with("0X")) {
        in.Skip();
        in.Skip();
        hex = true;
    }

    const size_t digitsStart = in.Position();
    if (hex) {
        int significant = 0;
        for (;; in.Skip()) {
            const char c = in.Peek();
            int digit;
            if (IsDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            if (magnitude != 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(digit);
        }
    } else {
        constexpr std::uint64_t kLimit = 2147483648ULL;  // |INT32_MIN|
        std::uint64_t value = 0;
        for (; IsDigit(in.Peek()); in.Skip()) {
            value = value * 10 + static_cast<std::uint64_t>(in.Peek() - '0');
            if (value > kLimit)
                return std::nullopt;
        }
        if (value == kLimit && !negative)
            return std::nullopt;
        magnitude = static_cast<std::uint32_t>(value);
    }
    if (in.Position() == digitsStart || !in.AtEnd())
        return std::nullopt;

    // Two's complement: "$FFFFFFFF" is -1, and "-" negates the pattern.
    if (negative)
        magnitude = 0U - magnitude;
    return static_cast<std::int32_t>(magnitude);
}

Real LeesReeelGetal(std::string_view text)
{
    if (const auto value = ParseReal(text))
        return *value;
    Fail({MessageId::kNotAValidFloat, {std::string(text)}});
}

std::int32_t LeesGeheelGetal(std::string_view text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    Fail({MessageId::kNotAValidInteger, {std::string(text)}});
}

}  // namespace legend
