/*
 * Builds the main window in code at fixed pixel positions, fills in its starting values and places
 * its areas again when its size changes. The constructor's steps build on each other: controls,
 * menu, window size, tab order, event filter, starting values. From then on a filter on the whole
 * application picks out shortcuts, dropped legends and the focus leaving a real-number field. Such
 * a field is just noted there; its check runs from a queued call or from the next command button,
 * whichever comes first. Edits to the code or the value settings reach the preview through two
 * restarting timers.
 */
#include "main/tmainform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "legend/number_reading.h"
#include "main/legend_preview.h"
#include "main/qt_text.h"
#include "main/values_and_labels.h"

namespace {

const QString kStatusLine =
    QStringLiteral("Sizes are in points (1 mm = 2.835 points). Build the SVG code, inspect it, then save it for your map.");

// The text area keeps this distance to the right edge, and reaches this far
// below the client area's bottom, as the window's definition places it.
constexpr int kMemoLeft = 8, kMemoTop = 208, kMemoRightGap = 16, kMemoBottomOverhang = 7;
constexpr int kStatusBarHeight = 19;
// The rows include the heading row, so 7 rows leave room for 6 categories, the highest number
// EditParten offers. They take 7 x 20 = 140 pixels and the columns 64 + 166 + 89 = 319, within the
// 325 by 150 given to the table.
constexpr int kGridRows = 7;
constexpr std::array<int, 3> kGridColumnWidths = {64, 166, 89};
constexpr int kGridRowHeight = 20;
// Hand edits are drawn this long after typing stops.
constexpr int kPreviewDelayMs = 300;

// Hands the widget back with its own type, so that a control can be created, placed and assigned
// in one expression. The position is relative to the widget's parent.
template <typename W>
W* Place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The box owns the buttons, their layout and the button group handed back through `buttons`, so
// that pointer is valid as long as the box lives.
QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        // The id is the position in `items`: button(0) is the first entry, and callers that look a
        // button up by a constant rely on the captions being in that order.
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

}  // namespace

// The icon lives in this static library's resources, which the linker would
// otherwise leave out.
static void InitIconResource()
{
    // This call may not sit inside a namespace: the macro declares an external function, which
    // would then be looked for under the namespace's name and not be found by the linker.
    Q_INIT_RESOURCE(tobrimeer);
}

TMainForm::TMainForm(Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform)
{
    InitIconResource();
    UpdateCaption();
    setWindowIcon(QIcon(QStringLiteral(":/tobrimeer.svg")));  // the icon of the menu entry
    QFont windowFont = font();
    // Set before the controls are created, since they inherit the font and the labels measure
    // their text with it. A size in pixels fits the layout, which is in pixels too.
    windowFont.setPixelSize(11);
    setFont(windowFont);
    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    setPalette(workspace);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar sits above the controls' area, which keeps its size.
    MenuBar = new QMenuBar(this);
    Client = new QWidget(this);
    CreateControls();
    // The menu has to be filled before the window size is set: MenuBarHeight asks the bar for its
    // size hint, which depends on its entries.
    CreateMenu();
    setFixedSize(kClientWidth, kClientHeight + MenuBarHeight());
    // A hidden widget gets its resize event when it is first shown, so the areas are placed by
    // hand here.
    PlaceAreas();
    move(180, 131);
    SetTabOrder();
    // Installed after CreateControls, because eventFilter looks fields up in realFields_, which is
    // filled there.
    qApp->installEventFilter(this);
    FormCreate();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    // Destroying a QThread object while its thread still runs aborts the program, so the loaders
    // that remain are waited for. The QPointer turns null when a thread object has already been
    // deleted; those are skipped.
    for (const QPointer<QThread>& loader : loaders_)
        if (loader)
            loader->wait();
}

