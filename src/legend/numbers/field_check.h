#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "legend/legend_form.h"
#include "legend/messages.h"

namespace legend {

// The check a real-number field's text gets when the user leaves the field,
// with a syntax of its own:
//   [blanks] [+|-] digits [. digits] [(E|e) [+|-] digit...]   nothing after
// At least one character must follow the blanks and the sign; the digit runs
// may both be empty, so "." and "e5" denote 0. Unlike the build's reader it
// refuses trailing blanks and "1e", and accepts "e5".
//   "1.5", " 42", "2.5e1", "+7", "5." -> accepted
//   "42 ", "", "+", "abc", "1e", "1.000.5" -> not a real
//   "0", "-3", ".", "1e-400" -> not positive (as a double)
//   "1e400" -> overflow
enum class RealCheck { Accepted, NotAReal, NotPositive, Overflow };

RealCheck CheckRealText(std::string_view text);

// The check's message for a text that fails.
Message RealCheckMessage(RealCheck outcome);

// The same naming the field, with an example number written with the
// decimal mark the user reads ("12,5" for a comma, else "12.5"): the check
// takes either mark. An overflow keeps the arithmetic's own message.
Message RealCheckMessage(RealCheck outcome, Field field, std::string_view decimalMark);

// The real-number fields, in the order in which they are checked.
inline constexpr std::array<Field, 4> kRealFields = {Field::EditStraal, Field::EditPaginaBreedte,
                                                     Field::EditMaxWaarde, Field::EditStaafBreedte};
bool IsRealField(Field field);

// Commas become points (the text the build then reads).
std::string WithPoints(std::string text);

// A number of the settings that are not fields of their own check (line
// widths, opacity): outer blanks ignored, a comma read as a decimal point.
std::optional<long double> ParseSettingNumber(std::string_view text);

// A field that failed the check, and the check's message.
struct FieldFailure {
    Field field;
    Message message;
};

// Every real-number field as if the user had typed its text and left it
// (but the width of a legend that fits its contents): commas become points
// in the form; the first field that fails, if any.
std::optional<FieldFailure> CheckRealFields(LegendForm& form);

}  // namespace legend
