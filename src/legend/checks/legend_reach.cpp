#include "legend/checks/legend_reach.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "legend/checks/width_bound.h"
#include "legend/drawing/document.h"
#include "legend/drawing/text_settings.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

using pugi::xml_node;

// A number the build wrote, read back with the build's own reader.
double Number(std::string_view text)
{
    return static_cast<double>(ParseReal(text).value_or(0));
}

double Attribute(xml_node node, const char* name)
{
    return Number(node.attribute(name).value());
}

// The value of one declaration of a style attribute ("font-size:10").
std::string StyleValue(std::string_view style, std::string_view property)
{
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

std::string Shortened(std::string_view text)
{
    constexpr size_t kShown = 30;
    return text.size() > kShown ? std::string(text.substr(0, kShown)) + "..." : std::string(text);
}

struct Offset {
    double x = 0, y = 0;
};

// The number that follows `after` in text ("A42,42" -> 42 after "A"), and
// where reading goes on; nothing when `after` is not there.
std::optional<double> NumberAfter(std::string_view& text, std::string_view after)
{
    const size_t at = text.find(after);
    if (at == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(at + after.size());
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const size_t end = std::min(text.find_first_not_of("-+.0123456789eE"), text.size());
    const double number = Number(text.substr(0, end));
    text.remove_prefix(end);
    return number;
}

// The legend's groups are placed by translate(x y): shapes and texts are
// offset by it.
Offset GroupOffset(xml_node group, Offset parent)
{
    std::string_view transform = group.attribute("transform").value();
    const auto x = NumberAfter(transform, "translate(");
    const auto y = NumberAfter(transform, " ");
    if (!x || !y)
        return parent;
    return {parent.x + *x, parent.y + *y};
}

// The part of the legend a text covers: from its baseline up to the height
// of its capitals and digits, as wide as it is drawn. Descenders are left
// out, so that lines set a font size apart do not count as overlapping.
struct TextBox {
    double left, right, top, bottom;
    std::string_view text;  // in the surveyed document
};
constexpr double kCapHeight = 0.7;  // of the font size

struct Walker {
    TextMeasure& measure;
    Reach reach;
    std::vector<TextBox> texts;

    // An element reaching `right`; a text is named by what it says.
    void Consider(double right, MessageId element, std::string_view text = {})
    {
        if (right > reach.right)
            reach = {right, element == MessageId::kTheText ? Message(element, {Shortened(text)}) : element};
    }

    void Walk(xml_node parent, Offset offset, bool topLevel)
    {
        for (xml_node node : parent.children()) {
            const std::string_view name = node.name();
            // Half the outline's width lies outside each shape.
            constexpr double kHalfStroke = 0.5;
            if (name == "g") {
                Walk(node, GroupOffset(node, offset), false);
            } else if (name == "text") {
                const std::string style = node.attribute("style").value();
                const double size = Number(StyleValue(style, "font-size:"));
                const bool bold = StyleValue(style, "font-weight:") == "bold";
                const std::string_view text = node.text().get();
                const double width = measure.Width(text, StyleValue(style, "font-family:"), size, bold);
                const double left = offset.x + Attribute(node, "x"), baseline = offset.y + Attribute(node, "y");
                Consider(left + width, MessageId::kTheText, text);
                if (width > 0)
                    texts.push_back({left, left + width, baseline - kCapHeight * size, baseline, text});
            } else if (name == "circle") {
                Consider(offset.x + Attribute(node, "cx") + Attribute(node, "r") + kHalfStroke, MessageId::kACircle);
            } else if (name == "rect" && !topLevel) {  // the frame itself does not count
                Consider(offset.x + Attribute(node, "x") + Attribute(node, "width") + kHalfStroke, MessageId::kABoxOrBar);
            } else if (name == "line") {
                Consider(offset.x + std::max(Attribute(node, "x1"), Attribute(node, "x2")) + kHalfStroke, MessageId::kALine);
            } else if (name == "polyline") {
                // "x,y x,y ...": the points' largest x.
                std::string_view points = node.attribute("points").value();
                double right = 0;
                for (auto x = NumberAfter(points, ""); x; x = NumberAfter(points, " "))
                    right = std::max(right, *x);
                Consider(offset.x + right + kHalfStroke, MessageId::kALine);
            } else if (name == "path") {
                // A slice "M cx,cy L ... A r,r ...": the pie reaches cx + r.
                std::string_view d = node.attribute("d").value();
                const auto cx = NumberAfter(d, "M");
                const auto r = NumberAfter(d, "A");
                if (cx && r)
                    Consider(offset.x + *cx + *r + kHalfStroke, MessageId::kThePie);
            }
        }
    }
};

std::string WidthText(double width)
{
    return std::to_string(static_cast<long long>(std::ceil(width)));
}

// Texts that cover part of one another by more than this, in points each
// way, overlap; boxes that only touch do not.
constexpr double kOverlapTolerance = 0.5;

// At most this many overlapping pairs are named one by one.
constexpr size_t kNamedOverlaps = 3;

// Pairs of texts whose boxes overlap, found by sweeping the boxes from the top.
std::vector<Message> OverlapFindings(std::vector<TextBox> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const TextBox& a, const TextBox& b) { return a.top < b.top; });
    std::vector<Message> findings;
    size_t more = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size() && boxes[j].top < boxes[i].bottom - kOverlapTolerance; ++j) {
            const double across = std::min(boxes[i].right, boxes[j].right) - std::max(boxes[i].left, boxes[j].left);
            if (across <= kOverlapTolerance)
                continue;
            if (findings.size() < kNamedOverlaps)
                findings.push_back({MessageId::kTextsOverlap, {Shortened(boxes[i].text), Shortened(boxes[j].text)}});
            else
                ++more;
        }
    }
    if (more > 0)
        findings.push_back({MessageId::kMoreOverlaps, {std::to_string(more)}});
    return findings;
}

