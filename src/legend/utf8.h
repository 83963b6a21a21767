#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace legend {

// Decodes one UTF-8 character at text[i]; returns its length, or 0 when the
// bytes there are not a valid, shortest encoding.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& codePoint);

// The UTF-8 bytes of a code point.
std::string EncodeUtf8(char32_t codePoint);

}  // namespace legend
