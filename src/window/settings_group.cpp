#include "window/settings_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <deque>
#include <string>

#include "window/editable_box.h"
#include "window/palette_swatch.h"
#include "window/qt_text.h"

// Labels and tooltips are translated in the context "SettingsGroup".
const std::array<SettingsGroup::Setting, 10> SettingsGroup::kSettings = {{
    {"values", QT_TRANSLATE_NOOP("SettingsGroup", "Values"), "EditValues",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "fixed: the maximal value and its half, fifth and tenth; nice: four round values (1, 2, 5 x "
                       "10^k); or 1 to 8 values of your own, separated by ; or blanks"),
     0, 0},
    {"scaling", QT_TRANSLATE_NOOP("SettingsGroup", "Scaling"), "EditScaling",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "How a value becomes a radius: area (the symbol's area follows the value), flannery, linear, "
                       "or an exponent above %1 and at most %2"),
     1, 0},
    {"decimals", QT_TRANSLATE_NOOP("SettingsGroup", "Decimals"), "EditDecimals",
     QT_TRANSLATE_NOOP("SettingsGroup", "Decimals of the value labels (%1 to %2); empty: six significant digits"),
     1, 1},
    {"min-value", QT_TRANSLATE_NOOP("SettingsGroup", "Min. value"), "EditMinValue",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Minimal value of a size rule with a floor, as in QGIS's size assistant (0: none)"),
     2, 0},
    {"min-size", QT_TRANSLATE_NOOP("SettingsGroup", "Min. size"), "EditMinSize",
     QT_TRANSLATE_NOOP("SettingsGroup", "Radius of the minimal value in points (0: none)"), 2, 1},
    {"thousands", QT_TRANSLATE_NOOP("SettingsGroup", "Thousands"), "EditThousands",
     QT_TRANSLATE_NOOP("SettingsGroup", "Text between groups of three digits, such as , or . or a blank"), 3, 0},
    {"decimal-mark", QT_TRANSLATE_NOOP("SettingsGroup", "Decimal mark"), "EditDecimalMark",
     QT_TRANSLATE_NOOP("SettingsGroup", "Text in place of the decimal point"), 3, 1},
    {"prefix", QT_TRANSLATE_NOOP("SettingsGroup", "Prefix"), "EditPrefix",
     QT_TRANSLATE_NOOP("SettingsGroup", "Text before every value label, such as $"), 4, 0},
    {"suffix", QT_TRANSLATE_NOOP("SettingsGroup", "Suffix"), "EditSuffix",
     QT_TRANSLATE_NOOP("SettingsGroup", "Text after every value label, such as \" ha\" or %"), 4, 1},
    {"value-labels", QT_TRANSLATE_NOOP("SettingsGroup", "Labels"), "EditValueLabels",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Labels of the listed values in their order, separated by ; (an empty one: the number)"),
     5, 0},
}};

