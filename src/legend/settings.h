#pragma once

// Every setting of a legend, declared once. kSettings gives each its
// legend-file key (the command line's long option without its dashes), the
// text a new legend starts with, its help, the choices the window and the
// QGIS plugin offer, and how the reader takes it: its type, range, unit and
// the message of a text that does not read. The legend file, the command line, --list-settings
// and the window's boxes are all made from this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/messages.h"
#include "legend/palettes/palette_names.h"

namespace legend {

// The texts a build reads, in the order of the legend file.
enum class Field {
    EditLegendaTitel,   // title
    EditOmschrijving1,  // first description line
    EditOmschrijving2,  // second description line
    EditPaginaBreedte,  // legend width in points
    EditStraal,         // object size in points
    EditParten,         // number of categories
    EditMaxWaarde,      // maximal value
    EditCirkelKleur,    // fill of the circle chart
    EditStaafBreedte,   // bar width in points
    // What the size circles and the bar scale show, and how their value
    // labels are written: texts as typed, read when a build needs them.
    Values,       // "fixed", "nice" or a list of values
    Scaling,      // "area", "flannery", "linear" or an exponent
    MinValue,     // minimal value of a size rule with a floor
    MinSize,      // radius of the minimal value, in points
    Decimals,     // empty: the legend's number text; else a whole number
    Thousands,    // text between groups of three digits
    DecimalMark,  // text in place of the decimal point
    Prefix,       // text before every value label
    Suffix,       // text after every value label
    ValueLabels,  // labels of the listed values, separated by ';'
    // The texts' font and sizes, and how the text blocks are laid out.
    Font,                   // font family of every text
    TitleSize,              // in points, one decimal at most
    DescriptionSize,        // in points, one decimal at most
    LabelSize,              // of category and value labels, in points, one decimal at most
    FitWidth,               // flag: the legend as wide as what it holds
    Wrap,                   // flag: texts wider than their room wrap
    OmitEmptyDescriptions,  // flag: an empty description line is left out
    LeaderWidth,            // line width of leaders and the bar scale's ticks, in points
    // How the shapes are drawn.
    OutlineWidth,   // of slices, circles, bars and key boxes, in points; 0: none
    OutlineColour,  // of the same; "none": none
    FillOpacity,    // of the slices', circles' and key boxes' fill, 0 to 1
    NoFrame,        // flag: no frame and white background of the legend's own
    // The layout, and the pie's slices.
    Style,       // "classic" or "atlas"
    StartAngle,  // degrees clockwise from 12 o'clock; empty: the style's
    Direction,   // "clockwise" or "counterclockwise"; empty: the style's
    // How the key of categories is laid out.
    ClassLabels,   // "rows": a label per box; "breaks": the break values at the boxes' boundaries
    Breaks,        // the n + 1 break values of n classes
    NoData,        // label of one more box, set apart, for features without a value; empty: none
    NoDataColour,  // fill of that box
    Orientation,   // "vertical" or "horizontal"
    Columns,       // a vertical key of rows in this many columns, whole
    KeyShape,      // "box", "outline", "line" or "circle"
    // Where the categories' colours come from.
    Palette,         // a palette's name, in any case; empty: none
    PaletteReverse,  // flag: the palette's colours from its last to its first
    // A key beside a size legend's symbols.
    Key,  // "none", or "classes": the key of classes beside the size symbols, as one legend
    // A continuous colour ramp's colours and length.
    Ramp,        // colours spread evenly, or V=C pairs at values, separated by ';'; empty: the palette's
    RampLength,  // in points
    // A bivariate grid: its size, the break values along each axis, the
    // axes' titles, and the grid turned to stand on a corner.
    Grid,     // cells a side, 2 to 5
    XBreaks,  // the N + 1 rising values at the cells' boundaries along the x axis
    YBreaks,  // the same along the y axis
    XTitle,   // the x axis's title
    YTitle,   // the y axis's title
    Diamond,  // flag: the grid turned 45 degrees, its lowest cell at the bottom
};

// The texts of a flag: a setting that is on or off.
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";

// How every reader of a form reads a flag's text: on only as kYes.
constexpr bool FlagIsOn(std::string_view flagText)
{
    return flagText == kYes;
}

// How the reader takes a setting's text.
enum class SettingType : std::uint8_t {
    Real,    // a number; a comma is a decimal point; a thousands mark may group the maximal and minimal values
    Whole,   // decimal digits alone
    Choice,  // one of the words of its value name
    List,    // numbers, or labels, separated by ';' (numbers also by blanks)
    Colour,  // a colour, as typed
    Text,    // taken as typed
    Flag,    // on or off
    Palette, // a palette's name, in any case (palettes/palettes.h); empty: none
};

// Which bounds of its range a setting's range message names.
enum class RangeBounds : std::uint8_t { None, Most, LeastAndMost };

struct Setting {
    Field field;
    std::string_view key;          // legend-file key; the option is "--" + key
    std::string_view start;        // the text a new legend starts with
    std::string_view valueName;    // the help's name of the value; empty for a flag
    std::string_view help;         // {least} and {most} stand for the range
    std::string_view defaultNote = {};  // what the help says of the default, when the start text does not say it
    std::string_view choices = {};      // offered in lists, separated by '|'
    double least = 0, most = 0;    // the range of a number, when most > least
    std::string_view unit = {};    // of a number: "pt" for points
    bool whole = false;            // a whole number: decimal digits alone
    bool leastExcluded = false;    // the range lies above `least`, which is not in it
    bool lines = false;            // a text of lines: it may hold line breaks, each line drawn as its own
    SettingType type = SettingType::Text;
    // What a text that does not read, or a number out of its range, gets;
    // kText: the reader's message for the type.
    MessageId rangeMessage = MessageId::kText;
    RangeBounds rangeBounds = RangeBounds::None;
    // Of a number: the most digits it may have after its decimal mark, and
    // then no exponent; -1: any number.
    int mostDecimals = -1;

