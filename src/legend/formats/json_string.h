// A text as a JSON string, written straight into a larger JSON text.
#pragma once

#include <string>
#include <string_view>

namespace legend {

// Appends `text` to `out` as a JSON string, quotes included, as
// nlohmann::json writes UTF-8 text (its dump without ensure_ascii): the
// quote, the backslash and control characters escaped, every other byte as
// it is. The text is UTF-8 (as the engine's SVG code always is).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace legend
