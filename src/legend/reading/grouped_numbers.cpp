#include "legend/reading/grouped_numbers.h"

#include <algorithm>
#include <cctype>

#include "legend/blanks.h"

namespace legend {
namespace {

bool IsDigit(char c)
{
    // The cast keeps bytes above 127 from reaching isdigit as negative values, for which its
    // behaviour is undefined.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

size_t DigitsFrom(std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

// A number a thousands mark could have been meant in: one to three digits,
// the mark, exactly three digits, nothing else.
bool LooksGrouped(std::string_view text, char mark)
{
    const size_t head = DigitsFrom(text, 0);
    // The length is compared before text[head] is read, so the index is in range: "23.417" has
    // head 2 and length 6. A signed number has head 0 and does not match.
    return head >= 1 && head <= 3 && text.size() == head + 4 && text[head] == mark && DigitsFrom(text, head + 1) == 3;
}

}  // namespace

std::optional<std::string> WithoutGroupMarks(std::string_view text, std::string_view separator)
{
    text = WithoutOuterBlanks(text);
    // A separator holding a digit, a sign or an exponent letter could not be told from the number
    // itself.
    if (separator.empty() || separator.find_first_of("0123456789+-eE") != std::string_view::npos)
        return std::nullopt;
    std::string digits;
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        digits += text[at++];
    const size_t head = DigitsFrom(text, at);
    if (head < 1 || head > 3)
        return std::nullopt;
    digits += text.substr(at, head);
    at += head;
    int groups = 0;
    // Fewer than three digits after a separator end the loop, and the text left over is refused at
    // the end: "1,234,5". More than three refuse the number at once: "1,2345".
    while (text.substr(at).starts_with(separator) && DigitsFrom(text, at + separator.size()) >= 3) {
        at += separator.size();
        if (DigitsFrom(text, at) != 3)
            return std::nullopt;
        digits += text.substr(at, 3);
        at += 3;
        ++groups;
    }
    if (groups == 0)
        return std::nullopt;
    // A decimal part after the groups, with a mark that is not the separator.
    if (at < text.size() && (text[at] == '.' || text[at] == ',') && separator != std::string_view(&text[at], 1)) {
        // The mark is kept as typed: with "." as separator, "1.234,5" becomes "1234,5".
        digits += text[at++];
        const size_t decimals = DigitsFrom(text, at);
        digits += text.substr(at, decimals);
        at += decimals;
    }
    return at == text.size() ? std::optional<std::string>(digits) : std::nullopt;
}

std::vector<std::string_view> ListedNumbers(std::string_view values, std::string_view separator)
{
    std::vector<std::string_view> numbers;
    for (size_t start = 0; start <= values.size();) {
        const size_t end = std::min(values.find(';', start), values.size());
        const std::string_view piece = WithoutOuterBlanks(values.substr(start, end - start));
        // With a blank as separator "1 234" stays one number, but "1 234 5" is not grouped as a
        // whole and splits into three. The views point into values, so its text must stay
        // unchanged while they are used.
        if (WithoutGroupMarks(piece, separator)) {
            numbers.push_back(piece);
        } else {
            for (size_t at = 0; at < piece.size();) {
                const size_t blank = std::min(piece.find(' ', at), piece.size());
                if (blank > at)
                    numbers.push_back(piece.substr(at, blank - at));
                at = blank + 1;
            }
        }
        start = end + 1;
    }
    return numbers;
}

namespace {

// The settings of one number each, by the name their notes give them.
constexpr std::pair<Field, MessageId> kGroupedFields[] = {{Field::EditMaxWaarde, MessageId::kMaximalValueName},
                                                          {Field::MinValue, MessageId::kMinimalValueName}};

// The values are a list unless they name a series (one of their words).
bool IsList(std::string_view values)
{
    return !ChoiceIndex(SettingOf(Field::Values), values);
}

// The settings of many numbers each, by the name their notes give each of
// them: the values are a list unless they name a series.
struct GroupedList {
    Field field;
    MessageId name;
    bool (*isList)(std::string_view text);
};
constexpr GroupedList kGroupedLists[] = {
    {Field::Values, MessageId::kListedValueName, IsList},
    {Field::Breaks, MessageId::kBreakValueName, [](std::string_view) { return true; }},
    // A bivariate grid's breaks along its axes.
    {Field::XBreaks, MessageId::kBreakValueName, [](std::string_view) { return true; }},
    {Field::YBreaks, MessageId::kBreakValueName, [](std::string_view) { return true; }}};

// Every number the form types that a thousands mark may group, with the
// name its note gives it: the maximal and minimal values, each listed
// value and each break value.
template <typename Visit>
void ForEachNumber(const LegendForm& form, Visit visit)
{
    for (const auto& [field, name] : kGroupedFields)
        visit(std::string_view(form.Text(field)), name);
    for (const GroupedList& list : kGroupedLists)
        if (list.isList(form.Text(list.field)))
            for (const std::string_view number : ListedNumbers(form.Text(list.field), form.Text(Field::Thousands)))
                visit(number, list.name);
}

}  // namespace

void UngroupNumberFields(LegendForm& form)
{
    // A reference into the form, which stays valid because the separator's own field is not among
    // those rewritten here.
    const std::string& separator = form.Text(Field::Thousands);
    for (const auto& [field, name] : kGroupedFields)
        if (auto digits = WithoutGroupMarks(form.Text(field), separator))
            form.Text(field) = std::move(*digits);
    for (const GroupedList& list : kGroupedLists) {
        if (!list.isList(form.Text(list.field)))
            continue;
        std::string listed;
        // "; " keeps neighbours apart: with a blank as separator, "5; 100" joined by a blank would
        // read as 5100 the next time.
        for (const std::string_view number : ListedNumbers(form.Text(list.field), separator))
            listed += (listed.empty() ? "" : "; ") + WithoutGroupMarks(number, separator).value_or(std::string(number));
        // Stored only after the loop, because the listed numbers are views into the text being
        // replaced.
        form.Text(list.field) = std::move(listed);
    }
}

namespace {

// The note of a number whose only mark could have meant thousands: how it
// is read.
void NoteMeaning(std::string_view number, MessageId name, std::vector<Message>& notes)
{
    const std::string_view typed = WithoutOuterBlanks(number);
    for (const char mark : {'.', ','}) {
        if (!LooksGrouped(typed, mark))
            continue;
        std::string asDecimal(typed), whole(typed);
        asDecimal[asDecimal.find(mark)] = '.';
        whole.erase(whole.find(mark), 1);
        notes.push_back({MessageId::kReadAsDecimal,
                         {Message(name), std::string(typed), asDecimal, whole,
                          Message(mark == '.' ? MessageId::kThePoint : MessageId::kTheComma)}});
    }
}

}  // namespace

GroupedNumbers ReadGroupedNumbers(const LegendForm& form)
{
    GroupedNumbers read;
    bool grouped = false;
    ForEachNumber(form, [&](std::string_view number, MessageId name) {
        if (WithoutGroupMarks(number, form.Text(Field::Thousands)))
            grouped = true;
        else
            NoteMeaning(number, name, read.notes);
    });
    if (grouped) {
        read.ungrouped = form;
        UngroupNumberFields(*read.ungrouped);
    }
    return read;
}

}  // namespace legend
