#include "legend/formats/json_string.h"

namespace legend {
namespace {

// Short escapes where JSON has them; others as \u00xx.
constexpr std::string_view ShortEscape(unsigned char byte)
{
    switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return {};
    }
}

constexpr bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

void AppendEscape(std::string& out, unsigned char byte)
{
    if (const std::string_view escape = ShortEscape(byte); !escape.empty()) {
        out += escape;
        return;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

}  // namespace

// A run of plain bytes is appended at once: a legend's code has an escape
// only at the end of each line, and a byte-at-a-time writer cost a large
// legend's build a fifth of its time in WebAssembly.
void AppendJsonString(std::string& out, std::string_view text)
{
    out.reserve(out.size() + text.size() + text.size() / 16 + 2);
    out += '"';
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!NeedsEscape(byte))
            continue;
        out.append(text.substr(plainFrom, i - plainFrom));
        AppendEscape(out, byte);
        plainFrom = i + 1;
    }
    out.append(text.substr(plainFrom));
    out += '"';
}

}  // namespace legend
