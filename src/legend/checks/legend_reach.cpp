#include "legend/checks/legend_reach.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace legend {
namespace {

// A text as a message names it: its first characters (whole ones, a letter
// with its accents), and the whole text for who asks.
Message Shortened(std::string_view text, TextMeasure& measure)
{
    constexpr size_t kShown = 30;
    if (text.size() <= kShown)  // bytes: no more characters than that
        return Message(std::string(text));
    const std::vector<size_t> ends = measure.CharacterEnds(text);
    if (ends.size() <= kShown)
        return Message(std::string(text));
    return Message(MessageId::kShortened,
                   {Message(std::string(text.substr(0, ends[kShown - 1]))), Message(std::string(text))});
}

double Value(Real number)
{
    return static_cast<double>(number.value());
}

// A text of nothing but blanks and line breaks draws nothing.
bool DrawsNothing(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The part of the legend a text covers: from its baseline up to the height
// of its capitals and digits, as wide as it is drawn. Descenders are left
// out, so that lines set a font size apart do not count as overlapping.
struct TextBox {
    double left, right, top, bottom;
    std::string_view text;  // in the surveyed plan
};
constexpr double kCapHeight = 0.7;  // of the font size

// Half the outline's width lies outside each shape outlined 1 wide.
constexpr double kHalfStroke = 0.5;

class Walker {
public:
    Walker(TextMeasure& measure, const std::string& family) : measure_(measure), family_(family) {}

    void Walk(const LegendPlan& plan)
    {
        for (const PlanElement& element : plan.elements)
            std::visit(*this, element);
    }

    void operator()(const PlanGroup& group)
    {
        const Origin& parent = origins_.back();
        origins_.push_back({parent.x + Value(group.origin.x), parent.y + Value(group.origin.y)});
    }
    void operator()(const PlanGroupEnd&)
    {
        if (origins_.size() > 1)
            origins_.pop_back();
    }
    void operator()(const PlanFrame&) {}  // the frame itself does not count
    void operator()(const PlanComment&) {}
    void operator()(const PlanDocumentEnd&) {}

    void operator()(const PlanText& text)
    {
        const double width =
            DrawsNothing(text.text) ? 0 : measure_.Width(text.text, family_, text.size, text.bold);
        const double before = text.anchor == TextAnchor::End ? width : text.anchor == TextAnchor::Middle ? width / 2 : 0;
        const double left = X(text.at.x) - before, baseline = Y(text.at.y);
        Consider(left + width, MessageId::kTheText, text.text);
        if (width > 0)
            texts_.push_back({left, left + width, baseline - kCapHeight * text.size, baseline, text.text});
    }
    void operator()(const PlanCircle& circle)
    {
        Consider(X(circle.centre.x) + Value(circle.radius) + kHalfStroke, MessageId::kACircle);
    }
    void operator()(const PlanRect& rect)
    {
        Consider(X(rect.at.x) + Value(rect.width) + kHalfStroke, MessageId::kABoxOrBar);
    }
    void operator()(const PlanLine& line)
    {
        double right = Value(line.points.front().x);
        for (const PlanPoint& point : line.points)
            right = std::max(right, Value(point.x));
        Consider(X(right) + line.width / 2, MessageId::kALine);
    }
    void operator()(const PlanGradient&) {}  // drawn only by the rect it fills
    void operator()(const PlanPattern&) {}  // inside its box, which counts
    void operator()(const PlanPolygon& polygon)
    {
        for (const PlanPoint& corner : polygon.corners)
            Consider(X(corner.x) + kHalfStroke, MessageId::kABoxOrBar);
    }
    void operator()(const PlanPie& pie) { pieRadius_ = Value(pie.radius); }
    void operator()(const PlanSlice& slice)
    {
        // Centred on (r, r): the pie reaches 2r.
        Consider(X(2 * pieRadius_) + kHalfStroke, slice.fullDisc ? MessageId::kACircle : MessageId::kThePie);
    }

    Reach TheReach()
    {
        if (right_ == 0)
            return {};
        return {right_,
                element_ == MessageId::kTheText ? Message(element_, {Shortened(text_, measure_)}) : Message(element_)};
    }

    std::vector<TextBox> texts_;

private:
    struct Origin {
        double x = 0, y = 0;
    };

    double X(Real x) const { return origins_.back().x + Value(x); }
    double Y(Real y) const { return origins_.back().y + Value(y); }

    // An element reaching `right`; a text is named by what it says.
    void Consider(double right, MessageId element, std::string_view text = {})
    {
        if (right > right_) {
            right_ = right;
            element_ = element;
            text_ = text;
        }
    }

    double right_ = 0;
    MessageId element_ = MessageId::kALine;
    std::string_view text_;

    TextMeasure& measure_;
    const std::string& family_;
    double pieRadius_ = 0;
    std::vector<Origin> origins_ = {Origin{}};
};

// Texts that cover part of one another by more than this, in points each
// way, overlap; boxes that only touch do not.
constexpr double kOverlapTolerance = 0.5;

// At most this many overlapping pairs are named one by one.
constexpr size_t kNamedOverlaps = 3;

// How crowded the boxes lie along one axis: their extents summed over the
// span they cover. A sweep along the less crowded axis meets each box's
// few neighbours only (a column of labels from the top, a row from the left).
template <typename Start, typename End>
double Crowding(const std::vector<TextBox>& boxes, Start start, End end)
{
    double least = std::numeric_limits<double>::infinity(), most = -least, summed = 0;
    for (const TextBox& box : boxes) {
        least = std::min(least, start(box));
        most = std::max(most, end(box));
        summed += end(box) - start(box);
    }
    return most > least ? summed / (most - least) : std::numeric_limits<double>::infinity();
}

// Pairs of texts whose boxes overlap, found by sweeping the boxes along the
// axis on which they are least crowded.
std::vector<Message> OverlapFindings(std::vector<TextBox> boxes, TextMeasure& measure)
{
    const auto top = [](const TextBox& box) { return box.top; };
    const auto bottom = [](const TextBox& box) { return box.bottom; };
    const auto left = [](const TextBox& box) { return box.left; };
    const auto right = [](const TextBox& box) { return box.right; };
    const bool down = boxes.empty() || Crowding(boxes, top, bottom) <= Crowding(boxes, left, right);
    // Along the sweep, and across it.
    const auto start = [&](const TextBox& box) { return down ? box.top : box.left; };
    const auto end = [&](const TextBox& box) { return down ? box.bottom : box.right; };
    const auto acrossStart = [&](const TextBox& box) { return down ? box.left : box.top; };
    const auto acrossEnd = [&](const TextBox& box) { return down ? box.right : box.bottom; };
    std::sort(boxes.begin(), boxes.end(), [&](const TextBox& a, const TextBox& b) { return start(a) < start(b); });
    std::vector<Message> findings;
    size_t more = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size() && start(boxes[j]) < end(boxes[i]) - kOverlapTolerance; ++j) {
            const double across = std::min(acrossEnd(boxes[i]), acrossEnd(boxes[j])) -
                                  std::max(acrossStart(boxes[i]), acrossStart(boxes[j]));
            if (across <= kOverlapTolerance)
                continue;
            if (findings.size() < kNamedOverlaps)
                findings.push_back({MessageId::kTextsOverlap,
                                    {Shortened(boxes[i].text, measure), Shortened(boxes[j].text, measure)}});
            else
                ++more;
        }
    }
    if (more > 0)
        findings.push_back({MessageId::kMoreOverlaps, {std::to_string(more)}});
    return findings;
}

}  // namespace

Survey SurveyPlan(const LegendPlan& plan, TextMeasure& measure)
{
    Walker walker(measure, plan.family);
    walker.Walk(plan);
    return {walker.TheReach(), OverlapFindings(std::move(walker.texts_), measure)};
}

}  // namespace legend
