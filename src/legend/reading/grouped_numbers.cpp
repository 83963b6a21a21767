#include "legend/reading/grouped_numbers.h"

#include <cctype>

#include "legend/blanks.h"

namespace legend {
namespace {

bool IsDigit(char c)
{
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
    return head >= 1 && head <= 3 && text.size() == head + 4 && text[head] == mark && DigitsFrom(text, head + 1) == 3;
}

}  // namespace

std::optional<std::string> WithoutGroupMarks(std::string_view text, std::string_view separator)
{
    text = WithoutOuterBlanks(text);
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
        digits += text[at++];
        const size_t decimals = DigitsFrom(text, at);
        digits += text.substr(at, decimals);
        at += decimals;
    }
    return at == text.size() ? std::optional<std::string>(digits) : std::nullopt;
}

namespace {

constexpr std::pair<Field, MessageId> kGroupedFields[] = {{Field::EditMaxWaarde, MessageId::kMaximalValueName},
                                                          {Field::MinValue, MessageId::kMinimalValueName}};

}  // namespace

bool HasGroupedNumberFields(const LegendForm& form)
{
    for (const auto& [field, name] : kGroupedFields)
        if (WithoutGroupMarks(form.Text(field), form.Text(Field::Thousands)))
            return true;
    return false;
}

void UngroupNumberFields(LegendForm& form)
{
    for (const auto& [field, name] : kGroupedFields)
        if (auto digits = WithoutGroupMarks(form.Text(field), form.Text(Field::Thousands)))
            form.Text(field) = std::move(*digits);
}

std::vector<Message> GroupingNotes(const LegendForm& form)
{
    std::vector<Message> notes;
    for (const auto& [field, name] : kGroupedFields) {
        if (WithoutGroupMarks(form.Text(field), form.Text(Field::Thousands)))
            continue;
        const std::string_view typed = WithoutOuterBlanks(form.Text(field));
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
    return notes;
}

}  // namespace legend
