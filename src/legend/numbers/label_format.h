#pragma once

// The text of a value label of the size circles and the bar scale.
//
//   no decimals: the legend's number text      1234567 -> "1.23457E006"
//   plain:       the same six significant digits, never in E notation
//                                              1234567 -> "1234570"
//                                              12000000 -> "12000000"
//                                              0.0000012 -> "0.0000012"
//   shortest:    every digit the value needs, in plain digits
//                                              286.7575 -> "286.7575"
//   decimals N:  fixed notation, N decimals, halves away from zero on the
//                exact binary value            2.675, 2 -> "2.67" (2.67499...)
//                                              0.125, 2 -> "0.13"
//   thousands:   between groups of three digits of the whole part only
//                                              12345.5, 1, "," -> "12,345.5"
//   decimal mark in place of ".", prefix and suffix around the number; a
//   minus sign comes first:                    -1500, 0, ",", "$" -> "-$1,500"
// Texts are returned as typed; escaping is the writer's job.

#include <optional>
#include <string>

#include "legend/numbers/checked_real.h"
#include "legend/settings.h"

namespace legend {

struct LabelFormat {
    std::optional<int> decimals;  // 0 to 15
    std::string thousands;
    std::string decimalMark = ".";
    std::string prefix;
    std::string suffix;
    // Without decimals: plain digits instead of the legend's number text.
    bool plain = false;
    // Without decimals: the shortest digits that read back as the value,
    // in plain digits; a class's bound is printed as the bound itself.
    bool shortest = false;

    bool operator==(const LabelFormat&) const = default;
};

// value rounded half away from zero to `decimals` (0 to kMaxDecimals) places,
// in fixed notation with "." as decimal point. A result of zero has no sign.
std::string FixedDecimals(double value, int decimals);

// The legend's number text of value without E notation: "1.5E006" -> "1500000".
std::string PlainNumber(Real value);

std::string FormatValueLabel(Real value, const LabelFormat& format);

}  // namespace legend