    constexpr bool IsFlag() const { return valueName.empty(); }
    // Whether its choices are the only texts it takes: a value name of
    // names alone ("box|outline"), none of them a placeholder ("LIST").
    constexpr bool IsClosed() const
    {
        return valueName.find('|') != std::string_view::npos &&
               valueName.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
    }
    constexpr bool HasRange() const { return most > least; }
    // Whether a number lies in the range (every number, without one).
    constexpr bool InRange(long double value) const
    {
        if (!HasRange())
            return true;
        return (leastExcluded ? value > least : value >= least) && value <= most;
    }
};

// The font sizes' range, in points (a size may have one decimal).
inline constexpr int kSmallestFontSize = 4, kLargestFontSize = 144;
// Decimals of the value labels.
inline constexpr int kMaxDecimals = 15;
// The exponent of the size rule lies above 0 and at most here.
inline constexpr double kMaxExponent = 2;
// Leaders and ticks are above 0 and at most this wide, in points; outlines
// at most as wide.
inline constexpr double kMaxLeaderWidth = 10;
// Columns of a key.
inline constexpr int kMinColumns = 1, kMaxColumns = 100;
// A colour ramp is above 0 and at most this long, in points.
inline constexpr double kMaxRampLength = 2000;
// Cells a side of a bivariate grid.
inline constexpr int kMinGridSide = 2, kMaxGridSide = 5;

// What the help says of a line width left empty: the style gives it.
inline constexpr std::string_view kStyleLineWidth = "the style's: 1 in classic, 0.5 in atlas";

// A number of at most one decimal, without an exponent: a font size.
constexpr Setting OfOneDecimal(Setting setting)
{
    setting.mostDecimals = 1;
    return setting;
}

// A text setting whose text may hold line breaks.
constexpr Setting OfLines(Setting setting)
{
    setting.lines = true;
    return setting;
}

// A setting the reader takes as `type`, refusing a text out of its range
// with `message`, which names the bounds given.
constexpr Setting As(SettingType type, Setting setting, MessageId message = MessageId::kText,
                     RangeBounds bounds = RangeBounds::None)
{
    setting.type = type;
    setting.rangeMessage = message;
    setting.rangeBounds = bounds;
    return setting;
}

inline constexpr std::array kSettings = {
    OfLines({Field::EditLegendaTitel, "title", "Legend", "TEXT", "legend title"}),
    OfLines({Field::EditOmschrijving1, "description1", "Description 1", "TEXT", "first line of description"}),
    OfLines({Field::EditOmschrijving2, "description2", "Description 2", "TEXT", "second line of description"}),
    As(SettingType::Real,
       Setting{Field::EditPaginaBreedte, "width", "160", "TEXT", "legend width in points", "", "", 0, 0, "pt"}),
    As(SettingType::Real,
       Setting{Field::EditStraal, "size", "42", "TEXT", "radius of pie or circle, or height of bars, in points", "", "",
               0, 0, "pt"}),
    As(SettingType::Whole,
       Setting{Field::EditParten, "categories", "6", "TEXT", "number of categories", "", "1|2|3|4|5|6|7|8|9|10|11|12"}),
    As(SettingType::Real,
       Setting{Field::EditMaxWaarde, "max", "100", "TEXT", "maximal value"}),
    As(SettingType::Colour,
       Setting{Field::EditCirkelKleur, "circle-color", "Red", "TEXT", "fill colour of the circle chart"}),
    As(SettingType::Real,
       Setting{Field::EditStaafBreedte, "bar-width", "14.173", "TEXT", "bar width in points", "", "", 0, 0, "pt"}),
    As(SettingType::List,
       Setting{Field::Values, "values", "fixed", "fixed|nice|LIST",
               "values of the size circles and the bar scale: the maximal value and its half, fifth and tenth; "
               "four round values; or 1 to 8 values separated by ; or blanks",
               "", "fixed|nice"}),
    As(SettingType::Real,
       Setting{Field::Scaling, "scaling", "area", "area|flannery|linear|E",
               "radius of value v: size x (v / max)^E, E 0.5, 0.5716, 1 or given ({least} < E <= {most})",
               "area; linear for proportional lines",
               "area|flannery|linear", 0, kMaxExponent, {}, false, true}, MessageId::kBadScaling, RangeBounds::Most),
    As(SettingType::Real,
       Setting{Field::MinValue, "min-value", "0", "TEXT",
               "minimal value of a size rule with a floor, or the low end of a colour ramp", "0: none"}),
    As(SettingType::Real,
       Setting{Field::MinSize, "min-size", "0", "TEXT", "radius of the minimal value in points", "0: none", "", 0, 0,
               "pt"}),
    As(SettingType::Whole,
       Setting{Field::Decimals, "decimals", "", "N", "value labels with N decimals, {least} to {most}",
               "6 significant digits", "|0|1|2|3", 0, kMaxDecimals, {}, true},
       MessageId::kBadDecimals, RangeBounds::Most),
    As(SettingType::Text,
       Setting{Field::Thousands, "thousands", "", "TEXT", "text between groups of three digits", "", "|,|.| "}),
    As(SettingType::Text,
       Setting{Field::DecimalMark, "decimal-mark", ".", "TEXT", "text in place of the decimal point", "", ".|,"}),
    As(SettingType::Text,
       Setting{Field::Prefix, "prefix", "", "TEXT", "text before every value label"}),
    As(SettingType::Text,
       Setting{Field::Suffix, "suffix", "", "TEXT", "text after every value label"}),
    As(SettingType::List,
       Setting{Field::ValueLabels, "value-labels", "", "TEXT",
               "labels of the listed values in their order, separated by ; (\\; for a ; of a label's own; an empty "
               "one, or none: the number with prefix and suffix)"}),
    As(SettingType::Text,
       Setting{Field::Font, "font", "Arial", "FAMILY", "font family of every text"}, MessageId::kBadFont),
    OfOneDecimal(As(SettingType::Real,
       Setting{Field::TitleSize, "title-size", "14", "N", "font size of the title in points, {least} to {most}", "",
               "10|12|14|16|18|20|24", kSmallestFontSize, kLargestFontSize, "pt"},
       MessageId::kBadTitleSize, RangeBounds::LeastAndMost)),
    OfOneDecimal(As(SettingType::Real,
       Setting{Field::DescriptionSize, "description-size", "12", "N",
               "font size of the descriptions in points, {least} to {most}", "", "8|9|10|11|12|14|16",
               kSmallestFontSize, kLargestFontSize, "pt"},
       MessageId::kBadDescriptionSize, RangeBounds::LeastAndMost)),
    OfOneDecimal(As(SettingType::Real,
       Setting{Field::LabelSize, "label-size", "10", "N",
               "font size of the category and value labels in points, {least} to {most}", "", "6|7|8|9|10|11|12",
               kSmallestFontSize, kLargestFontSize, "pt"}, MessageId::kBadLabelSize, RangeBounds::LeastAndMost)),
    As(SettingType::Flag,
       Setting{Field::FitWidth, "fit", kNo, "",
               "make the legend as wide as its contents plus the margin (the width is then not used); without it, "
               "contents beyond the width are a warning"}),
    As(SettingType::Flag,
       Setting{Field::Wrap, "wrap", kNo, "",
               "wrap the title, descriptions and category labels that are wider than their room onto further lines "
               "where Unicode lets a line break (blanks, hyphens, between Chinese or Japanese characters); the legend "
               "grows in height"}),
    As(SettingType::Flag,
       Setting{Field::OmitEmptyDescriptions, "omit-empty-descriptions", kNo, "",
               "leave out a description line that is empty; what follows moves up"}),
    As(SettingType::Real,
       Setting{Field::LeaderWidth, "leader-width", "", "PT",
               "line width of the size legend's leaders and the bar scale's ticks, in points ({least} < PT <= {most})",
               kStyleLineWidth, "|0.25|0.5|0.75|1", 0, kMaxLeaderWidth, "pt", false, true},
       MessageId::kBadLeaderWidth, RangeBounds::Most),
    As(SettingType::Real,
       Setting{Field::OutlineWidth, "outline-width", "", "PT",
               "line width of the outlines of slices, circles, bars and key boxes, in points ({least} to {most}; 0: "
               "none)",
               kStyleLineWidth, "|0|0.25|0.5|1", 0, kMaxLeaderWidth, "pt"},
       MessageId::kBadOutlineWidth, RangeBounds::Most),
    As(SettingType::Colour,
       Setting{Field::OutlineColour, "outline-color", "black", "TEXT",
               "colour of the outlines of slices, circles, bars and key boxes (none: no outline)", "",
               "black|white|gray|none"}),
    As(SettingType::Real,
       Setting{Field::FillOpacity, "fill-opacity", "1", "N",
               "opacity of the fill of slices, circles and key boxes, {least} (transparent) to {most}", "",
               "1|0.8|0.6|0.4", 0, 1}, MessageId::kBadFillOpacity),
    As(SettingType::Flag,
       Setting{Field::NoFrame, "no-frame", kNo, "",
               "no frame and no white background of the legend's own (for a layout item that draws its own)"}),
    As(SettingType::Choice,
       Setting{Field::Style, "style", "classic", "classic|atlas",
               "the layout: classic, or atlas (thin lines, plain numbers, round values spaced for print, pies from 12 "
               "o'clock clockwise)",
               "", "classic|atlas"}, MessageId::kBadStyle),
    As(SettingType::Real,
       Setting{Field::StartAngle, "start-angle", "", "DEG",
               "where the first pie slice starts, in degrees clockwise from 12 o'clock ({least} to {most})",
               "the style's: 90 in classic, 0 in atlas", "|0|90|180|270", -360, 360},
       MessageId::kBadStartAngle, RangeBounds::LeastAndMost),
    As(SettingType::Choice,
       Setting{Field::Direction, "direction", "", "clockwise|counterclockwise", "which way the pie's slices run",
               "the style's: counterclockwise in classic, clockwise in atlas", "|clockwise|counterclockwise"},
       MessageId::kBadDirection),
    As(SettingType::Choice,
       Setting{Field::ClassLabels, "class-labels", "rows", "rows|breaks",
               "how the key's classes are labelled: a label beside each box, or the break values at the "
               "boundaries between touching boxes",
               "", "rows|breaks"}, MessageId::kBadClassLabels),
    As(SettingType::List,
       Setting{Field::Breaks, "breaks", "", "LIST",
               "the break values of the classes, n + 1 for n classes, rising, separated by ; or blanks (with "
               "--class-labels breaks)",
               "none"}),
    As(SettingType::Text,
       Setting{Field::NoData, "no-data", "", "TEXT",
               "label of one more key box, set apart from the classes, for features without a value", "none"}),
    As(SettingType::Colour,
       Setting{Field::NoDataColour, "no-data-color", "#cccccc", "TEXT", "fill colour of the no-data box"}),
    As(SettingType::Choice,
       Setting{Field::Orientation, "orientation", "vertical", "vertical|horizontal",
               "the key in a column, or in a row with the labels under the boxes", "", "vertical|horizontal"},
       MessageId::kBadOrientation),
    As(SettingType::Whole,
       Setting{Field::Columns, "columns", "1", "N",
               "a vertical key of many rows in N columns, filled column by column, {least} to {most}", "",
               "1|2|3|4", kMinColumns, kMaxColumns, {}, true}, MessageId::kBadColumns, RangeBounds::LeastAndMost),
    As(SettingType::Choice,
       Setting{Field::KeyShape, "key-shape", "box", "box|outline|line|circle",
               "how each category's symbol is drawn: a filled box, an outline-only box, a line or a circle, in its "
               "colour",
               "", "box|outline|line|circle"}, MessageId::kBadKeyShape),
    As(SettingType::Palette,
       Setting{Field::Palette, "palette", "", "NAME",
               "the categories' colours from a palette at the category count: ColorBrewer's sequential, diverging "
               "and qualitative schemes (Blues, YlOrRd, RdBu, Set2 ...) or viridis, magma, inferno, plasma and "
               "cividis, names in any case; a row's own colour (one not left as a new row starts) wins",
               "none", kPaletteChoices}),
    As(SettingType::Flag,
       Setting{Field::PaletteReverse, "palette-reverse", kNo, "",
               "the palette's colours from its last to its first (a sequential scheme dark to light)"}),
    // A key beside a size legend's symbols.
    As(SettingType::Choice,
       Setting{Field::Key, "key", "none", "none|classes",
               "size and colour in one legend: the key of classes (categories, labels, breaks, no data) beside the "
               "size symbols of circles or squares, which take a neutral fill unless a circle colour is typed",
               "", "none|classes"}, MessageId::kBadKey),
    // A continuous colour ramp: its colours and its length.
    As(SettingType::Text,
       Setting{Field::Ramp, "ramp", "", "COLOURS",
               "the colour ramp's colours separated by ;, spread evenly from the minimal to the maximal value, or "
               "V=C pairs that place colour C at value V, the values rising",
               "the palette's, viridis without one"}),
    As(SettingType::Real,
       Setting{Field::RampLength, "ramp-length", "120", "PT",
               "length of the colour ramp in points ({least} < PT <= {most})", "", "80|120|160|200", 0,
               kMaxRampLength, "pt", false, true},
       MessageId::kBadRampLength, RangeBounds::Most),
    // A bivariate grid.
    As(SettingType::Whole,
       Setting{Field::Grid, "grid", "3", "N", "a bivariate grid of N x N cells, {least} to {most}", "", "2|3|4|5",
               kMinGridSide, kMaxGridSide, {}, true},
       MessageId::kBadGrid, RangeBounds::LeastAndMost),
    As(SettingType::List,
       Setting{Field::XBreaks, "x-breaks", "", "LIST",
               "the bivariate grid's N + 1 rising values at the cells' boundaries along the x axis, separated by ; "
               "or blanks",
               "none"}),
    As(SettingType::List,
       Setting{Field::YBreaks, "y-breaks", "", "LIST",
               "the bivariate grid's N + 1 rising values at the cells' boundaries along the y axis, separated by ; "
               "or blanks",
               "none"}),
    As(SettingType::Text,
       Setting{Field::XTitle, "x-title", "", "TEXT", "title of the bivariate grid's x axis, beside its arrow",
               "none"}),
    As(SettingType::Text,
       Setting{Field::YTitle, "y-title", "", "TEXT", "title of the bivariate grid's y axis, beside its arrow",
               "none"}),
    As(SettingType::Flag,
       Setting{Field::Diamond, "diamond", kNo, "",
               "the bivariate grid turned 45 degrees, standing on its lowest cell, the x axis rising to the right "
               "and the y axis to the left"}),
};

inline constexpr int kFieldCount = static_cast<int>(kSettings.size());

constexpr const Setting& SettingOf(Field field)
{
    return kSettings[static_cast<std::size_t>(field)];
}

// The table lists the fields in their enum's order, and every one of them.
static_assert([] {
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        if (static_cast<std::size_t>(kSettings[i].field) != i)
            return false;
    return static_cast<std::size_t>(Field::Diamond) + 1 == kSettings.size();
}());

// The reader's column agrees with the others: a whole number is of type
// Whole, a range message names a range the row has, a number of limited
// decimals has a range.
static_assert([] {
    for (const Setting& s : kSettings) {
        if (s.whole && s.type != SettingType::Whole)
            return false;
        if (s.rangeBounds != RangeBounds::None && !s.HasRange())
            return false;
        if (s.mostDecimals >= 0 && (s.type != SettingType::Real || !s.HasRange()))
            return false;
    }
    return true;
}());

// The names of the circle positions, by index: the values of the
// "circles" key and option (the kinds' names are in kinds/legend_kinds.h).
inline constexpr std::array<std::string_view, 2> kCirclePositionNames = {"overlapping", "separate"};

// What the help says of a setting's default: "none", "\"Legend\"", "160".
std::string DefaultText(const Setting& setting);

// A setting's help with its range filled in and, unless it is a flag, its
// default: "legend width in points (default 160)".
std::string HelpText(const Setting& setting);

// The choices a list offers for the setting, in order ("" among them).
std::vector<std::string_view> Choices(const Setting& setting);

// The words its value name gives a setting, in order, without the
// placeholders ("fixed|nice|LIST": fixed, nice): the words a choice takes.
std::vector<std::string_view> ChoiceWords(const Setting& setting);

// The index among its words of a choice's text, blanks around it ignored;
// nothing for a text that is none of them.
std::optional<size_t> ChoiceIndex(const Setting& setting, std::string_view text);

// What a text of the setting that does not read, or is out of its range,
// gets: the table's message with the bounds it names.
Message RangeMessage(const Setting& setting);

}  // namespace legend
