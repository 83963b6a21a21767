/*
 * Converts line ends between LF and CR LF, byte by byte.
 */
#include "window/memo_text.h"

std::string ToCrLf(std::string_view lineFeedText)
{
    std::string out;
    out.reserve(lineFeedText.size() + lineFeedText.size() / 32);
    for (const char c : lineFeedText) {
        // Expects bare line feeds: a CR already there stays and a second one is added.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string ToLineFeeds(std::string_view crLfText)
{
    std::string out;
    out.reserve(crLfText.size());
    for (size_t i = 0; i < crLfText.size(); ++i) {
        // Drops a CR only before a line feed; a lone or final CR stays.
        if (crLfText[i] == '\r' && i + 1 < crLfText.size() && crLfText[i + 1] == '\n')
            continue;
        out += crLfText[i];
    }
    return out;
}
