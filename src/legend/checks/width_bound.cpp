#include "legend/checks/width_bound.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "legend/utf8.h"

namespace legend {
namespace {

constexpr char32_t kFirst = 0x20, kLast = 0xFF;

constexpr char32_t kBlockSize = 16, kBlocks = 0x10000 / kBlockSize;

struct FaceWidths {
    long long pairGain;                              // the most a pair widens
    std::array<long long, kLast - kFirst + 1> advances;  // -1: not in the table
    std::array<long long, kBlocks> widestInBlock;    // of U+0000 to U+FFFF, by 16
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

// One em in the table's units.
constexpr long long kEm = 64 * 1000;

// An advance no character of the block exceeds, in the family or in the
// font that draws what it lacks; an em beyond the table.
long long WidestOf(char32_t c, bool bold)
{
    return c < 0x10000 ? std::max(kEm, kDefaultFamily[bold ? 1 : 0].widestInBlock[c / kBlockSize]) : kEm;
}

// The table's total for the text, in points: each character's advance
// (for one outside the table its block's widest, or nothing unless such
// characters are estimated), plus the most a pair widens for each pair.
std::optional<double> TableWidth(std::string_view utf8, double size, bool bold, bool estimateOthers)
{
    const FaceWidths& face = kDefaultFamily[bold ? 1 : 0];
    long long units = 0;
    long long characters = 0;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        const size_t length = DecodeUtf8(utf8, at, c);
        at += std::max<size_t>(length, 1);  // a malformed byte counts as a character
        const bool inTable = length > 0 && c >= kFirst && c <= kLast && face.advances[c - kFirst] >= 0;
        if (!inTable && !estimateOthers)
            return std::nullopt;
        units += inTable ? face.advances[c - kFirst] : WidestOf(c, bold);
        ++characters;
    }
    if (characters > 1)
        units += (characters - 1) * face.pairGain;
    // The measurement's own arithmetic, on a total never below its own.
    return static_cast<double>(units) / 64.0 / 1000 * size;
}

}  // namespace

std::optional<double> WidthBound(std::string_view utf8, const std::string& family, double size, bool bold)
{
    if (!IsDefaultFamily(family))
        return std::nullopt;
    return TableWidth(utf8, size, bold, false);
}

double EstimatedWidth(std::string_view utf8, double size, bool bold)
{
    return *TableWidth(utf8, size, bold, true);
}

double BoundingMeasure::Width(std::string_view utf8, const std::string& family, double size, bool bold)
{
    if (const auto bound = WidthBound(utf8, family, size, bold))
        return *bound;
    usedTheFonts_ = true;
    return real_.Width(utf8, family, size, bold);
}

}  // namespace legend
