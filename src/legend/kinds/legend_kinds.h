#pragma once

// The kinds of legend, one row each: its name, what it reads beyond the
// title block and the text and shape settings, how its size legend is laid
// out, and its planner. The form's diagram type is a row's index; the
// command line, legend files, --list-settings, the plugin and the window's
// controls follow this table. A kind's planner lives in a file of its own
// beside this one.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legend/numbers/checked_real.h"
#include "legend/settings.h"

// Marks the window's names of the kinds for its translation files (lupdate
// reads it as QT_TRANSLATE_NOOP).
#ifndef ENGINE_TEXT
#define ENGINE_TEXT(context, text) text
#endif

namespace legend {

struct Build;
struct BuildResults;
struct LegendParameters;
struct MeasuredForm;
struct SizeLegendPlan;
struct TypedLegend;
class Message;

// The block a kind's size symbols fill, from the left of their group and
// the top of the body (the room for the top label included), in points.
struct SymbolsBlock {
    Real width;
    Real height;
};

// A check of settings that build but mislead, appending its findings.
using KindCheck = void (*)(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);

// The settings whose use depends on the kind; every other one is read by
// every kind. Values stands for the size legend's values and labels; the
// size rule (scaling, its floor) belongs to size symbols, the turn to pies.
inline constexpr std::array kKindSettings = {
    Field::EditParten,       Field::EditStraal, Field::EditMaxWaarde, Field::EditCirkelKleur,
    Field::EditStaafBreedte, Field::Values,     Field::Scaling,       Field::MinValue,
    Field::MinSize,          Field::StartAngle, Field::Direction,     Field::ClassLabels,
    Field::Breaks,           Field::NoData,     Field::NoDataColour,  Field::Orientation,
    Field::Columns,          Field::KeyShape,   Field::Palette,       Field::PaletteReverse,
    // A key beside the size symbols: read only by the kinds that take one.
    Field::Key,
    // A colour ramp's.
    Field::Ramp,             Field::RampLength,

    // A bivariate grid's.
    Field::Grid,             Field::XBreaks,    Field::YBreaks,       Field::XTitle,
    Field::YTitle,           Field::Diamond};

// Everything that depends on the kind: the code outside this folder asks
// a row, never which kind it is.
struct LegendKind {
    std::string_view name;        // the "type" key's and option's value
    std::string_view windowName;  // the window's item, translated there
    std::string_view noun;        // in a sentence: "a bar chart"
    std::span<const Field> reads; // of kKindSettings, the ones this kind reads
    bool positions;               // the circle positions choose its layout
    bool key;                     // it draws the category key: a count, and a label and colour for each
    // What its size legend shows, in the reader's text ("bars"); empty: it has none.
    std::string_view sizeSymbols;
    // Its size legend, planned before anything is written; none: it has none.
    SizeLegendPlan (*planSizes)(const Build&);
    // The legend's height, from the numbers that place its blocks.
    Real (*height)(const Build&);
    // The body below the title block.
    void (*planBody)(Build&);
    // How wide the key's boxes are, where the key's labels start.
    double (*keyBoxWidth)(const TypedLegend&, const LegendParameters&);
    // The findings of its settings, in the order they are said.
    std::span<const KindCheck> checks;
    // The measures report's lines of its symbol, after the legend's size;
    // none: it draws no symbol whose size the map shares.
    void (*measures)(const MeasuredForm&, const BuildResults&, std::vector<Message>&);
    // The size rule's exponent of a scaling left at its start; 0: the
    // setting's own start (by area).
    double startExponent = 0;
    // Its classic style too is read alike by every reader, browsers
    // included: font sizes with their unit, a title and a description.
    bool classicForEveryReader = false;
    // The block its size symbols fill, measured for the key of classes
    // that `--key classes` stands beside them; none: it takes no such key.
    SymbolsBlock (*symbolsBlock)(const Build&) = nullptr;
    // This row as a legend with that key draws it (WithKey); never set in the table.
    bool keyed = false;
    // Its categories are the cells of a grid of --grid cells a side, counted
    // from the bottom left row by row, whatever the category count says;
    // its palette is a bivariate one.
    bool gridCells = false;
    // What the reader's description says it shows, after its noun; none:
    // its key and size symbols.
    std::string (*shows)(const TypedLegend&) = nullptr;
    // The palette its colours come from when none is chosen; empty: the
    // categories' start colours.
    std::string_view startPalette = {};

