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
    std::vector<Message> named;  // one more than are named, so that "1 more" is never said
    size_t found = 0;
    for (int k = 1; k <= rows; ++k) {
        auto problem = ColourProblem(form.grid.Cell(CategoryGrid::kColour, k));
        if (problem && ++found <= kNamedColours + 1)
            named.push_back({MessageId::kColourOfCategory, {std::to_string(k), std::move(*problem)}});
    }
    if (found > kNamedColours + 1) {
        named.pop_back();
        named.push_back({MessageId::kMoreColourProblems, {std::to_string(found - kNamedColours)}});
    }
    warnings.insert(warnings.end(), named.begin(), named.end());
}

void CheckCircleColour(const LegendForm& form, std::vector<Message>& warnings)
{
    const std::string& colour = form.Text(Field::EditCirkelKleur);
    if (colour.find_first_not_of(' ') == std::string::npos)
        warnings.push_back(MessageId::kCircleColourEmpty);
    else if (auto problem = ColourProblem(colour))
        warnings.push_back({MessageId::kCircleColour, {std::move(*problem)}});
}

// An outline colour readers draw differently; "none" draws none everywhere.
void CheckOutlineColour(const LegendForm& form, std::vector<Message>& warnings)
{
    const std::string& colour = form.Text(Field::OutlineColour);
    if (colour == "none")
        return;
    if (auto problem = ColourProblem(colour))
        warnings.push_back({MessageId::kOutlineColour, {std::move(*problem)}});
}

}  // namespace

std::vector<Message> SettingWarnings(const LegendForm& form, const LegendaParameters& p,
                                     const SizeLegendSettings* sizes)
{
    std::vector<Message> warnings;
    const bool circles = form.diagramType == kPieChartWithCircles || form.diagramType == kCircleChart;
    if (sizes && circles && sizes->minSize != 0 && sizes->minSize >= p.Straal)
        warnings.push_back({MessageId::kMinSizeNotBelowSize, {PlainNumber(sizes->minSize), PlainNumber(p.Straal)}});
    if (sizes && !sizes->listedLabels.empty() && sizes->series.kind != SeriesKind::List)
        warnings.push_back(MessageId::kValueLabelsNeedList);
    if (sizes && !sizes->format.thousands.empty() && sizes->format.thousands == sizes->format.decimalMark)
        warnings.push_back({MessageId::kSameMarks, {sizes->format.thousands}});
    if (form.diagramType == kCircleChart)
        CheckCircleColour(form, warnings);
    else
        CheckCategoryColours(form, p.AantalParten, warnings);
    CheckOutlineColour(form, warnings);
    return warnings;
}

}  // namespace legend
