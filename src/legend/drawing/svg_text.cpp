/*
 * Builds a text line by line; how it ends decides where the next break goes.
 */
#include "legend/drawing/svg_text.h"

namespace legend {

void SvgText::Replace(std::string_view line)
{
    text_.assign(line);
}

void SvgText::AppendLine(std::string_view line)
{
    // A lone CR or LF counts too, so no second break precedes the line.
    const bool endsWithBreak = text_.empty() || text_.back() == '\n' || text_.back() == '\r';
    if (endsWithBreak) {
        text_ += line;
        text_ += kLineBreak;
    } else {
        text_ += kLineBreak;
        text_ += line;
    }
}

}  // namespace legend
