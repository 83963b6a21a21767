#include "legend/drawing/reader_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace legend {
namespace {

// Categories named one by one; the rest are an ellipsis.
constexpr int kCategoriesNamed = 12;

// A text of lines as one line.
std::string OneLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string CategoriesShown(const TypedLegend& legend, int categories)
{
    const int drawn = std::min(categories, static_cast<int>(legend.categories.size()));
    std::string shown = std::to_string(drawn) + (drawn == 1 ? " category" : " categories");
    for (int k = 1; k <= std::min(drawn, kCategoriesNamed); ++k)
        shown += (k == 1 ? " (" : ", ") + OneLine(legend.CategoryAt(k).label);
    if (drawn > kCategoriesNamed)
        shown += ", \u2026";
    return drawn > 0 ? shown + ")" : shown;
}

// The symbols of the size legend and the values they run between, smallest first.
std::string SizesShown(const LegendKind& kind, const SizeLegendPlan& sizes)
{
    std::vector<std::string> labels;
    for (const SizeMark& mark : sizes.marks)
        if (mark.labelled && !mark.label.empty())
            labels.push_back(OneLine(mark.label));
    if (labels.empty())
        return {};
    const std::string symbols(kind.sizeSymbols);
    // Largest first, in the plan.
    return labels.size() == 1 ? symbols + " for " + labels.front()
                              : symbols + " for " + labels.back() + " to " + labels.front();
}

}  // namespace

ReaderText ReaderTextOf(const TypedLegend& legend, const LegendKind& kind, int categories,
                        const SizeLegendPlan* sizes)
{
    // "a pie chart" begins the sentence.
    std::string shows(kind.noun);
    if (!shows.empty())
        shows.front() = static_cast<char>(shows.front() - 'a' + 'A');
    const std::string sized = sizes ? SizesShown(kind, *sizes) : std::string();
    if (kind.shows)
        shows += ": " + kind.shows(legend);
    else if (kind.HasKey())
        shows += ": " + CategoriesShown(legend, categories) + (sized.empty() ? "" : " and " + sized);
    else if (!sized.empty())
        shows += ": " + sized;
    std::string description;
    for (const std::string* line : {&legend.description1, &legend.description2})
        if (!line->empty())
            description += OneLine(*line) + ". ";
    return {OneLine(legend.title), description + shows};
}

}  // namespace legend
