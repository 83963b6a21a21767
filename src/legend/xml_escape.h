#pragma once

#include <string>
#include <string_view>

namespace legend {

// A typed text as it goes into the SVG text: & < > " become entities, so that
// no field text can change the structure of the document. Nothing else
// changes.
std::string XmlEscaped(std::string_view text);

}  // namespace legend
