#pragma once

// The table of palettes: one row per scheme, with its colours at every
// class count it offers, as "#rrggbb" texts joined by blanks (the form the
// legend's colour settings take, so nothing is converted on the way).
//   ColorBrewer's schemes: one list per class count, from the fewest classes
//   ColorBrewer defines (3) to the most (9, 11 or 12, by scheme).
//   The continuous maps: one list of the 256 entries their authors publish;
//   a count of classes samples it (palettes.h says how).
//   The bivariate schemes: one list per grid, from 2 cells a side to 5, each
//   the grid's cells from the bottom left, row by row.
// The colours are generated from their published sources
// (scripts/generate-palette-tables.py, scripts/generate-bivariate-palettes.py),
// never typed.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace legend {

enum class PaletteKind : std::uint8_t {
    kSequential,   // light to dark: amounts, densities, rates
    kDiverging,    // two hues from a light middle: departures from a midpoint
    kQualitative,  // hues apart: categories without an order
    kContinuous,   // a perceptually uniform ramp: any count, and the colour ramp
    kBivariate,    // the cells of a square grid of two variables' classes
};

struct PaletteRow {
    std::string_view name;  // ColorBrewer's and matplotlib's own spelling
    PaletteKind kind;
    int fewestColours;      // the number of colours in colourLists[0]; of a bivariate scheme, its cells a side
    std::span<const std::string_view> colourLists;  // list k holds fewestColours + k colours (cells a side)
};

// A palette's colours at a number of classes: a bivariate scheme's classes
// are its cells a side, and it colours their square.
constexpr int ColoursOfClasses(PaletteKind kind, int classes)
{
    return kind == PaletteKind::kBivariate ? classes * classes : classes;
}

// A colour text's length in a list: "#rrggbb", then a blank before the next.
inline constexpr size_t kColourTextLength = 7;

namespace palette_data {
#include "legend/palettes/brewer_schemes.inc"
#include "legend/palettes/continuous_maps.inc"
#include "legend/palettes/bivariate_schemes.inc"
}  // namespace palette_data

inline constexpr auto kPaletteRows = [] {
    using namespace palette_data;
    return std::to_array<PaletteRow>({
#include "legend/palettes/palette_rows.inc"
#include "legend/palettes/bivariate_rows.inc"
    });
}();

// Each list holds as many "#rrggbb" colours as its place says, written alike.
constexpr bool WellFormedList(std::string_view list, size_t colours)
{
    if (list.size() != colours * (kColourTextLength + 1) - 1)
        return false;
    for (size_t at = 0; at < list.size(); ++at) {
        const char c = list[at];
        const size_t place = at % (kColourTextLength + 1);
        const bool fits = place == 0 ? c == '#'
                          : place == kColourTextLength ? c == ' '
                                                       : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!fits)
            return false;
    }
    return true;
}

static_assert([] {
    for (const PaletteRow& row : kPaletteRows)
        for (size_t k = 0; k < row.colourLists.size(); ++k)
            if (!WellFormedList(row.colourLists[k], static_cast<size_t>(ColoursOfClasses(
                                                        row.kind, row.fewestColours + static_cast<int>(k)))))
                return false;
    return true;
}(), "every list of the palette table holds the colours its class count says, as #rrggbb");

}  // namespace legend
