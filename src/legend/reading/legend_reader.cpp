#include "legend/reading/legend_reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "legend/blanks.h"
#include "legend/legend_error.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/number_text.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/kinds/ramp_colours.h"
#include "legend/palettes/palettes.h"
#include "legend/parameters.h"
#include "legend/reading/category_symbol.h"
#include "legend/reading/grouped_numbers.h"

namespace legend {
namespace {

// A setting that does not read: the reader stops at the first.
struct Refusal {
    SettingError error;
};

[[noreturn]] void Refuse(Field field, Message message)
{
    throw Refusal{{field, std::move(message)}};
}

// A setting's text as read by its type: nothing (an empty text where the
// setting takes one), a number, a whole number, the index of a word, a list
// of numbers or of labels, a text, a flag, or a value of the build's own
// whose failure waits for its step.
using SettingValue = std::variant<std::monostate, long double, int, size_t, std::vector<double>,
                                  std::vector<std::string>, std::string, bool, Deferred<Real>, Deferred<int>>;
using SettingValues = std::array<SettingValue, kFieldCount>;

// Whether an empty text is one of the setting's values ("the style's", "none").
bool TakesEmpty(const Setting& setting)
{
    const std::vector<std::string_view> choices = Choices(setting);
    return std::find(choices.begin(), choices.end(), std::string_view()) != choices.end();
}

bool IsBlank(std::string_view text)
{
    return WithoutOuterBlanks(text).empty();
}

// A whole number of ours: decimal digits alone, blanks around them ignored
// on both sides alike, within the table's range.
int ReadWhole(const Setting& setting, std::string_view text)
{
    const std::string_view digits = WithoutOuterBlanks(text);
    // Nine digits at most, so the value always fits.
    long long value = 0;
    bool reads = !digits.empty() && digits.size() <= 9;
    for (const char c : digits) {
        reads = reads && c >= '0' && c <= '9';
        if (!reads)
            break;
        value = value * 10 + (c - '0');
    }
    if (!reads || !setting.InRange(static_cast<long double>(value)))
        Refuse(setting.field, RangeMessage(setting));
    return static_cast<int>(value);
}

// Whether a number has digits, then a point or a comma and at most `most`
// digits, and nothing else (blanks around it aside).
bool HasAtMostDecimals(std::string_view text, int most)
{
    text = WithoutOuterBlanks(text);
    const size_t mark = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view decimals = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !whole.empty() && digits(whole) && digits(decimals) && decimals.size() <= static_cast<size_t>(most) &&
           (mark == std::string_view::npos || !decimals.empty());
}

// A number of ours: blanks around it ignored, a comma read as a decimal
// point, within the table's range (and its decimals).
long double ReadRanged(const Setting& setting, std::string_view text)
{
    if (setting.mostDecimals >= 0 && !HasAtMostDecimals(text, setting.mostDecimals))
        Refuse(setting.field, RangeMessage(setting));
    const auto value = ParseSettingNumber(text);
    if (!value || !setting.InRange(*value))
        Refuse(setting.field, RangeMessage(setting));
    return *value;
}

// A value read as the real-number fields are after their check (a comma is
// a decimal point), stored as a double; a text that does not read is named
// as typed.
std::variant<double, Message> StoredReal(std::string_view text)
{
    const auto value = ParseReal(WithPoints(std::string(text)));
    if (!value)
        return Message(MessageId::kNotAValidFloat, {std::string(text)});
    try {
        return StoreDouble(Real(*value));
    } catch (const LegendError& error) {
        return error.message();
    }
}

// The readers of the build's own fields, whose failures wait for their step.
template <typename T, typename Read>
Deferred<T> ReadLater(Field field, Read read)
{
    try {
        return Deferred<T>(read());
    } catch (const LegendError& error) {
        return Deferred<T>(error.message(), field);
    }
}

// A count that is no whole number says it is the count.
int CountOf(std::string_view text)
{
    int parts = 0;
    try {
        parts = LeesGeheelGetal(text);
    } catch (const LegendError& error) {
        Fail({MessageId::kSettingSays, {Message(MessageId::kCategoriesName), error.message()}});
    }
    if (parts > kMaxCategories)
        Fail({MessageId::kTooManyCategories, {std::to_string(kMaxCategories)}});
    return parts;
}

// How a list of numbers is refused: an item that is no number, too many
// items, none, or items that do not rise.
struct NumberListRules {
    Field field;
    MessageId notANumber;
    size_t most;
    bool needsOne;
    bool rising;
};
constexpr NumberListRules kNumberLists[] = {
    {Field::Values, MessageId::kNotANumberOrSeries, kMaxListedValues, true, false},
    {Field::Breaks, MessageId::kBadBreak, std::numeric_limits<size_t>::max(), false, true},
    // A bivariate grid checks its breaks' count and order itself, naming its axis.
    {Field::XBreaks, MessageId::kGridBreakNotANumber, std::numeric_limits<size_t>::max(), false, false},
    {Field::YBreaks, MessageId::kGridBreakNotANumber, std::numeric_limits<size_t>::max(), false, false},
};

const NumberListRules& RulesOf(Field field)
{
    return *std::find_if(std::begin(kNumberLists), std::end(kNumberLists),
                         [&](const NumberListRules& rules) { return rules.field == field; });
}

// A break not above the one before it. Where it reads as grouped by a
// mark that is not the legend's thousands separator ("1,000" is 1 without
// one), the refusal says what that separator would make of it.
[[noreturn]] void RefuseFalling(Field field, std::string_view item, std::string_view thousands, double value,
                                double before)
{
    for (const std::string_view mark : {",", "."}) {
        if (mark == WithoutOuterBlanks(thousands))
            continue;
        if (const std::optional<std::string> grouped = WithoutGroupMarks(item, mark))
            Refuse(field, {MessageId::kBreaksNotRisingGrouped,
                           {PlainNumber(Real(value)), PlainNumber(Real(before)), std::string(item), std::string(mark),
                            *grouped}});
    }
    Refuse(field, {MessageId::kBreaksNotRising, {PlainNumber(Real(value)), PlainNumber(Real(before))}});
}

// The numbers of a list, each read as StoredReal reads it.
std::vector<double> NumbersOf(const NumberListRules& rules, std::string_view text, std::string_view thousands)
{
    std::vector<double> numbers;
    for (const std::string_view item : ListedNumbers(text, thousands)) {
        if (numbers.size() == rules.most)
            Refuse(rules.field, {MessageId::kTooManyValues, {std::to_string(rules.most)}});
        const std::optional<std::string> ungrouped = WithoutGroupMarks(item, thousands);
        auto value = StoredReal(ungrouped ? std::string_view(*ungrouped) : item);
        if (Message* failure = std::get_if<Message>(&value)) {
            // A number too large for the legend is said as such; anything else is no number at all.
            if (failure->Id() == MessageId::kNotAValidFloat)
                Refuse(rules.field, {rules.notANumber, {std::string(item)}});
            Refuse(rules.field, std::move(*failure));
        }
        const double v = std::get<double>(value);
        if (rules.rising && !numbers.empty() && !(v > numbers.back()))
            RefuseFalling(rules.field, item, thousands, v, numbers.back());
        numbers.push_back(v);
    }
    if (rules.needsOne && numbers.empty())
        Refuse(rules.field, {MessageId::kNoValues, {std::to_string(rules.most)}});
    return numbers;
}

// Labels separated by ';', each without its outer blanks; none for an empty text.
std::vector<std::string> LabelsOf(std::string_view text)
{
    std::vector<std::string> labels;
    if (IsBlank(text))
        return labels;
    std::string label;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at + 1 < text.size() && text[at] == '\\' && text[at + 1] == ';') {
            label += ';';  // "\;": a semicolon of the label's own
            ++at;
        } else if (at == text.size() || text[at] == ';') {
            labels.emplace_back(WithoutOuterBlanks(label));
            label.clear();
        } else {
            label += text[at];
        }
    }
    return labels;
}

