// Line breaks where no library of Unicode's rules is at hand (the
// browser's build): after each run of blanks, as the engine breaks without
// fonts.
#include "fonts/line_breaks.h"

namespace legend {

std::vector<bool> LineMayEndAfter(std::string_view utf8)
{
    std::vector<bool> mayEnd(utf8.size(), false);
    for (size_t i = 0; i < utf8.size(); ++i)
        mayEnd[i] = i + 1 == utf8.size() || (utf8[i] == ' ' && utf8[i + 1] != ' ');
    return mayEnd;
}

}  // namespace legend
