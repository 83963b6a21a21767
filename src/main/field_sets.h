#pragma once

#include <array>

// The inputs that each diagram type shows; each is shown or hidden together
// with its label. Listed in the order in which they are set.
enum class Input {
    EditParten,
    EditStraal,
    EditPaginaBreedte,
    EditLegendaTitel,
    EditOmschrijving1,
    EditOmschrijving2,
    EditMaxWaarde,
    EditCirkelKleur,
    StringGrid1,
    EditStaafBreedte,
    RadioGroupCirkels,  // has no label
    ValuesAndLabels,    // a group with labels of its own
};
inline constexpr int kInputCount = 12;
inline constexpr int kDiagramTypeCount = 4;

// kShown[input][type] for "Pie chart", "Pie chart with circles", "Circle chart", "Bar chart".
inline constexpr std::array<std::array<bool, kDiagramTypeCount>, kInputCount> kShown = {{
    {true, true, false, true},    // EditParten
    {true, true, true, true},     // EditStraal
    {true, true, true, true},     // EditPaginaBreedte
    {true, true, true, true},     // EditLegendaTitel
    {true, true, true, true},     // EditOmschrijving1
    {true, true, true, true},     // EditOmschrijving2
    {false, true, true, true},    // EditMaxWaarde
    {false, false, true, false},  // EditCirkelKleur
    {true, true, false, true},    // StringGrid1
    {false, false, false, true},  // EditStaafBreedte
    {false, false, true, false},  // RadioGroupCirkels
    {false, true, true, true},    // ValuesAndLabels
}};

inline constexpr bool IsShown(Input input, int diagramType)
{
    return kShown[static_cast<size_t>(input)][static_cast<size_t>(diagramType)];
}
