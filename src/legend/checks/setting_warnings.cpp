#include "legend/checks/setting_warnings.h"

#include <algorithm>
#include <string>

#include "legend/checks/colour_check.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// At most this many colours are named one by one.
constexpr size_t kNamedColours = 3;

void CheckCategoryColours(const LegendForm& form, int categories, std::vector<Message>& warnings)
{
    // Rows beyond the grid's get colours of the palette, which every reader shares.
    const int rows = std::min(categories, form.grid.RowCount() - 1);
    std::vector<Message> found;
    for (int k = 1; k <= rows; ++k)
        if (auto problem = ColourProblem(form.grid.Cell(CategoryGrid::kColour, k)))
            found.push_back({MessageId::kColourOfCategory, {std::to_string(k), std::move(*problem)}});
    // "2 more" rather than "1 more": a single further one is named too.
    const size_t named = found.size() <= kNamedColours + 1 ? found.size() : kNamedColours;
    warnings.insert(warnings.end(), found.begin(), found.begin() + static_cast<std::ptrdiff_t>(named));
    if (named < found.size())
        warnings.push_back({MessageId::kMoreColourProblems, {std::to_string(found.size() - named)}});
}

void CheckCircleColour(const LegendForm& form, std::vector<Message>& warnings)
{
    const std::string& colour = form.Text(Field::EditCirkelKleur);
    if (colour.find_first_not_of(' ') == std::string::npos)
        warnings.push_back(MessageId::kCircleColourEmpty);
    else if (auto problem = ColourProblem(colour))
        warnings.push_back({MessageId::kCircleColour, {std::move(*problem)}});
}

}  // namespace

std::vector<Message> SettingWarnings(const LegendForm& form, const LegendaParameters& p,
                                     const SizeLegendSettings* sizes)
{
    std::vector<Message> warnings;
    const bool circles = form.diagramType == kPieChartWithCircles || form.diagramType == kCircleChart;
    if (sizes && circles && sizes->minSize != 0 && sizes->minSize >= p.Straal)
        warnings.push_back({MessageId::kMinSizeNotBelowSize, {PlainNumber(sizes->minSize), PlainNumber(p.Straal)}});
    if (sizes && !sizes->format.thousands.empty() && sizes->format.thousands == sizes->format.decimalMark)
        warnings.push_back({MessageId::kSameMarks, {sizes->format.thousands}});
    if (form.diagramType == kCircleChart)
        CheckCircleColour(form, warnings);
    else
        CheckCategoryColours(form, p.AantalParten, warnings);
    return warnings;
}

}  // namespace legend
