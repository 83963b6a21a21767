#pragma once

#include <array>
#include <string>
#include <string_view>

#include "legend/number_text.h"

namespace legend {

// The legend parameters: fixed sizes set at start-up, and the results of the
// last build, which the measures report and saving read afterwards. One
// instance lives as long as the window (or the command line's run).
struct LegendaParameters {
    double Marge = 5.0;
    int TitelGrootte = 14;
    int OmschrijvingGrootte = 12;
    int LabelGrootte = 10;
    std::string Lettertype = "Arial";
    std::string Eenheid = "pt";
    int GetalPrecisie = kGetalPrecisie;
    int ExponentCijfers = kExponentCijfers;
    double VakGrootte = 10.0;
    double VakAfstand = 3.0;
    double CirkelAfstand = 2.8;
    std::string CirkelVulling = "red";

    // Results of the last build.
    double Straal = 0.0;
    int AantalParten = 0;
    double KopHoogte = 0.0;
    double LegendaHoogte = 0.0;
    bool CodeGemaakt = false;
};

// Start colours of categories 1 to 6 in the grid.
inline constexpr std::array<std::string_view, 6> StandaardKleuren = {
    "Red", "Yellow", "Blue", "Green", "Magenta", "Cyan"};

// Values of the four size circles; circle i has the radius
// Straal * sqrt(CirkelWaarden[i] / CirkelWaarden[0]), so the areas are 10:5:2:1.
inline constexpr std::array<int, 4> CirkelWaarden = {10, 5, 2, 1};

// Baseline of circle i's value label below its leader line, in LabelGrootte.
inline constexpr std::array<double, 4> LabelVerschuiving = {0.6, 0.35, 0.25, 0.75};

// A category count above this is refused: no legend can hold it, and the
// text would fill the memory.
inline constexpr int kMaxCategories = 100000;

}  // namespace legend
