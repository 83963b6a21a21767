#include "legend/reading/legend_reader.h"

#include "legend/reading/grouped_numbers.h"

#include <algorithm>
#include <limits>
#include <string>

#include "legend/blanks.h"
#include "legend/legend_error.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_reading.h"
#include "legend/numbers/number_text.h"
#include "legend/parameters.h"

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

// The message a setting's number out of its range, or not a number, gets:
// its range as the table declares it.
Message RangeMessage(Field field)
{
    const Setting& s = SettingOf(field);
    const auto whole = [](double bound) { return std::to_string(static_cast<long long>(bound)); };
    switch (field) {
    case Field::TitleSize: return {MessageId::kBadTitleSize, {whole(s.least), whole(s.most)}};
    case Field::DescriptionSize: return {MessageId::kBadDescriptionSize, {whole(s.least), whole(s.most)}};
    case Field::LabelSize: return {MessageId::kBadLabelSize, {whole(s.least), whole(s.most)}};
    case Field::Decimals: return {MessageId::kBadDecimals, {whole(s.most)}};
    case Field::Scaling: return {MessageId::kBadScaling, {whole(s.most)}};
    case Field::LeaderWidth: return {MessageId::kBadLeaderWidth, {whole(s.most)}};
    case Field::OutlineWidth: return {MessageId::kBadOutlineWidth, {GetalTekst(Real(s.most))}};
    case Field::FillOpacity: return MessageId::kBadFillOpacity;
    case Field::StartAngle: return {MessageId::kBadStartAngle, {whole(s.least), whole(s.most)}};
    case Field::Columns: return {MessageId::kBadColumns, {whole(s.least), whole(s.most)}};
    default: return {MessageId::kNotAValidFloat, {std::string()}};
    }
}

// A whole number of ours: decimal digits alone, blanks around them ignored
// on both sides alike, within the table's range.
int ReadWhole(const LegendForm& form, Field field)
{
    const std::string_view digits = WithoutOuterBlanks(form.Text(field));
    const Setting& setting = SettingOf(field);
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
        Refuse(field, RangeMessage(field));
    return static_cast<int>(value);
}

// A number of ours: blanks around it ignored, a comma read as a decimal
// point, within the table's range.
double ReadNumber(const LegendForm& form, Field field)
{
    const auto value = ParseSettingNumber(form.Text(field));
    if (!value || !SettingOf(field).InRange(*value))
        Refuse(field, RangeMessage(field));
    return static_cast<double>(*value);
}

// A value of the size rule, read as the real-number fields are after their
// check (a comma is a decimal point), stored as a double; a text that does
// not read is named as typed.
std::variant<double, Message> StoredReal(std::string_view text)
{
    const std::string withPoints = WithPoints(std::string(text));
    const std::string_view read = ParseReal(withPoints) ? std::string_view(withPoints) : text;
    try {
        return StoreDouble(LeesReeelGetal(read));
    } catch (const LegendError& error) {
        return error.message();
    }
}

double ReadStoredReal(const LegendForm& form, Field field)
{
    auto value = StoredReal(form.Text(field));
    if (Message* failure = std::get_if<Message>(&value))
        Refuse(field, std::move(*failure));
    return std::get<double>(value);
}

ValueSeries ReadSeries(const LegendForm& form)
{
    const std::string_view mode = WithoutOuterBlanks(form.Text(Field::Values));
    if (mode == "fixed")
        return {};
    if (mode == "nice")
        return {SeriesKind::Nice, {}};
    ValueSeries series{SeriesKind::List, {}};
    // Grouped numbers lost their marks before (UngroupNumberFields): split as typed.
    for (const std::string_view item : ListedNumbers(mode, {})) {
        if (series.listed.size() == kMaxListedValues)
            Refuse(Field::Values, {MessageId::kTooManyValues, {std::to_string(kMaxListedValues)}});
        auto value = StoredReal(item);
        if (Message* failure = std::get_if<Message>(&value)) {
            // A number too large for the legend is said as such; anything else is no number at all.
            if (failure->Id() == MessageId::kNotAValidFloat)
                Refuse(Field::Values, {MessageId::kNotANumberOrSeries, {std::string(item)}});
            Refuse(Field::Values, std::move(*failure));
        }
        series.listed.push_back(std::get<double>(value));
    }
    if (series.listed.empty())
        Refuse(Field::Values, {MessageId::kNoValues, {std::to_string(kMaxListedValues)}});
    return series;
}

