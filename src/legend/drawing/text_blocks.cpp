#include "legend/drawing/text_blocks.h"

#include <algorithm>

#include "legend/drawing/text_settings.h"

namespace legend {
namespace {

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The length in bytes of the UTF-8 character that starts at text[at].
size_t CharacterLength(std::string_view text, size_t at)
{
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

using Width = std::function<double(std::string_view)>;

// The byte lengths of the word's first 1, 2, ... characters.
std::vector<size_t> CharacterEnds(std::string_view word)
{
    std::vector<size_t> ends;
    for (size_t at = 0; at < word.size(); at += CharacterLength(word, at))
        ends.push_back(at + CharacterLength(word, at));
    return ends;
}

// Breaks one word that is too wide alone into pieces that fit, each of at
// least one character; the last piece is returned to start the next line.
// The longest piece that fits is found by galloping from the last one's
// length, so a very long word costs about what its pieces measure.
std::string_view BreakWord(std::string_view word, double room, const Width& width, std::vector<std::string>& lines)
{
    size_t guess = 1;
    while (width(word) > room) {
        const std::vector<size_t> ends = CharacterEnds(word);
        const auto fits = [&](size_t characters) { return width(word.substr(0, ends[characters - 1])) <= room; };
        // Widths grow with the characters: bracket the longest piece that fits, then halve.
        size_t low = 1, high = std::min(guess, ends.size());
        while (high < ends.size() && fits(high)) {
            low = high;
            high = std::min(high * 2, ends.size());
        }
        if (fits(high))
            low = high;
        while (high - low > 1) {
            const size_t middle = low + (high - low) / 2;
            (fits(middle) ? low : high) = middle;
        }
        if (ends[low - 1] >= word.size())
            break;
        lines.emplace_back(word.substr(0, ends[low - 1]));
        word.remove_prefix(ends[low - 1]);
        guess = low;
    }
    return word;
}

double WidestWord(std::string_view text, const Width& width)
{
    double widest = 0;
    for (const std::string_view word : Words(text))
        widest = std::max(widest, width(word));
    return widest;
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, double room, const Width& width)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || width(text) <= room)
        return {std::string(text)};
    std::vector<std::string> lines;
    std::string line;
    for (const std::string_view word : words) {
        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (width(joined) <= room) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        line = std::string(BreakWord(word, room, width, lines));
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> TextBlocks::LabelLines(const LegendForm& form, int category) const
{
    const size_t index = static_cast<size_t>(category - 1);
    if (index < labels.size() && !labels[index].empty())
        return labels[index];
    return {category < form.grid.RowCount() ? form.grid.Cell(CategoryGrid::kLabel, category)
                                            : StartCell(CategoryGrid::kLabel, category)};
}

TextBlocks TypedBlocks(const LegendForm& form)
{
    const bool omitEmpty = FitsWidth(form.Text(Field::OmitEmptyDescriptions));
    const auto description = [&](Field field) {
        const std::string& text = form.Text(field);
        return omitEmpty && text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
    };
    return {{form.Text(Field::EditLegendaTitel)}, description(Field::EditOmschrijving1),
            description(Field::EditOmschrijving2), {}};
}

TextBlocks WrappedBlocks(const LegendForm& form, const LegendaParameters& p, TextMeasure& measure,
                         const TextRooms& rooms)
{
    TextBlocks blocks = TypedBlocks(form);
    const auto wrap = [&](std::vector<std::string>& lines, double size, bool bold, double room) {
        if (lines.empty())
            return;
        const Width width = [&](std::string_view text) { return measure.Width(text, p.Lettertype, size, bold); };
        if (rooms.atLeastTheWidestWord)
            room = std::max(room, WidestWord(lines.front(), width));
        lines = WrapLines(lines.front(), room, width);
    };
    wrap(blocks.title, p.TitelGrootte, true, rooms.titleBlock);
    wrap(blocks.description1, p.OmschrijvingGrootte, false, rooms.titleBlock);
    wrap(blocks.description2, p.OmschrijvingGrootte, false, rooms.titleBlock);
    blocks.labels.resize(static_cast<size_t>(std::max(p.AantalParten, 0)));
    for (int k = 1; k <= p.AantalParten; ++k) {
        std::vector<std::string>& lines = blocks.labels[static_cast<size_t>(k - 1)];
        lines = blocks.LabelLines(form, k);
        wrap(lines, p.LabelGrootte, false, rooms.labels);
    }
    return blocks;
}

}  // namespace legend