// The text settings apply to every diagram type: the style first, the font
// and fitting the width on one row, the three sizes on the next, how the
// text blocks are laid out on the third, with the width of the lines that
// lead to the value labels under their size; then the shapes' outline and
// fill, the frame, and the pie's turn.
const std::array<SettingsGroup::Setting, 15> SettingsGroup::kTextSettings = {{
    {"style", QT_TRANSLATE_NOOP("SettingsGroup", "Style"), "EditStyle",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "classic: the legend as it was always drawn; atlas: laid out for print (thin lines, plain "
                       "numbers, pies from 12 o'clock clockwise)"),
     0, 0},
    {"font", QT_TRANSLATE_NOOP("SettingsGroup", "Font"), "EditFont",
     QT_TRANSLATE_NOOP("SettingsGroup", "Font family of every text of the legend"), 1, 0, Kind::FontFamily},
    {"fit", QT_TRANSLATE_NOOP("SettingsGroup", "Fit width"), "CheckFitWidth",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The legend as wide as its title, texts and diagram, plus the margin: the legend width is "
                       "not used"),
     1, 2, Kind::Check},
    {"wrap", QT_TRANSLATE_NOOP("SettingsGroup", "Wrap"), "CheckWrap",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Texts wider than their room (title, descriptions, category labels) wrap onto further lines"),
     3, 0, Kind::Check},
    {"omit-empty-descriptions", QT_TRANSLATE_NOOP("SettingsGroup", "Omit empty descriptions"),
     "CheckOmitEmptyDescriptions",
     QT_TRANSLATE_NOOP("SettingsGroup", "Leave out a description line that is empty, so that what follows moves up"),
     3, 1, Kind::Check},
    {"title-size", QT_TRANSLATE_NOOP("SettingsGroup", "Title"), "EditTitleSize",
     QT_TRANSLATE_NOOP("SettingsGroup", "Font size of the title in points (%1 to %2)"), 2, 0},
    {"description-size", QT_TRANSLATE_NOOP("SettingsGroup", "Descriptions"), "EditDescriptionSize",
     QT_TRANSLATE_NOOP("SettingsGroup", "Font size of the two descriptions in points (%1 to %2)"), 2, 1},
    {"label-size", QT_TRANSLATE_NOOP("SettingsGroup", "Labels"), "EditLabelSize",
     QT_TRANSLATE_NOOP("SettingsGroup", "Font size of the category and value labels in points (%1 to %2)"), 2, 2},
    {"leader-width", QT_TRANSLATE_NOOP("SettingsGroup", "Lines"), "EditLeaderWidth",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Line width in points of the leaders to the value labels and of the bar scale's ticks (above %1, at "
                       "most %2)"),
     3, 2},
    {"outline-width", QT_TRANSLATE_NOOP("SettingsGroup", "Outline"), "EditOutlineWidth",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Line width in points of the outlines of slices, circles, bars and key boxes (%1 to %2; 0: none)"),
     4, 0},
    {"outline-color", QT_TRANSLATE_NOOP("SettingsGroup", "Colour"), "EditOutlineColour",
     QT_TRANSLATE_NOOP("SettingsGroup", "Colour of the outlines (none: no outline)"), 4, 1},
    {"fill-opacity", QT_TRANSLATE_NOOP("SettingsGroup", "Opacity"), "EditFillOpacity",
     QT_TRANSLATE_NOOP("SettingsGroup", "Opacity of the fill of slices, circles and key boxes (%1: transparent, %2: "
                                        "opaque)"),
     4, 2},
    {"no-frame", QT_TRANSLATE_NOOP("SettingsGroup", "No frame"), "CheckNoFrame",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "No frame and no white background of the legend's own, for a layout item that draws its own"),
     5, 0, Kind::Check},
    {"start-angle", QT_TRANSLATE_NOOP("SettingsGroup", "Start"), "EditStartAngle",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "Where the first pie slice starts, in degrees clockwise from 12 o'clock (%1 to %2); empty: "
                       "the style's"),
     6, 0},
    {"direction", QT_TRANSLATE_NOOP("SettingsGroup", "Direction"), "EditDirection",
     QT_TRANSLATE_NOOP("SettingsGroup", "Which way the pie's slices run; empty: the style's"), 6, 1},
}};