// The family goes into a style attribute: characters that would end the
// declaration or open another are refused; the rest is XML-escaped.
std::string FamilyOf(const Setting& setting, const std::string& text)
{
    const std::string_view family = WithoutOuterBlanks(text);
    if (family.empty() || text.find_first_of(";:{}\"'\\<>&\r\n\t") != std::string::npos)
        Refuse(setting.field, RangeMessage(setting));
    return std::string(family);
}

// The build's own fields: the four real-number fields and the count.
bool IsDeferred(Field field)
{
    return IsRealField(field) || field == Field::EditParten;
}

SettingValue ReadReal(const Setting& setting, const std::string& text)
{
    if (IsDeferred(setting.field))
        return ReadLater<Real>(setting.field, [&] { return LeesReeelGetal(text); });
    // A number with words of its own ("area") takes them.
    if (const auto word = ChoiceIndex(setting, text))
        return *word;
    if (TakesEmpty(setting) && IsBlank(text))
        return std::monostate();
    if (setting.HasRange())
        return ReadRanged(setting, text);
    auto value = StoredReal(text);
    if (Message* failure = std::get_if<Message>(&value))
        Refuse(setting.field, std::move(*failure));
    return static_cast<long double>(std::get<double>(value));
}

SettingValue ReadList(const Setting& setting, const std::string& text, std::string_view thousands)
{
    if (setting.valueName == "TEXT")
        return LabelsOf(text);
    if (const auto word = ChoiceIndex(setting, text))
        return *word;
    return NumbersOf(RulesOf(setting.field), text, thousands);
}

