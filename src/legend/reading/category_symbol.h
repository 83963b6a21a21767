#pragma once

// A class's own symbol, read once from its row's cells: its outline's width
// and colour, a line symbol's width, and a fill pattern with the colour
// under it. A pattern is a QGIS brush's name (horizontal, vertical, cross,
// b_diagonal, f_diagonal, diagonal_x, dense1 to dense7) or the lines of a
// line pattern fill, "lines ANGLE SPACING WIDTH" (degrees counter-clockwise,
// points between the lines, points wide):
//   "b_diagonal"       lines rising to the right, 2.5 pt apart
//   "lines 45 5.67 1"  the same rise, 5.67 pt apart, 1 pt wide
//   "dense4"           a checkerboard of 1 pt dots

#include <variant>

#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// A pattern of QGIS's brushes: its lines 2.5 pt apart and 0.5 pt wide, or
// its dots in cells of 1 pt, so that a key box of 10 pt shows a few.
inline constexpr double kBrushLineSpacing = 2.5;
inline constexpr double kBrushLineWidth = 0.5;
inline constexpr double kDotCell = 1;

// The pattern a text names, or the message that refuses it (row k).
std::variant<FillPattern, Message> ReadFillPattern(std::string_view text, int k);

// Row k's own symbol; a cell that does not read refuses with a message that
// names the row and its key, and the setting that key belongs to.
struct SymbolFailure {
    Field setting;
    Message message;
};
std::variant<CategorySymbol, SymbolFailure> ReadCategorySymbol(const CategoryGrid& grid, int k);

}  // namespace legend
