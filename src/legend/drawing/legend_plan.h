#pragma once

// A built legend as data: every element in drawing order with its geometry
// in points, relative to the group it stands in. The SVG writer turns a plan
// into text without computing anything; the checks (reach, overlaps) read
// the plan instead of the text. Numbers are kept in the build's extended
// precision, so that the text shows exactly what the build computed.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "legend/numbers/checked_real.h"

namespace legend {

struct PlanPoint {
    Real x, y;
};

// The root element and the frame: as wide as the width text says (typed,
// or what fitting chose), as high as the legend.
struct PlanFrame {
    std::string width;  // not yet escaped
    Real height;
    std::string unit;   // after the root element's width and height
    // The width as a number, for a frame drawn inside the picture; none
    // when the width text does not read.
    std::optional<Real> widthNumber = {};
};

// A comment line, indented by `indent` blanks.
struct PlanComment {
    int indent;
    std::string text;
};

// A group translated to `origin`; what follows stands in it until its end.
struct PlanGroup {
    PlanPoint origin;
};
struct PlanGroupEnd {};
struct PlanDocumentEnd {};

// The spellings of the three kinds of text, which differ in small ways.
enum class TextKind {
    TitleLine,   // the title block's lines: at the top level, with a weight
    ValueLabel,  // size circles and bar scale: "y= " and "font-family: "
    KeyLabel,    // the colour key's labels
};

// Where a text stands against its point: it starts there (SVG's default),
// is centred on it, or ends there.
enum class TextAnchor { Start, Middle, End };

// A text starts at `at`, on its baseline (SVG's default anchor), in the
// legend's font family; or is centred on it, or ends there, as its anchor says.
struct PlanText {
    TextKind kind;
    PlanPoint at;
    std::string text;  // not yet escaped
    double size;
    bool bold = false;
    TextAnchor anchor = TextAnchor::Start;
};

// A size symbol that must stay visible where the shapes have no outline
// (an unfilled circle, or one nested in another of its colour) is drawn
// with a black line this wide of its own; 0: the shapes' outline.
struct PlanCircle {
    PlanPoint centre;
    Real radius;
    std::string fill;  // not yet escaped
    double ownLine = 0;
    std::string ownColour = {};  // of that own line, not yet escaped; empty: black
};

// A straight line or a leader, stroked black unless it has a colour of its
// own (a category's line in the key); a polyline with more points is a
// leader that bends.
struct PlanLine {
    std::vector<PlanPoint> points;
    double width = 1;
    std::string colour = {};  // not yet escaped; empty: black
};

enum class RectKind {
    Bar,         // white, outlined
    KeyBox,      // a category's colour
    KeyOutline,  // no fill, outlined in a category's colour
};
struct PlanRect {
    RectKind kind;
    PlanPoint at;
    Real width, height;
    std::string fill = {};  // KeyBox and KeyOutline only; not yet escaped
    double ownLine = 0;     // KeyBox and KeyOutline, as a circle's
    std::string ownColour = {};  // of that own line, not yet escaped; empty: black; "none": no line
};

// A key box's fill pattern inside the box, as lines (segments, each from
// one point to the next) or dots (squares by their top left corners), in
// the category's colour. Drawn as shapes, not as an SVG pattern, so that
// every reader shows it (QGIS's and Qt's SVG renderers draw no patterns).
struct PlanPattern {
    std::vector<std::pair<PlanPoint, PlanPoint>> lines;
    double lineWidth = 0;
    std::vector<PlanPoint> dots;
    Real dotSize = 0;
    std::string colour;  // not yet escaped
};

// The pie whose slices follow: centred on (radius, radius), its radius
// written as typed.
struct PlanPie {
    std::string radiusText;  // not yet escaped
    Real radius;
};

// A slice of the pie: from the centre to the rim point `from`, along the rim
// counter-clockwise to `to`; a pie of one slice is a full disc.
struct PlanSlice {
    PlanPoint from, to;
    std::string fill;  // not yet escaped
    bool fullDisc = false;
    bool clockwise = false;  // the arc runs clockwise from `from` to `to`
};

// A linear gradient that a rect of the group fills with (its fill
// "url(#id)"): from `from` (offset 0) to `to` (offset 1) in the group's
// points, each stop's colour at its offset, the colours beyond the ends
// those of the first and last stop.
struct PlanStop {
    Real offset;         // 0 to 1
    std::string colour;  // not yet escaped
};
struct PlanGradient {
    std::string id;
    PlanPoint from, to;
    std::vector<PlanStop> stops;
};

// A filled shape of straight sides from corner to corner, outlined as the
// key's boxes are: a cell of a grid turned on its corner.
struct PlanPolygon {
    std::vector<PlanPoint> corners;
    std::string fill;  // not yet escaped
};

using PlanElement = std::variant<PlanFrame, PlanComment, PlanGroup, PlanGroupEnd, PlanDocumentEnd, PlanText,
                                 PlanCircle, PlanLine, PlanRect, PlanPie, PlanSlice, PlanGradient, PlanPattern,
                                 PlanPolygon>;

// How the shapes are drawn where the legend's settings change it: a text
// left empty keeps each element's own spelling of the start value.
struct ShapeStyle {
    std::string outlineColour;  // not yet escaped; "none" draws no outline
    std::string outlineWidth;   // a number text
    std::string fillOpacity;    // a number text
    bool frame = true;          // the legend's own frame and white background
    std::string frameWidth;     // a number text; empty: the frame's own 1
    Real frameInset = 0;        // how far the frame's rectangle lies inside the picture
    double outlinePoints = 1;   // the outline width as a number; 0: none
};

// What a screen reader says of the legend: its <title> and <desc>.
struct ReaderText {
    std::string title;        // not yet escaped
    std::string description;  // not yet escaped
};

struct LegendPlan {
    std::vector<PlanElement> elements;
    std::string family;  // of every text
    ShapeStyle shapes;
    // Font sizes written with their unit (the user unit, px), which CSS
    // needs in a style: browsers take a bare number for 16 px.
    bool fontSizeUnit = false;
    // The legend as one picture (role="img") with a title and a description,
    // for screen readers and searches; none: not written.
    std::optional<ReaderText> reader;
    // Each part (frame, title, symbols, key) in a group of its own that
    // Inkscape shows as a named layer, with a stable id.
    bool layers = false;

    template <typename Element>
    void Add(Element element)
    {
        elements.emplace_back(std::move(element));
    }
    // The frame, which fitting widens once the contents are known.
    PlanFrame* Frame() { return elements.empty() ? nullptr : std::get_if<PlanFrame>(&elements.front()); }
};

}  // namespace legend
