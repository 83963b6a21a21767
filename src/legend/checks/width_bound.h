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

// Measures with the bound where it can, and with `real` only where it
// cannot: so a legend whose texts all have a bound needs no font at all.
class BoundingMeasure : public TextMeasure {
public:
    explicit BoundingMeasure(TextMeasure& real) : real_(real) {}
    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override;
    bool UsedTheFonts() const { return usedTheFonts_; }

private:
    TextMeasure& real_;
    bool usedTheFonts_ = false;
};

}  // namespace legend