void TMainForm::CreateControls()
{
    // Labels size themselves to their text, so a wider font never cuts it.
    const auto label = [this](const char* text, int l, int t, int w, int h) {
        auto* caption = new QLabel(QString::fromLatin1(text), Client);
        return Place(caption, l, t, std::max(w, caption->sizeHint().width()), h);
    };
    const auto edit = [this](const char* text, const char* hint, int l, int t, int w, int h) {
        auto* field = Place(new QLineEdit(QString::fromLatin1(text), Client), l, t, w, h);
        field->setToolTip(QString::fromLatin1(hint));
        return field;
    };
    const auto button = [this](const char* text, const char* hint, int l, int t, int w, int h) {
        auto* b = Place(new QPushButton(QString::fromLatin1(text), Client), l, t, w, h);
        b->setToolTip(QString::fromLatin1(hint));
        return b;
    };
    using legend::Field;
    const auto start = [](Field field) { return legend::StartText(field).data(); };

    LabelParten = label("Categories", 8, 151, 52, 13);
    LabelStraal = label("Object size", 8, 95, 53, 13);
    LabelPaginaBreedte = label("Legend width", 201, 8, 64, 13);
    LabelLegendaTitel = label("Legend title", 8, 11, 56, 13);
    LabelOmschrijving1 = label("Description 1", 8, 39, 62, 13);
    LabelOmschrijving2 = label("Description 2", 8, 67, 62, 13);
    LabelStringGrid1 = label("Label and color for each category", 360, 8, 161, 13);
    LabelMaxWaarde = label("Maximal value", 8, 123, 67, 13);
    LabelCirkelKleur = label("Circle color", 201, 95, 52, 13);
    LabelStaafBreedte = label("Bar width", 201, 123, 45, 13);

    EditStraal = edit(start(Field::EditStraal), "Radius of pie or circle chart, or height of bar chart in points", 87,
                      94, 42, 21);
    EditPaginaBreedte = edit(start(Field::EditPaginaBreedte), "Legend width in points", 288, 8, 50, 21);
    EditLegendaTitel = edit(start(Field::EditLegendaTitel), "Legend title ", 87, 8, 58, 21);

    CodeAndPreview = Place(new QSplitter(Qt::Horizontal, Client), kMemoLeft, kMemoTop, 878, 429);
    Memo1 = new QPlainTextEdit(CodeAndPreview);
    Memo1->setToolTip(QStringLiteral("The generated SVG-code (may be edited before saving)"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(11);
    Memo1->setFont(memoFont);

    BtnMaakSVG = button("Build SVG code", "Show the SVG code resulting from your settings", 796, 115, 90, 25);
    EditOmschrijving1 = edit(start(Field::EditOmschrijving1), "First line of description", 87, 36, 250, 21);
    EditOmschrijving2 = edit(start(Field::EditOmschrijving2), "Second line of description", 87, 65, 250, 21);
    BtnOpslaan = button("Save to file", "Save result to SVG-file", 796, 146, 90, 25);

    StringGrid1 = Place(new QTableWidget(kGridRows, legend::CategoryGrid::kColumns, Client), 352, 27, 325, 150);
    StringGrid1->setToolTip(QStringLiteral("Label and color for each category"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int c = 0; c < legend::CategoryGrid::kColumns; ++c)
        StringGrid1->setColumnWidth(c, kGridColumnWidths[static_cast<size_t>(c)]);
    // The constructor made 7 rows without items. SetGridRowCount creates items just for rows
    // beyond the present count, so the count goes back to 0 first; otherwise item(r, c) would be
    // null in FormCreate.
    StringGrid1->setRowCount(0);
    SetGridRowCount(kGridRows);

    BtnAfsluiten = button("Exit", "", 796, 177, 90, 25);
    EditParten = Place(new QComboBox(this), 87, 152, 42, 21);
    EditParten->setEditable(true);
    // Adding entries to an empty box selects the first one, so the starting text has to be set
    // after this.
    EditParten->addItems({"1", "2", "3", "4", "5", "6"});
    EditParten->setCurrentText(QString::fromLatin1(start(Field::EditParten)));
    EditParten->setToolTip(QStringLiteral("Number of categories in pie or bar chart"));

    StatusBar1 = Place(new QStatusBar(this), 0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(kStatusLine, StatusBar1), 1);
    StatusBar1->setAutoFillBackground(true);

    EditMaxWaarde = edit(start(Field::EditMaxWaarde), "Maximal value for object in legend", 87, 123, 42, 21);
    EditCirkelKleur = edit(start(Field::EditCirkelKleur), "Fill color for circle diagram", 259, 94, 78, 21);
    QPalette white = EditCirkelKleur->palette();
    white.setColor(QPalette::Base, Qt::white);
    EditCirkelKleur->setPalette(white);

    ButtonToonIntro = button("Help", "", 700, 115, 90, 25);
    ButtonToonMaten = button("Show measures", "", 700, 146, 90, 25);
    RadioGroupCirkels = Place(MakeRadioGroup(Client, QStringLiteral("Circle positions"), {"Overlapping", "Separate"},
                                             RadioGroupCirkelsItems),
                              201, 144, 136, 58);
    RadioGroupDiagramType =
        Place(MakeRadioGroup(Client, QStringLiteral("Diagram type"),
                             {"Pie chart", "Pie chart with circles", "Circle chart", "Bar chart"},
                             RadioGroupDiagramTypeItems),
              700, 8, 186, 101);
    // setChecked does not send idClicked, so choosing the starting type does not run
    // RadioGroupDiagramTypeClick.
    RadioGroupDiagramTypeItems->button(legend::kPieChart)->setChecked(true);
    EditStaafBreedte = edit(start(Field::EditStaafBreedte), "", 288, 123, 50, 21);
    EditStaafBreedte->setPlaceholderText(QStringLiteral("Bar width in points"));

    // Creates ValuesGroup, which the list of inputs below needs.
    CreateCodeAndPreview();
    CreateSwatches();

    inputs_ = {EditParten,        EditStraal,    EditPaginaBreedte, EditLegendaTitel,
               EditOmschrijving1, EditOmschrijving2, EditMaxWaarde, EditCirkelKleur,
               StringGrid1,       EditStaafBreedte,  RadioGroupCirkels, ValuesGroup};
    // Runs parallel to inputs_: the label at an index belongs to the input at the same index, so
    // both lists must change together. The last two are null because the circle positions and the
    // value settings are group boxes with a title of their own.
    labels_ = {LabelParten,        LabelStraal,        LabelPaginaBreedte, LabelLegendaTitel,
               LabelOmschrijving1, LabelOmschrijving2, LabelMaxWaarde,     LabelCirkelKleur,
               LabelStringGrid1,   LabelStaafBreedte,  nullptr,            nullptr};
    // The fields whose text is checked when the focus leaves them. A line edit left out here is
    // never handed to AfterFieldLeft by the event filter.
    realFields_ = {EditStraal, EditPaginaBreedte, EditMaxWaarde, EditStaafBreedte};

    // A click that takes the focus from a real-number field runs the field's
    // check first; a button's command runs only when the check passes. The
    // diagram type is already selected by then, so its field set follows.
    connect(RadioGroupDiagramTypeItems, &QButtonGroup::idClicked, this, [this] {
        RunPendingFieldCheck();
        RadioGroupDiagramTypeClick();
    });
    const std::pair<QPushButton*, void (TMainForm::*)()> commands[] = {
        {BtnMaakSVG, &TMainForm::BtnMaakSVGClick},         {ButtonToonIntro, &TMainForm::ToonIntro},
        {ButtonToonMaten, &TMainForm::ButtonToonMatenClick}, {BtnOpslaan, &TMainForm::BtnOpslaanClick},
        {BtnAfsluiten, &TMainForm::BtnAfsluitenClick},
    };
    for (const auto& [commandButton, command] : commands) {
        // The command is copied into the lambda under its own name, because C++ before C++20 does
        // not let a lambda capture a structured binding directly. When the click runs the pending
        // check itself, the queued call later finds no field and does nothing.
        connect(commandButton, &QPushButton::clicked, this, [this, command = command] {
            if (RunPendingFieldCheck())
                (this->*command)();
        });
    }
}

// Pairs each line edit with the legend field it holds. EditParten and StringGrid1 are not line
// edits and so are not here; the value and label settings live in ValuesGroup.
std::array<std::pair<legend::Field, QLineEdit*>, 8> TMainForm::FieldEdits() const
{
    using legend::Field;
    return {{{Field::EditStraal, EditStraal},
             {Field::EditPaginaBreedte, EditPaginaBreedte},
             {Field::EditLegendaTitel, EditLegendaTitel},
             {Field::EditOmschrijving1, EditOmschrijving1},
             {Field::EditOmschrijving2, EditOmschrijving2},
             {Field::EditMaxWaarde, EditMaxWaarde},
             {Field::EditCirkelKleur, EditCirkelKleur},
             {Field::EditStaafBreedte, EditStaafBreedte}}};
}

// Keeps the rule that each cell has an item, so callers may use item(r, c) for rows below the
// count. Going from 7 rows to 4 deletes the items of rows 4 to 6; going back to 7 creates them
// anew, empty. Rows that stay keep their text.
void TMainForm::SetGridRowCount(int rows)
{
    // Row 0 and column 0 are headings: drawn as such and never edited.
    const int before = StringGrid1->rowCount();
    StringGrid1->setRowCount(rows);
    for (int r = before; r < rows; ++r) {
        StringGrid1->setRowHeight(r, kGridRowHeight);
        for (int c = 0; c < legend::CategoryGrid::kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            if (r == 0 || c == 0) {
                // Enabled alone leaves out the editable and selectable flags.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().color(QPalette::Button));
            }
            // The table takes ownership of the item.
            StringGrid1->setItem(r, c, item);
        }
    }
}

void TMainForm::CreateCodeAndPreview()
{
    // The preview, with the value and label settings above it, shares the
    // text area's place: the window keeps its size and every other control
    // its place.
    auto* side = new QWidget(CodeAndPreview);
    auto* sideLayout = new QVBoxLayout(side);
    // The foot of the area lies under the status bar: the legend stays above it.
    sideLayout->setContentsMargins(0, 0, 0, kStatusBarHeight + kMemoBottomOverhang);
    sideLayout->setSpacing(2);
    ValuesGroup = new ValuesAndLabels(side);
    Preview = new LegendPreview(side);
    sideLayout->addWidget(ValuesGroup);
    sideLayout->addWidget(Preview, 1);
    // Both widgets already have the splitter as parent; adding them in this order puts the code on
    // the left and the preview side on the right.
    CodeAndPreview->addWidget(Memo1);
    CodeAndPreview->addWidget(side);
    CodeAndPreview->setChildrenCollapsible(false);
    // Together 560 + 318 = 878, the width the splitter was created with. Both parts must have been
    // added before their sizes can be set.
    CodeAndPreview->setSizes({560, 318});

    // Hand edits are drawn once typing pauses.
    previewTimer_ = new QTimer(this);
    // A running single-shot timer starts over with each start(), so a burst of changes leads to
    // one redraw: changes at 0, 100 and 200 ms are drawn at about 500 ms.
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &TMainForm::UpdatePreview);
    // The empty qOverload picks the start() without an argument, which uses the interval set
    // above. textChanged also follows text set from code, not just typing.
    connect(Memo1, &QPlainTextEdit::textChanged, previewTimer_, qOverload<>(&QTimer::start));

    // A changed value or label setting redraws the legend when it is built
    // and not edited by hand; typing pauses first.
    settingsTimer_ = new QTimer(this);
    settingsTimer_->setSingleShot(true);
    settingsTimer_->setInterval(kPreviewDelayMs);
    connect(settingsTimer_, &QTimer::timeout, this, &TMainForm::RebuildForNewSettings);
    connect(ValuesGroup, &ValuesAndLabels::changed, settingsTimer_, qOverload<>(&QTimer::start));
}

// setTabOrder links two widgets at a time, so the full order is collected first and then linked
// pair by pair: 12 + 9 + 6 = 27 widgets give 26 links.
void TMainForm::SetTabOrder()
{
    std::vector<QWidget*> order = {
        RadioGroupDiagramTypeItems->button(0), EditLegendaTitel, EditPaginaBreedte, EditOmschrijving1,
        EditOmschrijving2, EditStraal, EditMaxWaarde, EditParten, EditCirkelKleur, EditStaafBreedte, StringGrid1,
        Memo1};
    // The value and label settings sit beside the text area.
    for (const auto& setting : ValuesAndLabels::kSettings)
        order.push_back(ValuesGroup->findChild<QWidget*>(QString::fromLatin1(setting.objectName)));
    order.insert(order.end(), {RadioGroupCirkelsItems->button(0), ButtonToonIntro, BtnMaakSVG, ButtonToonMaten,
                               BtnOpslaan, BtnAfsluiten});
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Fills the table from a CategoryGrid built for the number in EditParten. The grid may have no
// more rows than the table has at this point, since item(r, c) is null beyond them.
void TMainForm::FormCreate()
{
    parameters_ = legend::LegendaParameters{};
    legend::CategoryGrid grid;
    legend::FillStartGrid(grid, legend::LeesGeheelGetal(EditParten->currentText().toStdString()));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < legend::CategoryGrid::kColumns; ++c)
            StringGrid1->item(r, c)->setText(FromUtf8(grid.Cell(c, r)));
    RadioButton1Click();
    ToonIntro();
}

// Sees the events of the whole application, so objects that are not widgets and widgets of other
// windows, such as message boxes, are passed on first. Shortcuts and drops that were handled
// return true and never reach the control. A focus change is always passed on, since the control
// itself needs it too.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress && HandleShortcut(widget, *static_cast<QKeyEvent*>(event)))
        return true;
    if (HandleLegendDrop(event))
        return true;

    if (event->type() == QEvent::FocusOut && !checkingField_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup, such as a context menu, does not count
        // as leaving the field: the user comes back to it, and a message at that moment would be
        // in the way.
        const bool toAnotherControl = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        const auto field = std::find(realFields_.begin(), realFields_.end(), watched);
        if (toAnotherControl && field != realFields_.end())
            AfterFieldLeft(*field);
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    PlaceAreas();
    QWidget::resizeEvent(event);
}

void TMainForm::PlaceAreas()
{
    // The text area is anchored to all four sides; the status bar runs along
    // the bottom; everything else keeps its place.
    const int menuHeight = MenuBarHeight();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    Client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const int clientHeight = Client->height();
    // With a client area 900 wide and 630 high, the width is 900 - 16 = 884, from 8 to 892, so 8
    // pixels stay free on each side. The height is 630 - 208 + 7 = 429, which ends at 637, 7 below
    // the bottom.
    CodeAndPreview->setGeometry(kMemoLeft, kMemoTop, width() - kMemoRightGap,
                                clientHeight - kMemoTop + kMemoBottomOverhang);
    StatusBar1->setGeometry(0, clientHeight - kStatusBarHeight, width(), kStatusBarHeight);
}

// A fixed size means equal minimum and maximum, which would hold a maximised window small, so the
// limits are opened while it is maximised and closed again in the normal state. A normal window
// that is minimised matches neither branch and keeps its limits.
void TMainForm::changeEvent(QEvent* event)
{
    // The window cannot be resized by dragging, but it can be maximised.
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMaximized) {
            setMinimumSize(kClientWidth, kClientHeight + MenuBarHeight());
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (windowState() == Qt::WindowNoState) {
            setFixedSize(kClientWidth, kClientHeight + MenuBarHeight());
        }
    }
    QWidget::changeEvent(event);
}

int TMainForm::MenuBarHeight() const
{
    // The size hint is used because it is known before the bar has been laid out; the constructor
    // needs it that early.
    return MenuBar->sizeHint().height();
}
