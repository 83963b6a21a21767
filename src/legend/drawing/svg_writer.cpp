#include "legend/drawing/svg_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "legend/drawing/document.h"
#include "legend/drawing/xml_escape.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kInGroup = "      ";
constexpr std::string_view kTopLevel = "   ";
constexpr std::string_view kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

// The layers of a legend written in layers: the part a top-level comment
// starts, its stable id and the name Inkscape shows. A part not listed
// gets an id of its place. The value labels of a symbols part follow it as
// a layer of their own, so a cartographer can restyle or move them apart.
struct LayerName {
    std::string_view comment;
    std::string_view id;
    std::string_view label;
};
constexpr std::array kLayerNames = std::to_array<LayerName>({
    {"Legend frame", "frame", "Frame"},
    {"Title and description", "title", "Title"},
    {"Colored pies", "symbols", "Symbols"},
    {"Bar chart with labels", "symbols", "Symbols"},
    {"Circles with labels", "symbols", "Symbols"},
    {"Squares with labels", "symbols", "Symbols"},
    {"Colour ramp", "symbols", "Symbols"},
    {"Colored boxes with category names", "key", "Key"},
    {"Proportional lines with labels", "symbols", "Symbols"},
    {"Bivariate grid", "key", "Key"},
    {"Axes of the bivariate grid", "labels", "Labels"},
});
constexpr LayerName kLabelsLayer = {"", "labels", "Labels"};

// The number text of the last few numbers written: a key's boxes share
// their width and height, its labels their x, and each slice starts where
// the one before ended, so most numbers of a long legend repeat.
template <size_t kKept = 8>
class RecentNumbers {
public:
    // The reference holds until the next call.
    const std::string& Text(Real number)
    {
        const ExtendedBits bits = number.Bits();
        for (const Entry& entry : entries_)
            if (entry.used && entry.bits == bits)
                return entry.text;
        Entry& entry = entries_[next_++ % entries_.size()];
        entry = {bits, GetalTekst(number), true};
        return entry.text;
    }

private:
    struct Entry {
        ExtendedBits bits{};
        std::string text;
        bool used = false;
    };
    std::array<Entry, kKept> entries_;
    size_t next_ = 0;
};

// One line's bytes, its pieces copied in with memcpy: a string's append
// costs more than the copy for pieces this short, most of all in
// WebAssembly, where the copy is one memory.copy.
class LineBuffer {
public:
    void Clear() { size_ = 0; }

    void Put(std::string_view piece)
    {
        if (piece.empty())
            return;  // its data() may be null, which memcpy must not get
        if (size_ + piece.size() > bytes_.size())
            bytes_.resize(std::max(2 * bytes_.size(), size_ + piece.size()));
        std::memcpy(bytes_.data() + size_, piece.data(), piece.size());
        size_ += piece.size();
    }

    std::string_view Text() const { return {bytes_.data(), size_}; }

private:
    std::vector<char> bytes_ = std::vector<char>(256);
    size_t size_ = 0;
};

