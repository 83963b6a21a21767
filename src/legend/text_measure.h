#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/messages.h"

namespace legend {

// How wide a text is drawn: the sum of its glyph advances, with kerning, in
// points, for a family, a size in points and a weight; and where the text
// may be broken into lines or cut.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double Width(std::string_view utf8, const std::string& family, double size, bool bold) = 0;
    // Why the family had to be replaced by another, if it had; once per family.
    virtual std::optional<Message> FallbackNote(const std::string& /*family*/) { return std::nullopt; }
    // The byte offsets after which a line may end, ascending, the text's end
    // last. Here: after each run of blanks.
    virtual std::vector<size_t> LineBreaks(std::string_view utf8);
    // The byte offsets where each character a reader sees ends (a letter
    // with its accents is one), ascending. Here: each code point.
    virtual std::vector<size_t> CharacterEnds(std::string_view utf8);
};

// Every character (UTF-8 code point) advances by `advance` times the size:
// for tests that must not depend on the machine's fonts.
class FixedTextMeasure : public TextMeasure {
public:
    explicit FixedTextMeasure(double advance = 0.5) : advance_(advance) {}
    double Width(std::string_view utf8, const std::string&, double size, bool) override
    {
        double characters = 0;
        for (const char c : utf8)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return characters * advance_ * size;
    }

private:
    double advance_;
};

}  // namespace legend
