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
