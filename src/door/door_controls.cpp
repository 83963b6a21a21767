// What the door tells a program's controls: the kinds, the palettes, the
// category count, and the check of a real-number field as it is left.
#include <algorithm>
#include <variant>

#include "door/door_form.h"
#include "legend/blanks.h"
#include "legend/engine.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/legend_form.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_reading.h"
#include "legend/palettes/palettes.h"
#include "legend/parameters.h"
#include "legend/reading/grouped_numbers.h"
#include "legend/reading/legend_reader.h"
#include "legend/settings.h"

namespace tobrimeer {
namespace {

KindEntry EntryOf(const legend::LegendKind& kind)
{
    KindEntry entry;
    entry.name = kind.name;
    entry.windowName = kind.windowName;
    entry.positions = kind.positions;
    entry.key = kind.HasKey();
    const legend::LegendKind keyed = kind.WithKey(true);
    entry.takesKey = kind.Reads(legend::Field::Key);
    for (const legend::Field field : legend::kKindSettings) {
        if (!kind.Reads(field))
            entry.unread.push_back(legend::SettingOf(field).key);
        if (!keyed.Reads(field))
            entry.unreadWithKey.push_back(legend::SettingOf(field).key);
    }
    entry.gridCells = kind.gridCells;
    entry.startPalette = kind.startPalette;
    return entry;
}

PaletteEntry EntryOf(const legend::PaletteRow& palette)
{
    const legend::ClassCounts counts = legend::OfferedClassCounts(palette);
    return {palette.name, palette.kind == legend::PaletteKind::kContinuous, counts.fewest, counts.most,
            palette.kind == legend::PaletteKind::kBivariate};
}

// The text of a setting in a request ("" for one not there).
std::string_view TextOf(const Request& request, legend::Field field)
{
    const std::string* text = request.Find(legend::SettingOf(field).key);
    return text ? std::string_view(*text) : std::string_view();
}

const legend::Setting* RealSetting(std::string_view key)
{
    for (const legend::Field field : legend::kRealFields)
        if (legend::SettingOf(field).key == key)
            return &legend::SettingOf(field);
    return nullptr;
}

}  // namespace

bool KindEntry::Reads(std::string_view setting) const
{
    return std::find(unread.begin(), unread.end(), setting) == unread.end();
}

KindEntry KindEntry::WithKey(bool beside) const
{
    KindEntry drawn = *this;
    if (beside && takesKey) {
        drawn.unread = unreadWithKey;
        drawn.key = true;
    }
    return drawn;
}

const std::vector<KindEntry>& Kinds()
{
    static const std::vector<KindEntry> kinds = [] {
        std::vector<KindEntry> made;
        for (const legend::LegendKind& kind : legend::kLegendKinds)
            made.push_back(EntryOf(kind));
        return made;
    }();
    return kinds;
}

std::optional<PaletteEntry> PaletteNamed(std::string_view name)
{
    const legend::PaletteRow* palette = legend::FindPalette(name);
    return palette ? std::optional<PaletteEntry>(EntryOf(*palette)) : std::nullopt;
}

std::vector<std::string> PaletteColours(const PaletteEntry& palette, int classes, bool reverse)
{
    const legend::PaletteRow* row = legend::FindPalette(palette.name);
    return row ? legend::PaletteColours(*row, classes, reverse) : std::vector<std::string>();
}

std::vector<std::string> ChosenPaletteColours(std::string_view name, int classes, bool reverse)
{
    auto chosen = legend::ChoosePalette(name, classes, reverse);
    auto* colours = std::get_if<std::vector<std::string>>(&chosen);
    return colours ? std::move(*colours) : std::vector<std::string>();
}

std::vector<std::string> GridPaletteColours(std::string_view name, int side)
{
    auto chosen = legend::ChoosePalette(name, side, false, legend::PaletteUse::kGridCells);
    auto* colours = std::get_if<std::vector<std::string>>(&chosen);
    return colours ? std::move(*colours) : std::vector<std::string>();
}

std::optional<int> ReadGridSide(std::string_view text)
{
    const auto side = legend::ParseInteger(legend::WithoutOuterBlanks(text));
    if (!side || *side < legend::kMinGridSide || *side > legend::kMaxGridSide)
        return std::nullopt;
    return static_cast<int>(*side);
}

bool GivesWayToPalette(std::string_view colour, int category)
{
    return legend::GivesWayToPalette(colour, category);
}

std::optional<int> ReadCategoryCount(std::string_view text)
{
    // The reader's count; one beyond the most is refused by the build,
    // which says so, and draws the most rows a legend has meanwhile.
    const std::variant<int, legend::Message> count = legend::ReadCategoryCount(text);
    if (std::holds_alternative<int>(count))
        return std::max(std::get<int>(count), 0);
    if (std::get<legend::Message>(count).Id() == legend::MessageId::kTooManyCategories)
        return legend::kMaxCategories;
    return std::nullopt;
}

FieldCheck CheckRealField(std::string_view key, std::string_view text, const Request& legend)
{
    const legend::Setting* setting = RealSetting(key);
    if (!setting)
        return {std::string(text), std::nullopt, false};
    // A maximal value grouped by the legend's own thousands separator is
    // read without it, as typed: its commas are no decimal marks.
    const std::string_view thousands = TextOf(legend, legend::Field::Thousands);
    const bool maximal = setting->field == legend::Field::EditMaxWaarde;
    if (maximal && legend::WithoutGroupMarks(text, thousands))
        return {std::string(text), std::nullopt, false};
    // Commas become points, but where a point is the legend's thousands
    // separator a maximal value keeps its decimal comma: "1,500" there is
    // 1.5, and "1.500" would be 1500. The build reads the comma alike.
    std::string withPoints = legend::WithPoints(std::string(text));
    const bool pointWouldGroup = maximal && legend::WithoutGroupMarks(withPoints, thousands);
    const legend::RealCheck outcome = legend::CheckRealText(withPoints);
    FieldCheck check{pointWouldGroup ? std::string(text) : std::move(withPoints), std::nullopt, false};
    if (outcome == legend::RealCheck::Accepted)
        return check;
    // Where the legend writes its numbers with a decimal comma, the message
    // that asks for a point would mislead, as the check takes commas: it
    // names the field and shows a number with the comma instead.
    std::string mark(TextOf(legend, legend::Field::DecimalMark));
    constexpr std::string_view kBlanks = " \t\r\n";
    mark.erase(0, mark.find_first_not_of(kBlanks));
    mark.erase(mark.find_last_not_of(kBlanks) + 1);
    check.refusal = door::DoorMessage(mark == "," ? legend::RealCheckMessage(outcome, setting->field, mark)
                                                  : legend::RealCheckMessage(outcome));
    check.overflow = outcome == legend::RealCheck::Overflow;
    return check;
}

std::optional<FieldRefusal> UnreadableRealField(const Request& legend)
{
    door::FormOfRequest read = door::FormOf(legend);
    if (read.error)
        return std::nullopt;
    const auto failure = legend::CheckRealFields(read.form);
    if (!failure)
        return std::nullopt;
    return FieldRefusal{std::string(legend::SettingOf(failure->field).key), door::DoorMessage(failure->message)};
}

}  // namespace tobrimeer
