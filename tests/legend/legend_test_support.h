#pragma once

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "legend/drawing/document.h"
#include "legend/drawing/svg_text.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"
#include "legend/reading/legend_reader.h"
#include "typed_form.h"

namespace legend {

// Messages print as their English text in the tests' failure reports.
inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << message.English();
}

}  // namespace legend

namespace legend::testing {

// The English text of a message, if there is one: what the command line prints.
inline std::optional<std::string> EnglishOf(const std::optional<Message>& message)
{
    return message ? std::optional<std::string>(message->English()) : std::nullopt;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string Golden(const std::string& name)
{
    return ReadFile(std::string(GOLDEN_DIR) + "/" + name);
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// One window's worth of state: the form, the parameters and the SVG text,
// built by the document over the legend its form reads as (a setting that
// does not read is the build's failure, before anything is stored or written).
struct Session {
    LegendForm form = StartForm();
    LegendParameters p;
    SvgText svg{"PURPOSE\r\n"};

    std::optional<std::string> Build()
    {
        const LegendReading reading = ReadLegend(form);
        if (reading.error)
            return reading.error->message.English();
        return EnglishOf(MaakSVGCode(*reading.legend, p, svg));
    }
    std::vector<std::string> BuiltLines() const { return Lines(svg.Text()); }
    // The first built line that holds `part`; empty when none does.
    std::string LineWith(std::string_view part) const
    {
        for (const std::string& line : BuiltLines())
            if (line.find(part) != std::string::npos)
                return line;
        return {};
    }
    // Every built line that holds `part`, in order.
    std::vector<std::string> LinesWith(std::string_view part) const
    {
        std::vector<std::string> found;
        for (const std::string& line : BuiltLines())
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // What the <text> elements that hold `part` say, in order.
    std::vector<std::string> TextsWith(std::string_view part) const
    {
        std::vector<std::string> texts;
        for (const std::string& line : LinesWith(part)) {
            const size_t start = line.find("\">"), end = line.rfind("</text>");
            if (line.find("<text") != std::string::npos && start != std::string::npos && end != std::string::npos)
                texts.push_back(line.substr(start + 2, end - start - 2));
        }
        return texts;
    }
    bool HasLine(const std::string& whole) const
    {
        const auto lines = BuiltLines();
        return std::find(lines.begin(), lines.end(), whole) != lines.end();
    }
};

}  // namespace legend::testing
