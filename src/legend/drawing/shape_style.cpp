#include "legend/drawing/shape_style.h"

#include "legend/blanks.h"
#include "legend/legend_error.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

// A number of the range, as the legend writes numbers; empty at `start`.
// A comma is a decimal point, as in the real-number fields.
std::string NumberOrStart(std::string_view text, double least, double most, double start, Message bad)
{
    const auto value = ParseSettingNumber(text);
    if (!value || !(*value >= least && *value <= most))
        Fail(std::move(bad));
    return *value == start ? std::string() : GetalTekst(Real(*value));
}

}  // namespace

ShapeStyle ReadShapeStyle(const LegendForm& form)
{
    ShapeStyle style;
    style.outlineWidth = NumberOrStart(form.Text(Field::OutlineWidth), 0, kMaxLeaderWidth, 1,
                                       {MessageId::kBadOutlineWidth, {GetalTekst(kMaxLeaderWidth)}});
    const std::string colour(WithoutOuterBlanks(form.Text(Field::OutlineColour)));
    if (style.outlineWidth == "0")
        style.outlineColour = "none";
    else if (colour != StartText(Field::OutlineColour))
        style.outlineColour = colour;
    style.fillOpacity = NumberOrStart(form.Text(Field::FillOpacity), 0, 1, 1, MessageId::kBadFillOpacity);
    style.frame = !FlagIsOn(form.Text(Field::NoFrame));
    return style;
}

}  // namespace legend
