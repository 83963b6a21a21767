#pragma once

// The kinds of legend, one row each: its name, what it reads beyond the
// title block and the text and shape settings, how its size legend is laid
// out, and its planner. The form's diagram type is a row's index; the
// command line, legend files, --list-settings, the plugin and the window's
// controls follow this table. A kind's planner lives in a file of its own
// beside this one.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "legend/numbers/checked_real.h"
#include "legend/settings.h"

// Marks the window's names of the kinds for its translation files (lupdate
// reads it as QT_TRANSLATE_NOOP).
#ifndef ENGINE_TEXT
#define ENGINE_TEXT(context, text) text
#endif

namespace legend {

struct Build;

// How a kind's size legend is laid out, if it has one.
enum class SizeLegendLayout {
    None,
    AroundThePie,  // circles concentric with the pie, leaders to the right
    Symbols,       // circles or squares nested on one foot, or stacked apart
    BarScale,      // ticks beside the bars
};

// The settings whose use depends on the kind; every other one is read by
// every kind. Values stands for the size legend's values and labels; the
// size rule (scaling, its floor) belongs to size symbols, the turn to pies.
inline constexpr std::array kKindSettings = {
    Field::EditParten,       Field::EditStraal, Field::EditMaxWaarde, Field::EditCirkelKleur,
    Field::EditStaafBreedte, Field::Values,     Field::Scaling,       Field::MinValue,
    Field::MinSize,          Field::StartAngle, Field::Direction,     Field::ClassLabels,
    Field::Breaks,           Field::NoData,     Field::NoDataColour,  Field::Orientation,
    Field::Columns,          Field::KeyShape};

struct LegendKind {
    std::string_view name;        // the "type" key's and option's value
    std::string_view windowName;  // the window's item, translated there
    std::string_view noun;        // in a sentence: "a bar chart"
    std::span<const Field> reads; // of kKindSettings, the ones this kind reads
    bool positions;               // the circle positions choose its layout
    SizeLegendLayout sizes;
    // The legend's height, from the numbers that place its blocks.
    Real (*height)(const Build&);
    // The body below the title block.
    void (*planBody)(Build&);

    constexpr bool Reads(Field field) const
    {
        return std::find(kKindSettings.begin(), kKindSettings.end(), field) == kKindSettings.end() ||
               std::find(reads.begin(), reads.end(), field) != reads.end();
    }
    // The category key: a count, and a label and colour for each.
    constexpr bool HasKey() const { return Reads(Field::EditParten); }
};

// Each kind's planner and height (in its own file; a pie's body, with or
// without size circles, is the pie's group and the key below it).
Real PieHeight(const Build& b);
Real PieWithCirclesHeight(const Build& b);
void MaakTaartDiagram(Build& b);
Real SymbolsHeight(const Build& b);
void MaakCirkelDiagram(Build& b);
void SquaresBody(Build& b);
Real BarHeight(const Build& b);
void MaakStaafDiagram(Build& b);
Real ClassesHeight(const Build& b);
void ClassesBody(Build& b);

namespace kind_reads {
template <size_t A, size_t B>
constexpr std::array<Field, A + B> Joined(const std::array<Field, A>& first, const std::array<Field, B>& second)
{
    std::array<Field, A + B> joined{};
    std::copy(first.begin(), first.end(), joined.begin());
    std::copy(second.begin(), second.end(), joined.begin() + A);
    return joined;
}
// The key's layout, read by every kind that has a key.
inline constexpr std::array kKey = {Field::ClassLabels, Field::Breaks,  Field::NoData,  Field::NoDataColour,
                                    Field::Orientation, Field::Columns, Field::KeyShape};
inline constexpr auto kPie = Joined(std::array{Field::EditParten, Field::EditStraal, Field::StartAngle, Field::Direction}, kKey);
inline constexpr auto kPieWithCircles =
    Joined(std::array{Field::EditParten, Field::EditStraal, Field::EditMaxWaarde, Field::EditCirkelKleur, Field::Values,
                      Field::Scaling, Field::MinValue, Field::MinSize, Field::StartAngle, Field::Direction},
           kKey);
inline constexpr std::array kSymbols = {Field::EditStraal, Field::EditMaxWaarde, Field::EditCirkelKleur,
                                        Field::Values,     Field::Scaling,       Field::MinValue,
                                        Field::MinSize,    Field::Orientation};
inline constexpr auto kBar =
    Joined(std::array{Field::EditParten, Field::EditStraal, Field::EditMaxWaarde, Field::EditStaafBreedte, Field::Values},
           kKey);
inline constexpr auto kClasses = Joined(std::array{Field::EditParten}, kKey);
}  // namespace kind_reads

inline constexpr std::array kLegendKinds = {
    LegendKind{"pie", ENGINE_TEXT("TMainForm", "Pie chart"), "a pie chart", kind_reads::kPie, false, SizeLegendLayout::None, PieHeight, MaakTaartDiagram},
    LegendKind{"pie-circles", ENGINE_TEXT("TMainForm", "Pie chart with circles"), "a pie chart with circles", kind_reads::kPieWithCircles, false,
               SizeLegendLayout::AroundThePie, PieWithCirclesHeight, MaakTaartDiagram},
    LegendKind{"circles", ENGINE_TEXT("TMainForm", "Circle chart"), "a circle chart", kind_reads::kSymbols, true, SizeLegendLayout::Symbols, SymbolsHeight,
               MaakCirkelDiagram},
    LegendKind{"bar", ENGINE_TEXT("TMainForm", "Bar chart"), "a bar chart", kind_reads::kBar, false, SizeLegendLayout::BarScale, BarHeight, MaakStaafDiagram},
    LegendKind{"classes", ENGINE_TEXT("TMainForm", "Classes only"), "a legend of classes", kind_reads::kClasses, false, SizeLegendLayout::None, ClassesHeight,
               ClassesBody},
    LegendKind{"squares", ENGINE_TEXT("TMainForm", "Squares"), "a chart of squares", kind_reads::kSymbols, true, SizeLegendLayout::Symbols, SymbolsHeight,
               SquaresBody},
};

inline constexpr int kKindCount = static_cast<int>(kLegendKinds.size());

// The kinds' names by index: the values of the "type" key and option.
inline constexpr auto kDiagramTypeNames = [] {
    std::array<std::string_view, kLegendKinds.size()> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = kLegendKinds[i].name;
    return names;
}();

// The kind of a diagram type; nullptr for an index beyond the table.
constexpr const LegendKind* KindOf(int diagramType)
{
    return diagramType >= 0 && diagramType < kKindCount ? &kLegendKinds[static_cast<size_t>(diagramType)] : nullptr;
}

}  // namespace legend