// Each element's line is put together piece by piece in one buffer.
class LineWriter {
public:
    // The shapes' outline and fill texts are put together once: a setting
    // left at its start keeps each element's own spelling of it.
    LineWriter(SvgText& svg, const std::string& family, const ShapeStyle& shapes, bool fontSizeUnit,
               const ReaderText* reader, bool layers)
        : svg_(svg), family_(family), fontUnit_(fontSizeUnit ? "px" : ""), reader_(reader), layers_(layers),
          frame_(shapes.frame),
          frameStroke_(shapes.frameWidth.empty() ? "" : "stroke-width:" + shapes.frameWidth + "; "),
          frameInset_(shapes.frameInset)
    {
        const std::string colour = XmlEscaped(shapes.outlineColour);
        const auto given = [](const std::string& set, std::string_view start) {
            return set.empty() ? std::string(start) : set;
        };
        sliceEnd_ = "; fill-opacity: " + given(shapes.fillOpacity, "1") + "; stroke:" + given(colour, "black") +
                    "; stroke-width: " + given(shapes.outlineWidth, "1") + "\"/>";
        circleStroke_ = "\" stroke=\"" + given(colour, "black") + "\" stroke-width=\"" + given(shapes.outlineWidth, "1") +
                        "\" fill=\"";
        circleOpacity_ = shapes.fillOpacity.empty() ? "" : "\" fill-opacity=\"" + shapes.fillOpacity;
        rectStroke_ = "\" style=\"stroke:" + given(colour, "#000000") + "; " +
                      (shapes.outlineWidth.empty() ? "" : "stroke-width:" + shapes.outlineWidth + "; ");
        keyOpacity_ = shapes.fillOpacity.empty() ? "" : "; fill-opacity: " + shapes.fillOpacity;
        // A pattern's lines fade as the fills they stand for.
        patternOpacity_ = shapes.fillOpacity.empty() ? "" : "; stroke-opacity: " + shapes.fillOpacity;
        lineOpacity_ = shapes.fillOpacity.empty() ? "" : ";stroke-opacity:" + shapes.fillOpacity;
        // An outline-only box shows its colour in its outline: never none.
        outlineOfAKey_ = shapes.outlinePoints > 0 ? given(shapes.outlineWidth, "1") : "1";
    }

    void operator()(const PlanFrame& frame)
    {
        const std::string width = XmlEscaped(frame.width);
        const std::string height = numbers_.Text(frame.height);
        svg_.Replace(kHeaderLine1);
        svg_.AppendLine(kHeaderLine2);
        Line("<svg xmlns=\"", kSvgNamespace, "\" version=\"1.1\" width=\"", width, frame.unit, "\" height=\"", height,
             frame.unit, "\" viewBox=\"0 0 ", width, " ", height, layers_ ? "\" xmlns:inkscape=\"" : "",
             layers_ ? kInkscapeNamespace : "", reader_ ? "\" role=\"img\">" : "\">");
        if (reader_) {
            Line(kTopLevel, "<title>", XmlEscaped(reader_->title), "</title>");
            Line(kTopLevel, "<desc>", XmlEscaped(reader_->description), "</desc>");
        }
        if (!frame_)
            return;
        StartLayer("Legend frame");
        Line("   <!-- Legend frame -->");
        if (frameInset_.value() > 0 && frame.widthNumber) {
            // A thin frame lies wholly inside the picture: readers that cut
            // at its edge would show half of it.
            Line("   <rect x=\"", frameInset_, "\" y=\"", frameInset_, "\" height=\"",
                 frame.height - 2 * frameInset_, "\" width=\"", *frame.widthNumber - 2 * frameInset_,
                 "\" style=\"stroke:#000000; ", frameStroke_, "fill:white\" />");
            return;
        }
        Line("   <rect x=\"0\" y=\"0\" height=\"", height, "\" width=\"", width,
             "\" style=\"stroke:#000000; ", frameStroke_, "fill:white\" />");
    }

    void operator()(const PlanComment& comment)
    {
        if (comment.indent == static_cast<int>(kTopLevel.size()))
            StartLayer(comment.text);
        Line(std::string(static_cast<size_t>(comment.indent), ' '), "<!-- ", comment.text, " -->");
    }

    void operator()(const PlanGroup& group)
    {
        Line("   <g transform=\"translate(", group.origin.x, " ", group.origin.y, ") scale(1)\">");
        groupLine_ = std::string(line_.Text());
        groupInLabels_ = false;
    }

    void operator()(const PlanGroupEnd&)
    {
        Line("   </g>");
        if (groupInLabels_)
            labels_.push_back("   </g>");
        groupLine_.clear();
        groupInLabels_ = false;
    }
    void operator()(const PlanDocumentEnd&)
    {
        EndLayer();
        Line("</svg>");
    }

