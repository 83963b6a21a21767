#pragma once

#include <string_view>

namespace legend {

// A typed text without the blanks around it ("  nice " -> "nice"); empty
// when it holds nothing else.
inline std::string_view WithoutOuterBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace legend
