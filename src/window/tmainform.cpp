#include "window/tmainform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


#include "window/category_grid_editor.h"
#include "window/editable_box.h"
#include "window/legend_preview.h"
#include "window/line_break_keys.h"
#include "window/new_legend_texts.h"
#include "window/platform.h"
#include "window/qt_text.h"
#include "window/settings_group.h"
#include "window/svg_code_pane.h"

namespace {

// The text area keeps this distance to the right edge and ends at the top of
// the status bar.
// The code and preview start below the buttons beside the diagram types.
constexpr int kMemoLeft = 8, kMemoTop = 230, kMemoRightGap = 16;
constexpr int kStatusBarHeight = 19;
// Where the columns of the controls above the text area begin, at the first
// size: the second column of fields, the grid and the commands.
constexpr int kSecondColumnLeft = 195, kGridLeft = 345, kCommandsLeft = 690;
// A control's geometry at the first size, kept as a property.
constexpr const char* kFirstPlace = "tobrimeerFirstPlace";
// A changed setting redraws the legend this long after typing stops.
constexpr int kSettingsDelayMs = 300;

template <typename W>
W* Place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

// One radio button per item in `rows`, their ids the items' indices.
void AddRadioButtons(QWidget* holder, QVBoxLayout* rows, const QStringList& items, QButtonGroup* buttons)
{
    rows->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], holder);
        buttons->addButton(button, i);
        rows->addWidget(button);
    }
}

QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    buttons = new QButtonGroup(box);
    AddRadioButtons(box, layout, items, buttons);
    return box;
}

// A group of more items than its place holds: they scroll inside it, each
// at the height its text and mark need, rather than being drawn over each
// other.
QGroupBox* MakeScrollingRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                                   QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* scroll = new QScrollArea(box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the buttons
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(6, 0, 0, 0);
    buttons = new QButtonGroup(box);
    AddRadioButtons(list, rows, items, buttons);
    rows->addStretch(1);
    // The chosen item is always in view.
    QObject::connect(buttons, &QButtonGroup::idToggled, scroll, [scroll, buttons](int id, bool on) {
        if (on)
            scroll->ensureWidgetVisible(buttons->button(id), 0, 0);
    });
    scroll->setWidget(list);
    layout->addWidget(scroll);
    return box;
}

// A line break pasted into a text field shows as its mark too, where the
// cursor was.
void ShowLineBreaksAsMarks(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) {
        if (!text.contains(QLatin1Char('\n')))
            return;
        const int cursor = edit.cursorPosition();
        edit.setText(ShownLines(text));
        edit.setCursorPosition(cursor);
    });
}

// The window starts with the decimal mark and thousands separator of the
// user's language where it writes decimals with another mark than the
// point: a number typed there is read as the user means it ("23.417" in
// Dutch is 23417), and the labels are written alike.
void ApplyLocaleMarks(SettingsGroup& values)
{
    const QLocale locale;
    if (locale.decimalPoint() == QLatin1String("."))
        return;
    values.SetText("decimal-mark", locale.decimalPoint());
    values.SetText("thousands", locale.groupSeparator());
}

// A label ends this far before the control to its right.
constexpr int kLabelGap = 4;

// The width a label may take: up to its control when that sits to its right,
// else the control's width.
int LabelRoom(const WindowInput& input)
{
    const bool besideControl = input.place.left > input.labelPlace.left;
    return besideControl ? input.place.left - input.labelPlace.left - kLabelGap : input.place.width;
}

// A text wider than its room (a wide font, a longer translation) is set
// smaller rather than cut off or run into the next control.
void ShrinkToFit(QWidget* widget, int room)
{
    constexpr int kSmallestPixelSize = 8;
    QFont font = widget->font();
    while (widget->sizeHint().width() > room && font.pixelSize() > kSmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        widget->setFont(font);
    }
}

// Sizes a label to its text within its room.
void FitLabel(QLabel* label, int room)
{
    ShrinkToFit(label, room);
    label->resize(std::clamp(label->sizeHint().width(), label->width(), std::max(room, label->width())),
                  label->height());
}

}  // namespace

