#pragma once

#include <array>
#include <QtGlobal>
#include <optional>

#include "legend/legend_form.h"

// The window's inputs, declared once: the form field each shows, its control
// and label with their object names and places, and the diagram types that
// show it. Creating the controls, reading the form, applying an opened file,
// the field sets and the tests all go through kWindowInputs.
enum class Input {
    EditParten,
    EditStraal,
    EditPaginaBreedte,
    EditLegendaTitel,
    EditOmschrijving1,
    EditOmschrijving2,
    EditMaxWaarde,
    EditCirkelKleur,
    StringGrid1,
    EditStaafBreedte,
    RadioGroupCirkels,
    ValuesAndLabels,
    TextSettings,
    KeySettings,
};
inline constexpr int kInputCount = 14;

enum class InputKind {
    LineEdit,       // one field's text
    CountBox,       // an editable list of counts
    Grid,           // the category grid
    RadioGroup,     // the circle positions
    SettingsGroup,  // a group of settings beside the preview, with labels of their own
};

struct InputPlace {
    int left, top, width, height;
};

// Texts are English; the window translates them in the context "TMainForm".
struct WindowInput {
    Input input;
    InputKind kind;
    std::optional<legend::Field> field;  // the form field of a line edit or count box
    const char* objectName;
    const char* label;      // nullptr: no label of its own
    const char* labelName;
    InputPlace labelPlace;  // labels grow to their text
    // None for the settings group, which sits beside the text area. Boxes
    // reach as far to the right as their row leaves room for.
    InputPlace place;
    const char* tooltip;
    const char* placeholder;
    // What decides whether a kind shows it: the kind reads this setting
    // (Values: the size legend's group), or the kind is laid out by the
    // circle positions; none: every kind shows it.
    std::optional<legend::Field> shownWith;
    bool shownWithPositions = false;
};