// The key's layout: its labels (rows or break values) with the breaks, the
// no-data box, the orientation and columns, and the symbols' shape; then the
// palette the categories' colours come from, each listed with its swatch.
const std::array<SettingsGroup::Setting, 18> SettingsGroup::kKeySettings = {{
    {"class-labels", QT_TRANSLATE_NOOP("SettingsGroup", "Labels"), "EditClassLabels",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "rows: a label beside each box; breaks: the break values at the boundaries between boxes "
                       "that touch"),
     0, 0},
    {"key-shape", QT_TRANSLATE_NOOP("SettingsGroup", "Symbol"), "EditKeyShape",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "How each category is drawn: a filled box, an outline-only box, a line or a circle"),
     0, 1},
    {"breaks", QT_TRANSLATE_NOOP("SettingsGroup", "Breaks"), "EditBreaks",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The break values of the classes, one more than the classes, rising, separated by ; or blanks"),
     1, 0},
    {"no-data", QT_TRANSLATE_NOOP("SettingsGroup", "No data"), "EditNoData",
     QT_TRANSLATE_NOOP("SettingsGroup", "Label of one more box, set apart, for features without a value; empty: none"),
     2, 0},
    {"no-data-color", QT_TRANSLATE_NOOP("SettingsGroup", "Colour"), "EditNoDataColour",
     QT_TRANSLATE_NOOP("SettingsGroup", "Fill colour of the no-data box"), 2, 1},
    {"orientation", QT_TRANSLATE_NOOP("SettingsGroup", "Orientation"), "EditOrientation",
     QT_TRANSLATE_NOOP("SettingsGroup", "vertical: the key in a column; horizontal: in a row, labels under the boxes"),
     3, 0},
    {"columns", QT_TRANSLATE_NOOP("SettingsGroup", "Columns"), "EditColumns",
     QT_TRANSLATE_NOOP("SettingsGroup", "A vertical key of many rows in this many columns (%1 to %2)"), 3, 1},
    {"palette", QT_TRANSLATE_NOOP("SettingsGroup", "Palette"), "EditPalette",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The categories' colours from a ColorBrewer scheme or a viridis map at the category count; "
                       "a colour of a row's own (not the one a new row starts with) wins; empty: none"),
     4, 0},
    {"palette-reverse", QT_TRANSLATE_NOOP("SettingsGroup", "Reverse"), "CheckPaletteReverse",
     QT_TRANSLATE_NOOP("SettingsGroup", "The palette's colours from its last to its first"), 4, 1, Kind::Check},
    // Size and colour in one legend.
    {"key", QT_TRANSLATE_NOOP("SettingsGroup", "With sizes"), "EditKey",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "classes: the key of classes beside the size symbols of circles or squares, as one legend; "
                       "none: the symbols alone"),
     5, 0},
    // A colour ramp's own colours and its length.
    {"ramp", QT_TRANSLATE_NOOP("SettingsGroup", "Ramp"), "EditRamp",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The colour ramp's colours separated by ;, spread evenly from the minimal to the maximal "
                       "value, or V=C pairs that place colour C at value V; empty: the palette's"),
     6, 0},
    {"ramp-length", QT_TRANSLATE_NOOP("SettingsGroup", "Length"), "EditRampLength",
     QT_TRANSLATE_NOOP("SettingsGroup", "Length of the colour ramp in points (above %1, at most %2)"), 7, 0},
    // A bivariate grid's size, breaks and axes' titles.
    {"grid", QT_TRANSLATE_NOOP("SettingsGroup", "Grid"), "EditGrid",
     QT_TRANSLATE_NOOP("SettingsGroup", "Cells a side of the bivariate grid (%1 to %2)"), 8, 0},
    {"diamond", QT_TRANSLATE_NOOP("SettingsGroup", "Diamond"), "CheckDiamond",
     QT_TRANSLATE_NOOP("SettingsGroup", "The grid turned 45 degrees, standing on its lowest cell"), 8, 1, Kind::Check},
    {"x-breaks", QT_TRANSLATE_NOOP("SettingsGroup", "X breaks"), "EditXBreaks",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The values at the cells' boundaries along the x axis, one more than the cells a side, rising"),
     9, 0},
    {"y-breaks", QT_TRANSLATE_NOOP("SettingsGroup", "Y breaks"), "EditYBreaks",
     QT_TRANSLATE_NOOP("SettingsGroup",
                       "The values at the cells' boundaries along the y axis, one more than the cells a side, rising"),
     10, 0},
    {"x-title", QT_TRANSLATE_NOOP("SettingsGroup", "X title"), "EditXTitle",
     QT_TRANSLATE_NOOP("SettingsGroup", "Title of the x axis, at its arrow's head; empty: none"), 9, 1},
    {"y-title", QT_TRANSLATE_NOOP("SettingsGroup", "Y title"), "EditYTitle",
     QT_TRANSLATE_NOOP("SettingsGroup", "Title of the y axis, at its arrow's head; empty: none"), 10, 1},
}};