// The icon lives in this static library's resources, which the linker would
// otherwise leave out.
static void InitIconResource()
{
    Q_INIT_RESOURCE(tobrimeer);
}

TMainForm::TMainForm(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform)
{
    InitIconResource();
    UpdateCaption();
    // The icon of the menu entry, drawn beforehand (scripts/render-icons.sh).
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/tobrimeer-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    setPalette(workspace);
    setAutoFillBackground(true);
    // The menu bar sits above the controls' area and the status bar, which
    // keep their size.
    MenuBar = new QMenuBar(this);
    setMenuBar(MenuBar);
    Client = new QWidget(this);
    setCentralWidget(Client);
    CreateControls();
    CreateMenu();
    // The window opens at the size that holds every control and may grow;
    // the controls keep their places, so it never shrinks below that.
    setMinimumSize(kClientWidth, kClientHeight + MenuBarHeight());
    resize(minimumSize());
    layout()->activate();  // the areas have their places before the window is shown
    PlaceAreas();
    move(180, 131);
    SetTabOrder();
    // As large, and where, it was when it last closed; maximised if it was.
    if (const QByteArray geometry = platform_.WindowGeometry(); !geometry.isEmpty())
        restoreGeometry(geometry);
    if (const QByteArray widths = platform_.PaneWidths(); !widths.isEmpty())
        CodeAndPreview->restoreState(widths);
    Watch(this);
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls()
{
    const auto button = [this](const char* name, const QString& text, const QString& hint, int l, int t) {
        auto* b = Place(new QPushButton(text, Client), l, t, 90, 25);
        ShrinkToFit(b, b->width());
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        return b;
    };

    CreateCodeAndPreview();
    CreateInputs();
    ApplyLocaleMarks(*ValuesGroup);
    FollowEverySetting();

    // Below the diagram types, whose group grows with the kinds.
    BtnMaakSVG = button("BtnMaakSVG", tr("Build SVG code"), tr("Show the SVG code resulting from your settings"), 796,
                        135);
    BtnOpslaan = button("BtnOpslaan", tr("Save to file"), tr("Save result to SVG-file"), 796, 166);
    BtnAfsluiten = button("BtnAfsluiten", tr("Exit"), QString(), 796, 197);
    ButtonToonIntro = button("ButtonToonIntro", tr("Help"), QString(), 700, 135);
    ButtonToonMaten = button("ButtonToonMaten", tr("Show measures"), QString(), 700, 166);
    // Under the commands that use the legend: built, saved and copied alike.
    LayersCheck = Place(new QCheckBox(tr("Layers"), Client), 700, 199, 90, 21);
    LayersCheck->setObjectName(QStringLiteral("LayersCheck"));
    LayersCheck->setToolTip(tr("The legend's parts as named layers (Inkscape's) with stable ids"));
    ShrinkToFit(LayersCheck, LayersCheck->width());
    connect(LayersCheck, &QCheckBox::toggled, settingsTimer_, qOverload<>(&QTimer::start));
    // One item per kind of legend, in the kinds' order.
    QStringList kinds;
    for (const tobrimeer::KindEntry& kind : tobrimeer::Kinds())
        kinds << tr(std::string(kind.windowName).c_str());
    RadioGroupDiagramType =
        Place(MakeScrollingRadioGroup(Client, tr("Diagram type"), kinds, RadioGroupDiagramTypeItems), 700, 8, 186, 121);
    RadioGroupDiagramType->setObjectName(QStringLiteral("RadioGroupDiagramType"));
    RadioGroupDiagramTypeItems->button(ChoiceIndex("type", tobrimeer::SettingNamed("type")->start))->setChecked(true);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    auto* hint = new QLabel(
        tr("Sizes are in points (1 mm = 2.835 points). Build the SVG code, inspect it, then save it for your map."),
        StatusBar1);
    hint->setObjectName(QStringLiteral("StatusHint"));
    StatusBar1->addWidget(hint, 1);
    // The hint gives way to every message, and comes back when it is cleared
    // (the status bar alone leaves it under a message shown before the window).
    connect(StatusBar1, &QStatusBar::messageChanged, hint, [hint](const QString& message) {
        hint->setVisible(message.isEmpty());
    });
    WarningsButton = new QToolButton(StatusBar1);
    WarningsButton->setObjectName(QStringLiteral("WarningsButton"));
    WarningsButton->setAutoRaise(true);
    WarningsButton->hide();
    StatusBar1->addPermanentWidget(WarningsButton);
    connect(WarningsButton, &QToolButton::clicked, this,
            [this] { platform_.ShowMessage(warnings_.join(QStringLiteral("\n\n"))); });
    StatusBar1->setAutoFillBackground(true);
    setStatusBar(StatusBar1);

    CreateSwatches();
    // The grid's rows follow the category count as the user changes it.
    connect(EditParten, &QComboBox::currentTextChanged, this, [this] {
        if (!applyingForm_)
            StringGrid1->FollowCount(RowCountText());
        ShowPaletteInGrid();
    });
    // A grid's cells are its rows: they follow its size.
    connect(KeyGroup, &SettingsGroup::changed, this, [this] {
        if (!applyingForm_)
            StringGrid1->FollowCount(RowCountText());
    });
    connect(KeyGroup, &SettingsGroup::changed, this, &TMainForm::ShowPaletteInGrid);
    // Break values are typed in their field or in the grid, beside their classes.
    connect(KeyGroup, &SettingsGroup::changed, this, &TMainForm::ShowBreakColumns);
    // A key beside the size symbols changes which settings the kind reads.
    connect(KeyGroup, &SettingsGroup::changed, this,
            [this] { ApplyFieldSet(RadioGroupDiagramTypeItems->checkedId()); });
    connect(StringGrid1, &CategoryGridEditor::breaksEdited, this,
            [this](const QString& breaks) { KeyGroup->SetText("breaks", breaks); });
    // A fitted width is not typed.
    connect(TextGroup, &SettingsGroup::changed, this, [this] {
        EditPaginaBreedte->setEnabled(!tobrimeer::FlagIsOn(TextGroup->Text("fit").toStdString()));
    });

    // A click that takes the focus from a real-number field runs the field's
    // check first; a button's command runs only when the check passes. The
    // diagram type is already selected by then, so its field set follows.
    connect(RadioGroupDiagramTypeItems, &QButtonGroup::idClicked, this, [this] {
        RunPendingFieldCheck();
        RadioGroupDiagramTypeClick();
    });
    // Another diagram type or circle position redraws a built legend, as a
    // changed setting does: the preview never shows a type not chosen.
    for (const ChoiceGroup& choice : ChoiceButtons())
        connect(choice.items, &QButtonGroup::idToggled, settingsTimer_, [this](int, bool checked) {
            if (checked)
                settingsTimer_->start();
        });
    // Each command is one action, which its button and its menu entry share.
    const auto command = [this](const QString& menuText, void (TMainForm::*run)(), QPushButton* button) {
        auto* action = new QAction(menuText, this);
        // A click that takes the focus from a real-number field runs the
        // field's check first; the command runs only when it passes.
        connect(action, &QAction::triggered, this, [this, run] {
            if (RunPendingFieldCheck())
                (this->*run)();
        });
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        return action;
    };
    BuildAction = command(tr("&Build SVG code"), &TMainForm::BtnMaakSVGClick, BtnMaakSVG);
    HelpAction = command(tr("&Help"), &TMainForm::ToonIntro, ButtonToonIntro);
    MeasuresAction = command(tr("Show &measures"), &TMainForm::ButtonToonMatenClick, ButtonToonMaten);
    SaveSvgAction = command(tr("&Save to file"), &TMainForm::BtnOpslaanClick, BtnOpslaan);
    // Exit always exits, after the question about changes: a field that
    // does not read is saved as typed.
    ExitAction = new QAction(tr("E&xit"), this);
    connect(ExitAction, &QAction::triggered, this, &TMainForm::BtnAfsluitenClick);
    connect(BtnAfsluiten, &QPushButton::clicked, ExitAction, &QAction::trigger);
    CopyAction = new QAction(tr("&Copy SVG code"), this);
    CopyAction->setShortcuts(QKeySequence::Copy);
    connect(CopyAction, &QAction::triggered, this, &TMainForm::EditCopy1Execute);
    // The editing commands act on the field or the code that has the focus,
    // through its own slot (text boxes and the code have them all); a
    // focused text box takes the standard keys itself.
    const auto onFocus = [this](const QString& text, QKeySequence::StandardKey key, const char* slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(key);
        connect(action, &QAction::triggered, this, [slot] {
            if (QWidget* focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, slot);
        });
        return action;
    };
    UndoAction = onFocus(tr("&Undo"), QKeySequence::Undo, "undo");
    RedoAction = onFocus(tr("&Redo"), QKeySequence::Redo, "redo");
    CutAction = onFocus(tr("Cu&t"), QKeySequence::Cut, "cut");
    PasteAction = onFocus(tr("&Paste"), QKeySequence::Paste, "paste");
    SelectAllAction = onFocus(tr("Select &all"), QKeySequence::SelectAll, "selectAll");
}

void TMainForm::CreateInputs()
{
    for (const WindowInput& input : kWindowInputs) {
        QWidget* control = CreateInput(input);
        control->setObjectName(QString::fromLatin1(input.objectName));
        if (input.place.width > 0) {
            const auto [left, top, width, height] = input.place;
            Place(control, left, top, width, height);
            control->setToolTip(tr(input.tooltip));
        }
        const auto index = static_cast<size_t>(input.input);
        inputs_[index] = control;
        if (input.label) {
            auto* label = new QLabel(tr(input.label), Client);
            label->setObjectName(QString::fromLatin1(input.labelName));
            label->setBuddy(control);
            const auto [left, top, width, height] = input.labelPlace;
            Place(label, left, top, width, height);
            FitLabel(label, LabelRoom(input));
            labels_[index] = label;
        }
    }
    EditParten = Control<QComboBox>(Input::EditParten);
    EditStraal = Control<QLineEdit>(Input::EditStraal);
    EditPaginaBreedte = Control<QLineEdit>(Input::EditPaginaBreedte);
    EditLegendaTitel = Control<QLineEdit>(Input::EditLegendaTitel);
    EditOmschrijving1 = Control<QLineEdit>(Input::EditOmschrijving1);
    EditOmschrijving2 = Control<QLineEdit>(Input::EditOmschrijving2);
    EditMaxWaarde = Control<QLineEdit>(Input::EditMaxWaarde);
    EditCirkelKleur = Control<QLineEdit>(Input::EditCirkelKleur);
    StringGrid1 = Control<CategoryGridEditor>(Input::StringGrid1);
    EditStaafBreedte = Control<QLineEdit>(Input::EditStaafBreedte);
    RadioGroupCirkels = Control<QGroupBox>(Input::RadioGroupCirkels);
}

QWidget* TMainForm::CreateInput(const WindowInput& input)
{
    switch (input.kind) {
    case InputKind::LineEdit: {
        const tobrimeer::SettingEntry& setting = *tobrimeer::SettingNamed(input.key);
        auto* edit = new QLineEdit(NewLegendText(setting.start), Client);
        edit->setPlaceholderText(tr(input.placeholder));
        // An empty text of lines says how a line starts (the tooltips are the controls' own).
        if (setting.lines) {
            if (edit->placeholderText().isEmpty())
                edit->setPlaceholderText(tr("Shift+Enter starts a new line"));
            ShowLineBreaksAsMarks(*edit);
        }
        if (input.input == Input::EditCirkelKleur) {
            QPalette white = edit->palette();
            white.setColor(QPalette::Base, Qt::white);
            edit->setPalette(white);
        }
        return edit;
    }
    case InputKind::CountBox: {
        auto* box = new QComboBox(Client);
        MakeEditable(*box);
        const tobrimeer::SettingEntry& setting = *tobrimeer::SettingNamed(input.key);
        for (const std::string_view count : setting.offered)
            box->addItem(FromUtf8(std::string(count)));
        box->setCurrentText(FromUtf8(std::string(setting.start)));
        return box;
    }
    case InputKind::Grid:
        return new CategoryGridEditor(platform_, Client);
    case InputKind::RadioGroup:
        return MakeRadioGroup(Client, tr("Circle positions"), {tr("Overlapping"), tr("Separate")},
                              RadioGroupCirkelsItems);
    case InputKind::SettingsGroup:
        return input.input == Input::ValuesAndLabels ? ValuesGroup
               : input.input == Input::KeySettings   ? KeyGroup
                                                     : TextGroup;
    }
    return nullptr;
}

bool TMainForm::TakesLineBreaks(const QObject* watched) const
{
    const auto input = std::find(inputs_.begin(), inputs_.end(), watched);
    if (input == inputs_.end())
        return false;
    const std::string_view key = kWindowInputs[static_cast<size_t>(input - inputs_.begin())].key;
    return !key.empty() && tobrimeer::SettingNamed(key)->lines;
}

void TMainForm::SetFieldText(std::string_view key, const QString& text)
{
    for (size_t i = 0; i < kWindowInputs.size(); ++i) {
        if (kWindowInputs[i].key != key)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(inputs_[i]))
            edit->setText(tobrimeer::SettingNamed(key)->lines ? ShownLines(text) : text);
        else if (auto* box = qobject_cast<QComboBox*>(inputs_[i]))
            box->setCurrentText(text);
        return;
    }
    GroupHolding(key)->SetText(key, text);
}

