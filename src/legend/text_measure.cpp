/*
 * Finds the default break and cut offsets by scanning bytes, without measuring any width.
 */
#include "legend/text_measure.h"

namespace legend {

std::vector<size_t> TextMeasure::LineBreaks(std::string_view utf8)
{
    std::vector<size_t> breaks;
    // Only the last blank of a run counts: "a  b" gives 3, then 4 for the end.
    for (size_t at = 0; at < utf8.size(); ++at)
        if (utf8[at] == ' ' && (at + 1 == utf8.size() || utf8[at + 1] != ' '))
            breaks.push_back(at + 1);
    if (breaks.empty() || breaks.back() != utf8.size())
        breaks.push_back(utf8.size());
    return breaks;
}

std::vector<size_t> TextMeasure::CharacterEnds(std::string_view utf8)
{
    std::vector<size_t> ends;
    // An offset counts unless a continuation byte (10xxxxxx) stands there.
    for (size_t at = 1; at <= utf8.size(); ++at)
        if (at == utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80)
            ends.push_back(at);
    return ends;
}

}  // namespace legend
