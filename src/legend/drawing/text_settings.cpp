/*
 * Turns the form's font texts into checked drawing parameters. Each text goes through a reader
 * that returns a usable value or calls Fail, so a field in p is assigned only after its own text
 * has passed.
 */
#include "legend/drawing/text_settings.h"

#include <string>

#include "legend/blanks.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

int ReadFontSize(const std::string& text, MessageId outOfRange)
{
    const auto size = ParseInteger(text);
    // The null test comes first because *size may only be read when the text parsed; both limits
    // themselves are allowed.
    if (!size || *size < kSmallestFontSize || *size > kLargestFontSize)
        Fail({outOfRange, {std::to_string(kSmallestFontSize), std::to_string(kLargestFontSize)}});
    return *size;
}

// The family goes into a style attribute: characters that would end the
// declaration or open another are refused; the rest is XML-escaped.
std::string ReadFamily(const std::string& text)
{
    const std::string_view family = WithoutOuterBlanks(text);
    // The search covers the untrimmed text, so a tab or line break at either end is refused as
    // well.
    if (family.empty() || text.find_first_of(";:{}\"'\\<>&\r\n\t") != std::string::npos)
        Fail(MessageId::kBadFont);
    return std::string(family);
}

}  // namespace

void ReadTextSettings(const LegendForm& form, LegendaParameters& p)
{
    p.Lettertype = ReadFamily(form.Text(Field::Font));
    p.TitelGrootte = ReadFontSize(form.Text(Field::TitleSize), MessageId::kBadTitleSize);
    p.OmschrijvingGrootte = ReadFontSize(form.Text(Field::DescriptionSize), MessageId::kBadDescriptionSize);
    p.LabelGrootte = ReadFontSize(form.Text(Field::LabelSize), MessageId::kBadLabelSize);
    p.VakGrootte = p.LabelGrootte;
}

}  // namespace legend