    void operator()(const PlanText& text)
    {
        const std::string size = GetalTekst(Real(text.size)) + std::string(fontUnit_);
        const std::string content = XmlEscaped(text.text);
        switch (text.kind) {
        case TextKind::TitleLine:
            Line(kTopLevel, "<text x=\"", text.at.x, "\" y= \"", text.at.y, "\" style=\"font-family:", family_,
                 ";font-size:", size, ";font-weight:", text.bold ? "bold" : "normal", "\">", content, "</text>");
            break;
        case TextKind::ValueLabel:
            DivertToLabels();
            Line(kInGroup, "<text x=\"", text.at.x, "\" y= \"", text.at.y, AnchorText(text.anchor),
                 "\" style=\"font-family: ", family_, ";font-size:", size, ";\">", content, "</text>");
            break;
        case TextKind::KeyLabel:
            Line(kInGroup, "<text x=\"", text.at.x, "\" y=\"", text.at.y, AnchorText(text.anchor),
                 "\" style=\"font-family:", family_, ";font-size:", size, ";\">", content, "</text>");
            break;
        }
    }

    void operator()(const PlanCircle& circle)
    {
        const std::string fill = XmlEscaped(circle.fill);
        const std::string stroke = circle.ownLine > 0 ? OwnStroke(circle.ownLine, circle.ownColour) : circleStroke_;
        Line(kInGroup, "<circle cx=\"", circle.centre.x, "\" cy=\"", circle.centre.y, "\" r= \"", circle.radius,
             stroke, fill, fill == "none" ? "" : circleOpacity_, "\"/>");
    }

    void operator()(const PlanLine& line)
    {
        const std::string width = numbers_.Text(line.width);
        if (line.points.size() == 2) {
            const PlanPoint& a = line.points[0];
            const PlanPoint& b = line.points[1];
            const std::string colour = line.colour.empty() ? std::string("#000000") : XmlEscaped(line.colour);
            // A category's line fades as the key's fills do; leaders stay black.
            Line(kInGroup, "<line x1=\"", a.x, "\" y1=\"", a.y, "\" x2=\"", b.x, "\" y2=\"", b.y,
                 "\" style=\"stroke:", colour, ";stroke-width:", width, line.colour.empty() ? "" : lineOpacity_,
                 ";\"/>");
            return;
        }
        std::string list;
        for (const PlanPoint& point : line.points) {
            list += list.empty() ? "" : " ";
            list += numbers_.Text(point.x);
            list += ',';
            list += numbers_.Text(point.y);
        }
        Line(kInGroup, "<polyline points=\"", list, "\" style=\"fill:none;stroke:#000000;stroke-width:", width,
             ";\"/>");
    }

    void operator()(const PlanRect& rect)
    {
        if (rect.kind == RectKind::KeyOutline) {
            const std::string width = rect.ownLine > 0 ? numbers_.Text(rect.ownLine) : outlineOfAKey_;
            Line(kInGroup, "<rect x=\"", rect.at.x, "\" y=\"", rect.at.y, "\" height=\"", rect.height, "\" width=\"",
                 rect.width, "\" style=\"fill:none; stroke:", XmlEscaped(rect.fill), "; stroke-width:", width, "\"/>");
            return;
        }
        const bool bar = rect.kind == RectKind::Bar;
        const std::string fill = bar ? "fill:#FFFFFF" : "fill: " + XmlEscaped(rect.fill);
        const std::string stroke = rect.ownColour == "none" ? std::string("\" style=\"stroke:none; ")
                                   : rect.ownLine > 0       ? "\" style=\"stroke:" + OwnColour(rect.ownColour, "#000000") +
                                                            "; stroke-width:" + numbers_.Text(rect.ownLine) + "; "
                                                            : rectStroke_;
        Line(kInGroup, "<rect x=\"", rect.at.x, "\" y=\"", rect.at.y, "\" height=\"", rect.height, "\" width=\"",
             rect.width, stroke, fill, bar ? "" : keyOpacity_, "\"/>");
    }