// A palette's name: its row's index in the table, nothing for an empty
// text; a name that is none is refused with the names near it.
SettingValue ReadPaletteName(const Setting& setting, const std::string& text, int diagramType)
{
    const std::string_view name = WithoutOuterBlanks(text);
    if (name.empty())
        return std::monostate();
    if (const PaletteRow* palette = FindPalette(name))
        return static_cast<size_t>(palette - AllPalettes().data());
    // The names offered are those of the kind's use.
    const LegendKind* kind = KindOf(diagramType);
    const PaletteUse use = kind && kind->gridCells ? PaletteUse::kGridCells : PaletteUse::kCategories;
    Refuse(setting.field, std::get<Message>(ChoosePalette(name, 0, false, use)));
}

// One setting's text, read by its type.
// Settings whose empty text is their start: a style left empty is classic.
constexpr std::array kEmptyIsStart = {Field::Style};

SettingValue ReadSetting(const Setting& setting, const LegendForm& form)
{
    const std::string& text = form.Text(setting.field);
    switch (setting.type) {
    case SettingType::Real: return ReadReal(setting, text);
    case SettingType::Whole:
        if (IsDeferred(setting.field))
            return ReadLater<int>(setting.field, [&] { return CountOf(text); });
        if (TakesEmpty(setting) && IsBlank(text))
            return std::monostate();
        return ReadWhole(setting, text);
    case SettingType::Choice: {
        if (TakesEmpty(setting) && IsBlank(text))
            return std::monostate();
        if (IsBlank(text) && std::find(kEmptyIsStart.begin(), kEmptyIsStart.end(), setting.field) != kEmptyIsStart.end())
            return *ChoiceIndex(setting, setting.start);
        const auto word = ChoiceIndex(setting, text);
        if (!word)
            Refuse(setting.field, RangeMessage(setting));
        return *word;
    }
    // Grouped numbers lost their marks before (UngroupNumberFields): split as typed.
    case SettingType::List: return ReadList(setting, text, {});
    case SettingType::Flag: return FlagIsOn(text);
    case SettingType::Text:
        if (setting.rangeMessage != MessageId::kText)
            return FamilyOf(setting, text);
        return text;
    case SettingType::Colour: return text;
    case SettingType::Palette: return ReadPaletteName(setting, text, form.diagramType);
    }
    return std::monostate();
}

// Every setting of the table, in its order.
SettingValues ReadSettings(const LegendForm& form)
{
    SettingValues values;
    for (const Setting& setting : kSettings)
        values[static_cast<size_t>(setting.field)] = ReadSetting(setting, form);
    return values;
}

// The values as read, taken by their type.
class Read {
public:
    explicit Read(const SettingValues& values) : values_(values) {}

