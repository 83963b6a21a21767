#include "legend/palettes/palettes.h"

#include <algorithm>

#include "legend/palettes/near_names.h"

namespace legend {
namespace {

// A continuous map is offered from two classes (one colour is no ramp) to
// every entry of its table.
constexpr int kFewestContinuousClasses = 2;

// Near names: within two edits ("Blus", "YlOrD", "viridus"), at most five.
constexpr int kNearDistance = 2;
constexpr size_t kNearCount = 5;

constexpr auto kPaletteNames = [] {
    std::array<std::string_view, kPaletteRows.size()> names{};
    for (size_t k = 0; k < names.size(); ++k)
        names[k] = kPaletteRows[k].name;
    return names;
}();

// The same ASCII letters, case aside (no edit apart, compared as cheaply as that).
bool SameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// Colour i of a list of colours joined by blanks.
std::string ColourOfList(std::string_view list, size_t i)
{
    return std::string(list.substr(i * (kColourTextLength + 1), kColourTextLength));
}

// The table entries a count of classes takes: every one of a ColorBrewer
// list, or n evenly spaced ones of a continuous map's table, rounded to the
// nearest entry (halves up).
size_t EntryOfClass(const PaletteRow& palette, int classes, int i)
{
    if (palette.kind != PaletteKind::kContinuous)
        return static_cast<size_t>(i);
    const int last = palette.fewestColours - 1;
    return static_cast<size_t>((2 * i * last + (classes - 1)) / (2 * (classes - 1)));
}

std::string_view ListOfCount(const PaletteRow& palette, int classes)
{
    if (palette.kind == PaletteKind::kContinuous)
        return palette.colourLists.front();
    return palette.colourLists[static_cast<size_t>(classes - palette.fewestColours)];
}

std::vector<std::string> Names(std::span<const std::string_view> names)
{
    return {names.begin(), names.end()};
}

// The names of the palettes of a use: a grid's bivariate ones, or all the others.
std::vector<std::string_view> NamesFor(PaletteUse use)
{
    std::vector<std::string_view> names;
    for (const PaletteRow& row : kPaletteRows)
        if ((row.kind == PaletteKind::kBivariate) == (use == PaletteUse::kGridCells))
            names.push_back(row.name);
    return names;
}

std::vector<std::string> BivariateNames()
{
    return Names(NamesFor(PaletteUse::kGridCells));
}

// A bivariate scheme colours a grid, and a grid takes nothing else.
std::optional<Message> WrongUse(const PaletteRow& palette, PaletteUse use)
{
    const bool bivariate = palette.kind == PaletteKind::kBivariate;
    if (use == PaletteUse::kGridCells && !bivariate)
        return Message(MessageId::kPaletteNotBivariate, {std::string(palette.name), OrList(BivariateNames())});
    if (use == PaletteUse::kCategories && bivariate)
        return Message(MessageId::kPaletteOnlyForGrids, {std::string(palette.name)});
    return std::nullopt;
}

}  // namespace

std::span<const PaletteRow> AllPalettes()
{
    return kPaletteRows;
}

const PaletteRow* FindPalette(std::string_view name)
{
    const auto found = std::find_if(kPaletteRows.begin(), kPaletteRows.end(),
                                    [&](const PaletteRow& row) { return SameLetters(row.name, name); });
    return found == kPaletteRows.end() ? nullptr : &*found;
}

ClassCounts OfferedClassCounts(const PaletteRow& palette)
{
    if (palette.kind == PaletteKind::kContinuous)
        return {kFewestContinuousClasses, palette.fewestColours};
    return {palette.fewestColours, palette.fewestColours + static_cast<int>(palette.colourLists.size()) - 1};
}

std::vector<std::string> PaletteColours(const PaletteRow& palette, int classes, bool reverse)
{
    if (!OfferedClassCounts(palette).Offers(classes))
        return {};
    const std::string_view list = ListOfCount(palette, classes);
    const int count = ColoursOfClasses(palette.kind, classes);
    std::vector<std::string> colours;
    colours.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        colours.push_back(ColourOfList(list, EntryOfClass(palette, classes, i)));
    if (reverse)
        std::reverse(colours.begin(), colours.end());
    return colours;
}

std::vector<std::string_view> PaletteChoicesFor(PaletteUse use)
{
    std::vector<std::string_view> choices = NamesFor(use);
    choices.insert(choices.begin(), std::string_view());
    return choices;
}

std::vector<std::string_view> NearPaletteNames(std::string_view name)
{
    return NearNames(name, kPaletteNames, kNearDistance, kNearCount);
}

std::variant<std::vector<std::string>, Message> ChoosePalette(std::string_view name, int classes, bool reverse,
                                                              PaletteUse use)
{
    const PaletteRow* palette = FindPalette(name);
    if (palette == nullptr) {
        const std::vector<std::string_view> offered = NamesFor(use);
        const std::vector<std::string_view> near = NearNames(name, offered, kNearDistance, kNearCount);
        if (near.empty())
            return Message(MessageId::kPaletteUnknown, {std::string(name), OrList(Names(offered))});
        return Message(MessageId::kPaletteUnknownNear, {std::string(name), OrList(Names(near))});
    }
    if (auto wrong = WrongUse(*palette, use))
        return std::move(*wrong);
    const ClassCounts counts = OfferedClassCounts(*palette);
    if (!counts.Offers(classes))
        return Message(use == PaletteUse::kGridCells ? MessageId::kPaletteGridSize : MessageId::kPaletteClassCount,
                       {std::string(palette->name), std::to_string(counts.fewest), std::to_string(counts.most),
                        std::to_string(classes)});
    return PaletteColours(*palette, classes, reverse);
}

}  // namespace legend
