#pragma once

#include <string>
#include <string_view>

namespace legend {

// A typed text as it goes into the SVG text: & < > " become entities, so that
// no field text can change the structure of the document. Nothing else
// changes.
std::string XmlEscaped(std::string_view text);

// Whether the text is UTF-8 of characters that an XML document may hold at
// all (no control characters but tab and line breaks, no U+FFFE or U+FFFF):
// only such a text can go into a well-formed legend.
bool IsXmlText(std::string_view text);

}  // namespace legend