// Labels separated by ';', each without its outer blanks; none for an empty text.
std::vector<std::string> ReadLabels(std::string_view text)
{
    std::vector<std::string> labels;
    if (WithoutOuterBlanks(text).empty())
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

double ReadExponent(const LegendForm& form)
{
    const std::string_view name = WithoutOuterBlanks(form.Text(Field::Scaling));
    if (name == "area")
        return kAreaExponent;
    if (name == "flannery")
        return kFlanneryExponent;
    if (name == "linear")
        return kLinearExponent;
    return ReadNumber(form, Field::Scaling);
}

std::optional<int> ReadDecimals(const LegendForm& form)
{
    if (WithoutOuterBlanks(form.Text(Field::Decimals)).empty())
        return std::nullopt;
    return ReadWhole(form, Field::Decimals);
}

SizeLegendSettings ReadSizeLegendSettings(const LegendForm& form)
{
    SizeLegendSettings settings;
    settings.series = ReadSeries(form);
    settings.exponent = ReadExponent(form);
    settings.minValue = ReadStoredReal(form, Field::MinValue);
    settings.minSize = ReadStoredReal(form, Field::MinSize);
    if (settings.minSize < 0)
        Refuse(Field::MinSize, MessageId::kNegativeMinSize);
    settings.format.decimals = ReadDecimals(form);
    settings.format.thousands = form.Text(Field::Thousands);
    settings.format.decimalMark = form.Text(Field::DecimalMark);
    settings.format.prefix = form.Text(Field::Prefix);
    settings.format.suffix = form.Text(Field::Suffix);
    settings.listedLabels = ReadLabels(form.Text(Field::ValueLabels));
    settings.leaderWidth = ReadNumber(form, Field::LeaderWidth);
    // Round and listed values, and any label with a group or decimal mark,
    // are plain numbers; the fixed series keeps the legend's number text.
    settings.format.plain = settings.series.kind != SeriesKind::Fixed || !settings.format.thousands.empty() ||
                            settings.format.decimalMark != ".";
    return settings;
}

// The family goes into a style attribute: characters that would end the
// declaration or open another are refused; the rest is XML-escaped.
std::string ReadFamily(const LegendForm& form)
{
    const std::string& text = form.Text(Field::Font);
    const std::string_view family = WithoutOuterBlanks(text);
    if (family.empty() || text.find_first_of(";:{}\"'\\<>&\r\n\t") != std::string::npos)
        Refuse(Field::Font, MessageId::kBadFont);
    return std::string(family);
}

TextStyle ReadTextStyle(const LegendForm& form)
{
    return {ReadFamily(form), ReadWhole(form, Field::TitleSize), ReadWhole(form, Field::DescriptionSize),
            ReadWhole(form, Field::LabelSize)};
}

// A number as the legend writes numbers; empty at `start`, so that a
// legend drawn as before keeps its bytes.
std::string NumberOrStart(double value, double start)
{
    return value == start ? std::string() : GetalTekst(Real(value));
}

ShapeStyle ReadShapeStyle(const LegendForm& form)
{
    ShapeStyle style;
    style.outlinePoints = ReadNumber(form, Field::OutlineWidth);
    style.outlineWidth = NumberOrStart(style.outlinePoints, 1);
    const std::string colour(WithoutOuterBlanks(form.Text(Field::OutlineColour)));
    if (style.outlineWidth == "0")
        style.outlineColour = "none";
    else if (colour != StartText(Field::OutlineColour))
        style.outlineColour = colour;
    if (style.outlineColour == "none")
        style.outlinePoints = 0;
    style.fillOpacity = NumberOrStart(ReadNumber(form, Field::FillOpacity), 1);
    style.frame = !FlagIsOn(form.Text(Field::NoFrame));
    return style;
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
Deferred<int> ReadCategoryCount(const std::string& text)
{
    return ReadLater<int>(Field::EditParten, [&] {
        int parts = 0;
        try {
            parts = LeesGeheelGetal(text);
        } catch (const LegendError& error) {
            Fail({MessageId::kSettingSays, {Message(MessageId::kCategoriesName), error.message()}});
        }
        if (parts > kMaxCategories)
            Fail({MessageId::kTooManyCategories, {std::to_string(kMaxCategories)}});
        return parts;
    });
}

Deferred<double> ReadStoredField(const LegendForm& form, Field field)
{
    return ReadLater<double>(field, [&] { return StoreDouble(LeesReeelGetal(form.Text(field))); });
}

std::vector<Category> ReadCategories(const LegendForm& form, const Deferred<int>& count)
{
    std::vector<Category> categories;
    const int n = count.If() ? std::max(*count.If(), 0) : 0;
    categories.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        if (k < form.grid.RowCount())
            categories.push_back(
                {form.grid.Cell(CategoryGrid::kLabel, k), form.grid.Cell(CategoryGrid::kColour, k), true});
        else
            categories.push_back(
                {StartCell(CategoryGrid::kLabel, k), StartCell(CategoryGrid::kColour, k), false});
    }
    return categories;
}

LegendStyle ReadStyle(const LegendForm& form)
{
    const std::string_view name = WithoutOuterBlanks(form.Text(Field::Style));
    if (name == "classic" || name.empty())
        return LegendStyle::Classic;
    if (name == "atlas")
        return LegendStyle::Atlas;
    Refuse(Field::Style, MessageId::kBadStyle);
}

PieTurn ReadPieTurn(const LegendForm& form, LegendStyle style)
{
    const bool atlas = style == LegendStyle::Atlas;
    PieTurn turn{atlas ? 0.0 : 90.0, atlas};
    if (!WithoutOuterBlanks(form.Text(Field::StartAngle)).empty())
        turn.startAngle = ReadNumber(form, Field::StartAngle);
    const std::string_view direction = WithoutOuterBlanks(form.Text(Field::Direction));
    if (direction == "clockwise")
        turn.clockwise = true;
    else if (direction == "counterclockwise")
        turn.clockwise = false;
    else if (!direction.empty())
        Refuse(Field::Direction, MessageId::kBadDirection);
    return turn;
}

// A choice of names: the index of the one typed, blanks around it ignored.
template <size_t N>
size_t ReadChoice(const LegendForm& form, Field field, const std::array<std::string_view, N>& names, MessageId bad)
{
    const std::string_view name = WithoutOuterBlanks(form.Text(field));
    for (size_t i = 0; i < N; ++i)
        if (name == names[i])
            return i;
    Refuse(field, bad);
}

// The break values, rising; a grouped number lost its marks before.
std::vector<double> ReadBreaks(const LegendForm& form)
{
    std::vector<double> breaks;
    for (const std::string_view item : ListedNumbers(form.Text(Field::Breaks), {})) {
        auto value = StoredReal(item);
        if (Message* failure = std::get_if<Message>(&value)) {
            if (failure->Id() == MessageId::kNotAValidFloat)
                Refuse(Field::Breaks, {MessageId::kBadBreak, {std::string(item)}});
            Refuse(Field::Breaks, std::move(*failure));
        }
        const double v = std::get<double>(value);
        if (!breaks.empty() && !(v > breaks.back()))
            Refuse(Field::Breaks, {MessageId::kBreaksNotRising, {PlainNumber(Real(v)), PlainNumber(Real(breaks.back()))}});
        breaks.push_back(v);
    }
    return breaks;
}

KeySettings ReadKeySettings(const LegendForm& form)
{
    KeySettings key;
    key.breaks = ReadChoice(form, Field::ClassLabels, std::array<std::string_view, 2>{"rows", "breaks"},
                            MessageId::kBadClassLabels) == 1;
    key.breakValues = ReadBreaks(form);
    key.noData = form.Text(Field::NoData);
    if (WithoutOuterBlanks(key.noData).empty())
        key.noData.clear();
    key.noDataColour = std::string(WithoutOuterBlanks(form.Text(Field::NoDataColour)));
    key.horizontal = ReadChoice(form, Field::Orientation, std::array<std::string_view, 2>{"vertical", "horizontal"},
                                MessageId::kBadOrientation) == 1;
    key.columns = ReadWhole(form, Field::Columns);
    key.shape = static_cast<KeyShape>(ReadChoice(form, Field::KeyShape, kKeyShapeNames, MessageId::kBadKeyShape));
    return key;
}

// Print's line weights and plain numbers; a width set to anything but its
// start keeps what it was set to.
void ApplyAtlasStyle(const LegendForm& form, TypedLegend& legend)
{
    constexpr double kAtlasLineWidth = 0.5;
    const auto atStart = [&](Field field) { return WithoutOuterBlanks(form.Text(field)) == StartText(field); };
    if (atStart(Field::LeaderWidth))
        legend.sizes.leaderWidth = kAtlasLineWidth;
    if (atStart(Field::OutlineWidth)) {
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
    legend.sizes.maxText = std::string(WithoutOuterBlanks(form.Text(Field::EditMaxWaarde)));
}

TypedLegend Read(const LegendForm& form)
{
    TypedLegend legend;
    legend.style = ReadStyle(form);
    legend.pie = ReadPieTurn(form, legend.style);
    legend.kind = form.diagramType;
    legend.circlePositions = form.circlePositions;
    legend.text = ReadTextStyle(form);
    legend.shapes = ReadShapeStyle(form);
    legend.outlineColour = form.Text(Field::OutlineColour);
    legend.key = ReadKeySettings(form);
    legend.sizes = ReadSizeLegendSettings(form);
    legend.title = form.Text(Field::EditLegendaTitel);
    legend.description1 = form.Text(Field::EditOmschrijving1);
    legend.description2 = form.Text(Field::EditOmschrijving2);
    legend.omitEmptyDescriptions = FlagIsOn(form.Text(Field::OmitEmptyDescriptions));
    legend.fit = FlagIsOn(form.Text(Field::FitWidth));
    legend.wrap = FlagIsOn(form.Text(Field::Wrap));
    legend.widthText = form.Text(Field::EditPaginaBreedte);
    legend.width = ReadLater<Real>(Field::EditPaginaBreedte, [&] { return LeesReeelGetal(legend.widthText); });
    legend.sizeText = form.Text(Field::EditStraal);
    legend.objectSize = ReadStoredField(form, Field::EditStraal);
    legend.categoryCount = ReadCategoryCount(form.Text(Field::EditParten));
    legend.categories = ReadCategories(form, legend.categoryCount);
    legend.maxValue = ReadStoredField(form, Field::EditMaxWaarde);
    legend.circleColour = form.Text(Field::EditCirkelKleur);
    legend.barWidth = ReadStoredField(form, Field::EditStaafBreedte);
    if (legend.style == LegendStyle::Atlas)
        ApplyAtlasStyle(form, legend);
    return legend;
}

}  // namespace

LegendReading ReadLegend(const LegendForm& form)
{
    try {
        return {Read(form), std::nullopt};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.error};
    }
}

MeasuredForm ReadMeasuredForm(const LegendForm& form)
{
    MeasuredForm measured;
    measured.kind = form.diagramType;
    measured.width =
        ReadLater<Real>(Field::EditPaginaBreedte, [&] { return LeesReeelGetal(form.Text(Field::EditPaginaBreedte)); });
    measured.barWidth = ReadStoredField(form, Field::EditStaafBreedte);
    return measured;
}

MeasuredForm MeasuredOf(const TypedLegend& legend)
{
    return {legend.kind, legend.width, legend.barWidth};
}

}  // namespace legend
