#include "legend/drawing/text_blocks.h"

#include <algorithm>

#include "legend/utf8.h"

namespace legend {
namespace {

using Width = std::function<double(std::string_view)>;

bool IsBlank(char c)
{
    return c == ' ';
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

size_t PastBlanks(std::string_view text, size_t at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// Letters of the scripts whose words are hyphenated when broken: Latin,
// Greek and Cyrillic.
constexpr std::pair<char32_t, char32_t> kHyphenatedLetters[] = {
    {U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x24F},   {0x370, 0x3FF},
    {0x400, 0x52F}, {0x1E00, 0x1EFF}, {0x1F00, 0x1FFF},
};

bool IsHyphenatedLetter(char32_t c)
{
    return std::any_of(std::begin(kHyphenatedLetters), std::end(kHyphenatedLetters),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Whether a word broken between the characters that start at `before` and
// at `after` takes a hyphen: both are letters (with their accents).
bool TakesHyphen(std::string_view word, size_t before, size_t after)
{
    char32_t left = 0, right = 0;
    return after < word.size() && DecodeUtf8(word, before, left) > 0 && DecodeUtf8(word, after, right) > 0 &&
           IsHyphenatedLetter(left) && IsHyphenatedLetter(right);
}

// Breaks one word that is too wide alone into pieces that fit, each of at
// least one character (with a hyphen where a letter is broken from a
// letter); the last piece is returned to start the next line. The longest
// piece that fits is found by galloping from the last one's length, so a
// very long word costs about what its pieces measure.
std::string_view BreakWord(std::string_view word, double room, const Width& width, TextMeasure& rules,
                           std::vector<std::string>& lines)
{
    size_t guess = 1;
    while (width(word) > room) {
        const std::vector<size_t> ends = rules.CharacterEnds(word);
        const auto piece = [&](size_t characters) {
            const size_t last = characters >= 2 ? ends[characters - 2] : 0, end = ends[characters - 1];
            return std::string(word.substr(0, end)) + (TakesHyphen(word, last, end) ? "-" : "");
        };
        const auto fits = [&](size_t characters) { return width(piece(characters)) <= room; };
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
        // One character that does not fit even alone goes without its hyphen.
        lines.push_back(fits(low) ? piece(low) : std::string(word.substr(0, ends[low - 1])));
        word.remove_prefix(ends[low - 1]);
        guess = low;
    }
    return word;
}

// The pieces between the places where a line may end, without their blanks.
std::vector<std::string_view> Unbreakable(std::string_view text, TextMeasure& rules)
{
    std::vector<std::string_view> pieces;
    size_t start = PastBlanks(text, 0);
    for (const size_t end : rules.LineBreaks(text)) {
        if (end <= start)
            continue;
        if (const std::string_view piece = WithoutTrailingBlanks(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = PastBlanks(text, end);
    }
    return pieces;
}

double WidestUnbreakable(std::string_view text, const Width& width, TextMeasure& rules)
{
    double widest = 0;
    for (const std::string_view piece : Unbreakable(text, rules))
        widest = std::max(widest, width(piece));
    return widest;
}

// A last line of one short word (a third of the room at most) reads as an
// orphan: the last word of the line before moves down to it when both lines
// still fit. Words are told by blanks alone, so that every system moves
// the same word whatever its line breaking says inside words. lineStarts
// are the lines' offsets in text.
void AvoidAnOrphan(std::string_view text, double room, const Width& width, const std::vector<size_t>& lineStarts,
                   std::vector<std::string>& lines)
{
    if (lines.size() < 2 || lineStarts.size() != lines.size())
        return;
    const std::string_view last = lines.back();
    if (last.find(' ') != std::string_view::npos || width(last) > room / 3)
        return;
    const size_t previousStart = lineStarts[lines.size() - 2], lastStart = lineStarts.back();
    const std::string_view previous = WithoutTrailingBlanks(text.substr(previousStart, lastStart - previousStart));
    const size_t blank = previous.rfind(' ');
    if (blank == std::string_view::npos)
        return;
    const std::string_view shorter = WithoutTrailingBlanks(previous.substr(0, blank));
    const std::string_view longer = WithoutTrailingBlanks(text.substr(PastBlanks(text, previousStart + blank)));
    if (shorter.empty() || width(longer) > room)
        return;
    lines[lines.size() - 2] = std::string(shorter);
    lines.back() = std::string(longer);
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, double room, const Width& width, TextMeasure& rules)
{
    if (text.find_first_not_of(' ') == std::string_view::npos || width(text) <= room)
        return {std::string(text)};
    const std::vector<size_t> breaks = rules.LineBreaks(text);
    std::vector<std::string> lines;
    std::vector<size_t> lineStarts;  // of the lines that end at a break
    size_t start = PastBlanks(text, 0);
    size_t next = 0;  // the first break that may end the line from start
    while (start < text.size()) {
        while (next < breaks.size() && breaks[next] <= start)
            ++next;
        // The line runs to the furthest break at which it still fits.
        std::string_view line;
        size_t end = start;
        for (; next < breaks.size(); ++next) {
            const std::string_view longer = WithoutTrailingBlanks(text.substr(start, breaks[next] - start));
            if (width(longer) <= room) {
                line = longer;
                end = breaks[next];
                continue;
            }
            if (line.empty()) {
                // The piece alone is too wide: it is broken, and what is
                // left of it starts the next line.
                const std::string_view rest = BreakWord(longer, room, width, rules, lines);
                end = static_cast<size_t>(rest.data() - text.data());
                if (width(rest) > room) {  // one character wider than the room: a line of its own
                    lines.emplace_back(rest);
                    end = PastBlanks(text, breaks[next]);
                }
            }
            break;
        }
        if (!line.empty()) {
            lines.emplace_back(line);
            lineStarts.push_back(start);
        }
        start = line.empty() ? end : PastBlanks(text, end);
    }
    AvoidAnOrphan(text, room, width, lineStarts, lines);
    return lines;
}

std::vector<std::string> TextLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (;;) {
        const size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
}

std::vector<std::string> TextBlocks::LabelLines(const TypedLegend& legend, int category) const
{
    const size_t index = static_cast<size_t>(category - 1);
    if (index < labels.size() && !labels[index].empty())
        return labels[index];
    return TextLines(legend.CategoryAt(category).label);
}

std::vector<std::string> TextBlocks::NoDataLines(const TypedLegend& legend) const
{
    return noData.empty() ? std::vector<std::string>{legend.key.noData} : noData;
}

TextBlocks TypedBlocks(const TypedLegend& legend)
{
    const auto description = [&](const std::string& text) {
        return legend.omitEmptyDescriptions && text.empty() ? std::vector<std::string>{} : TextLines(text);
    };
    TextBlocks blocks{TextLines(legend.title), description(legend.description1), description(legend.description2), {}, {}};
    // Labels are listed only when one holds a line break: otherwise every
    // row is one line, and the key need not hold its rows' heights.
    const auto holdsABreak = [](const auto& category) {
        return category.label.find_first_of("\r\n") != std::string::npos;
    };
    if (std::any_of(legend.categories.begin(), legend.categories.end(), holdsABreak)) {
        for (const auto& category : legend.categories)
            blocks.labels.push_back(TextLines(category.label));
    }
    return blocks;
}

TextBlocks EmptyBlocks(const TypedLegend& legend)
{
    const auto description = [&] {
        return legend.omitEmptyDescriptions ? std::vector<std::string>{} : std::vector<std::string>{""};
    };
    TextBlocks blocks{{""}, description(), description(), {}, {}};
    blocks.labels.assign(legend.categories.size(), std::vector<std::string>{""});
    blocks.noData = {""};
    return blocks;
}

TextBlocks WrappedBlocks(const TypedLegend& legend, TextMeasure& measure, const TextRooms& rooms)
{
    TextBlocks blocks = TypedBlocks(legend);
    const TextStyle& style = legend.text;
    // Each typed line wraps on its own: a line break typed stays one.
    const auto wrap = [&](std::vector<std::string>& lines, double size, bool bold, double room) {
        const Width width = [&](std::string_view text) { return measure.Width(text, style.family, size, bold); };
        if (rooms.atLeastTheWidestWord) {
            for (const std::string& typed : lines)
                room = std::max(room, WidestUnbreakable(typed, width, measure));
        }
        std::vector<std::string> wrapped;
        for (const std::string& typed : lines) {
            std::vector<std::string> pieces = WrapLines(typed, room, width, measure);
            wrapped.insert(wrapped.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
        }
        lines = std::move(wrapped);
    };
    wrap(blocks.title, style.titleSize, true, rooms.titleBlock);
    wrap(blocks.description1, style.descriptionSize, false, rooms.titleBlock);
    wrap(blocks.description2, style.descriptionSize, false, rooms.titleBlock);
    const int count = static_cast<int>(legend.categories.size());
    blocks.labels.resize(legend.categories.size());
    for (int k = 1; k <= count; ++k) {
        std::vector<std::string>& lines = blocks.labels[static_cast<size_t>(k - 1)];
        lines = blocks.LabelLines(legend, k);
        wrap(lines, style.labelSize, false, rooms.labels);
    }
    // The no-data label's row stands below every column.
    blocks.noData = TextLines(legend.key.noData);
    wrap(blocks.noData, style.labelSize, false, rooms.noData);
    return blocks;
}

}  // namespace legend
