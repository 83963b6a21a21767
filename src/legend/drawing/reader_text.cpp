#include "legend/drawing/reader_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "legend/drawing/key_block.h"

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

// The classes of a key beside size symbols: "5 classes: a, b, ...", the
// break values' ranges where the key shows them, and the no-data box.
std::string ClassesShown(const TypedLegend& legend, int categories)
{
    const int drawn = std::min(categories, static_cast<int>(legend.categories.size()));
    const bool breaks = legend.key.breaks && legend.key.breakValues.size() == static_cast<size_t>(drawn) + 1;
    std::string shown = std::to_string(drawn) + (drawn == 1 ? " class" : " classes");
    const auto range = [&](int k) {
        const auto bound = [&](int i) { return BreakValueText(legend.sizes, legend.key.breakValues[static_cast<size_t>(i)]); };
        return bound(k - 1) + " to " + bound(k);
    };
    for (int k = 1; k <= std::min(drawn, kCategoriesNamed); ++k)
        shown += (k == 1 ? ": " : ", ") + (breaks ? range(k) : OneLine(legend.CategoryAt(k).label));
    if (drawn > kCategoriesNamed)
        shown += ", \u2026";
    return legend.key.HasNoData() ? shown + "; " + OneLine(legend.key.noData) : shown;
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
    if (kind.keyed)  // the size symbols first, as they stand first
        shows += ": " + (sized.empty() ? "" : sized + "; ") + ClassesShown(legend, categories);
    else if (kind.shows)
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
