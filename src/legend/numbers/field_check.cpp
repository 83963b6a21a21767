/*
 * Judges the text of the legend's real-number fields and words the messages for those that fail.
 * CheckRealText splits a text by the check's own syntax, rebuilds it in a canonical form and reads
 * that as a double; DecimalMagnitude is consulted only when the double range is exceeded.
 * CheckRealFields runs this over a whole form, turning commas into points first, because the check
 * itself takes points only.
 */
#include "legend/numbers/field_check.h"

#include <algorithm>
#include <string>

#include "legend/blanks.h"
#include "legend/messages.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/real_syntax.h"

namespace legend {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// m of 0.d1d2... x 10^m for the first non-zero digit d1, saturated; only
// its sign matters: a value out of the double range is too large when m > 0
// and too small (it rounds to zero) otherwise.
long long DecimalMagnitude(std::string_view integerPart, std::string_view fractionPart, std::string_view exponentPart)
{
    // Stops the exponent's growth before it can overflow: the last step taken gives at most
    // 9999999999, which a long long holds.
    constexpr long long kSaturation = 1000000000;
    long long exponent = 0;
    bool negativeExponent = false;
    for (const char c : exponentPart) {
        if (c == '-')
            negativeExponent = true;
        else if (IsDigit(c) && exponent < kSaturation)
            exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    // For "1e400" this gives 1 + 400 = 401, too large; for "1e-400" it gives 1 - 400 = -399, too
    // small.
    const size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return static_cast<long long>(integerPart.size() - firstInteger) + exponent;
    // Zeros after the point lower the magnitude: 0.001 is 0.1 x 10^-2, so two zeros give -2. One
    // of the two parts must hold a non-zero digit.
    const size_t firstFraction = fractionPart.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction);
}

}  // namespace

RealCheck CheckRealText(std::string_view text)
{
    const auto parts = ScanReal(text, kCheckSyntax);
    if (!parts)
        return RealCheck::NotAReal;
    const bool negative = parts->negative;
    const std::string_view integerPart = parts->integer, fractionPart = parts->fraction;
    const std::string exponentPart =
        parts->exponent.empty() ? std::string() : (parts->negativeExponent ? "-" : "") + std::string(parts->exponent);

    // The value as a double, from a canonical text: ReadDecimal reads any
    // length exactly and knows no locale.
    std::string canonical = "0";
    // The zeros at both ends stand in for empty digit runs without changing the value: "." becomes
    // "0.0" and "5." becomes "05.0". The sign is left out and judged separately below.
    canonical += integerPart;
    canonical += '.';
    canonical += fractionPart;
    canonical += '0';
    if (!exponentPart.empty()) {
        canonical += 'e';
        canonical += exponentPart;
    }
    const DecimalReading reading = ReadDecimal(canonical);
    const double value = reading.value;
    // The reading does not say which end of the range was passed, so the magnitude decides. This
    // comes before the sign test, so "-1e400" is an overflow and not a number that isn't positive.
    if (reading.outcome == DecimalReading::Outcome::OutOfRange)
        return DecimalMagnitude(integerPart, fractionPart, exponentPart) > 0 ? RealCheck::Overflow
                                                                            : RealCheck::NotPositive;
    if (negative || value <= 0)
        return RealCheck::NotPositive;
    return RealCheck::Accepted;
}

Message RealCheckMessage(RealCheck outcome)
{
    switch (outcome) {
    case RealCheck::NotAReal: return MessageId::kRealExpected;
    case RealCheck::NotPositive: return MessageId::kPositiveExpected;
    case RealCheck::Overflow: return MessageId::kFloatingPointOverflow;
    case RealCheck::Accepted: break;
    }
    return std::string();
}

namespace {

// The names the messages give the real-number fields, in their order.
constexpr std::array<MessageId, kRealFields.size()> kRealFieldNames = {
    MessageId::kObjectSizeName, MessageId::kLegendWidthName, MessageId::kMaximalValueName, MessageId::kBarWidthName};

}  // namespace

Message RealCheckMessage(RealCheck outcome, Field field, std::string_view decimalMark)
{
    const auto at = std::find(kRealFields.begin(), kRealFields.end(), field);
    // Overflow, and a field outside the list, keep the message without a name.
    if (at == kRealFields.end() || (outcome != RealCheck::NotAReal && outcome != RealCheck::NotPositive))
        return RealCheckMessage(outcome);
    // The position in kRealFields picks the name, so both arrays must keep the same order.
    const Message name(kRealFieldNames[static_cast<size_t>(at - kRealFields.begin())]);
    const std::string example = WithoutOuterBlanks(decimalMark) == "," ? "12,5" : "12.5";
    return {outcome == RealCheck::NotAReal ? MessageId::kNamedRealExpected : MessageId::kNamedPositiveExpected,
            {name, example}};
}

bool IsRealField(Field field)
{
    return std::find(kRealFields.begin(), kRealFields.end(), field) != kRealFields.end();
}

std::string WithPoints(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::optional<long double> ParseSettingNumber(std::string_view text)
{
    return ParseReal(WithPoints(std::string(WithoutOuterBlanks(text))));
}

std::optional<FieldFailure> CheckRealFields(LegendForm& form)
{
    for (const Field field : kRealFields) {
        // A fitted legend does not use the width typed.
        if (field == Field::EditPaginaBreedte && FlagIsOn(form.Text(Field::FitWidth)))
            continue;
        // A reference into the form, so the converted text stays there even when the check then
        // fails; fields after the first failure are left as typed.
        std::string& text = form.Text(field);
        text = WithPoints(std::move(text));
        if (const RealCheck outcome = CheckRealText(text); outcome != RealCheck::Accepted)
            return FieldFailure{field, RealCheckMessage(outcome)};
    }
    return std::nullopt;
}

}  // namespace legend