    template <typename T>
    const T* If(Field field) const
    {
        return std::get_if<T>(&values_[static_cast<size_t>(field)]);
    }
    template <typename T>
    const T& Get(Field field) const
    {
        return std::get<T>(values_[static_cast<size_t>(field)]);
    }
    double Number(Field field) const { return static_cast<double>(Get<long double>(field)); }
    // A number, or `empty` for an empty text.
    double NumberOr(Field field, double empty) const
    {
        const long double* number = If<long double>(field);
        return number ? static_cast<double>(*number) : empty;
    }
    bool Flag(Field field) const { return Get<bool>(field); }
    const std::string& Text(Field field) const { return Get<std::string>(field); }
    // The index of a choice's word; `empty` for an empty text.
    size_t Word(Field field, size_t empty = 0) const
    {
        const size_t* word = If<size_t>(field);
        return word ? *word : empty;
    }
    // A value of the build's own as the build stores it: a double.
    Deferred<double> Stored(Field field) const
    {
        const Deferred<Real>& value = Get<Deferred<Real>>(field);
        if (const Real* real = value.If())
            return ReadLater<double>(field, [&] { return StoreDouble(*real); });
        return Deferred<double>(*value.Failure(), field);
    }

private:
    const SettingValues& values_;
};

// The line widths of the styles, of a width left empty.
constexpr double kClassicLineWidth = 1;
constexpr double kAtlasLineWidth = 0.5;

// The exponents of the scaling's words, in the order of its value name.
constexpr std::array<double, 3> kScalingExponents = {kAreaExponent, kFlanneryExponent, kLinearExponent};

ValueSeries SeriesOf(const Read& read)
{
    if (const size_t* word = read.If<size_t>(Field::Values))
        return {*word == 0 ? SeriesKind::Fixed : SeriesKind::Nice, {}};
    return {SeriesKind::List, read.Get<std::vector<double>>(Field::Values)};
}

SizeLegendSettings SizeLegendSettingsOf(const Read& read)
{
    SizeLegendSettings settings;
    settings.series = SeriesOf(read);
    const size_t* scaling = read.If<size_t>(Field::Scaling);
    settings.exponent = scaling ? kScalingExponents[*scaling] : read.Number(Field::Scaling);
    settings.minValue = read.Number(Field::MinValue);
    settings.minSize = read.Number(Field::MinSize);
    if (settings.minSize < 0)
        Refuse(Field::MinSize, MessageId::kNegativeMinSize);
    if (const int* decimals = read.If<int>(Field::Decimals))
        settings.format.decimals = *decimals;
    settings.format.thousands = read.Text(Field::Thousands);
    settings.format.decimalMark = read.Text(Field::DecimalMark);
    settings.format.prefix = read.Text(Field::Prefix);
    settings.format.suffix = read.Text(Field::Suffix);
    settings.listedLabels = read.Get<std::vector<std::string>>(Field::ValueLabels);
    settings.leaderWidth = read.NumberOr(Field::LeaderWidth, kClassicLineWidth);
    // Round and listed values, and any label with a group or decimal mark,
    // are plain numbers; the fixed series keeps the legend's number text.
    settings.format.plain = settings.series.kind != SeriesKind::Fixed || !settings.format.thousands.empty() ||
                            settings.format.decimalMark != ".";
    return settings;
}

// A scaling left at its start takes the kind's own where it has one
// (proportional lines: widths proportional to the values); a typed one wins.
void TakeTheKindsScaling(const LegendForm& form, TypedLegend& legend)
{
    const LegendKind* kind = KindOf(legend.kind);
    if (kind && kind->startExponent > 0 && WithoutOuterBlanks(form.Text(Field::Scaling)) == StartText(Field::Scaling))
        legend.sizes.exponent = kind->startExponent;
}

TextStyle TextStyleOf(const Read& read)
{
    return {read.Text(Field::Font), read.Number(Field::TitleSize), read.Number(Field::DescriptionSize),
            read.Number(Field::LabelSize)};
}

// A number as the legend writes numbers; empty at `start`, so that a
// legend drawn as before keeps its bytes.
std::string NumberOrStart(double value, double start)
{
    return value == start ? std::string() : GetalTekst(Real(value));
}

