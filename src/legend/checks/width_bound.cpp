#include "legend/checks/width_bound.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace legend {
namespace {

constexpr char32_t kFirst = 0x20, kLast = 0xFF;

struct FaceWidths {
    long long pairGain;                              // the most a pair widens
    std::array<long long, kLast - kFirst + 1> advances;  // -1: not in the table
};

// Regular and bold, in 1/64 pixel at 1000 pixels per em (the measurement's
// own units), from scripts/generate-width-table.sh.
constexpr FaceWidths kDefaultFamily[2] = {
#include "legend/checks/default_font_widths.inc"
};

// Families measured with Liberation Sans (Arial is its metric twin).
bool IsDefaultFamily(std::string family)
{
    std::transform(family.begin(), family.end(), family.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return family == "arial" || family == "liberation sans";
}

// The next code point of UTF-8 text, or nothing for one the table cannot hold.
std::optional<char32_t> NextCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && text.size() >= 2 && (static_cast<unsigned char>(text[1]) & 0xC0) == 0x80) {
        const char32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
        text.remove_prefix(2);
        return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> WidthBound(std::string_view utf8, const std::string& family, double size, bool bold)
{
    if (!IsDefaultFamily(family))
        return std::nullopt;
    const FaceWidths& face = kDefaultFamily[bold ? 1 : 0];
    long long units = 0;
    long long characters = 0;
    while (!utf8.empty()) {
        const auto c = NextCharacter(utf8);
        if (!c || *c < kFirst || *c > kLast || face.advances[*c - kFirst] < 0)
            return std::nullopt;
        units += face.advances[*c - kFirst];
        ++characters;
    }
    if (characters > 1)
        units += (characters - 1) * face.pairGain;
    // The measurement's own arithmetic, on a total never below its own.
    return static_cast<double>(units) / 64.0 / 1000 * size;
}

double BoundingMeasure::Width(std::string_view utf8, const std::string& family, double size, bool bold)
{
    if (const auto bound = WidthBound(utf8, family, size, bold))
        return *bound;
    usedTheFonts_ = true;
    return real_.Width(utf8, family, size, bold);
}

}  // namespace legend