// Categories drawn whose colour cell was left empty.
std::optional<Message> MissingColours(const LegendForm& form, int categories)
{
    if (form.diagramType == kCircleChart)
        return std::nullopt;
    std::vector<int> missing;
    const int rows = std::min(categories, form.grid.RowCount() - 1);
    for (int k = 1; k <= rows; ++k)
        if (form.grid.Cell(CategoryGrid::kColour, k).find_first_not_of(' ') == std::string::npos)
            missing.push_back(k);
    if (missing.empty())
        return std::nullopt;
    if (missing.size() == 1)
        return Message(MessageId::kCategoryWithoutColour, {std::to_string(missing[0])});
    // At most five named: "1, 2, 3, 4, 5 and 7 more".
    constexpr size_t kNamed = 5;
    std::vector<std::string> named;
    for (size_t i = 0; i < std::min(missing.size(), kNamed); ++i)
        named.push_back(std::to_string(missing[i]));
    if (missing.size() <= kNamed)
        return Message(MessageId::kCategoriesWithoutColour, {AndList(named)});
    const Message more(MessageId::kAndMore, {CommaList(named), std::to_string(missing.size() - kNamed)});
    return Message(MessageId::kCategoriesWithoutColour, {more});
}

struct Survey {
    Reach reach;
    std::vector<Message> overlaps;
};

Survey SurveyLegend(std::string_view svg, TextMeasure& measure)
{
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size()))
        return {};
    Walker walker{measure, {}, {}};
    walker.Walk(document.child("svg"), {}, true);
    return {walker.reach, OverlapFindings(std::move(walker.texts))};
}

// The form without the texts that wrap: what the drawing alone needs.
LegendForm WithoutWrappingTexts(LegendForm form, int categories)
{
    for (const Field field : {Field::EditLegendaTitel, Field::EditOmschrijving1, Field::EditOmschrijving2})
        form.Text(field).clear();
    for (int k = 1; k <= categories; ++k)
        form.grid.SetCell(CategoryGrid::kLabel, k, "");
    return form;
}

// The room the legend gives its texts at a width: the title block from the
// margin to the margin, the key's labels from their start to the margin.
TextRooms RoomsAt(double width, const LegendForm& form, const LegendaParameters& p, bool fit)
{
    const double boxWidth = form.diagramType == kBarChart
                                ? static_cast<double>(ParseReal(form.Text(Field::EditStaafBreedte)).value_or(0))
                                : p.VakGrootte;
    return {width - 2 * p.Marge, width - 2 * p.Marge - boxWidth - p.VakAfstand, fit};
}

