#pragma once

#include <string>
#include <utility>
#include <string_view>

namespace legend {

// The SVG text as the user sees it: lines separated by CR LF. A build only
// replaces it and appends lines to it.
class SvgText {
public:
    static constexpr std::string_view kLineBreak = "\r\n";

    SvgText() = default;
    explicit SvgText(std::string text) : text_(std::move(text)) {}

    // The whole text becomes this one line, without a line break after it.
    void Replace(std::string_view line);

    // After an empty text or a line break: the line, then a line break.
    // Otherwise: a line break, then the line. So an empty line right after a
    // non-empty last line only ends that line.
    void AppendLine(std::string_view line);

    const std::string& Text() const { return text_; }
    // The text itself, for a caller that keeps it; this one is left empty.
    std::string Take() { return std::move(text_); }
    void Reserve(size_t size) { text_.reserve(size); }

private:
    std::string text_;
};

}  // namespace legend
