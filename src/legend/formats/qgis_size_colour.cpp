#include "legend/formats/qgis_size_colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "legend/formats/qgis_values.h"
#include "legend/reading/legend_reader.h"

namespace legend {
namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The arguments of the call whose "(" stands at `open`, split at the commas
// outside quotes and inner parentheses; nothing when the call does not close.
std::optional<std::vector<std::string_view>> Arguments(std::string_view text, size_t open)
{
    std::vector<std::string_view> arguments;
    int depth = 0;
    char quote = 0;
    size_t start = open + 1;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ')') && depth == 0) {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
            if (c == ')')
                return arguments;
        }
    }
    return std::nullopt;
}

std::optional<double> NumberOf(std::string_view argument)
{
    const size_t first = argument.find_first_not_of(" \t\n");
    const size_t last = argument.find_last_not_of(" \t\n");
    return first == std::string_view::npos ? std::nullopt : ReadNumber(argument.substr(first, last - first + 1));
}

// QGIS's two scale functions by name, and how many arguments each takes.
struct ScaleFunction {
    std::string_view name;
    size_t arguments;
};
// scale_polynomial is scale_exp as QGIS 3.28 and later name it.
constexpr std::array kScaleFunctions = {ScaleFunction{"scale_linear(", 5}, ScaleFunction{"scale_exp(", 6},
                                        ScaleFunction{"scale_polynomial(", 6}};

}  // namespace

std::optional<SizeScale> ScaleOfExpression(std::string_view expression)
{
    // Function names are case-insensitive in QGIS's expressions.
    const std::string lowered = Lowered(expression);
    for (const ScaleFunction& function : kScaleFunctions) {
        const size_t at = lowered.find(function.name);
        if (at == std::string::npos || lowered.find(function.name, at + 1) != std::string::npos)
            continue;
        const auto arguments = Arguments(expression, at + function.name.size() - 1);
        if (!arguments || arguments->size() != function.arguments)
            return std::nullopt;
        std::array<double, 5> bounds{};
        for (size_t i = 0; i + 1 < function.arguments; ++i) {
            const auto number = NumberOf((*arguments)[i + 1]);
            if (!number)
                return std::nullopt;
            bounds[i] = *number;
        }
        return SizeScale{bounds[0], bounds[1], bounds[2], bounds[3], function.arguments == 6 ? bounds[4] : 1.0};
    }
    return std::nullopt;
}

void KeepTheClassesBesideTheSizes(QgisLegend& legend)
{
    legend.key = "classes";
    // The symbols' colour is that of the first class: neutral instead.
    legend.circleColour = std::string(kNeutralSymbolFill);
    legend.report.push_back({MessageId::kSizeWithClasses, {std::to_string(legend.categories.size())}});
}

}  // namespace legend
