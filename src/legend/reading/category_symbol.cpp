/*
 * Turns a grid row's symbol cells into a CategorySymbol, or into a failure that carries the
 * setting to blame. ReadCategorySymbol reads both widths through ReadWidth, copies the colours,
 * then passes a filled pattern cell to ReadFillPattern, which tries the brush table first and the
 * "lines" form second. Failures travel back as the other alternative of a variant and the first
 * one ends the read, so a row reports a single problem at a time. The functions share only
 * constant tables and limits.
 */
#include "legend/reading/category_symbol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "legend/blanks.h"
#include "legend/numbers/field_check.h"

namespace legend {
namespace {

// QGIS's brush styles, as its styles name them. The dots are Qt's dense
// brushes, their 8 × 8 bitmaps repeating every 4 cells.
struct Brush {
    std::string_view name;
    std::array<double, 2> angles;  // the lines' angles; NaN: no such line
    std::array<std::uint8_t, 4> dotRows;
};
// NaN rather than 0, since 0 is the angle of horizontal lines. NaN is unequal even to itself, so
// test for it with isnan, not with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr std::array kBrushes = {
    Brush{"horizontal", {0, kNone}, {}},
    Brush{"vertical", {90, kNone}, {}},
    Brush{"cross", {0, 90}, {}},
    Brush{"b_diagonal", {45, kNone}, {}},
    Brush{"f_diagonal", {135, kNone}, {}},
    Brush{"diagonal_x", {45, 135}, {}},
    Brush{"dense1", {kNone, kNone}, {0xf, 0xb, 0xf, 0xf}},  // 94 %
    Brush{"dense2", {kNone, kNone}, {0x7, 0xf, 0xd, 0xf}},  // 88 %
    Brush{"dense3", {kNone, kNone}, {0x5, 0xb, 0x5, 0xe}},  // 63 %
    Brush{"dense4", {kNone, kNone}, {0x5, 0xa, 0x5, 0xa}},  // 50 %
    Brush{"dense5", {kNone, kNone}, {0xa, 0x4, 0xa, 0x1}},  // 37 %
    Brush{"dense6", {kNone, kNone}, {0x8, 0x0, 0x2, 0x0}},  // 12 %
    Brush{"dense7", {kNone, kNone}, {0x0, 0x4, 0x0, 0x0}},  // 6 %
};

// The most a line pattern's spacing and width may be, in points: a key box
// shows no pattern beyond.
constexpr double kMostSpacing = 100;
constexpr double kMostLineWidth = 10;

Message PatternRefusal(std::string_view text, int k)
{
    // The names come from the table, so a brush added there is offered in the refusal too.
    std::vector<std::string> names;
    for (const Brush& brush : kBrushes)
        names.emplace_back(brush.name);
    return {MessageId::kRowPattern, {std::to_string(k), Quoted(text), CommaList(names)}};
}

// "lines ANGLE SPACING WIDTH": a spacing above 0, a width from 0 (QGIS's
// hairline, drawn as thin as a print shows) to the most.
std::optional<FillPattern> ReadLines(std::string_view text)
{
    std::istringstream words{std::string(text)};
    std::string word, angle, spacing, width, more;
    if (!(words >> word >> angle >> spacing >> width) || word != "lines" || (words >> more))
        return std::nullopt;
    const auto a = ParseSettingNumber(angle), s = ParseSettingNumber(spacing), w = ParseSettingNumber(width);
    // The missing numbers are ruled out before any is dereferenced. The angle need only be finite
    // as a double: 405 is kept as typed, not reduced to 45. A spacing of 100 and a width of 10
    // still pass.
    if (!a || !s || !w || !std::isfinite(static_cast<double>(*a)) || *s <= 0 || *s > kMostSpacing || *w < 0 ||
        *w > kMostLineWidth)
        return std::nullopt;
    FillPattern pattern;
    pattern.angles = {static_cast<double>(*a)};
    pattern.spacing = static_cast<double>(*s);
    // Only a width of exactly 0 becomes 0.25; a typed 0.1 stays 0.1, thinner than that hairline.
    pattern.lineWidth = *w > 0 ? static_cast<double>(*w) : 0.25;
    return pattern;
}

// A number cell from 0 to `most`; nothing for an empty cell.
std::variant<std::optional<double>, SymbolFailure> ReadWidth(const CategoryGrid& grid, int k, int column,
                                                             std::string_view key, Field setting, double most)
{
    const std::string& text = grid.Cell(column, k);
    // A blank cell succeeds with an empty optional, so callers can tell "not given" from a typed
    // 0.
    if (WithoutOuterBlanks(text).empty())
        return std::optional<double>();
    const auto value = ParseSettingNumber(text);
    // Both ends are allowed. The message prints the upper limit cut to an int, so a limit passed
    // in should be a whole number.
    if (!value || *value < 0 || *value > most)
        return SymbolFailure{setting,
                             {MessageId::kRowSymbolNumber,
                              {std::to_string(k), std::string(key), Quoted(text), std::string("0"),
                               std::to_string(static_cast<int>(most))}}};
    return std::optional<double>(static_cast<double>(*value));
}

}  // namespace