// The text blocks wrapped to the room a build gives them, or nothing when
// the width does not read as a number.
std::optional<TextBlocks> Wrapped(const LegendForm& form, LegendaParameters& p, TextMeasure& measure, bool fit)
{
    double width = 0;
    if (fit) {
        LegendaParameters drawing = p;
        SvgText svg;
        if (MaakSVGCode(WithoutWrappingTexts(form, p.AantalParten), drawing, svg))
            return std::nullopt;
        width = RightmostReach(svg.Text(), measure).right + p.Marge;
    } else if (const auto typed = ParseReal(form.Text(Field::EditPaginaBreedte))) {
        width = static_cast<double>(*typed);
    } else {
        return std::nullopt;
    }
    return WrappedBlocks(form, p, measure, RoomsAt(width, form, p, fit));
}

}  // namespace

Reach RightmostReach(std::string_view svg, TextMeasure& measure)
{
    return SurveyLegend(svg, measure).reach;
}

std::vector<Message> OverlappingTexts(std::string_view svg, TextMeasure& measure)
{
    return SurveyLegend(svg, measure).overlaps;
}

BuildOutcome BuildLegend(const LegendForm& form, LegendaParameters& p, SvgText& svg, TextMeasure& measure)
{
    BuildOutcome outcome;
    const bool fit = FitsWidth(form.Text(Field::FitWidth));
    LegendForm fitted = form;
    if (fit)  // the width typed does not count (a literal here trips g++ 12's -Wrestrict)
        fitted.Text(Field::EditPaginaBreedte) = std::string(1, '1');
    p.FittedWidth.clear();
    TextBlocks blocks = TypedBlocks(form);
    outcome.error = MaakSVGCode(fitted, p, svg, blocks);
    if (outcome.error)
        return outcome;
    // The first build read the fonts and the category count that wrapping needs.
    if (FitsWidth(form.Text(Field::Wrap))) {
        if (auto wrapped = Wrapped(fitted, p, measure, fit)) {
            blocks = std::move(*wrapped);
            outcome.error = MaakSVGCode(fitted, p, svg, blocks);
            if (outcome.error)
                return outcome;
        }
    }
    // A legend whose texts provably fit needs no font: the bound decides
    // first, and the fonts measure only what it cannot bound, or everything
    // once the bound finds something to report (its figures must be exact).
    const bool exact = fit || FitsWidth(form.Text(Field::Wrap));
    BoundingMeasure bounding(measure);
    Survey survey = SurveyLegend(svg.Text(), exact ? measure : static_cast<TextMeasure&>(bounding));
    const auto typedWidth = ParseReal(form.Text(Field::EditPaginaBreedte));
    const auto beyondTheWidth = [&] { return typedWidth && survey.reach.right > static_cast<double>(*typedWidth); };
    bool usedTheFonts = exact || bounding.UsedTheFonts();
    if (!usedTheFonts && (beyondTheWidth() || !survey.overlaps.empty())) {
        survey = SurveyLegend(svg.Text(), measure);
        usedTheFonts = true;
    }
    if (fit) {
        fitted.Text(Field::EditPaginaBreedte) = WidthText(survey.reach.right + p.Marge);
        outcome.error = MaakSVGCode(fitted, p, svg, blocks);
        if (outcome.error)
            return outcome;
        p.FittedWidth = fitted.Text(Field::EditPaginaBreedte);
    } else if (beyondTheWidth()) {
        outcome.warnings.push_back({MessageId::kBeyondTheWidth,
                                    {survey.reach.element, WidthText(survey.reach.right),
                                     form.Text(Field::EditPaginaBreedte), WidthText(survey.reach.right + p.Marge)}});
    }
    // Fitting moves no text up or down: the boxes of the first build tell.
    for (Message& finding : survey.overlaps)
        outcome.warnings.push_back(std::move(finding));
    if (auto missing = MissingColours(form, p.AantalParten))
        outcome.warnings.push_back(std::move(*missing));
    if (auto note = usedTheFonts ? measure.FallbackNote(p.Lettertype) : std::nullopt)
        outcome.warnings.push_back(std::move(*note));
    return outcome;
}

}  // namespace legend
