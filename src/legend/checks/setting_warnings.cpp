#include "legend/checks/setting_warnings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "legend/checks/colour_check.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// At most this many colours are named one by one.
constexpr size_t kNamedColours = 3;

// Categories drawn whose colour cell was left empty.
std::optional<Message> MissingColours(const LegendForm& form, int categories)
{
    std::vector<int> missing;
    const int rows = std::min(categories, form.grid.RowCount() - 1);
    for (int k = 1; k <= rows; ++k)
        if (form.grid.Cell(CategoryGrid::kColour, k).find_first_not_of(' ') == std::string::npos)
            missing.push_back(k);
    if (missing.empty())
        return std::nullopt;
    if (missing.size() == 1)
        return Message(MessageId::kCategoryWithoutColour, {std::to_string(missing[0])});
    // At most five named: "1, 2, 3, 4, 5 and 7 more".
    constexpr size_t kNamed = 5;
    std::vector<std::string> named;
    for (size_t i = 0; i < std::min(missing.size(), kNamed); ++i)
        named.push_back(std::to_string(missing[i]));
    if (missing.size() <= kNamed)
        return Message(MessageId::kCategoriesWithoutColour, {AndList(named)});
    const Message more(MessageId::kAndMore, {CommaList(named), std::to_string(missing.size() - kNamed)});
    return Message(MessageId::kCategoriesWithoutColour, {more});
}

// Categories without a colour, then colours that SVG readers draw differently.
void CheckCategoryColours(const LegendForm& form, int categories, std::vector<Message>& warnings)
{
    if (auto missing = MissingColours(form, categories))
        warnings.push_back(std::move(*missing));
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
