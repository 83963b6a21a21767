#pragma once

#include <string_view>

// Whether text is one complete, well-formed XML document.
bool IsWellFormedXml(std::string_view text);
