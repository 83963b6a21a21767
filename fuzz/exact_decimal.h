/*
 * Splits a long double into an integer mantissa and a power of two, turns these into a string of
 * decimal digits with a decimal exponent, rounds the string and lays it out as text.
 * GeneralNumberFormat drives this for one value: Exact builds the digits with BigNumber, then
 * RoundTo changes the same Expansion twice. The exponent is read only after both roundings, since
 * a carry can raise it and so change the layout.
 */
#pragma once

// An independent oracle for the general number format: the exact decimal
// expansion of a long double by big-integer arithmetic, then the format's
// rules applied to it digit by digit. Slow and simple on purpose; it shares
// no code with the program's conversion.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

// Little-endian base-1e9 natural number.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value)
    {
        // Runs at least once, so zero still gets one limb and Decimal can read the top one.
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }
    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        // The carry can need two limbs: with a factor of 5^13 = 1220703125 it can exceed kBase
        // itself.
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    std::string Decimal() const
    {
        std::string out = std::to_string(limbs_.back());
        for (size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs_[i]);
            // Lower limbs keep their leading zeros: 1000000005 is held as {5, 1} and prints as 1,
            // then 000000005.
            out += std::string(9 - part.size(), '0') + part;
        }
        return out;
    }

private:
    static constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// |v| = 0.digits x 10^exponent exactly, digits without leading zeros.
struct Expansion {
    std::string digits;
    long exponent = 0;
};

inline Expansion Exact(long double magnitude)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction * 2^e
    // The fraction is below 1, so scaled by 2^64 it fits 64 bits, which hold the whole mantissa of
    // an 80-bit long double.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    long shift = static_cast<long>(binaryExponent) - 64;  // magnitude = mantissa * 2^shift
    BigNumber number(mantissa);
    long decimalShift = 0;
    for (; shift > 0; shift -= std::min(shift, 29L))
        number.MultiplyBy(1u << std::min(shift, 29L));
    // m / 2^k = m * 5^k / 10^k
    for (long k = -shift; k > 0; k -= 13) {
        // 5^13 is the largest power of five that fits 32 bits.
        const long step = std::min(k, 13L);
        std::uint32_t power = 1;
        for (long i = 0; i < step; ++i)
            power *= 5;
        number.MultiplyBy(power);
        decimalShift -= step;
    }
    Expansion out;
    out.digits = number.Decimal();
    // Counted before the trailing zeros are dropped, as they still hold places here: 12.5 ends as
    // digits 125, exponent 2.
    out.exponent = static_cast<long>(out.digits.size()) + decimalShift;
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// Rounds to `count` digits; halfAwayFromZero decides ties, else ties go to even.
inline void RoundTo(Expansion& number, size_t count, bool halfAwayFromZero)
{
    if (number.digits.size() <= count)
        return;
    const char next = number.digits[count];
    const bool exactHalf = next == '5' && number.digits.find_first_not_of('0', count + 1) == std::string::npos;
    bool up = next > '5' || (next == '5' && !exactHalf);
    if (exactHalf)
        up = halfAwayFromZero || ((number.digits[count - 1] - '0') % 2 == 1);
    number.digits.resize(count);
    if (up) {
        size_t i = count;
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        // Every kept digit was a nine: 999 at exponent 1 (9.99) cut to two digits becomes 1 at
        // exponent 2.
        if (i == 0) {
            number.digits = "1";
            ++number.exponent;
        } else {
            ++number.digits[i - 1];
        }
    }
    while (number.digits.size() > 1 && number.digits.back() == '0')
        number.digits.pop_back();
}

inline std::string GeneralNumberFormat(long double value, int precision, int exponentDigits)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    Expansion number = Exact(std::fabs(value));
    // Two roundings in this order can differ from one: digits 12499999999999999999 become 125 at
    // 18 digits, then 13 at precision 2, where a single rounding would give 12.
    RoundTo(number, 18, false);
    RoundTo(number, static_cast<size_t>(precision), true);

    std::string out = value < 0 ? "-" : "";
    const long e = number.exponent;
    const std::string& d = number.digits;
    // e is one above the scientific exponent: 0.00012 has e = -3 and stays in fixed notation,
    // 0.000012 has e = -4 and becomes 1.2E-5.
    if (e >= -3 && e <= precision) {
        if (e <= 0)
            return out + "0." + std::string(static_cast<size_t>(-e), '0') + d;
        if (d.size() <= static_cast<size_t>(e))
            return out + d + std::string(static_cast<size_t>(e) - d.size(), '0');
        return out + d.substr(0, static_cast<size_t>(e)) + "." + d.substr(static_cast<size_t>(e));
    }
    out += d.substr(0, 1);
    if (d.size() > 1)
        out += "." + d.substr(1);
    std::string exponent = std::to_string(std::labs(e - 1));
    if (exponent.size() < static_cast<size_t>(exponentDigits))
        exponent.insert(0, static_cast<size_t>(exponentDigits) - exponent.size(), '0');
    return out + "E" + (e - 1 < 0 ? "-" : "") + exponent;
}

}  // namespace oracle