SettingsGroup* TMainForm::GroupHolding(std::string_view key) const
{
    for (SettingsGroup* group : SettingsGroups())
        if (group->Holds(key))
            return group;
    return TextGroup;
}

QString TMainForm::FieldText(std::string_view key) const
{
    for (size_t i = 0; i < kWindowInputs.size(); ++i) {
        if (kWindowInputs[i].key != key)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(inputs_[i]))
            return tobrimeer::SettingNamed(key)->lines ? TypedLines(edit->text()) : edit->text();
        return static_cast<QComboBox*>(inputs_[i])->currentText();
    }
    return GroupHolding(key)->Text(key);
}

void TMainForm::CreateCodeAndPreview()
{
    // The preview, with the value and label settings above it, shares the
    // text area's place: the window keeps its size and every other control
    // its place.
    std::vector<std::string_view> shownElsewhere;
    for (const WindowInput& input : kWindowInputs)
        if (!input.key.empty())
            shownElsewhere.push_back(input.key);
    CodeAndPreview = new SvgCodePane(shownElsewhere, Client);
    Memo1 = CodeAndPreview->Memo1;
    ValuesGroup = CodeAndPreview->ValuesGroup;
    TextGroup = CodeAndPreview->TextGroup;
    KeyGroup = CodeAndPreview->KeyGroup;
    OtherGroup = CodeAndPreview->OtherGroup;
    Preview = CodeAndPreview->Preview;

    // A changed value or label setting redraws the legend when it is built
    // and not edited by hand; typing pauses first.
    settingsTimer_ = new QTimer(this);
    settingsTimer_->setSingleShot(true);
    settingsTimer_->setInterval(kSettingsDelayMs);
    connect(settingsTimer_, &QTimer::timeout, this, &TMainForm::RebuildForNewSettings);
    for (SettingsGroup* group : SettingsGroups())
        connect(group, &SettingsGroup::changed, settingsTimer_, qOverload<>(&QTimer::start));
}

