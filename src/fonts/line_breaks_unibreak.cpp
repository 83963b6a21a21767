// Line breaks by libunibreak.
#include <linebreak.h>

#include <mutex>
#include <string>

#include "fonts/line_breaks.h"
#include "legend/utf8.h"

namespace legend {

std::vector<bool> LineMayEndAfter(std::string_view utf8)
{
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    // libunibreak 1.1 stops the program at a regional indicator (half a
    // flag): they go in as letters of as many bytes, which keeps a flag whole.
    std::string text(utf8);
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const size_t length = DecodeUtf8(text, at, c);
        if (c >= 0x1F1E6 && c <= 0x1F1FF && length == 4)
            text.replace(at, 4, "\U0001D400");  // MATHEMATICAL BOLD CAPITAL A
        at += length > 0 ? length : 1;
    }
    std::vector<char> breaks(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());
    std::vector<bool> mayEnd(text.size());
    for (size_t i = 0; i < breaks.size(); ++i)
        mayEnd[i] = breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK;
    return mayEnd;
}

}  // namespace legend
