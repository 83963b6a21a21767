#pragma once

// The one place where a legend's texts become numbers. Its steps: numbers
// grouped by the legend's own thousands separator lose it; the real-number
// fields get the window's check, when asked; then every setting of the
// table is read by its type. A setting of ours that does not read refuses
// the whole legend, whatever its kind, with the setting named; the object
// size, the category count, the maximal value, the bar width and the legend
// width are read as the build has always read them, and fail only where
// the build reaches them (Deferred).

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// The fill of size symbols beside a key of classes whose circle colour is
// left at its start: a neutral grey that no class's colour, nor the no-data
// box's start, is mistaken for, and that stands 3.4:1 against the white
// frame, so that a symbol without an outline still shows.
inline constexpr std::string_view kNeutralSymbolFill = "#8c8c8c";

// A setting that does not read, and why.
struct SettingError {
    Field field;
    Message message;
};

struct ReadOptions {
    // The real-number fields get the window's check first, as if typed and
    // left: commas become points, and a text that is no positive number
    // refuses the legend with the check's message.
    bool fieldCheck = false;
    // The real-number fields read a comma as the decimal point, after
    // numbers grouped by the legend's own separator lost it: "1,500" with
    // "." between groups is 1.5, where the window's fields keep the comma.
    bool decimalCommas = false;
};

struct LegendReading {
    std::optional<TypedLegend> legend;
    std::optional<SettingError> error;
    // How numbers whose only mark could have meant thousands were read.
    std::vector<Message> notes;
};

LegendReading ReadLegend(const LegendForm& form, ReadOptions options = {});

// The readings of single settings, for a program that offers them (a grid
// of categories, a list of breaks, a box of choices) and should take its
// texts as a build takes them.
//
// The category count as the build reads it.
std::variant<int, Message> ReadCategoryCount(std::string_view text);
// The numbers of a list setting (the values or the breaks): separated by
// ';' or blanks, a number grouped by `thousands` taken whole and without
// its marks; what the build refuses the list with, otherwise.
std::variant<std::vector<double>, Message> ReadNumberList(Field field, std::string_view text,
                                                          std::string_view thousands);
// A choice setting's index among its words (ChoiceWords), blanks around it
// ignored; what the build refuses it with, otherwise.
std::variant<size_t, Message> ReadChoice(Field field, std::string_view text);

// What the measures report reads of a legend: the kind, the legend width
// and the bar width.
struct MeasuredForm {
    int kind = 0;
    Deferred<Real> width = Real(0);
    Deferred<double> barWidth = 0.0;
};

// The same of a legend as read.
MeasuredForm MeasuredOf(const TypedLegend& legend);

}  // namespace legend
