/*
 * Builds a legend and measures how far right its drawn contents reach, to fit the width or to warn
 * about what sticks out. The build writes SVG text, which is parsed again and walked group by
 * group, adding up the groups' offsets; the largest right edge and the element that has it are
 * kept. With a fitted width the build runs twice, first to measure and then with the width found.
 * Without one it runs once, and the reach is compared with the width typed.
 */
#include "legend/legend_reach.h"

#include <pugixml.hpp>

#include <cmath>
#include <regex>

#include "legend/document.h"
#include "legend/number_reading.h"
#include "legend/text_settings.h"

namespace legend {
namespace {

using pugi::xml_node;

// A number the build wrote, read back with the build's own reader.
double Number(std::string_view text)
{
    // A missing attribute or an unreadable number counts as 0, so it adds nothing to an edge and
    // does not stop the walk.
    return static_cast<double>(ParseReal(text).value_or(0));
}

double Attribute(xml_node node, const char* name)
{
    return Number(node.attribute(name).value());
}

// The value of one declaration of a style attribute ("font-size:10").
std::string StyleValue(std::string_view style, std::string_view property)
{
    // The property is passed with its colon, so the value starts right behind it: in
    // "font-size:10;font-weight:bold", "font-weight:" gives "bold". A last declaration without a
    // semicolon runs to the end of the style.
    const size_t at = style.find(property);
    if (at == std::string_view::npos)
        return {};
    std::string_view value = style.substr(at + property.size());
    value = value.substr(0, value.find(';'));
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ')
        value.remove_suffix(1);
    return std::string(value);
}

std::string Shortened(std::string text)
{
    constexpr size_t kShown = 30;
    if (text.size() > kShown)
        text = text.substr(0, kShown) + "...";
    return text;
}

// The legend's groups are placed by translate(x y): shapes and texts are
// offset by x.
double GroupOffset(xml_node group)
{
    // Only x is captured, since y has no bearing on the right edge. A group without a translate
    // leaves its contents unshifted.
    static const std::regex kTranslate(R"(translate\(\s*([-0-9.eE+]+))");
    std::cmatch match;
    const char* transform = group.attribute("transform").value();
    return std::regex_search(transform, match, kTranslate) ? Number(match[1].str()) : 0;
}

struct Walker {
    TextMeasure& measure;
    Reach reach;

    void Consider(double right, const std::string& element)
    {
        // Strictly greater, so of several elements with the same right edge the first in document
        // order is named.
        if (right > reach.right)
            reach = {right, element};
    }

    // The offset is the sum of the enclosing groups' x shifts: a group at 10 inside one at 20
    // places its shapes from 30. Passing false for nested groups makes their boxes count, while a
    // rect directly under the svg element is skipped.
    void Walk(xml_node parent, double offset, bool topLevel)
    {
        for (xml_node node : parent.children()) {
            const std::string_view name = node.name();
            // Half the outline's width lies outside each shape.
            constexpr double kHalfStroke = 0.5;
            if (name == "g") {
                Walk(node, offset + GroupOffset(node), false);
            } else if (name == "text") {
                const std::string style = node.attribute("style").value();
                const double size = Number(StyleValue(style, "font-size:"));
                const bool bold = StyleValue(style, "font-weight:") == "bold";
                const std::string text = node.text().get();
                const double width = measure.Width(text, StyleValue(style, "font-family:"), size, bold);
                Consider(offset + Attribute(node, "x") + width, "the text \"" + Shortened(text) + "\"");
            } else if (name == "circle") {
                Consider(offset + Attribute(node, "cx") + Attribute(node, "r") + kHalfStroke, "a circle");
            } else if (name == "rect" && !topLevel) {  // the frame itself does not count
                Consider(offset + Attribute(node, "x") + Attribute(node, "width") + kHalfStroke, "a box or bar");
            } else if (name == "line") {
                Consider(offset + std::max(Attribute(node, "x1"), Attribute(node, "x2")) + kHalfStroke, "a line");
            } else if (name == "path") {
                // A slice "M cx,cy L ... A r,r ...": the pie reaches cx + r.
                static const std::regex kSlice(R"(M\s*([-0-9.eE+]+)\s*,[^A]*A\s*([-0-9.eE+]+))");
                std::cmatch match;
                if (std::regex_search(node.attribute("d").value(), match, kSlice))
                    Consider(offset + Number(match[1].str()) + Number(match[2].str()) + kHalfStroke, "the pie");
            }
        }
    }
};

std::string WidthText(double width)
{
    // Rounded up so that the whole number still holds the contents: 221.3 becomes "222".
    return std::to_string(static_cast<long long>(std::ceil(width)));
}

}  // namespace

Reach RightmostReach(std::string_view svg, TextMeasure& measure)
{
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size()))
        return {};
    Walker walker{measure, {}};
    walker.Walk(document.child("svg"), 0, true);
    return walker.reach;
}

BuildOutcome BuildLegend(const LegendForm& form, LegendaParameters& p, SvgText& svg, TextMeasure& measure)
{
    // The form is copied below, so the width the user typed stays in the caller's form.
    BuildOutcome outcome;
    const bool fit = FitsWidth(form.Text(Field::FitWidth));
    LegendForm fitted = form;
    if (fit)  // the width typed does not count
        fitted.Text(Field::EditPaginaBreedte) = "1";
    // Cleared before the first build, so that a failed build leaves no fitted width from an
    // earlier one.
    p.FittedWidth.clear();
    outcome.error = MaakSVGCode(fitted, p, svg);
    if (outcome.error)
        return outcome;
    const Reach reach = RightmostReach(svg.Text(), measure);
    if (fit) {
        // With a reach of 211.3 and a margin of 10 the second build gets the width 222. The svg
        // then holds this second result, not the one measured.
        fitted.Text(Field::EditPaginaBreedte) = WidthText(reach.right + p.Marge);
        outcome.error = MaakSVGCode(fitted, p, svg);
        if (!outcome.error)
            p.FittedWidth = fitted.Text(Field::EditPaginaBreedte);
    } else if (const auto width = ParseReal(form.Text(Field::EditPaginaBreedte));
               width && reach.right > static_cast<double>(*width)) {
        outcome.warning = reach.element + " reaches " + WidthText(reach.right) +
                          " pt, beyond the legend's width of " + form.Text(Field::EditPaginaBreedte) +
                          " pt; widen it to " + WidthText(reach.right + p.Marge) + " or fit the width";
    }
    // A note on the font gives way to a warning about the width, as the outcome has room for one
    // warning.
    if (const std::string note = measure.FallbackNote(p.Lettertype); !note.empty() && !outcome.warning)
        outcome.warning = note;
    return outcome;
}

}  // namespace legend