std::variant<FillPattern, Message> ReadFillPattern(std::string_view text, int k)
{
    const std::string_view typed = WithoutOuterBlanks(text);
    for (const Brush& brush : kBrushes) {
        // The match is exact and case-sensitive: "Cross" finds no brush, is no "lines" text
        // either, and ends in the refusal.
        if (brush.name != typed)
            continue;
        FillPattern pattern;
        for (const double angle : brush.angles)
            if (!std::isnan(angle))
                pattern.angles.push_back(angle);
        // Of the brush, only the angles are in the pattern by now, so they alone can tell dots
        // from lines here; keep this after the loop that fills them.
        pattern.spacing = pattern.IsDots() ? kDotCell : kBrushLineSpacing;
        pattern.lineWidth = kBrushLineWidth;
        pattern.dotRows = brush.dotRows;
        return pattern;
    }
    if (auto lines = ReadLines(typed))
        return *lines;
    return PatternRefusal(text, k);
}

std::variant<CategorySymbol, SymbolFailure> ReadCategorySymbol(const CategoryGrid& grid, int k)
{
    CategorySymbol symbol;
    // Outlines and lines as wide as the legend's other lines may be.
    constexpr double kMostWidth = 10;
    // The failure must be looked for before the std::get below, which would throw if the variant
    // held a SymbolFailure.
    auto outline = ReadWidth(grid, k, CategoryGrid::kOutlineWidth, "outline-width", Field::OutlineWidth, kMostWidth);
    if (auto* failure = std::get_if<SymbolFailure>(&outline))
        return *failure;
    symbol.outlineWidth = std::get<std::optional<double>>(outline);
    auto line = ReadWidth(grid, k, CategoryGrid::kLineWidth, "line-width", Field::KeyShape, kMostWidth);
    if (auto* failure = std::get_if<SymbolFailure>(&line))
        return *failure;
    symbol.lineWidth = std::get<std::optional<double>>(line);
    // Colours lose their outer blanks but are not checked here, so they cannot make the row fail.
    symbol.outlineColour = std::string(WithoutOuterBlanks(grid.Cell(CategoryGrid::kOutlineColour, k)));
    symbol.background = std::string(WithoutOuterBlanks(grid.Cell(CategoryGrid::kBackground, k)));
    const std::string& pattern = grid.Cell(CategoryGrid::kPattern, k);
    // A blank cell leaves the symbol's pattern as constructed; without this test it would be
    // refused as an unknown pattern.
    if (!WithoutOuterBlanks(pattern).empty()) {
        auto read = ReadFillPattern(pattern, k);
        if (auto* refusal = std::get_if<Message>(&read))
            return SymbolFailure{Field::KeyShape, std::move(*refusal)};
        symbol.pattern = std::get<FillPattern>(read);
    }
    return symbol;
}

}  // namespace legend
