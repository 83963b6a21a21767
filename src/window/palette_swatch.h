#pragma once

#include <QIcon>
#include <QSize>
#include <string_view>

// A palette's swatch for a list of palettes: a small strip painted with
// its colours side by side, as many as the palette has classes at most
// (the continuous maps at nine); an empty icon for a name that is none.
QIcon PaletteSwatch(std::string_view name);

// The strip's size, for the list that shows it.
QSize PaletteSwatchSize();