ShapeStyle ShapeStyleOf(const Read& read)
{
    ShapeStyle style;
    style.outlinePoints = read.NumberOr(Field::OutlineWidth, kClassicLineWidth);
    style.outlineWidth = NumberOrStart(style.outlinePoints, kClassicLineWidth);
    const std::string colour(WithoutOuterBlanks(read.Text(Field::OutlineColour)));
    if (style.outlineWidth == "0")
        style.outlineColour = "none";
    else if (colour != StartText(Field::OutlineColour))
        style.outlineColour = colour;
    if (style.outlineColour == "none")
        style.outlinePoints = 0;
    style.fillOpacity = NumberOrStart(read.Number(Field::FillOpacity), 1);
    style.frame = !read.Flag(Field::NoFrame);
    return style;
}

// Row k's own symbol; a cell that does not read refuses the legend.
CategorySymbol SymbolOf(const CategoryGrid& grid, int k)
{
    auto symbol = ReadCategorySymbol(grid, k);
    if (auto* failure = std::get_if<SymbolFailure>(&symbol))
        Refuse(failure->setting, std::move(failure->message));
    return std::get<CategorySymbol>(std::move(symbol));
}

std::vector<Category> CategoriesOf(const LegendForm& form, const Deferred<int>& count)
{
    std::vector<Category> categories;
    const int n = count.If() ? std::max(*count.If(), 0) : 0;
    categories.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        if (k < form.grid.RowCount())
            categories.push_back({form.grid.Cell(CategoryGrid::kLabel, k), form.grid.Cell(CategoryGrid::kColour, k),
                                  true, SymbolOf(form.grid, k)});
        else
            categories.push_back({StartCell(CategoryGrid::kLabel, k), StartCell(CategoryGrid::kColour, k), false});
    }
    return categories;
}

// The palette's colours for the categories without their own, at the
// category count. Only a kind with a key of categories takes them; a count
// that does not read fails at its own step. A count the palette does not
// offer refuses the legend, naming the palette setting.
void ApplyPalette(const Read& read, TypedLegend& legend)
{
    const size_t* row = read.If<size_t>(Field::Palette);
    const auto kind = KindOf(legend);
    const int* count = legend.categoryCount.If();
    const PaletteRow* start = kind && !kind->startPalette.empty() ? FindPalette(kind->startPalette) : nullptr;
    if (!(row || start) || !kind || !(kind->HasKey() || kind->gridCells) || !count || *count < 1)
        return;
    const PaletteRow& palette = row ? AllPalettes()[*row] : *start;
    // A grid's palette is chosen by its cells a side, and is never reversed.
    const bool grid = kind->gridCells;
    auto chosen = grid ? ChoosePalette(palette.name, legend.grid.side, false, PaletteUse::kGridCells)
                       : ChoosePalette(palette.name, *count, read.Flag(Field::PaletteReverse));
    if (Message* refusal = std::get_if<Message>(&chosen))
        Refuse(Field::Palette, std::move(*refusal));
    const std::vector<std::string>& colours = std::get<std::vector<std::string>>(chosen);
    for (int k = 1; k <= *count; ++k) {
        Category& category = legend.categories[static_cast<size_t>(k - 1)];
        if (!category.typed || GivesWayToPalette(category.colour, k))
            category.colour = colours[static_cast<size_t>(k - 1)];
    }
    legend.palette = &palette;
}

PieTurn PieTurnOf(const Read& read, LegendStyle style)
{
    const bool atlas = style == LegendStyle::Atlas;
    PieTurn turn{atlas ? 0.0 : 90.0, atlas};
    if (read.If<long double>(Field::StartAngle))
        turn.startAngle = read.Number(Field::StartAngle);
    if (const size_t* direction = read.If<size_t>(Field::Direction))
        turn.clockwise = *direction == 0;
    return turn;
}

KeySettings KeySettingsOf(const Read& read)
{
    KeySettings key;
    key.breaks = read.Word(Field::ClassLabels) == 1;
    key.breakValues = read.Get<std::vector<double>>(Field::Breaks);
    key.noData = read.Text(Field::NoData);
    if (IsBlank(key.noData))
        key.noData.clear();
    key.noDataColour = std::string(WithoutOuterBlanks(read.Text(Field::NoDataColour)));
    key.horizontal = read.Word(Field::Orientation) == 1;
    key.columns = read.Get<int>(Field::Columns);
    key.shape = static_cast<KeyShape>(read.Word(Field::KeyShape));
    key.besideSizes = read.Word(Field::Key) == 1;
    return key;
}

