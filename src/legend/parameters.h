#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace legend {

// The sizes of every legend, in points unless said otherwise. A build reads
// them; only the font, its three sizes and the key's box (which follows the
// label size) are set by each build from the form's text settings.
struct LegendSizes {
    double Marge = 5.0;               // margin around the title block and the diagram
    double TitelGrootte = 14;         // title font size
    double OmschrijvingGrootte = 12;  // description font size
    double LabelGrootte = 10;         // font size of category and value labels
    std::string Lettertype = "Arial"; // font family of every text
    std::string Eenheid = "pt";       // unit after the svg element's width and height
    double VakGrootte = 10.0;         // side of a colour box of the key
    double VakAfstand = 3.0;          // spacing in the colour key
    double CirkelAfstand = 2.8;       // gap between two separate size circles
};

// A circle of a size legend as drawn: its value label and radius in points.
struct DrawnCircle {
    std::string label;
    double radius = 0;
};

// What the last build left, read by the measures report and by saving.
struct BuildResults {
    double Straal = 0.0;          // object size: radius of pie or first circle, height of the bars
    int AantalParten = 0;         // number of categories
    double KopHoogte = 0.0;       // height of the title block
    double LegendaHoogte = 0.0;   // height of the whole legend
    bool CodeGemaakt = false;     // the SVG text holds a completed build
    std::string FittedWidth;      // the width a fitted build chose, or an atlas build widened to; empty when the width typed holds
    double FittedPoints = 0.0;    // the same as a number
    // The size legend's marks of round or listed values (circles, which
    // need not include the maximal value's circle of Straal; a bar scale's
    // ticks, which its measures leave out).
    std::vector<DrawnCircle> DrawnCircles;
};

// One instance lives as long as the window (or the command line's run).
struct LegendParameters : LegendSizes, BuildResults {};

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