    constexpr bool Reads(Field field) const;
    constexpr bool HasKey() const { return key || keyed; }
    // The row of a legend whose key of classes stands beside its size
    // symbols: it reads the key's settings and draws both as one legend.
    // A kind that takes no such key stays as it is.
    LegendKind WithKey(bool beside) const;
};

// Each kind's units, in its own file (a pie's body, with or without size
// circles, is the pie's group and the key below it); the ones several
// kinds share in the drawing and checks beside them.
Real PieHeight(const Build& b);
void MaakTaartDiagram(Build& b);
SizeLegendPlan PlanCirclesAroundThePie(const Build& b);
SizeLegendPlan PlanSymbolsAlone(const Build& b);
Real SymbolsHeight(const Build& b);
void MaakCirkelDiagram(Build& b);
void SquaresBody(Build& b);
SizeLegendPlan PlanBarScale(const Build& b);
Real BarHeight(const Build& b);
void MaakStaafDiagram(Build& b);
double BarKeyBoxWidth(const TypedLegend& legend, const LegendParameters& p);
void BarMeasures(const MeasuredForm& form, const BuildResults& p, std::vector<Message>& lines);
// The size symbols' block of circles and squares; a legend's height and
// body with the key of classes beside (or under) its size symbols.
SymbolsBlock SizeSymbolsBlock(const Build& b);
Real SymbolsWithKeyHeight(const Build& b);
void SymbolsWithKeyBody(Build& b);
Real ClassesHeight(const Build& b);
void ClassesBody(Build& b);
// A colour ramp: its ticks and labels (planned as a size legend), its
// height, and its bar with the no-data box.
SizeLegendPlan PlanRampTicks(const Build& b);
Real RampHeight(const Build& b);
void RampBody(Build& b);
// A ramp end whose colour fades into the frame's white fill, where no
// outline shows the bar's edge: said, as a key box of that colour is.
void CheckRampEnds(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
Real BivariateHeight(const Build& b);
void BivariateBody(Build& b);
std::string BivariateShows(const TypedLegend& legend);
// Square boxes of the label size.
double LabelSizedBoxes(const TypedLegend& legend, const LegendParameters& p);
// A circle's radius and diameter, and each size circle drawn.
void CircleMeasures(const MeasuredForm& form, const BuildResults& p, std::vector<Message>& lines);
// Proportional lines (kinds/lines.cpp): level strokes of the size rule's
// widths, stacked or standing side by side as stairs.
SizeLegendPlan PlanLines(const Build& b);
Real LinesHeight(const Build& b);
void LinesBody(Build& b);
SymbolsBlock LinesBlock(const Build& b);
void LineMeasures(const MeasuredForm& form, const BuildResults& p, std::vector<Message>& lines);
// The checks (in checks/setting_warnings.cpp): the size rule's floor, the
// size legend's labels and marks, the colour of the size symbols, the
// categories' colours, the key's rows and layout.
void CheckSizeFloor(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
void CheckSizeLabels(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
void CheckSymbolColour(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
void CheckRingColour(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
void CheckKeyColours(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);
void CheckKeyRows(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings);

namespace kind_checks {
inline constexpr std::array<KindCheck, 2> kKeyOnly = {CheckKeyColours, CheckKeyRows};
inline constexpr std::array<KindCheck, 5> kPieWithCircles = {CheckSizeFloor, CheckSizeLabels, CheckRingColour,
                                                             CheckKeyColours, CheckKeyRows};
inline constexpr std::array<KindCheck, 3> kSymbols = {CheckSizeFloor, CheckSizeLabels, CheckSymbolColour};
inline constexpr std::array<KindCheck, 3> kBar = {CheckSizeLabels, CheckKeyColours, CheckKeyRows};
inline constexpr std::array<KindCheck, 2> kRamp = {CheckSizeLabels, CheckRampEnds};
}  // namespace kind_checks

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
inline constexpr std::array kKey = {Field::ClassLabels, Field::Breaks,  Field::NoData,        Field::NoDataColour,
                                    Field::Orientation, Field::Columns, Field::KeyShape,      Field::Palette,
                                    Field::PaletteReverse};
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
// Proportional lines read what circles alone read: their orientation too.
inline constexpr auto kLines = kSymbols;
inline constexpr std::array kRamp = {Field::EditMaxWaarde, Field::MinValue,       Field::EditStaafBreedte,
                                     Field::Values,        Field::NoData,         Field::NoDataColour,
                                     Field::Orientation,   Field::Palette,        Field::PaletteReverse,
                                     Field::Ramp,          Field::RampLength};
inline constexpr std::array kBivariate = {Field::EditStraal, Field::Palette, Field::Grid,   Field::XBreaks,
                                          Field::YBreaks,    Field::XTitle,  Field::YTitle, Field::Diamond};
}  // namespace kind_reads

constexpr bool LegendKind::Reads(Field field) const
{
    if (field == Field::Key)
        return symbolsBlock != nullptr;
    // A key beside the size symbols reads the category count and the key's layout.
    const auto& key = kind_reads::kKey;
    if (keyed && (field == Field::EditParten || std::find(key.begin(), key.end(), field) != key.end()))
        return true;
    return std::find(kKindSettings.begin(), kKindSettings.end(), field) == kKindSettings.end() ||
           std::find(reads.begin(), reads.end(), field) != reads.end();
}

inline constexpr std::array kLegendKinds = {
    LegendKind{.name = "pie", .windowName = ENGINE_TEXT("TMainForm", "Pie chart"), .noun = "a pie chart",
               .reads = kind_reads::kPie, .positions = false, .key = true, .sizeSymbols = "", .planSizes = nullptr,
               .height = PieHeight, .planBody = MaakTaartDiagram, .keyBoxWidth = LabelSizedBoxes,
               .checks = kind_checks::kKeyOnly, .measures = CircleMeasures},
    LegendKind{.name = "pie-circles", .windowName = ENGINE_TEXT("TMainForm", "Pie chart with circles"),
               .noun = "a pie chart with circles", .reads = kind_reads::kPieWithCircles, .positions = false, .key = true,
               .sizeSymbols = "circles", .planSizes = PlanCirclesAroundThePie, .height = PieHeight,
               .planBody = MaakTaartDiagram, .keyBoxWidth = LabelSizedBoxes, .checks = kind_checks::kPieWithCircles,
               .measures = CircleMeasures},
    LegendKind{.name = "circles", .windowName = ENGINE_TEXT("TMainForm", "Circle chart"), .noun = "a circle chart",
               .reads = kind_reads::kSymbols, .positions = true, .key = false, .sizeSymbols = "circles",
               .planSizes = PlanSymbolsAlone, .height = SymbolsHeight, .planBody = MaakCirkelDiagram,
               .keyBoxWidth = LabelSizedBoxes, .checks = kind_checks::kSymbols, .measures = CircleMeasures,
               .symbolsBlock = SizeSymbolsBlock},
    LegendKind{.name = "bar", .windowName = ENGINE_TEXT("TMainForm", "Bar chart"), .noun = "a bar chart",
               .reads = kind_reads::kBar, .positions = false, .key = true, .sizeSymbols = "bars",
               .planSizes = PlanBarScale, .height = BarHeight, .planBody = MaakStaafDiagram,
               .keyBoxWidth = BarKeyBoxWidth, .checks = kind_checks::kBar, .measures = BarMeasures},
    LegendKind{.name = "classes", .windowName = ENGINE_TEXT("TMainForm", "Classes only"), .noun = "a legend of classes",
               .reads = kind_reads::kClasses, .positions = false, .key = true, .sizeSymbols = "", .planSizes = nullptr,
               .height = ClassesHeight, .planBody = ClassesBody, .keyBoxWidth = LabelSizedBoxes,
               .checks = kind_checks::kKeyOnly, .measures = nullptr},
    LegendKind{.name = "squares", .windowName = ENGINE_TEXT("TMainForm", "Squares"), .noun = "a chart of squares",
               .reads = kind_reads::kSymbols, .positions = true, .key = false, .sizeSymbols = "squares",
               .planSizes = PlanSymbolsAlone, .height = SymbolsHeight, .planBody = SquaresBody,
               .keyBoxWidth = LabelSizedBoxes, .checks = kind_checks::kSymbols, .measures = CircleMeasures,
               .symbolsBlock = SizeSymbolsBlock},
    // Proportional lines: a line's width is proportional to its value unless a scaling is typed.
    LegendKind{.name = "lines", .windowName = ENGINE_TEXT("TMainForm", "Proportional lines"),
               .noun = "a legend of proportional lines", .reads = kind_reads::kLines, .positions = false,
               .key = false, .sizeSymbols = "lines", .planSizes = PlanLines, .height = LinesHeight,
               .planBody = LinesBody, .keyBoxWidth = LabelSizedBoxes, .checks = kind_checks::kSymbols,
               .measures = LineMeasures, .startExponent = 1.0, .classicForEveryReader = true,
               .symbolsBlock = LinesBlock},
    LegendKind{.name = "ramp", .windowName = ENGINE_TEXT("TMainForm", "Colour ramp"), .noun = "a colour ramp",
               .reads = kind_reads::kRamp, .positions = false, .key = false, .sizeSymbols = "colours",
               .planSizes = PlanRampTicks, .height = RampHeight, .planBody = RampBody,
               .keyBoxWidth = LabelSizedBoxes, .checks = kind_checks::kRamp, .measures = nullptr},
    LegendKind{.name = "bivariate", .windowName = ENGINE_TEXT("TMainForm", "Bivariate grid"),
               .noun = "a bivariate grid", .reads = kind_reads::kBivariate, .positions = false, .key = false,
               .sizeSymbols = "", .planSizes = nullptr, .height = BivariateHeight, .planBody = BivariateBody,
               .keyBoxWidth = LabelSizedBoxes, .checks = {}, .measures = nullptr, .gridCells = true,
               .shows = BivariateShows, .startPalette = "StevensPinkBlue"},
};

// A kind draws a key exactly when it reads the category count.
static_assert(std::all_of(kLegendKinds.begin(), kLegendKinds.end(),
                          [](const LegendKind& kind) { return kind.key == kind.Reads(Field::EditParten); }));
// A kind has a size legend exactly when it reads its values, and names what
// it shows (its planner is there too: a test checks it, since a function's
// address is no constant under the sanitizers).
static_assert(std::all_of(kLegendKinds.begin(), kLegendKinds.end(), [](const LegendKind& kind) {
    return kind.Reads(Field::Values) == !kind.sizeSymbols.empty();
}));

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

// The diagram type of the kind of that name; -1 for a name of none.
constexpr int KindNamed(std::string_view name)
{
    for (int i = 0; i < kKindCount; ++i)
        if (kLegendKinds[static_cast<size_t>(i)].name == name)
            return i;
    return -1;
}
// The row a legend is drawn by: its kind's, with the key of classes beside
// its size symbols where the legend asks for one; none for a kind beyond
// the table.
std::optional<LegendKind> KindOf(const TypedLegend& legend);

}  // namespace legend
