#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "legend/messages.h"

namespace legend {

// How wide a text is drawn: the sum of its glyph advances, with kerning, in
// points, for a family, a size in points and a weight.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double Width(std::string_view utf8, const std::string& family, double size, bool bold) = 0;
    // Why the family had to be replaced by another, if it had; once per family.
    virtual std::optional<Message> FallbackNote(const std::string& /*family*/) { return std::nullopt; }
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
