#pragma once

// Legend files: every setting of one legend as a JSON object whose keys are
// the long options of the command line (legend-file format version 1).
//
//   {
//     "tobrimeer-legend": 1,
//     "type": "pie-circles",
//     "title": "Land use",
//     ...
//     "rows": [ {"label": "Arable land", "color": "#e6c86e"}, ... ]
//   }
//
// A missing key takes the window's start value; a number stands for its
// shortest decimal text. An unknown key, a value of the wrong kind, text
// that is not JSON or a version above ours is an error that names the file
// and the key (or the line and column); nothing is returned then.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "legend/legend_form.h"
#include "legend/messages.h"

namespace legend {

inline constexpr int kLegendFileVersion = 1;
inline constexpr std::string_view kLegendFileExtension = ".tobrimeer";

struct LegendFileError {
    Message message;
};
using LegendFileResult = std::variant<LegendForm, LegendFileError>;

// The file's text for a form: every key, the version first, "rows" last,
// two-space indentation, a final line feed.
std::string LegendFileText(const LegendForm& form);

// The form a file's text describes. fileName only names the file in messages.
LegendFileResult ReadLegendFileText(std::string_view text, const std::string& fileName);

// The form of a legend's settings as a program hands them over: a legend
// file's object, whose version may be left out. Messages name it "settings".
LegendFileResult ReadSettingsText(std::string_view text);

}  // namespace legend
