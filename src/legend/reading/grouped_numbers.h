#pragma once

// Numbers typed with marks between groups of three digits. A number in the
// legend's own thousands separator ("23,417" with ",") is read without it;
// one whose only mark is followed by exactly three digits and is not that
// separator ("23.417") is read as the rules say, and said.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/legend_form.h"
#include "legend/messages.h"

namespace legend {

// The digits of text without the separator between its groups of three, or
// nothing when text is not grouped by it (blanks around it are kept out).
std::optional<std::string> WithoutGroupMarks(std::string_view text, std::string_view separator);

// The numbers of a list of values: separated by ';' or blanks, but a
// number grouped by separator (a blank among them) is one.
std::vector<std::string_view> ListedNumbers(std::string_view values, std::string_view separator);

// Those values without the separator (the form's texts change; a list is
// then separated by "; ").
void UngroupNumberFields(LegendForm& form);

// The form's numbers as the reader takes them: when some value is grouped
// by the legend's own thousands separator, a copy of the form without it;
// and a note for each value whose only mark could have meant thousands.
struct GroupedNumbers {
    std::optional<LegendForm> ungrouped;
    std::vector<Message> notes;
};
GroupedNumbers ReadGroupedNumbers(const LegendForm& form);

}  // namespace legend
