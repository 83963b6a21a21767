#pragma once

#include <algorithm>
#include <array>
#include <QtGlobal>
#include <optional>
#include <string_view>

#include "legend/engine.h"

// The window's inputs, declared once: the setting each shows (by its key), its control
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
    std::string_view key;  // the setting of a line edit or count box; empty for the others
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
    // (values: the size legend's group), or the kind is laid out by the
    // circle positions; empty: every kind shows it.
    std::string_view shownWith;
    bool shownWithPositions = false;
};

inline constexpr std::array<WindowInput, kInputCount> kWindowInputs = {{
    {Input::EditParten, InputKind::CountBox, "categories", "EditParten",
     QT_TRANSLATE_NOOP("TMainForm", "Categories"), "LabelParten", {8, 151, 52, 13}, {87, 152, 60, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Number of categories in pie or bar chart"), "", "categories"},
    {Input::EditStraal, InputKind::LineEdit, "size", "EditStraal",
     QT_TRANSLATE_NOOP("TMainForm", "Object size"), "LabelStraal", {8, 95, 53, 13}, {87, 94, 100, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Radius of pie or circle chart, or height of bar chart in points"), "", "size"},
    {Input::EditPaginaBreedte, InputKind::LineEdit, "width", "EditPaginaBreedte",
     QT_TRANSLATE_NOOP("TMainForm", "Legend width"), "LabelPaginaBreedte", {201, 8, 64, 13}, {288, 8, 50, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Legend width in points"), "", ""},
    {Input::EditLegendaTitel, InputKind::LineEdit, "title", "EditLegendaTitel",
     QT_TRANSLATE_NOOP("TMainForm", "Legend title"), "LabelLegendaTitel", {8, 11, 56, 13}, {87, 8, 108, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Legend title "), "", ""},
    {Input::EditOmschrijving1, InputKind::LineEdit, "description1", "EditOmschrijving1",
     QT_TRANSLATE_NOOP("TMainForm", "Description 1"), "LabelOmschrijving1", {8, 39, 62, 13}, {87, 36, 250, 21},
     QT_TRANSLATE_NOOP("TMainForm", "First line of description"), "", ""},
    {Input::EditOmschrijving2, InputKind::LineEdit, "description2", "EditOmschrijving2",
     QT_TRANSLATE_NOOP("TMainForm", "Description 2"), "LabelOmschrijving2", {8, 67, 62, 13}, {87, 65, 250, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Second line of description"), "", ""},
    {Input::EditMaxWaarde, InputKind::LineEdit, "max", "EditMaxWaarde",
     QT_TRANSLATE_NOOP("TMainForm", "Maximal value"), "LabelMaxWaarde", {8, 123, 67, 13}, {87, 123, 100, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Maximal value for object in legend"), "", "max"},
    {Input::EditCirkelKleur, InputKind::LineEdit, "circle-color", "EditCirkelKleur",
     QT_TRANSLATE_NOOP("TMainForm", "Circle color"), "LabelCirkelKleur", {201, 95, 52, 13}, {259, 94, 78, 21},
     QT_TRANSLATE_NOOP("TMainForm", "Fill color for circle diagram"), "", "circle-color"},
    {Input::StringGrid1, InputKind::Grid, "", "StringGrid1",
     QT_TRANSLATE_NOOP("TMainForm", "Label and color for each category"), "LabelStringGrid1", {360, 8, 161, 13},
     {352, 27, 325, 150}, QT_TRANSLATE_NOOP("TMainForm", "Label and color for each category"), "", "categories"},
    {Input::EditStaafBreedte, InputKind::LineEdit, "bar-width", "EditStaafBreedte",
     QT_TRANSLATE_NOOP("TMainForm", "Bar width"), "LabelStaafBreedte", {201, 123, 45, 13}, {288, 123, 50, 21}, "",
     QT_TRANSLATE_NOOP("TMainForm", "Bar width in points"), "bar-width"},
    {Input::RadioGroupCirkels, InputKind::RadioGroup, "", "RadioGroupCirkels", nullptr, nullptr, {},
     {201, 144, 136, 58}, "", "", "", true},
    // Every kind writes numbers with the group's marks and decimals: the
    // size legend's values or the key's break values.
    {Input::ValuesAndLabels, InputKind::SettingsGroup, "", "ValuesAndLabels", nullptr, nullptr, {}, {}, "",
     "", ""},
    {Input::TextSettings, InputKind::SettingsGroup, "", "TextSettings", nullptr, nullptr, {}, {}, "", "", ""},
    {Input::KeySettings, InputKind::SettingsGroup, "", "KeySettings", nullptr, nullptr, {}, {}, "", "",
     "categories"},
}};

inline constexpr const WindowInput& InputOf(Input input)
{
    return kWindowInputs[static_cast<size_t>(input)];
}

// Whether a kind (as a legend draws it: with a key beside its size
// symbols, say) shows the input.
inline bool IsShown(Input input, const tobrimeer::KindEntry& kind)
{
    const WindowInput& shown = InputOf(input);
    if (shown.shownWithPositions)
        return kind.positions;
    // The grid holds the categories' rows: a key's, or a bivariate grid's
    // cells (a colour ramp reads a palette but has no rows).
    if (input == Input::StringGrid1)
        return kind.key || kind.gridCells;
    // The key's group holds what sets the colours (a key's, a ramp's or a
    // grid's) and the setting that adds a key beside size symbols.
    if (input == Input::KeySettings)
        return kind.key || kind.takesKey || kind.Reads("palette");
    return shown.shownWith.empty() || kind.Reads(shown.shownWith);
}

inline bool IsShown(Input input, int diagramType)
{
    const std::vector<tobrimeer::KindEntry>& kinds = tobrimeer::Kinds();
    if (diagramType < 0 || static_cast<size_t>(diagramType) >= kinds.size())
        return false;
    return IsShown(input, kinds[static_cast<size_t>(diagramType)]);
}

// An item's index among a choice setting's names, which is its radio
// button's id; -1 for a name that is none of them (none chosen).
inline int ChoiceIndex(std::string_view key, std::string_view name)
{
    const tobrimeer::SettingEntry* choice = tobrimeer::SettingNamed(key);
    const auto found = std::find(choice->names.begin(), choice->names.end(), name);
    return found == choice->names.end() ? -1 : static_cast<int>(found - choice->names.begin());
}

// The table lists the inputs in their enum's order.
static_assert([] {
    for (int i = 0; i < kInputCount; ++i)
        if (static_cast<int>(kWindowInputs[static_cast<size_t>(i)].input) != i)
            return false;
    return true;
}());
