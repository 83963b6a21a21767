/*
 * Prepares typed text for XML: one function replaces markup characters, the other tells whether
 * the text can stand in a document at all.
 */
#include "legend/drawing/xml_escape.h"

#include "legend/utf8.h"

namespace legend {

std::string XmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        // The apostrophe stays as it is, so an attribute holding this text must use double quotes.
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xFFFD && c != 0xFFFE) || c >= 0x10000;
}

}  // namespace

bool IsXmlText(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text, i, codePoint);
        // Length 0 means the bytes do not decode; stopping here also keeps the loop from standing
        // still. An empty text passes.
        if (length == 0 || !IsXmlChar(codePoint))
            return false;
        i += length;
    }
    return true;
}

}  // namespace legend
