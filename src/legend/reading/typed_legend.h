#pragma once

// A legend as the planners take it: every setting read once into numbers,
// flags and texts. Only the reader (legend_reader.h) makes one from a form's
// texts; a caller with numbers of its own may fill one directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "legend/drawing/legend_plan.h"
#include "legend/drawing/size_rule.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/palettes/palette_table.h"

namespace legend {

// A value the build reads at a step of its own, whose failure ends the
// build only at that step: what was stored and written before it stays.
// The object size, the category count, the maximal value, the bar width and
// the legend width are read this way; a value read once is taken as often
// as a plan needs it.
template <typename T>
class Deferred {
public:
    Deferred(T value) : value_(std::move(value)) {}
    Deferred(Message failure, Field setting) : value_(std::move(failure)), setting_(setting) {}

    // The value, or the end of the build with the message of its failure,
    // which names the setting.
    const T& Get() const
    {
        if (const Message* failure = std::get_if<Message>(&value_))
            throw LegendError(*failure, setting_);
        return std::get<T>(value_);
    }
    // The value when it read; nothing otherwise.
    const T* If() const { return std::get_if<T>(&value_); }
    // The message of its failure; nothing when it read.
    const Message* Failure() const { return std::get_if<Message>(&value_); }

private:
    std::variant<T, Message> value_;
    Field setting_ = Field::EditLegendaTitel;  // of a failure
};

// A fill pattern in a class's colour, as QGIS's brushes and line pattern
// fills paint one: parallel lines, or dots.
struct FillPattern {
    // The lines' angles, in degrees counter-clockwise from the horizontal
    // (QGIS's line pattern fill turns them so); two cross. None: dots.
    std::vector<double> angles;
    double spacing = 0;    // between neighbouring lines, in points
    double lineWidth = 0;  // in points
    // The dots: a tile of 4 × 4 cells, bit c of row r painting cell (c, r),
    // as Qt's dense brushes do.
    std::array<std::uint8_t, 4> dotRows{};

    bool IsDots() const { return angles.empty(); }
};

// A class's own symbol as its QGIS layer draws it; what is not given keeps
// the key's drawing (its outline, the 2 pt of a line, a solid fill).
struct CategorySymbol {
    std::optional<double> outlineWidth;  // in points; 0: none
    std::string outlineColour;           // empty: the key's; not yet escaped
    std::optional<double> lineWidth;     // of a line symbol, in points
    std::optional<FillPattern> pattern;  // in the category's colour
    std::string background;              // under the pattern; empty: none; not yet escaped
};

// A category's label and colour: the grid's cells, or for a row the grid
// does not have, what a new row starts with.
struct Category {
    std::string label;   // not yet escaped
    std::string colour;  // not yet escaped
    bool typed = true;   // the grid has the row (a start row never lacks a colour)
    CategorySymbol symbol = {};
};

// The family and sizes of the legend's texts, in points.
struct TextStyle {
    std::string family = "Arial";
    double titleSize = 14;
    double descriptionSize = 12;
    double labelSize = 10;
};

// The layout: as the legend was always drawn, or as printed atlases draw
// it (thin lines, plain numbers, pies from 12 o'clock clockwise).
enum class LegendStyle { Classic, Atlas };

// Where the pie's first slice starts (degrees clockwise from 12 o'clock)
// and which way the slices run.
struct PieTurn {
    double startAngle = 90;
    bool clockwise = false;

    bool IsClassic() const { return startAngle == 90 && !clockwise; }
};

// How a category's symbol is drawn in the key.
// In the order of the key-shape setting's words (settings.h).
enum class KeyShape { Box, Outline, Line, Circle };

// How the key of categories is laid out.
struct KeySettings {
    KeyShape shape = KeyShape::Box;
    // The break values at the boundaries between touching boxes instead of
    // a label per box: n + 1 values for n classes, rising.
    bool breaks = false;
    std::vector<double> breakValues;
    std::string noData;                  // one more box's label; empty: none
    std::string noDataColour = "#cccccc";
    bool horizontal = false;
    int columns = 1;
    // The key stands beside a size legend's symbols, as one legend (a kind
    // with size symbols draws it so; see LegendKind::WithKey).
    bool besideSizes = false;

    bool HasNoData() const { return !noData.empty(); }
    // The plain rows of one column, as the key was always drawn.
    bool IsPlainColumn() const { return !breaks && !horizontal && columns == 1; }
};

// A continuous colour ramp's colours as read: each colour as typed, and
// where the colours were placed at values (V=C), their values, rising.
struct RampColours {
    std::vector<std::string> colours;
    std::vector<double> values;  // empty: the colours spread evenly
};

// How a colour ramp is drawn: its own colours, or else the palette's.
struct RampSettings {
    RampColours own;                       // none given: empty
    const PaletteRow* palette = nullptr;   // the palette setting's; none: none
    bool reverse = false;                  // the palette's colours last to first
    double length = 120;                   // in points
};

// A bivariate grid: N x N cells, the break values along each axis as read
// (their count and order are the grid's to check), the axes' titles, and
// whether it stands on a corner.
struct GridSettings {
    int side = 3;
    std::vector<double> xBreaks, yBreaks;
    std::string xTitle, yTitle;  // not yet escaped
    bool diamond = false;
};

struct TypedLegend {
    int kind = 0;             // index into the kinds table (the diagram type)
    int circlePositions = -1; // overlapping or separate; -1 while none is chosen

    std::string title;
    std::string description1;
    std::string description2;
    bool omitEmptyDescriptions = false;
    bool fit = false;
    bool wrap = false;

    // The legend width is written as typed; its number serves the checks
    // and the measures report.
    std::string widthText = "160";
    Deferred<Real> width = Real(160);
    // The object size: the pie's radius is written as typed.
    std::string sizeText = "42";
    Deferred<double> objectSize = 42.0;
    Deferred<int> categoryCount = 6;
    std::vector<Category> categories;  // 1 to the count, at 0 to count - 1
    Deferred<double> maxValue = 100.0;
    std::string circleColour = "Red";
    Deferred<double> barWidth = 14.173;

    LegendStyle style = LegendStyle::Classic;
    PieTurn pie;
    SizeLegendSettings sizes;
    TextStyle text;
    ShapeStyle shapes;
    std::string outlineColour = "black";  // as typed, for the colour check
    KeySettings key;
    // The palette the categories' colours came from (those without a colour
    // of their own); none without one.
    const PaletteRow* palette = nullptr;
    RampSettings ramp;
    GridSettings grid;

    // Category k's label and colour, k from 1 (a row within the count).
    const Category& CategoryAt(int k) const { return categories[static_cast<size_t>(k - 1)]; }
};

}  // namespace legend
