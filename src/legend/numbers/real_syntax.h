#pragma once

// One scanner for the three ways a real number is written to this program:
// typed into a field for the build, typed into a field for the check on
// leaving it, and written by QGIS into its styles. They differ only where
// the grammar below has a choice, and each choice is a flag:
//
//   [blanks] [+|-] integer-digits [. fraction-digits] [(E|e) [+|-] exponent-digits] [blanks]
//
//                   build   check   QGIS
//   trailing blanks  yes     no      no     "42 "
//   a "+" sign       yes     yes     no     "+4"
//   the mantissa     a digit anything digits  ".", "e5", ".5"
//                    or "."  after the
//                            sign
//   empty exponent   yes     no      no     "1e"
//
//   build: "42", " 42 ", "+4.2e1", "42.", "1e" -> accepted; "e5", "4,2" -> not
//   check: "e5", ".", "+7" -> accepted; "42 ", "1e", "+" -> not
//   QGIS:  "5", "-0.25", "1e-3", ".5", "5." -> accepted; "+5", ".", "inf", "5 " -> not

#include <optional>
#include <string_view>

namespace legend {

struct RealSyntax {
    enum class Mantissa {
        DigitOrPoint,  // at least one digit, or the point
        Anything,      // possibly nothing, when a point or an exponent follows the sign
        Digits,        // at least one digit
    };
    bool trailingBlanks;
    bool plusSign;
    Mantissa mantissa;
    bool emptyExponent;
};

inline constexpr RealSyntax kBuildSyntax{true, true, RealSyntax::Mantissa::DigitOrPoint, true};
inline constexpr RealSyntax kCheckSyntax{false, true, RealSyntax::Mantissa::Anything, false};
inline constexpr RealSyntax kQgisSyntax{false, false, RealSyntax::Mantissa::Digits, false};

// The parts of a number that follows the syntax.
struct RealParts {
    bool negative = false;
    std::string_view integer;   // digits before the point
    std::string_view fraction;  // digits after it
    bool negativeExponent = false;
    std::string_view exponent;  // the exponent's digits
    std::string_view number;    // from the sign (or first digit) to the number's end, blanks excluded
};

std::optional<RealParts> ScanReal(std::string_view text, const RealSyntax& syntax);

}  // namespace legend
