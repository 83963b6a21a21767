#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "legend/text_measure.h"

namespace legend {

// A width that is never below what the real measurement gives, for texts of
// the default family (Arial, measured as its metric twin Liberation Sans)
// whose characters all lie in the table (U+0020 to U+00FF): each
// character's advance, plus for each pair the most any pair widens. Nothing
// for another family or a character outside the table.
std::optional<double> WidthBound(std::string_view utf8, const std::string& family, double size, bool bold);

// A width for when no font can be read, never below what the default
// family would draw: the table's bound for its characters, one em for any
// other.
double EstimatedWidth(std::string_view utf8, double size, bool bold);

class EstimatedMeasure : public TextMeasure {
public:
    double Width(std::string_view utf8, const std::string&, double size, bool bold) override
    {
        return EstimatedWidth(utf8, size, bold);
    }
};

// Measures with the bound where it can, and with `real` only where it
// cannot: so a legend whose texts all have a bound needs no font at all.
class BoundingMeasure : public TextMeasure {
public:
    explicit BoundingMeasure(TextMeasure& real) : real_(real) {}
    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override;
    std::vector<size_t> LineBreaks(std::string_view utf8) override { return real_.LineBreaks(utf8); }
    std::vector<size_t> CharacterEnds(std::string_view utf8) override { return real_.CharacterEnds(utf8); }
    bool UsedTheFonts() const { return usedTheFonts_; }

private:
    TextMeasure& real_;
    bool usedTheFonts_ = false;
};

}  // namespace legend