// A key of classes beside size symbols. A kind without them does not read
// the key, as any setting it does not read: the key is kept in the form (the
// window keeps it for the kinds that have symbols) and said when given, so
// that a key chosen for circles does not stop the window building a ramp or
// a pie. The symbols' fill is neutral unless typed.
void ApplyKeyBeside(const LegendForm& form, TypedLegend& legend)
{
    const LegendKind* kind = KindOf(legend.kind);
    if (!legend.key.besideSizes || !kind)
        return;
    if (!kind->Reads(Field::Key)) {
        legend.key.besideSizes = false;
        return;
    }
    if (WithoutOuterBlanks(form.Text(Field::EditCirkelKleur)) == StartText(Field::EditCirkelKleur))
        legend.circleColour = kNeutralSymbolFill;
}

// A colour ramp's own colours (refused with the setting named when they
// do not read), else the palette's, and its length.
RampSettings RampSettingsOf(const Read& read)
{
    RampSettings ramp;
    auto own = ReadRampColours(read.Text(Field::Ramp));
    if (Message* refusal = std::get_if<Message>(&own))
        Refuse(Field::Ramp, std::move(*refusal));
    ramp.own = std::move(std::get<RampColours>(own));
    if (const size_t* row = read.If<size_t>(Field::Palette))
        ramp.palette = &AllPalettes()[*row];
    ramp.reverse = read.Flag(Field::PaletteReverse);
    ramp.length = read.Number(Field::RampLength);
    return ramp;
}

// The decimals a number was typed with ("12138.6": 1); none for a text in
// E notation or with more decimals than a label can have.
std::optional<int> TypedDecimals(std::string_view text)
{
    if (text.find_first_of("eE") != std::string_view::npos)
        return std::nullopt;
    const size_t point = text.find_first_of(".,");
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return decimals <= kMaxDecimals ? std::optional<int>(decimals) : std::nullopt;
}

// Print's line weights and plain numbers; a width typed is drawn as typed,
// only one left empty takes the style's.
void ApplyAtlasStyle(const LegendForm& form, const Read& read, TypedLegend& legend)
{
    const auto atStart = [&](Field field) { return WithoutOuterBlanks(form.Text(field)) == StartText(field); };
    if (!read.If<long double>(Field::LeaderWidth))
        legend.sizes.leaderWidth = kAtlasLineWidth;
    if (!read.If<long double>(Field::OutlineWidth)) {
        legend.shapes.outlineWidth = GetalTekst(Real(kAtlasLineWidth));
        legend.shapes.outlinePoints = legend.shapes.outlineColour == "none" ? 0 : kAtlasLineWidth;
    }
    legend.shapes.frameWidth = GetalTekst(Real(kAtlasLineWidth));
    legend.shapes.frameInset = Real(kAtlasLineWidth) / 2;
    legend.sizes.format.plain = true;
    // Round values are the atlas style's start.
    if (atStart(Field::Values))
        legend.sizes.series.kind = SeriesKind::Nice;
    legend.sizes.atlas = true;
    legend.sizes.maxDecimals = TypedDecimals(WithoutOuterBlanks(form.Text(Field::EditMaxWaarde)));
}

GridSettings GridSettingsOf(const Read& read)
{
    return {read.Get<int>(Field::Grid), read.Get<std::vector<double>>(Field::XBreaks),
            read.Get<std::vector<double>>(Field::YBreaks), read.Text(Field::XTitle), read.Text(Field::YTitle),
            read.Flag(Field::Diamond)};
}

// A kind whose categories are a grid's cells counts them from the grid.
Deferred<int> CategoryCountOf(const Read& read, const TypedLegend& legend)
{
    const LegendKind* kind = KindOf(legend.kind);
    if (kind && kind->gridCells)
        return legend.grid.side * legend.grid.side;
    return read.Get<Deferred<int>>(Field::EditParten);
}

