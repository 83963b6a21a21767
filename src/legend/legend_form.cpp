#include "legend/legend_form.h"

#include "legend/number_reading.h"
#include "legend/parameters.h"

namespace legend {
namespace {

// Indexed by Field.
constexpr std::array<std::string_view, kFieldCount> kStartTexts = {
    "42",             // EditStraal
    "160",            // EditPaginaBreedte
    "Legend",         // EditLegendaTitel
    "Description 1",  // EditOmschrijving1
    "Description 2",  // EditOmschrijving2
    "100",            // EditMaxWaarde
    "Red",            // EditCirkelKleur
    "14.173",         // EditStaafBreedte
    "6",              // EditParten
    "fixed",          // Values
    "area",           // Scaling
    "0",              // MinValue
    "0",              // MinSize
    "",               // Decimals
    "",               // Thousands
    ".",              // DecimalMark
    "",               // Prefix
    "",               // Suffix
};

const std::string kEmpty;

}  // namespace

const std::string& CategoryGrid::Cell(int column, int row) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns)
        return kEmpty;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CategoryGrid::SetCell(int column, int row, std::string text)
{
    if (row < 0 || column < 0 || column >= kColumns)
        return;
    if (row >= RowCount())
        rows_.resize(static_cast<size_t>(row) + 1);
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(text);
}

std::string_view StartText(Field field)
{
    return kStartTexts[static_cast<size_t>(field)];
}

void FillStartGrid(CategoryGrid& grid, int count)
{
    grid.SetCell(CategoryGrid::kNumber, 0, "Category");
    grid.SetCell(CategoryGrid::kLabel, 0, "Label");
    grid.SetCell(CategoryGrid::kColour, 0, "Color");
    for (int k = 1; k <= count; ++k) {
        grid.SetCell(CategoryGrid::kNumber, k, std::to_string(k));
        grid.SetCell(CategoryGrid::kLabel, k, "Label " + std::to_string(k));
        grid.SetCell(CategoryGrid::kColour, k, std::string(StandaardKleuren[static_cast<size_t>(k - 1)]));
    }
}

LegendForm StartForm()
{
    LegendForm form;
    for (int i = 0; i < kFieldCount; ++i)
        form.fields[static_cast<size_t>(i)] = std::string(kStartTexts[static_cast<size_t>(i)]);
    FillStartGrid(form.grid, LeesGeheelGetal(form.Text(Field::EditParten)));
    return form;
}

}  // namespace legend