inline constexpr std::array<WindowInput, kInputCount> kWindowInputs = {{
    {Input::EditParten, InputKind::CountBox, legend::Field::EditParten, "EditParten",
     QT_TRANSLATE_NOOP("TMainForm", "Categories"), "LabelParten", {8, 151, 52, 13}, {87, 152, 60, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Number of categories in pie or bar chart"), "", legend::Field::EditParten},
    {Input::EditStraal, InputKind::LineEdit, legend::Field::EditStraal, "EditStraal",
     QT_TRANSLATE_NOOP("TMainForm", "Object size"), "LabelStraal", {8, 95, 53, 13}, {87, 94, 100, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Radius of pie or circle chart, or height of bar chart in points"), "", legend::Field::EditStraal},
    {Input::EditPaginaBreedte, InputKind::LineEdit, legend::Field::EditPaginaBreedte, "EditPaginaBreedte",
     QT_TRANSLATE_NOOP("TMainForm", "Legend width"), "LabelPaginaBreedte", {201, 8, 64, 13}, {288, 8, 50, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Legend width in points"), "", std::nullopt},
    {Input::EditLegendaTitel, InputKind::LineEdit, legend::Field::EditLegendaTitel, "EditLegendaTitel",
     QT_TRANSLATE_NOOP("TMainForm", "Legend title"), "LabelLegendaTitel", {8, 11, 56, 13}, {87, 8, 108, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Legend title "), "", std::nullopt},
    {Input::EditOmschrijving1, InputKind::LineEdit, legend::Field::EditOmschrijving1, "EditOmschrijving1",
     QT_TRANSLATE_NOOP("TMainForm", "Description 1"), "LabelOmschrijving1", {8, 39, 62, 13}, {87, 36, 250, 21},
     QT_TRANSLATE_NOOP("TMainForm", "First line of description"), "", std::nullopt},
    {Input::EditOmschrijving2, InputKind::LineEdit, legend::Field::EditOmschrijving2, "EditOmschrijving2",
     QT_TRANSLATE_NOOP("TMainForm", "Description 2"), "LabelOmschrijving2", {8, 67, 62, 13}, {87, 65, 250, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Second line of description"), "", std::nullopt},
    {Input::EditMaxWaarde, InputKind::LineEdit, legend::Field::EditMaxWaarde, "EditMaxWaarde",
     QT_TRANSLATE_NOOP("TMainForm", "Maximal value"), "LabelMaxWaarde", {8, 123, 67, 13}, {87, 123, 100, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Maximal value for object in legend"), "", legend::Field::EditMaxWaarde},
    {Input::EditCirkelKleur, InputKind::LineEdit, legend::Field::EditCirkelKleur, "EditCirkelKleur",
     QT_TRANSLATE_NOOP("TMainForm", "Circle color"), "LabelCirkelKleur", {201, 95, 52, 13}, {259, 94, 78, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Fill color for circle diagram"), "", legend::Field::EditCirkelKleur},
    {Input::StringGrid1, InputKind::Grid, std::nullopt, "StringGrid1",
     QT_TRANSLATE_NOOP("TMainForm", "Label and color for each category"), "LabelStringGrid1", {360, 8, 161, 13},
     {352, 27, 325, 150}, QT_TRANSLATE_NOOP("TMainForm", "Label and color for each category"), "", legend::Field::Palette},
    {Input::EditStaafBreedte, InputKind::LineEdit, legend::Field::EditStaafBreedte, "EditStaafBreedte",
     QT_TRANSLATE_NOOP("TMainForm", "Bar width"), "LabelStaafBreedte", {201, 123, 45, 13}, {288, 123, 50, 21}, "",
     QT_TRANSLATE_NOOP("TMainForm", "Bar width in points"), legend::Field::EditStaafBreedte},
    {Input::RadioGroupCirkels, InputKind::RadioGroup, std::nullopt, "RadioGroupCirkels", nullptr, nullptr, {},
     {201, 144, 136, 58}, "", "", std::nullopt, true},
    // Every kind writes numbers with the group's marks and decimals: the
    // size legend's values or the key's break values.
    {Input::ValuesAndLabels, InputKind::SettingsGroup, std::nullopt, "ValuesAndLabels", nullptr, nullptr, {}, {}, "",
     "", std::nullopt},
    {Input::TextSettings, InputKind::SettingsGroup, std::nullopt, "TextSettings", nullptr, nullptr, {}, {}, "", "", std::nullopt},
    // The key's group and the grid of categories: for every kind with
    // colours of its own, a key, a colour ramp or a bivariate grid's cells.
    {Input::KeySettings, InputKind::SettingsGroup, std::nullopt, "KeySettings", nullptr, nullptr, {}, {}, "", "",
     legend::Field::Palette},
}};

inline constexpr const WindowInput& InputOf(Input input)
{
    return kWindowInputs[static_cast<size_t>(input)];
}

// Whether a kind's row (as a legend draws it: with a key beside its size
// symbols, say) shows the input.
inline constexpr bool IsShown(Input input, const legend::LegendKind& kind)
{
    const WindowInput& shown = InputOf(input);
    if (shown.shownWithPositions)
        return kind.positions;
    // The key's group also holds the setting that adds a key beside size symbols.
    if (input == Input::KeySettings && kind.Reads(legend::Field::Key))
        return true;
    // The grid holds the categories' rows: a key's, or a bivariate grid's cells
    // (a colour ramp reads a palette but has no rows).
    if (input == Input::StringGrid1)
        return kind.HasKey() || kind.gridCells;
    return !shown.shownWith || kind.Reads(*shown.shownWith);
}

inline constexpr bool IsShown(Input input, int diagramType)
{
    const legend::LegendKind* kind = legend::KindOf(diagramType);
    return kind && IsShown(input, *kind);
}

// The table lists the inputs in their enum's order.
static_assert([] {
    for (int i = 0; i < kInputCount; ++i)
        if (static_cast<int>(kWindowInputs[static_cast<size_t>(i)].input) != i)
            return false;
    return true;
}());