TypedLegend LegendOf(const LegendForm& form, const Read& read)
{
    TypedLegend legend;
    legend.style = read.Word(Field::Style) == 1 ? LegendStyle::Atlas : LegendStyle::Classic;
    legend.pie = PieTurnOf(read, legend.style);
    legend.kind = form.diagramType;
    legend.circlePositions = form.circlePositions;
    legend.text = TextStyleOf(read);
    legend.shapes = ShapeStyleOf(read);
    legend.outlineColour = read.Text(Field::OutlineColour);
    legend.key = KeySettingsOf(read);
    legend.sizes = SizeLegendSettingsOf(read);
    TakeTheKindsScaling(form, legend);
    legend.title = read.Text(Field::EditLegendaTitel);
    legend.description1 = read.Text(Field::EditOmschrijving1);
    legend.description2 = read.Text(Field::EditOmschrijving2);
    legend.omitEmptyDescriptions = read.Flag(Field::OmitEmptyDescriptions);
    legend.fit = read.Flag(Field::FitWidth);
    legend.wrap = read.Flag(Field::Wrap);
    legend.widthText = form.Text(Field::EditPaginaBreedte);
    legend.width = read.Get<Deferred<Real>>(Field::EditPaginaBreedte);
    legend.sizeText = form.Text(Field::EditStraal);
    legend.objectSize = read.Stored(Field::EditStraal);
    legend.grid = GridSettingsOf(read);
    legend.categoryCount = CategoryCountOf(read, legend);
    legend.categories = CategoriesOf(form, legend.categoryCount);
    ApplyPalette(read, legend);
    legend.maxValue = read.Stored(Field::EditMaxWaarde);
    legend.circleColour = read.Text(Field::EditCirkelKleur);
    ApplyKeyBeside(form, legend);
    legend.barWidth = read.Stored(Field::EditStaafBreedte);
    legend.ramp = RampSettingsOf(read);
    if (legend.style == LegendStyle::Atlas)
        ApplyAtlasStyle(form, read, legend);
    return legend;
}

// The form the settings are read from: grouped numbers without their
// marks, and checked fields (or the window's, which take a decimal comma)
// with points for commas (on a copy, only where
// a text changes); the notes of numbers a thousands mark could have meant.
const LegendForm& PreparedForm(const LegendForm& given, ReadOptions options, std::optional<LegendForm>& copy,
                               std::vector<Message>& notes)
{
    GroupedNumbers grouped = ReadGroupedNumbers(given);
    notes = std::move(grouped.notes);
    copy = std::move(grouped.ungrouped);
    if (!options.fieldCheck && !options.decimalCommas)
        return copy ? *copy : given;
    if (!copy)
        copy = given;
    if (options.decimalCommas)
        for (const Field field : kRealFields)
            copy->Text(field) = WithPoints(std::move(copy->Text(field)));
    if (options.fieldCheck)
        if (auto failure = CheckRealFields(*copy))
            Refuse(failure->field, std::move(failure->message));
    return *copy;
}

}  // namespace

LegendReading ReadLegend(const LegendForm& given, ReadOptions options)
{
    LegendReading reading;
    try {
        std::optional<LegendForm> copy;
        const LegendForm& form = PreparedForm(given, options, copy, reading.notes);
        const SettingValues values = ReadSettings(form);
        reading.legend = LegendOf(form, Read(values));
    } catch (const Refusal& refusal) {
        reading.legend.reset();
        reading.error = refusal.error;
    }
    return reading;
}

std::variant<int, Message> ReadCategoryCount(std::string_view text)
{
    try {
        return CountOf(text);
    } catch (const LegendError& error) {
        return error.message();
    }
}

std::variant<std::vector<double>, Message> ReadNumberList(Field field, std::string_view text,
                                                          std::string_view thousands)
{
    try {
        return NumbersOf(RulesOf(field), text, thousands);
    } catch (const Refusal& refusal) {
        return refusal.error.message;
    }
}

std::variant<size_t, Message> ReadChoice(Field field, std::string_view text)
{
    const Setting& setting = SettingOf(field);
    if (const auto word = ChoiceIndex(setting, text))
        return *word;
    return RangeMessage(setting);
}

MeasuredForm MeasuredOf(const TypedLegend& legend)
{
    return {legend.kind, legend.width, legend.barWidth};
}

}  // namespace legend
