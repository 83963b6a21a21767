// Line breaks by Windows' own Uniscribe.
#include <windows.h>
#include <usp10.h>

#include <string>

#include "fonts/line_breaks.h"
#include "legend/utf8.h"

namespace legend {

std::vector<bool> LineMayEndAfter(std::string_view utf8)
{
    // The text in UTF-16, each unit with the UTF-8 byte its character starts at.
    std::wstring wide;
    std::vector<size_t> startOf;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0xFFFD;
        const size_t length = std::max<size_t>(DecodeUtf8(utf8, at, c), 1);
        if (length == 1 && static_cast<unsigned char>(utf8[at]) >= 0x80)
            c = 0xFFFD;  // a malformed byte
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            startOf.insert(startOf.end(), 2, at);
        } else {
            wide += static_cast<wchar_t>(c);
            startOf.push_back(at);
        }
        at += length;
    }
    std::vector<bool> mayEnd(utf8.size());
    if (!utf8.empty())
        mayEnd.back() = true;
    if (wide.empty())
        return mayEnd;
    std::vector<SCRIPT_ITEM> items(wide.size() + 1);
    int count = 0;
    if (ScriptItemize(wide.data(), static_cast<int>(wide.size()), static_cast<int>(items.size()), nullptr, nullptr,
                      items.data(), &count) != S_OK)
        return mayEnd;
    std::vector<SCRIPT_LOGATTR> attributes(wide.size());
    for (int item = 0; item < count; ++item) {
        const int first = items[item].iCharPos, next = items[item + 1].iCharPos;
        ScriptBreak(wide.data() + first, next - first, &items[item].a, attributes.data() + first);
    }
    // A soft break before a character is a line's end after the one before.
    for (size_t unit = 1; unit < wide.size(); ++unit)
        if (attributes[unit].fSoftBreak && startOf[unit] > 0)
            mayEnd[startOf[unit] - 1] = true;
    return mayEnd;
}

}  // namespace legend