std::vector<SettingsGroup::Setting> SettingsGroup::OtherSettings(std::span<const std::string_view> shownElsewhere)
{
    const auto held = [&](std::string_view key) {
        for (const auto& table : {std::span<const Setting>(kSettings), std::span<const Setting>(kTextSettings),
                                  std::span<const Setting>(kKeySettings)})
            for (const Setting& setting : table)
                if (setting.key == key)
                    return true;
        return std::find(shownElsewhere.begin(), shownElsewhere.end(), key) != shownElsewhere.end();
    };
    // The texts the settings point at live as long as the program.
    static std::deque<std::string> texts;
    std::vector<Setting> others;
    for (const tobrimeer::SettingEntry& entry : tobrimeer::Settings()) {
        if (!entry.names.empty() || held(entry.key))
            continue;
        const char* key = texts.emplace_back(entry.key).c_str();
        const char* name = texts.emplace_back("EditOther-" + std::string(entry.key)).c_str();
        const char* help = texts.emplace_back(tobrimeer::SettingHelp(entry.key)).c_str();
        const int place = static_cast<int>(others.size());
        others.push_back({entry.key, key, name, help, place / 2, place % 2, entry.flag ? Kind::Check : Kind::Box});
    }
    return others;
}

// The machine's font families are listed when the list is first opened:
// gathering them takes Qt's whole font database, which the window's first
// frame does not need.
class FontFamilyBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // Filled once in the box's life, on the first opening; later openings show the same list.
        if (!listed_) {
            listed_ = true;
            // Inserting into an empty list makes the first item current and would overwrite the
            // family in the box, so the text is kept and put back afterwards. It may name a font
            // this machine does not have.
            const QString current = currentText();
            // Without the blocker the text would change to the first family and back, and each
            // step would reach changed, although the user has only opened the list.
            const QSignalBlocker quiet(this);
            // The families carry no item data, which is how Text knows to return the shown name
            // itself.
            insertItems(0, QFontDatabase::families());
            setCurrentText(current);
        }
        QComboBox::showPopup();
    }

private:
    bool listed_ = false;
};

namespace {

QString OnOffText(bool on)
{
    return FromUtf8(std::string(tobrimeer::FlagText(on)));
}

// The choices that are words: a box shows them in the user's language and
// gives the legend the keyword (files and the command line keep keywords).
// Typing the keyword itself works in every language.
constexpr const char* kChoiceWords[] = {
    QT_TRANSLATE_NOOP("SettingsGroup", "fixed"),    QT_TRANSLATE_NOOP("SettingsGroup", "nice"),
    QT_TRANSLATE_NOOP("SettingsGroup", "area"),     QT_TRANSLATE_NOOP("SettingsGroup", "flannery"),
    QT_TRANSLATE_NOOP("SettingsGroup", "linear"),   QT_TRANSLATE_NOOP("SettingsGroup", "classic"),
    QT_TRANSLATE_NOOP("SettingsGroup", "atlas"),    QT_TRANSLATE_NOOP("SettingsGroup", "clockwise"),
    QT_TRANSLATE_NOOP("SettingsGroup", "counterclockwise"),
    QT_TRANSLATE_NOOP("SettingsGroup", "rows"),     QT_TRANSLATE_NOOP("SettingsGroup", "breaks"),
    QT_TRANSLATE_NOOP("SettingsGroup", "vertical"), QT_TRANSLATE_NOOP("SettingsGroup", "horizontal"),
    QT_TRANSLATE_NOOP("SettingsGroup", "box"),      QT_TRANSLATE_NOOP("SettingsGroup", "outline"),
    QT_TRANSLATE_NOOP("SettingsGroup", "line"),     QT_TRANSLATE_NOOP("SettingsGroup", "circle"),
    // The outline colours offered, SVG's own names.
    QT_TRANSLATE_NOOP("SettingsGroup", "black"),    QT_TRANSLATE_NOOP("SettingsGroup", "white"),
    QT_TRANSLATE_NOOP("SettingsGroup", "gray"),     QT_TRANSLATE_NOOP("SettingsGroup", "none"),
    // Size and colour in one legend.
    QT_TRANSLATE_NOOP("SettingsGroup", "classes"),
};

// A number among the choices is shown with the user's decimal mark
// ("0,25" in Dutch); the legend gets it with the point.
QString ShownNumber(QString number)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    if (decimal.match(number).hasMatch())
        number.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return number;
}

