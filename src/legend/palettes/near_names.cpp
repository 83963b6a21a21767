/*
 * Ranks candidate names by how few edits separate each from a given text, computing a full
 * distance table per candidate before sorting and cutting the list.
 */
#include "legend/palettes/near_names.h"

#include <algorithm>
#include <numeric>

namespace legend {
namespace {

char Folded(char c)
{
    // Independent of the locale; bytes outside A to Z, such as those of UTF-8 letters, must match
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

int EditDistance(std::string_view a, std::string_view b)
{
    // One row of the Wagner-Fischer table at a time: row[j] is the distance
    // of a's first i characters to b's first j.
    std::vector<int> row(b.size() + 1);
    // Row for an empty a: reaching b's first j characters takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int substitution = diagonal + (Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1);
            // Keeps the previous row's value before the next line overwrites it; the next j needs
            // it for its substitution.
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substitution});
        }
    }
    return row[b.size()];
}

std::vector<std::string_view> NearNames(std::string_view name, std::span<const std::string_view> names,
                                        int maxDistance, size_t maxCount)
{
    struct Near {
        int distance;
        size_t order;
    };
    std::vector<Near> near;
    for (size_t k = 0; k < names.size(); ++k)
        if (const int distance = EditDistance(name, names[k]); distance <= maxDistance)
            near.push_back({distance, k});
    // Entries were pushed in index order, so stability keeps ties in the order of names.
    std::stable_sort(near.begin(), near.end(), [](Near x, Near y) { return x.distance < y.distance; });
    std::vector<std::string_view> chosen;
    // The views still point into the caller's text, which must outlive the result.
    for (size_t k = 0; k < near.size() && k < maxCount; ++k)
        chosen.push_back(names[near[k].order]);
    return chosen;
}

}  // namespace legend
