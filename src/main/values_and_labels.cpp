/*
 * Builds a group of editable boxes from one table and gives access to their texts by field. The
 * constructor walks the table once and stores each box under its table index, which is how a field
 * is later traced back to its box. Typing, picking from a list and setting a text from code all
 * end in the one signal `changed`, which does not say which setting it was.
 */
#include "main/values_and_labels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "main/qt_text.h"

using legend::Field;

// Labels and tooltips are translated in the context "ValuesAndLabels"; the
// choices are texts the legend reads, never translated.
const std::array<ValuesAndLabels::Setting, 9> ValuesAndLabels::kSettings = {{
    {Field::Values, QT_TRANSLATE_NOOP("ValuesAndLabels", "Values"), "EditValues", "fixed|nice",
     QT_TRANSLATE_NOOP("ValuesAndLabels",
                       "fixed: the maximal value and its half, fifth and tenth; nice: four round values (1, 2, 5 x "
                       "10^k); or 1 to 8 values of your own, separated by ; or blanks"),
     0, 0},
    {Field::Scaling, QT_TRANSLATE_NOOP("ValuesAndLabels", "Scaling"), "EditScaling", "area|flannery|linear",
     QT_TRANSLATE_NOOP("ValuesAndLabels",
                       "How a value becomes a radius: area (the symbol's area follows the value), flannery, linear, "
                       "or an exponent above 0 and at most 2"),
     1, 0},
    {Field::Decimals, QT_TRANSLATE_NOOP("ValuesAndLabels", "Decimals"), "EditDecimals", "|0|1|2|3",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Decimals of the value labels (0 to 15); empty: six significant digits"),
     1, 1},
    {Field::MinValue, QT_TRANSLATE_NOOP("ValuesAndLabels", "Min. value"), "EditMinValue", "",
     QT_TRANSLATE_NOOP("ValuesAndLabels",
                       "Minimal value of a size rule with a floor, as in QGIS's size assistant (0: none)"),
     2, 0},
    {Field::MinSize, QT_TRANSLATE_NOOP("ValuesAndLabels", "Min. size"), "EditMinSize", "",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Radius of the minimal value in points (0: none)"), 2, 1},
    {Field::Thousands, QT_TRANSLATE_NOOP("ValuesAndLabels", "Thousands"), "EditThousands", "|,|.| ",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Text between groups of three digits, such as , or . or a blank"), 3, 0},
    {Field::DecimalMark, QT_TRANSLATE_NOOP("ValuesAndLabels", "Decimal mark"), "EditDecimalMark", ".|,",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Text in place of the decimal point"), 3, 1},
    {Field::Prefix, QT_TRANSLATE_NOOP("ValuesAndLabels", "Prefix"), "EditPrefix", "",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Text before every value label, such as $"), 4, 0},
    {Field::Suffix, QT_TRANSLATE_NOOP("ValuesAndLabels", "Suffix"), "EditSuffix", "",
     QT_TRANSLATE_NOOP("ValuesAndLabels", "Text after every value label, such as \" ha\" or %"), 4, 1},
}};

ValuesAndLabels::ValuesAndLabels(QWidget* parent) : QGroupBox(tr("Values and labels"), parent)
{
    setObjectName(QStringLiteral("ValuesAndLabels"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (size_t i = 0; i < kSettings.size(); ++i) {
        const Setting& setting = kSettings[i];
        auto* box = new QComboBox(this);
        // TMainForm::SetTabOrder finds the box by this name.
        box->setObjectName(QString::fromLatin1(setting.objectName));
        box->setEditable(true);
        // Without this, pressing Enter would add the typed text to the list of choices.
        box->setInsertPolicy(QComboBox::NoInsert);
        const QString choices = QString::fromLatin1(setting.choices);
        // Splitting an empty string would give one empty choice, so settings without choices are
        // skipped. A leading separator is meant: "|0|1|2|3" offers an empty entry first, then 0 to
        // 3.
        if (!choices.isEmpty())
            box->addItems(choices.split(QLatin1Char('|')));
        // Comes after addItems, which selects the first choice, and before the connect below, so
        // the starting text does not send `changed`.
        box->setCurrentText(FromUtf8(std::string(legend::StartText(setting.field))));
        // The table holds the untranslated texts, since it is built before a translator can be
        // installed; they are looked up here.
        box->setToolTip(tr(setting.tooltip));
        auto* label = new QLabel(tr(setting.label), this);
        label->setBuddy(box);
        // The values' list may be long: it takes the whole row.
        const bool wholeRow = setting.field == Field::Values;
        // Each column of the table takes two in the layout, label and box: column 0 uses 0 and 1,
        // column 1 uses 2 and 3. The values' box spans 1 to 3, so its row can hold no second
        // setting.
        grid->addWidget(label, setting.row, setting.column * 2);
        grid->addWidget(box, setting.row, setting.column * 2 + 1, 1, wholeRow ? 3 : 1);
        connect(box, &QComboBox::currentTextChanged, this, &ValuesAndLabels::changed);
        boxes_[i] = box;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// Returns nullptr for a field that is not in the table. Text and SetText use the result unchecked,
// so they may be called just for the nine fields listed there.
QComboBox* ValuesAndLabels::Box(Field field) const
{
    for (size_t i = 0; i < kSettings.size(); ++i)
        if (kSettings[i].field == field)
            return boxes_[i];
    return nullptr;
}

QString ValuesAndLabels::Text(Field field) const
{
    return Box(field)->currentText();
}

void ValuesAndLabels::SetText(Field field, const QString& text)
{
    Box(field)->setCurrentText(text);
}