    // A pattern's lines in one path of segments, its dots in one path of squares.
    void operator()(const PlanPattern& pattern)
    {
        const std::string colour = XmlEscaped(pattern.colour);
        // Each number's text appended before the next is asked for: the
        // recent numbers' texts hold only until then.
        const auto put = [&](std::string& d, std::string_view before, Real number) {
            d += before;
            d += numbers_.Text(number);
        };
        if (!pattern.lines.empty()) {
            std::string d;
            for (const auto& [from, to] : pattern.lines) {
                put(d, d.empty() ? "M" : " M", from.x);
                put(d, ",", from.y);
                put(d, " L", to.x);
                put(d, ",", to.y);
            }
            Line(kInGroup, "<path d=\"", d, "\" style=\"fill:none; stroke:", colour,
                 "; stroke-width:", numbers_.Text(pattern.lineWidth), patternOpacity_, "\"/>");
        }
        if (!pattern.dots.empty()) {
            const std::string side = numbers_.Text(pattern.dotSize);
            std::string d;
            for (const PlanPoint& dot : pattern.dots) {
                put(d, d.empty() ? "M" : " M", dot.x);
                put(d, ",", dot.y);
                d += " h" + side + " v" + side + " h-" + side + " z";
            }
            Line(kInGroup, "<path d=\"", d, "\" style=\"fill:", colour, "; stroke:none", keyOpacity_, "\"/>");
        }
    }

    void operator()(const PlanPolygon& polygon)
    {
        std::string list;
        for (const PlanPoint& corner : polygon.corners) {
            list += list.empty() ? "" : " ";
            list += corners_.Text(corner.x);
            list += ',';
            list += corners_.Text(corner.y);
        }
        Line(kInGroup, "<polygon points=\"", list, rectStroke_, "fill: ", XmlEscaped(polygon.fill), keyOpacity_,
             "\"/>");
    }

    void operator()(const PlanPie& pie) { pieRadius_ = XmlEscaped(pie.radiusText); }

    void operator()(const PlanSlice& slice)
    {
        const std::string& r = pieRadius_;
        const std::string fill = XmlEscaped(slice.fill);
        if (slice.fullDisc) {
            Line(kInGroup, "<circle cx=\"", r, "\" cy=\"", r, "\" r=\"", r, "\" style=\"fill:", fill, sliceEnd_);
            return;
        }
        Line(kInGroup, "<path d=\"M", r, ",", r, " L", slice.from.x, ",", slice.from.y, " A", r, ",", r,
             slice.clockwise ? " 0 0,1 " : " 0 0,0 ", slice.to.x, ",", slice.to.y, " z\" style=\"fill:", fill,
             sliceEnd_);
    }

    void operator()(const PlanGradient& gradient)
    {
        Line(kInGroup, "<defs><linearGradient id=\"", XmlEscaped(gradient.id),
             "\" gradientUnits=\"userSpaceOnUse\" x1=\"", gradient.from.x, "\" y1=\"", gradient.from.y, "\" x2=\"",
             gradient.to.x, "\" y2=\"", gradient.to.y, "\">");
        for (const PlanStop& stop : gradient.stops)
            Line(kInGroup, "   <stop offset=\"", stop.offset, "\" stop-color=\"", XmlEscaped(stop.colour), "\"/>");
        Line(kInGroup, "</linearGradient></defs>");
    }

private:
    static std::string OwnColour(const std::string& colour, std::string_view start)
    {
        return colour.empty() ? std::string(start) : XmlEscaped(colour);
    }

    // A text that does not start at its point says where it stands.
    static std::string_view AnchorText(TextAnchor anchor)
    {
        switch (anchor) {
        case TextAnchor::Start: break;
        case TextAnchor::Middle: return "\" text-anchor=\"middle";
        case TextAnchor::End: return "\" text-anchor=\"end";
        }
        return {};
    }

    std::string OwnStroke(double width, const std::string& colour)
    {
        return "\" stroke=\"" + (colour.empty() ? std::string("black") : XmlEscaped(colour)) + "\" stroke-width=\"" +
               numbers_.Text(width) + "\" fill=\"";
    }

