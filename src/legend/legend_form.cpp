#include "legend/legend_form.h"

#include "legend/blanks.h"
#include "legend/reading/legend_reader.h"
#include "legend/parameters.h"

namespace legend {
namespace {

const std::string kEmpty;

}  // namespace

const std::string& CategoryGrid::Cell(int column, int row) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= kAllColumns)
        return kEmpty;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CategoryGrid::SetCell(int column, int row, std::string text)
{
    if (row < 0 || column < 0 || column >= kAllColumns)
        return;
    if (row >= RowCount())
        rows_.resize(static_cast<size_t>(row) + 1);
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(text);
}

namespace {

// Categories beyond the six standard colours continue through colours of
// ColorBrewer's qualitative palettes (Cynthia A. Brewer, colorbrewer2.org,
// Apache 2.0) that a reader tells apart from the six and from one another:
// going through Set1, Dark2, Paired, Set2, Set3, Accent, Pastel1 and Pastel2
// in their order, each colour that stands at least 20 (CIEDE2000) from the
// six standard colours and from every colour taken before it; then the list
// repeats.
constexpr std::array<std::string_view, 7> kMoreColours = {
    "#377eb8", "#ff7f00", "#999999",  // Set1
    "#b2df8a", "#fb9a99",             // Paired
    "#e5c494",                        // Set2
    "#decbe4",                        // Pastel1
};

}  // namespace

std::string StartColour(int category)
{
    const auto index = static_cast<size_t>(category - 1);
    if (index < StandaardKleuren.size())
        return std::string(StandaardKleuren[index]);
    return std::string(kMoreColours[(index - StandaardKleuren.size()) % kMoreColours.size()]);
}

bool GivesWayToPalette(std::string_view colour, int category)
{
    const std::string_view typed = WithoutOuterBlanks(colour);
    return typed.empty() || typed == StartColour(category);
}

std::string StartCell(int column, int category)
{
    switch (column) {
    case CategoryGrid::kNumber: return std::to_string(category);
    case CategoryGrid::kLabel: return "Label " + std::to_string(category);
    case CategoryGrid::kColour: return StartColour(category);
    default: return {};
    }
}

void FillStartRow(CategoryGrid& grid, int category)
{
    for (int column = 0; column < CategoryGrid::kColumns; ++column)
        grid.SetCell(column, category, StartCell(column, category));
}

void FillStartGrid(CategoryGrid& grid, int count)
{
    grid.SetCell(CategoryGrid::kNumber, 0, "Category");
    grid.SetCell(CategoryGrid::kLabel, 0, "Label");
    grid.SetCell(CategoryGrid::kColour, 0, "Color");
    for (int k = 1; k <= count; ++k)
        FillStartRow(grid, k);
}

LegendForm StartForm()
{
    LegendForm form;
    for (const Setting& setting : kSettings)
        form.Text(setting.field) = std::string(setting.start);
    FillStartGrid(form.grid, std::get<int>(ReadCategoryCount(form.Text(Field::EditParten))));
    return form;
}

LegendForm ChosenStartForm()
{
    LegendForm form = StartForm();
    for (const ChoiceSetting& choice : kChoiceSettings)
        choice.In(form) = choice.start;
    return form;
}

std::string_view ChoiceSetting::NameIn(const LegendForm& form) const
{
    const int index = In(form);
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                                    : names[static_cast<size_t>(start)];
}

std::string ChoiceSetting::ValueName() const
{
    std::string text;
    for (const std::string_view name : names)
        text += (text.empty() ? "" : "|") + std::string(name);
    return text;
}

std::string ChoiceSetting::HelpText() const
{
    return std::string(help) + " (default " + std::string(names[static_cast<size_t>(start)]) + ")";
}

}  // namespace legend
