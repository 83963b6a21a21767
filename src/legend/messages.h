#pragma once

#include <string>
#include <string_view>

namespace legend {

// Messages of the arithmetic and of the build, without their full stop.
inline constexpr std::string_view kFloatingPointOverflow = "Floating point overflow";
inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kTooManyCategories = "At most 100000 categories can be drawn";
inline constexpr std::string_view kGenerateFirst = "Generate SVG code first!";
// Messages of the check of a real-number field.
inline constexpr std::string_view kRealExpected = "Real number expected, with point as decimal sign!";
inline constexpr std::string_view kPositiveExpected = "Positive number expected!";

// Messages of the value and label settings.
inline constexpr std::string_view kTooManyValues = "At most 8 values can be shown";
inline constexpr std::string_view kNoValues = "Values: fixed, nice, or 1 to 8 numbers separated by ; or blanks";
inline constexpr std::string_view kListedValueNotPositive = "Listed values must be above 0";
inline constexpr std::string_view kBarValueOutOfScale =
    "Listed values of the bar chart must lie between 0 and the maximal value";
inline constexpr std::string_view kMaxNotPositive = "The maximal value must be above 0 for nice or listed values";
inline constexpr std::string_view kBadScaling =
    "Scaling: area, flannery, linear, or an exponent above 0 and at most 2";
inline constexpr std::string_view kBadDecimals = "Decimals: a whole number from 0 to 15, or empty";
inline constexpr std::string_view kMinValueNotBelowMax = "The minimal value must be below the maximal value";
inline constexpr std::string_view kNegativeMinSize = "The minimal size must not be negative";
inline constexpr std::string_view kBadFont = "Font: a family name, without ; : { } < > & \\ or quotes";

// The text in double quotes, as messages name files, keys and layers.
inline std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// "'4,2' is not a valid floating point value"
std::string NotAValidFloat(std::string_view text);
// "''abc'' is not a valid integer value"
std::string NotAValidInteger(std::string_view text);

// The error display's rule: a full stop is added unless the message is empty
// or its last character is a full stop or sorts below one (blank, "!", a
// quote, a closing parenthesis). Bytes of a multi-byte UTF-8 character sort
// above the full stop, as their characters do.
std::string WithFullStop(std::string message);

}  // namespace legend