    // A top-level part begins: the layer before it ends, and its own starts.
    void StartLayer(std::string_view comment)
    {
        if (!layers_)
            return;
        EndLayer();
        const auto named = std::find_if(kLayerNames.begin(), kLayerNames.end(),
                                        [&](const LayerName& layer) { return layer.comment == comment; });
        std::string id = named != kLayerNames.end() ? std::string(named->id) : "part-" + std::to_string(++parts_);
        const std::string label = named != kLayerNames.end() ? std::string(named->label) : XmlEscaped(comment);
        OpenLayer(id, label);
        inLayer_ = true;
        labelsApart_ = id.starts_with("symbols");
    }

    void OpenLayer(std::string id, std::string_view label)
    {
        // Two parts of the same name (a kind with two bodies) keep their ids apart.
        while (std::find(layerIds_.begin(), layerIds_.end(), id) != layerIds_.end())
            id += "-2";
        layerIds_.push_back(id);
        Line(kTopLevel, "<g id=\"", id, "\" inkscape:groupmode=\"layer\" inkscape:label=\"", label, "\">");
    }

    // The layer ends; the value labels kept back from it follow as their own
    // layer, each in a group placed as the one it came from, so the picture
    // stays as it was.
    void EndLayer()
    {
        if (inLayer_)
            Line(kTopLevel, "</g>");
        inLayer_ = false;
        labelsApart_ = false;
        if (labels_.empty())
            return;
        OpenLayer(std::string(kLabelsLayer.id), kLabelsLayer.label);
        for (const std::string& line : labels_)
            svg_.AppendLine(line);
        labels_.clear();
        Line(kTopLevel, "</g>");
    }

    // The next line goes to the labels' layer, opening its group there first.
    void DivertToLabels()
    {
        if (!labelsApart_)
            return;
        if (!groupInLabels_ && !groupLine_.empty())
            labels_.push_back(groupLine_);
        groupInLabels_ = !groupLine_.empty();
        divert_ = true;
    }

    void Put(std::string_view piece) { line_.Put(piece); }
    void Put(Real number) { line_.Put(numbers_.Text(number)); }

    template <typename... Pieces>
    void Line(const Pieces&... pieces)
    {
        line_.Clear();
        (Put(pieces), ...);
        if (divert_)
            labels_.emplace_back(line_.Text());
        else
            svg_.AppendLine(line_.Text());
        divert_ = false;
    }

    SvgText& svg_;
    const std::string& family_;
    const std::string_view fontUnit_;  // after each font size
    const ReaderText* reader_;         // the title and description, if written
    const bool layers_;
    bool inLayer_ = false;
    bool labelsApart_ = false;        // this layer's value labels go to the labels' layer
    bool divert_ = false;             // the next line is one of those labels
    std::vector<std::string> labels_;  // the labels' layer's lines, kept back
    std::string groupLine_;           // the open group's line, empty outside one
    bool groupInLabels_ = false;      // the open group is opened in the labels' layer too
    int parts_ = 0;
    std::vector<std::string> layerIds_;
    const bool frame_;
    const std::string frameStroke_;  // empty: the frame keeps SVG's width of 1
    const Real frameInset_;          // 0: the frame on the picture's edge
    std::string sliceEnd_, circleStroke_, circleOpacity_, rectStroke_, keyOpacity_, outlineOfAKey_, patternOpacity_, lineOpacity_;
    RecentNumbers<> numbers_;
    // A turned grid's corners: every cell shares them with its neighbours.
    RecentNumbers<24> corners_;
    LineBuffer line_;
    std::string pieRadius_;  // as typed, escaped
};

}  // namespace

void WriteSvg(const LegendPlan& plan, SvgText& svg)
{
    // About 100 bytes a line: the text grows once or twice, not line by line.
    // About the length of a slice's line, the longest of the many: a large
    // legend's text then grows no more while it is written.
    svg.Reserve(svg.Text().size() + plan.elements.size() * 115);
    LineWriter writer(svg, plan.family, plan.shapes, plan.fontSizeUnit, plan.reader ? &*plan.reader : nullptr,
                      plan.layers);
    for (const PlanElement& element : plan.elements)
        std::visit(writer, element);
}

}  // namespace legend
