#include "legend/checks/setting_warnings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "legend/blanks.h"
#include "legend/checks/colour_check.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/label_format.h"

namespace legend {
namespace {

// At most this many colours are named one by one.
constexpr size_t kNamedColours = 3;

// Categories drawn whose colour cell was left empty.
// Categories the grid has, which are the only ones that can lack a colour.
int TypedRows(const TypedLegend& legend, int categories)
{
    int rows = 0;
    while (rows < categories && legend.CategoryAt(rows + 1).typed)
        ++rows;
    return rows;
}

bool IsBlank(const std::string& text)
{
    return WithoutOuterBlanks(text).empty();
}

// The categories found, named in one message: the one or the many ("1, 2,
// 3, 4, 5 and 7 more"); nothing for none.
std::optional<Message> NamedCategories(const std::vector<int>& found, MessageId one, MessageId many)
{
    if (found.empty())
        return std::nullopt;
    if (found.size() == 1)
        return Message(one, {std::to_string(found[0])});
    constexpr size_t kNamed = 5;
    std::vector<std::string> named;
    for (size_t i = 0; i < std::min(found.size(), kNamed); ++i)
        named.push_back(std::to_string(found[i]));
    if (found.size() <= kNamed)
        return Message(many, {AndList(named)});
    const Message more(MessageId::kAndMore, {CommaList(named), std::to_string(found.size() - kNamed)});
    return Message(many, {more});
}

// The typed rows whose cell (a category's colour or label) was left empty.
std::vector<int> BlankCells(const TypedLegend& legend, int categories, std::string Category::*cell)
{
    std::vector<int> blank;
    const int rows = TypedRows(legend, categories);
    for (int k = 1; k <= rows; ++k)
        if (IsBlank(legend.CategoryAt(k).*cell))
            blank.push_back(k);
    return blank;
}

std::optional<Message> MissingColours(const TypedLegend& legend, int categories)
{
    return NamedCategories(BlankCells(legend, categories, &Category::colour), MessageId::kCategoryWithoutColour,
                           MessageId::kCategoriesWithoutColour);
}

// Typed labels left empty: the key shows a box without a name.
std::optional<Message> MissingLabels(const TypedLegend& legend, int categories)
{
    return NamedCategories(BlankCells(legend, categories, &Category::label), MessageId::kCategoryWithoutLabel,
                           MessageId::kCategoriesWithoutLabel);
}

// Categories drawn in the colour of an earlier one, as typed or as the
// palette repeats after its distinct colours.
std::optional<Message> RepeatedColours(const TypedLegend& legend, int categories)
{
    std::unordered_set<std::string> seen;
    std::vector<int> repeated;
    for (int k = 1; k <= categories; ++k) {
        std::string colour = legend.CategoryAt(k).colour;
        if (IsBlank(colour))
            continue;
        std::transform(colour.begin(), colour.end(), colour.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!seen.insert(std::move(colour)).second)
            repeated.push_back(k);
    }
    return NamedCategories(repeated, MessageId::kCategoryRepeatsColour, MessageId::kCategoriesRepeatColours);
}

// Categories without a colour, then colours that SVG readers draw differently.
void CheckCategoryColours(const TypedLegend& legend, int categories, std::vector<Message>& warnings)
{
    if (auto missing = MissingColours(legend, categories))
        warnings.push_back(std::move(*missing));
    if (auto repeated = RepeatedColours(legend, categories))
        warnings.push_back(std::move(*repeated));
    // Rows beyond the grid's get colours of the palette, which every reader shares.
    const int rows = TypedRows(legend, categories);
    std::vector<Message> named;  // one more than are named, so that "1 more" is never said
    size_t found = 0;
    for (int k = 1; k <= rows; ++k) {
        auto problem = ColourProblem(legend.CategoryAt(k).colour);
        if (problem && ++found <= kNamedColours + 1)
            named.push_back({MessageId::kColourOfCategory, {std::to_string(k), std::move(*problem)}});
    }
    if (found > kNamedColours + 1) {
        named.pop_back();
        named.push_back({MessageId::kMoreColourProblems, {std::to_string(found - kNamedColours)}});
    }
    warnings.insert(warnings.end(), named.begin(), named.end());
}

void CheckCircleColour(const std::string& colour, std::vector<Message>& warnings)
{
    if (colour.find_first_not_of(' ') == std::string::npos)
        warnings.push_back(MessageId::kCircleColourEmpty);
    else if (auto problem = ColourProblem(colour))
        warnings.push_back({MessageId::kCircleColour, {std::move(*problem)}});
}

// An outline colour readers draw differently; "none" draws none everywhere.
void CheckOutlineColour(const std::string& colour, std::vector<Message>& warnings)
{
    if (colour == "none")
        return;
    if (auto problem = ColourProblem(colour))
        warnings.push_back({MessageId::kOutlineColour, {std::move(*problem)}});
}

// Key settings that the key's layout does not use, and more columns than rows.
void CheckKeyLayout(const KeySettings& key, int categories, std::vector<Message>& warnings)
{
    if (key.columns > 1 && (key.breaks || key.horizontal))
        warnings.push_back(MessageId::kColumnsNotUsed);
    else if (key.columns > std::max(categories, 1))
        warnings.push_back({MessageId::kColumnsBeyondRows,
                            {std::to_string(key.columns), std::to_string(categories),
                             std::to_string(std::max(categories, 1))}});
    if (key.breaks && key.shape != KeyShape::Box)
        warnings.push_back(MessageId::kKeyShapeNotUsed);
    if (!key.breaks && !key.breakValues.empty())
        warnings.push_back(MessageId::kBreaksNotDrawn);
    if (!key.HasNoData() && key.noDataColour != StartText(Field::NoDataColour))
        warnings.push_back(MessageId::kNoDataColourUnused);
    if (key.HasNoData()) {
        if (key.noDataColour.empty())
            warnings.push_back(MessageId::kNoDataColourEmpty);
        else if (auto problem = ColourProblem(key.noDataColour))
            warnings.push_back({MessageId::kNoDataColour, {std::move(*problem)}});
    }
}

// A break value the decimals round is drawn as another value than the
// class boundary typed (1.25 as 1.3 with one decimal): each is said, up to
// a few, since two of them may even print alike (0.4 and 0.6 as 0 and 1).
void CheckRoundedBreaks(const KeySettings& key, const LabelFormat& format, std::vector<Message>& warnings)
{
    constexpr int kRoundedBreaksSaid = 5;
    if (!key.breaks || !format.decimals)
        return;
    // The break as typed: every digit it has, in plain digits.
    const LabelFormat typed{std::nullopt, "", ".", "", "", true, true};
    LabelFormat drawn = format;
    drawn.plain = true;
    int said = 0;
    for (const double value : key.breakValues) {
        const DecimalReading reading = ReadDecimal(FixedDecimals(value, *format.decimals));
        if (reading.outcome != DecimalReading::Outcome::Read || reading.value == value)
            continue;
        warnings.push_back({MessageId::kBreakRounded,
                            {FormatValueLabel(Real(value), typed), FormatValueLabel(Real(value), drawn),
                             std::to_string(*format.decimals)}});
        if (++said == kRoundedBreaksSaid)
            return;
    }
}

}  // namespace

void CheckSizeFloor(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings)
{
    const SizeLegendSettings& sizes = legend.sizes;
    if (sizes.minSize != 0 && sizes.minSize >= p.Straal)
        warnings.push_back({MessageId::kMinSizeNotBelowSize, {PlainNumber(sizes.minSize), PlainNumber(p.Straal)}});
}

void CheckSizeLabels(const TypedLegend& legend, const LegendParameters&, std::vector<Message>& warnings)
{
    const SizeLegendSettings& sizes = legend.sizes;
    if (!sizes.listedLabels.empty() && sizes.series.kind != SeriesKind::List)
        warnings.push_back(MessageId::kValueLabelsNeedList);
    if (!sizes.format.thousands.empty() && sizes.format.thousands == sizes.format.decimalMark)
        warnings.push_back({MessageId::kSameMarks, {sizes.format.thousands}});
}

void CheckSymbolColour(const TypedLegend& legend, const LegendParameters&, std::vector<Message>& warnings)
{
    CheckCircleColour(legend.circleColour, warnings);
}

// A pie's size circles are unfilled: an empty colour there draws them as
// they were, so only a colour that does not read is said.
void CheckRingColour(const TypedLegend& legend, const LegendParameters&, std::vector<Message>& warnings)
{
    if (!IsBlank(legend.circleColour))
        CheckCircleColour(legend.circleColour, warnings);
}

void CheckKeyColours(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings)
{
    CheckCategoryColours(legend, p.AantalParten, warnings);
}

void CheckKeyRows(const TypedLegend& legend, const LegendParameters& p, std::vector<Message>& warnings)
{
    if (p.AantalParten < 1)
        warnings.push_back({MessageId::kNoCategoryDrawn, {std::to_string(p.AantalParten)}});
    if (auto labels = MissingLabels(legend, p.AantalParten))
        warnings.push_back(std::move(*labels));
    CheckKeyLayout(legend.key, p.AantalParten, warnings);
    CheckRoundedBreaks(legend.key, legend.sizes.format, warnings);
}

std::vector<Message> SettingWarnings(const TypedLegend& legend, const LegendParameters& p)
{
    std::vector<Message> warnings;
    // A kind beyond the table draws nothing but is told of its categories' colours.
    static constexpr std::array<KindCheck, 1> kUnknownKind = {CheckKeyColours};
    const auto kind = KindOf(legend);
    for (const KindCheck check : kind ? kind->checks : std::span<const KindCheck>(kUnknownKind))
        check(legend, p, warnings);
    // A key beside the size symbols is checked as every key is.
    if (kind && kind->keyed)
        for (const KindCheck check : kind_checks::kKeyOnly)
            check(legend, p, warnings);
    CheckOutlineColour(legend.outlineColour, warnings);
    return warnings;
}

}  // namespace legend