QString ShownChoice(std::string_view keyword)
{
    for (const char* word : kChoiceWords)
        if (keyword == word)
            return SettingsGroup::tr(word);
    return ShownNumber(FromUtf8(std::string(keyword)));
}

// Atlases set their smaller texts in half points: the font sizes' lists
// offer these too, each where it falls among the whole sizes.
constexpr std::string_view kHalfPointSizes[] = {"6.5", "7.5", "8.5", "9.5"};

bool IsFontSize(std::string_view key)
{
    return key == "title-size" || key == "description-size" || key == "label-size";
}

// The choices a setting's list offers, in order.
std::vector<std::string_view> OfferedChoices(const tobrimeer::SettingEntry& setting)
{
    std::vector<std::string_view> choices = setting.offered;
    if (!IsFontSize(setting.key))
        return choices;
    const auto points = [](std::string_view size) { return std::stod(std::string(size)); };
    for (const std::string_view half : kHalfPointSizes) {
        const auto larger = std::find_if(choices.begin(), choices.end(),
                                         [&](std::string_view whole) { return points(whole) > points(half); });
        // Only between two whole sizes the list has.
        if (larger != choices.begin() && larger != choices.end())
            choices.insert(larger, half);
    }
    return choices;
}

// Each palette of the list with its colours beside its name.
void AddSwatches(QComboBox& box)
{
    box.setIconSize(PaletteSwatchSize());
    for (int i = 0; i < box.count(); ++i)
        box.setItemIcon(i, PaletteSwatch(box.itemData(i).toString().toStdString()));
}

}  // namespace

SettingsGroup::SettingsGroup(const QString& title, const char* objectName, std::span<const Setting> settings,
                                 QWidget* parent)
    : QGroupBox(title, parent), settings_(settings)
{
    setObjectName(QString::fromLatin1(objectName));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (const Setting& setting : settings_) {
        const tobrimeer::SettingEntry& row = *tobrimeer::SettingNamed(setting.key);
        const QString start = FromUtf8(std::string(row.start));
        QWidget* control = nullptr;
        if (setting.kind == Kind::Check) {
            auto* check = new QCheckBox(tr(setting.label), this);
            connect(check, &QCheckBox::toggled, this, &SettingsGroup::changed);
            grid->addWidget(check, setting.row, setting.column * 2, 1, 2);
            control = check;
            labels_.push_back(nullptr);
        } else {
            auto* box = setting.kind == Kind::FontFamily ? new FontFamilyBox(this) : new QComboBox(this);
            MakeEditable(*box);
            box->setInsertPolicy(QComboBox::NoInsert);
            // Long font names must not widen the group beyond the preview's share.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(4);
            for (const std::string_view choice : OfferedChoices(row))
                box->addItem(ShownChoice(choice), FromUtf8(std::string(choice)));
            if (setting.key == "palette")
                AddSwatches(*box);
            connect(box, &QComboBox::currentTextChanged, this, &SettingsGroup::changed);
            auto* label = new QLabel(tr(setting.label), this);
            label->setBuddy(box);
            // The values' list and the font's name may be long: they take the
            // room up to the next setting.
            const bool wholeRow = setting.key == "values" || setting.key == "value-labels" || setting.key == "font" ||
                                  setting.key == "direction" || setting.key == "breaks" || setting.key == "ramp";
            grid->addWidget(label, setting.row, setting.column * 2);
            grid->addWidget(box, setting.row, setting.column * 2 + 1, 1, wholeRow ? 3 : 1);
            control = box;
            labels_.push_back(label);
        }
        control->setObjectName(QString::fromLatin1(setting.objectName));
        // A range in the tooltip is the one the settings' table gives.
        const QString tooltip = tr(setting.tooltip);
        control->setToolTip(row.HasRange() && tooltip.contains(QLatin1String("%1")) ? tooltip.arg(row.least).arg(row.most)
                                                                                   : tooltip);
        controls_.push_back(control);
        SetText(setting.key, start);
    }
    int columns = 0;
    for (const Setting& setting : settings_)
        columns = std::max(columns, setting.column + 1);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column * 2 + 1, 1);
}

