#pragma once

// The legend's blocks of text as lines: the title, the two descriptions and
// the category labels, either as typed or wrapped to the room the legend
// gives them. A line break typed always ends a line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/reading/typed_legend.h"
#include "legend/text_measure.h"

namespace legend {

struct TextBlocks {
    std::vector<std::string> title;
    std::vector<std::string> description1;  // no line: left out
    std::vector<std::string> description2;
    // Category k's lines at k - 1; a category not listed has one line, its
    // label as typed.
    std::vector<std::vector<std::string>> labels;
    // The no-data label's lines; none: one line, the label as typed.
    std::vector<std::string> noData;

    // The lines of category k's label.
    std::vector<std::string> LabelLines(const TypedLegend& legend, int category) const;
    // The lines of the no-data label.
    std::vector<std::string> NoDataLines(const TypedLegend& legend) const;
};

// The lines of a text as typed: it ends a line at every line feed,
// carriage return, or the two together; a text without one is one line.
std::vector<std::string> TextLines(std::string_view text);

// The typed lines of each block; a description that is empty has none when the form
// asks to leave such lines out.
TextBlocks TypedBlocks(const TypedLegend& legend);

// The blocks of a legend whose texts are all empty: what the drawing alone
// needs, for the room that fitting and wrapping give the texts.
TextBlocks EmptyBlocks(const TypedLegend& legend);

// The widest each block's lines may be, in points.
struct TextRooms {
    double titleBlock;  // title and descriptions
    double labels;      // category labels
    double noData;      // the no-data label, whose row spans the key's columns
    // The rooms grow to the widest word of their block (a fitted legend
    // never breaks a word); otherwise a word too wide alone is broken.
    bool atLeastTheWidestWord;
};

// The typed blocks with every line wider than its room broken into lines,
// measured in the legend's fonts.
TextBlocks WrappedBlocks(const TypedLegend& legend, TextMeasure& measure, const TextRooms& rooms);

// Breaks text into lines no wider than room where the rules let a line end
// (blanks, between Chinese characters, after hyphens ...); a piece wider
// than room alone is broken between characters (at least one per line), a
// letter from a letter with a hyphen. A text that fits, or holds nothing
// but blanks, stays one line as typed.
std::vector<std::string> WrapLines(std::string_view text, double room,
                                   const std::function<double(std::string_view)>& width, TextMeasure& rules);

// Line distance of a block of wrapped lines: its font size and this.
inline constexpr int kLineGap = 3;

}  // namespace legend