void TMainForm::FollowEverySetting()
{
    // As the groups' settings do; typing pauses first.
    const auto follow = [this] { settingsTimer_->start(); };
    for (QWidget* control : inputs_)
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, settingsTimer_, follow);
    connect(EditParten, &QComboBox::currentTextChanged, settingsTimer_, follow);
    connect(StringGrid1, &QTableWidget::itemChanged, settingsTimer_, follow);
}

void TMainForm::SetTabOrder()
{
    std::vector<QWidget*> order = {
        RadioGroupDiagramTypeItems->button(0), EditLegendaTitel, EditPaginaBreedte, EditOmschrijving1,
        EditOmschrijving2, EditStraal, EditMaxWaarde, EditParten, EditCirkelKleur, EditStaafBreedte,
        // The circle positions stand under the circle colour, beside the fields before them.
        RadioGroupCirkelsItems->button(0), RadioGroupCirkelsItems->button(1), StringGrid1, Memo1};
    // The value and label settings sit beside the text area.
    for (const SettingsGroup* group : SettingsGroups())
        for (const auto& setting : group->Settings())
            order.push_back(group->findChild<QWidget*>(QString::fromLatin1(setting.objectName)));
    order.insert(order.end(), {ButtonToonIntro, BtnMaakSVG, ButtonToonMaten, BtnOpslaan, LayersCheck, BtnAfsluiten});
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TMainForm::FormCreate()
{
    codeBuilt_ = false;
    StringGrid1->ShowNewRows(EditParten->currentText());
    RadioGroupDiagramTypeClick();
    ToonIntro();
}

void TMainForm::Watch(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Watch(child);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Controls that come later (a cell's editor, a dialog) are watched too;
    // what is not part of this window is left alone.
    if (event->type() == QEvent::ChildAdded)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            Watch(child);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);

    // The copy key goes to the copy command, not to the focused control,
    // unless the control keeps it: accepting the override gives it the key.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->setAccepted(CopyKeyStaysWithControl(widget));
        return true;
    }
    if (HandleLegendDrop(event))
        return true;
    if (TakesLineBreaks(watched) && InsertLineBreak(watched, event, QString(kShownLineBreak)))
        return true;

    if (event->type() == QEvent::FocusOut && !checkingField_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Exit, which saves what stands as typed, is never held up by the check.
        const bool toAnotherControl = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                                      QApplication::focusWidget() != BtnAfsluiten;
        const auto input = std::find(inputs_.begin(), inputs_.end(), watched);
        if (toAnotherControl && input != inputs_.end()) {
            const std::string_view key = kWindowInputs[static_cast<size_t>(input - inputs_.begin())].key;
            if (!key.empty() && tobrimeer::SettingNamed(key)->real)
                AfterFieldLeft(static_cast<QLineEdit*>(*input));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PlaceAreas();
}

void TMainForm::PlaceAreas()
{
    // The text area is anchored to all four sides of the controls' area
    // (the status bar below it).
    CodeAndPreview->setGeometry(kMemoLeft, kMemoTop, Client->width() - kMemoRightGap, Client->height() - kMemoTop);
    // Above it the controls keep their places at the first size; a wider
    // window gives half its growth to the title and descriptions (what is
    // beside them moves along) and half to the grid, and the commands on
    // the right move with the window's edge.
    const int growth = std::max(0, Client->width() - kClientWidth), half = growth / 2;
    for (QWidget* control : Client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == CodeAndPreview)
            continue;
        if (!control->property(kFirstPlace).isValid())
            control->setProperty(kFirstPlace, control->geometry());
        QRect place = control->property(kFirstPlace).toRect();
        if (place.left() >= kCommandsLeft)
            place.translate(growth, 0);
        else if (place.left() >= kGridLeft)
            place.adjust(half, 0, control == StringGrid1 ? growth : half, 0);
        else if (place.left() >= kSecondColumnLeft)
            place.translate(half, 0);
        else if (place.right() >= kSecondColumnLeft - 8)  // a text field that reaches the second column
            place.setWidth(place.width() + half);
        control->setGeometry(place);
    }
}

int TMainForm::MenuBarHeight() const
{
    return MenuBar->sizeHint().height();
}
