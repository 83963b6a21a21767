#pragma once

// The palettes a legend's colours can come from: ColorBrewer's sequential,
// diverging and qualitative schemes, each at the class counts ColorBrewer
// defines for it, and the continuous maps viridis, magma, inferno, plasma
// and cividis at any count from 2 to 256; and Joshua Stevens's bivariate
// schemes for grids of 2 to 5 cells a side.
//   FindPalette("blues")             -> the row of Blues (names in any case)
//   PaletteColours(blues, 5, false)  -> "#eff3ff", ..., "#08519c"
//   ChoosePalette("Blus", 5, false)  -> a refusal: did you mean Blues?
// A continuous map of n classes takes n entries of its 256, evenly spaced
// from the first to the last: entry round(i * 255 / (n - 1)) for class i.
// Its authors publish the map as those 256 entries (their anchors are not
// published), so sampling them gives the published colours themselves,
// keeps both ends exact, and interpolates nothing. Up to 128 classes every
// map's classes still differ in lightness; beyond that neighbouring entries
// can round to one 8-bit colour (viridis from 140), which suits a ramp's
// gradient stops but not a key of classes.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "legend/messages.h"
#include "legend/palettes/palette_table.h"

namespace legend {

// Every palette, in the order a list of them shows: ColorBrewer's own order
// (multi-hue sequential, single-hue sequential, diverging, qualitative),
// then the continuous maps.
std::span<const PaletteRow> AllPalettes();

// The palette of that name, in any case ("RdBu", "rdbu", "RDBU"); none if
// there is no such palette. Blanks around the name are the caller's to trim.
const PaletteRow* FindPalette(std::string_view name);

// The class counts a palette offers: every count from fewest to most.
struct ClassCounts {
    int fewest;
    int most;
    bool Offers(int classes) const { return classes >= fewest && classes <= most; }
};
ClassCounts OfferedClassCounts(const PaletteRow& palette);

// The palette's colours for that many classes, "#rrggbb" from the first
// class to the last (light to dark for a sequential scheme), or the other
// way round with reverse. Empty if the palette does not offer that count.
std::vector<std::string> PaletteColours(const PaletteRow& palette, int classes, bool reverse);

// The palettes whose names lie within two edits (insertions, deletions,
// substitutions, case aside) of a name that is none: nearest first, then in
// the table's order; at most five.
std::vector<std::string_view> NearPaletteNames(std::string_view name);

// What the palette colours: a key's categories, or a bivariate grid's cells
// (classes are then cells a side, and the colours the grid's cells from
// the bottom left, row by row).
enum class PaletteUse { kCategories, kGridCells };

// The names a list of the palette setting offers for a use: none first
// (""), then the palettes of that use in the table's order.
std::vector<std::string_view> PaletteChoicesFor(PaletteUse use);

// The palette setting read in one step: the colours, or the message that
// refuses it, naming the setting: an unknown name (with the near names), a
// scheme of the other use (a grid takes only the bivariate ones, which it
// lists), or a class count the palette does not offer (with the counts it
// does).
std::variant<std::vector<std::string>, Message> ChoosePalette(std::string_view name, int classes, bool reverse,
                                                              PaletteUse use = PaletteUse::kCategories);

}  // namespace legend