namespace {

// The labels of the listed values go with the values: a kind without a size
// legend has none to label, though the number settings beside them still
// write its break values.
bool ReadBy(const tobrimeer::KindEntry& kind, std::string_view key)
{
    return kind.Reads(key == "value-labels" ? "values" : key);
}

}  // namespace

namespace {

// The palettes the kind takes are listed: a grid's bivariate ones, or the
// others (the empty choice always).
void ListPalettesFor(QComboBox& box, const tobrimeer::KindEntry& kind)
{
    auto* list = qobject_cast<QListView*>(box.view());
    if (!list)
        return;
    for (int i = 0; i < box.count(); ++i) {
        const std::optional<tobrimeer::PaletteEntry> palette =
            tobrimeer::PaletteNamed(box.itemData(i).toString().toStdString());
        list->setRowHidden(i, palette && palette->bivariate != kind.gridCells);
    }
}

}  // namespace

void SettingsGroup::EnableFor(const tobrimeer::KindEntry& kind)
{
    for (size_t i = 0; i < settings_.size(); ++i) {
        const bool read = ReadBy(kind, settings_[i].key);
        controls_[i]->setEnabled(read);
        if (settings_[i].key == "palette")
            if (auto* box = qobject_cast<QComboBox*>(controls_[i]))
                ListPalettesFor(*box, kind);
        if (labels_[i])
            labels_[i]->setEnabled(read);
    }
}

QWidget* SettingsGroup::Control(std::string_view key) const
{
    for (size_t i = 0; i < settings_.size(); ++i)
        if (settings_[i].key == key)
            return controls_[i];
    return nullptr;
}

bool SettingsGroup::Holds(std::string_view key) const
{
    return Control(key) != nullptr;
}

QString SettingsGroup::Text(std::string_view key) const
{
    if (const auto* check = qobject_cast<const QCheckBox*>(Control(key)))
        return OnOffText(check->isChecked());
    const auto* box = static_cast<QComboBox*>(Control(key));
    // A choice gives its keyword; typed text and listed font families, themselves.
    const QVariant keyword = box->itemData(box->findText(box->currentText()));
    return keyword.isValid() ? keyword.toString() : box->currentText();
}

bool SettingsGroup::IsEnabled(std::string_view key) const
{
    return Control(key)->isEnabled();
}

void SettingsGroup::SetText(std::string_view key, const QString& text)
{
    if (auto* check = qobject_cast<QCheckBox*>(Control(key))) {
        check->setChecked(text == OnOffText(true));
        return;
    }
    // A keyword shows its choice, in the user's language; anything else as it is.
    auto* box = static_cast<QComboBox*>(Control(key));
    if (const int choice = box->findData(text); choice >= 0)
        box->setCurrentIndex(choice);
    else
        box->setCurrentText(text);
}
