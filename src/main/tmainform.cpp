#include "main/tmainform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "legend/document.h"
#include "legend/legend_error.h"
#include "legend/measures.h"
#include "legend/messages.h"
#include "legend/number_reading.h"
#include "main/app_title.h"
#include "main/colour_text.h"
#include "main/help_text.h"
#include "main/legend_preview.h"
#include "main/memo_text.h"
#include "main/platform.h"
#include "main/real_field_check.h"

namespace {

const QString kCaption = QStringLiteral("Tobrimeer - Create SVG-legend for pie charts");
const QString kStatusLine =
    QStringLiteral("Sizes are in points (1 mm = 2.835 points). Build the SVG code, inspect it, then save it for your map.");
const QString kErrorTitle = QStringLiteral("Error");
const QString kRealExpected = QStringLiteral("Real number expected, with point as decimal sign!");
const QString kPositiveExpected = QStringLiteral("Positive number expected!");
const QString kConfirmTitle = QStringLiteral("Confirm");
const QString kChooseColour = QStringLiteral("Choose color...");
const QString kOverwriteQuestion = QStringLiteral("Bestand bestaat al. Moet het worden overschreven?");

// The text area keeps this distance to the right edge, and reaches this far
// below the client area's bottom, as the window's definition places it.
constexpr int kMemoLeft = 8, kMemoTop = 208, kMemoRightGap = 16, kMemoBottomOverhang = 7;
constexpr int kStatusBarHeight = 19;
constexpr int kGridRows = 7;
constexpr std::array<int, 3> kGridColumnWidths = {64, 166, 89};
constexpr int kGridRowHeight = 20;
// Hand edits are drawn this long after typing stops.
constexpr int kPreviewDelayMs = 300;
// Texts from this size on are laid out on a worker thread.
constexpr size_t kBackgroundLoadBytes = 4 * 1024 * 1024;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

template <typename W>
W* Place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

// Text boxes decide the copy shortcut themselves; the combo box's own line
// edit is not one of them.
bool IsTextBox(const QWidget* widget)
{
    if (qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && !qobject_cast<const QComboBox*>(edit->parentWidget());
}

bool HasSelectedText(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->hasSelectedText();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->textCursor().hasSelection();
    return false;
}

}  // namespace

// The icon lives in this static library's resources, which the linker would
// otherwise leave out.
static void InitIconResource()
{
    Q_INIT_RESOURCE(tobrimeer);
}

TMainForm::TMainForm(Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform)
{
    InitIconResource();
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/tobrimeer.svg")));  // the icon of the menu entry
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    setPalette(workspace);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    move(180, 131);

    CreateControls();
    SetTabOrder();
    qApp->installEventFilter(this);
    FormCreate();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    for (const QPointer<QThread>& loader : loaders_)
        if (loader)
            loader->wait();
}

void TMainForm::CreateControls()
{
    // Labels size themselves to their text, so a wider font never cuts it.
    const auto label = [this](const char* text, int l, int t, int w, int h) {
        auto* caption = new QLabel(QString::fromLatin1(text), this);
        return Place(caption, l, t, std::max(w, caption->sizeHint().width()), h);
    };
    const auto edit = [this](const char* text, const char* hint, int l, int t, int w, int h) {
        auto* field = Place(new QLineEdit(QString::fromLatin1(text), this), l, t, w, h);
        field->setToolTip(QString::fromLatin1(hint));
        return field;
    };
    const auto button = [this](const char* text, const char* hint, int l, int t, int w, int h) {
        auto* b = Place(new QPushButton(QString::fromLatin1(text), this), l, t, w, h);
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

    CodeAndPreview = Place(new QSplitter(Qt::Horizontal, this), kMemoLeft, kMemoTop, 878, 429);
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

    StringGrid1 = Place(new QTableWidget(kGridRows, legend::CategoryGrid::kColumns, this), 352, 27, 325, 150);
    StringGrid1->setToolTip(QStringLiteral("Label and color for each category"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int c = 0; c < legend::CategoryGrid::kColumns; ++c)
        StringGrid1->setColumnWidth(c, kGridColumnWidths[static_cast<size_t>(c)]);
    for (int r = 0; r < kGridRows; ++r)
        StringGrid1->setRowHeight(r, kGridRowHeight);
    // Row 0 and column 0 are headings: drawn as such and never edited.
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < legend::CategoryGrid::kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().color(QPalette::Button));
            }
            StringGrid1->setItem(r, c, item);
        }
    }

    BtnAfsluiten = button("Exit", "", 796, 177, 90, 25);
    EditParten = Place(new QComboBox(this), 87, 152, 42, 21);
    EditParten->setEditable(true);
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
    RadioGroupCirkels = Place(MakeRadioGroup(this, QStringLiteral("Circle positions"), {"Overlapping", "Separate"},
                                             RadioGroupCirkelsItems),
                              201, 144, 136, 58);
    RadioGroupDiagramType =
        Place(MakeRadioGroup(this, QStringLiteral("Diagram type"),
                             {"Pie chart", "Pie chart with circles", "Circle chart", "Bar chart"},
                             RadioGroupDiagramTypeItems),
              700, 8, 186, 101);
    RadioGroupDiagramTypeItems->button(legend::kPieChart)->setChecked(true);
    EditStaafBreedte = edit(start(Field::EditStaafBreedte), "", 288, 123, 50, 21);
    EditStaafBreedte->setPlaceholderText(QStringLiteral("Bar width in points"));

    CreateCodeAndPreview();
    CreateSwatches();

    inputs_ = {EditParten,        EditStraal,    EditPaginaBreedte, EditLegendaTitel,
               EditOmschrijving1, EditOmschrijving2, EditMaxWaarde, EditCirkelKleur,
               StringGrid1,       EditStaafBreedte,  RadioGroupCirkels};
    labels_ = {LabelParten,        LabelStraal,        LabelPaginaBreedte, LabelLegendaTitel,
               LabelOmschrijving1, LabelOmschrijving2, LabelMaxWaarde,     LabelCirkelKleur,
               LabelStringGrid1,   LabelStaafBreedte,  nullptr};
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
        connect(commandButton, &QPushButton::clicked, this, [this, command = command] {
            if (RunPendingFieldCheck())
                (this->*command)();
        });
    }
}

void TMainForm::CreateCodeAndPreview()
{
    // The preview shares the text area's place: the window keeps its size
    // and every other control its place.
    Preview = new LegendPreview(CodeAndPreview);
    // The foot of the area lies under the status bar: the legend stays above it.
    Preview->setContentsMargins(0, 0, 0, kStatusBarHeight + kMemoBottomOverhang);
    CodeAndPreview->addWidget(Memo1);
    CodeAndPreview->addWidget(Preview);
    CodeAndPreview->setChildrenCollapsible(false);
    CodeAndPreview->setSizes({560, 318});

    // Hand edits are drawn once typing pauses.
    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &TMainForm::UpdatePreview);
    connect(Memo1, &QPlainTextEdit::textChanged, previewTimer_, qOverload<>(&QTimer::start));
}

void TMainForm::CreateSwatches()
{
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TMainForm::UpdateCellSwatch);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, &TMainForm::ShowGridMenu);

    circleSwatch_ = EditCirkelKleur->addAction(QIcon(), QLineEdit::TrailingPosition);
    connect(EditCirkelKleur, &QLineEdit::textChanged, this, &TMainForm::UpdateCircleSwatch);
    EditCirkelKleur->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditCirkelKleur, &QWidget::customContextMenuRequested, this, &TMainForm::ShowCircleColourMenu);
    UpdateCircleSwatch();
}

void TMainForm::SetTabOrder()
{
    const QWidget* order[] = {
        RadioGroupDiagramTypeItems->button(0), EditLegendaTitel, EditPaginaBreedte, EditOmschrijving1,
        EditOmschrijving2, EditStraal, EditMaxWaarde, EditParten, EditCirkelKleur, EditStaafBreedte, StringGrid1,
        Memo1, RadioGroupCirkelsItems->button(0), ButtonToonIntro, BtnMaakSVG, ButtonToonMaten, BtnOpslaan,
        BtnAfsluiten,
    };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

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

void TMainForm::ToonIntro()
{
    legend::SvgText help;
    WriteHelpText(help);
    ShowSvgText(help);
    parameters_.CodeGemaakt = false;
}

legend::LegendForm TMainForm::CurrentForm() const
{
    using legend::Field;
    legend::LegendForm form;
    const auto set = [&form](Field field, const QString& text) { form.Text(field) = text.toStdString(); };
    set(Field::EditStraal, EditStraal->text());
    set(Field::EditPaginaBreedte, EditPaginaBreedte->text());
    set(Field::EditLegendaTitel, EditLegendaTitel->text());
    set(Field::EditOmschrijving1, EditOmschrijving1->text());
    set(Field::EditOmschrijving2, EditOmschrijving2->text());
    set(Field::EditMaxWaarde, EditMaxWaarde->text());
    set(Field::EditCirkelKleur, EditCirkelKleur->text());
    set(Field::EditStaafBreedte, EditStaafBreedte->text());
    set(Field::EditParten, EditParten->currentText());
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            if (const QTableWidgetItem* item = StringGrid1->item(r, c))
                form.grid.SetCell(c, r, item->text().toStdString());
    form.diagramType = RadioGroupDiagramTypeItems->checkedId();
    form.circlePositions = RadioGroupCirkelsItems->checkedId();
    return form;
}

std::string TMainForm::SvgTextCrLf() const
{
    if (pendingText_)
        return *pendingText_;
    return ToCrLf(Memo1->toPlainText().toStdString());
}

void TMainForm::ShowSvgText(const legend::SvgText& text)
{
    ++loadGeneration_;  // a text still loading is out of date now
    pendingText_.reset();
    Memo1->setReadOnly(false);
    if (text.Text().size() >= kBackgroundLoadBytes)
        LoadInBackground(text.Text());
    else  // one operation for the whole text
        Memo1->setPlainText(FromUtf8(ToLineFeeds(text.Text())));
    UpdatePreview();
}

void TMainForm::LoadInBackground(const std::string& crLfText)
{
    // Laying out hundreds of thousands of lines takes the text document about
    // a second; it is built on a worker thread (text documents are
    // reentrant) and swapped in whole, while the window keeps answering.
    // Until then saving and copying take the new text, and the text area
    // takes no edits that the new text would overwrite.
    pendingText_ = crLfText;
    Memo1->setReadOnly(true);
    const int generation = loadGeneration_;
    QThread* mainThread = QThread::currentThread();
    QPointer<TMainForm> self(this);
    QThread* loader = QThread::create([text = crLfText, generation, mainThread, self] {
        auto* document = new QTextDocument;
        document->setUndoRedoEnabled(false);
        document->setPlainText(FromUtf8(ToLineFeeds(text)));
        document->moveToThread(mainThread);
        QMetaObject::invokeMethod(
            qApp,
            [self, document, generation] {
                if (self && self->loadGeneration_ == generation)
                    self->AdoptDocument(document);
                else
                    delete document;
            },
            Qt::QueuedConnection);
    });
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    loaders_.erase(std::remove(loaders_.begin(), loaders_.end(), nullptr), loaders_.end());
    loaders_.push_back(loader);
    loader->start();
}

void TMainForm::AdoptDocument(QTextDocument* document)
{
    // The text area deletes the document it started with; an adopted one
    // is ours to delete once replaced.
    const QPointer<QTextDocument> previous = adoptedDocument_;
    document->setDefaultFont(Memo1->font());
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setParent(Memo1);
    Memo1->setDocument(document);
    adoptedDocument_ = document;
    previewTimer_->stop();  // the preview already shows this text
    delete previous;
    pendingText_.reset();
    Memo1->setReadOnly(false);
}

bool TMainForm::IsLoadingText() const
{
    return pendingText_.has_value();
}

void TMainForm::ShowDefaultError(const std::string& message)
{
    platform_.ShowError(kAppTitle, FromUtf8(legend::WithFullStop(message)));
}

void TMainForm::BtnMaakSVGClick()
{
    // The build replaces the text before it writes anything, so a text that
    // is still empty afterwards means it stopped before: the text area keeps
    // what it shows.
    legend::SvgText svg;
    const auto error = legend::MaakSVGCode(CurrentForm(), parameters_, svg);
    if (!svg.Text().empty())
        ShowSvgText(svg);
    if (error) {
        ShowDefaultError(*error);
        return;
    }
    ButtonToonMaten->setEnabled(true);
}

void TMainForm::RadioGroupDiagramTypeClick()
{
    switch (RadioGroupDiagramTypeItems->checkedId()) {
    case legend::kPieChart: RadioButton1Click(); break;
    case legend::kPieChartWithCircles: RadioButton2Click(); break;
    case legend::kCircleChart: RadioButton3Click(); break;
    case legend::kBarChart: RadioButton4Click(); break;
    default: break;
    }
}

void TMainForm::RadioButton1Click() { ApplyFieldSet(legend::kPieChart); }
void TMainForm::RadioButton2Click() { ApplyFieldSet(legend::kPieChartWithCircles); }
void TMainForm::RadioButton4Click() { ApplyFieldSet(legend::kBarChart); }

void TMainForm::RadioButton3Click()
{
    ApplyFieldSet(legend::kCircleChart);
    RadioGroupCirkelsItems->button(legend::kOverlapping)->setChecked(true);
}

void TMainForm::ApplyFieldSet(int diagramType)
{
    for (int i = 0; i < kInputCount; ++i)
        inputs_[static_cast<size_t>(i)]->setVisible(IsShown(static_cast<Input>(i), diagramType));
    for (int i = 0; i < kInputCount; ++i)
        if (QWidget* label = labels_[static_cast<size_t>(i)])
            label->setVisible(IsShown(static_cast<Input>(i), diagramType));
}

bool TMainForm::CheckReal(QLineEdit* field)
{
    QString text = field->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text != field->text())
        field->setText(text);

    switch (CheckRealText(text.toStdString())) {
    case RealCheck::Accepted:
        return true;
    case RealCheck::Overflow:
        ShowDefaultError(std::string(legend::kFloatingPointOverflow));
        return false;
    case RealCheck::NotAReal:
        platform_.ShowError(kErrorTitle, kRealExpected);
        break;
    case RealCheck::NotPositive:
        platform_.ShowError(kErrorTitle, kPositiveExpected);
        break;
    }
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

void TMainForm::AfterFieldLeft(QLineEdit* field)
{
    // The check runs once the focus has settled on the next control, or
    // earlier when a click on a command asks for it: never inside the focus
    // change itself, where a modal message would upset the focus.
    pendingField_ = field;
    QTimer::singleShot(0, this, &TMainForm::RunPendingFieldCheck);
}

bool TMainForm::RunPendingFieldCheck()
{
    if (!pendingField_)
        return true;
    QLineEdit* field = pendingField_;
    pendingField_ = nullptr;
    // While the message is shown and the focus goes back, no other leave
    // is checked: one message per leave.
    checkingField_ = true;
    const bool passed = CheckReal(field);
    checkingField_ = false;
    return passed;
}

void TMainForm::ButtonToonMatenClick()
{
    if (!parameters_.CodeGemaakt) {
        platform_.ShowMessage(QString::fromLatin1(legend::kGenerateFirst.data()));
        return;
    }
    std::string report;
    try {
        report = legend::MatenRapport(CurrentForm(), parameters_);
    } catch (const legend::LegendError& error) {
        ShowDefaultError(error.what());
        return;
    }
    // Qt breaks lines at a line feed, not at a lone carriage return.
    std::replace(report.begin(), report.end(), '\r', '\n');
    platform_.ShowMessage(FromUtf8(report));
}

void TMainForm::BtnOpslaanClick()
{
    if (!parameters_.CodeGemaakt) {
        platform_.ShowMessage(QString::fromLatin1(legend::kGenerateFirst.data()));
        return;
    }
    const auto path = platform_.AskSaveFileName(QStringLiteral("*.svg"));
    if (!path)
        return;
    if (platform_.FileExists(*path) && !platform_.Confirm(kConfirmTitle, kOverwriteQuestion))
        return;
    const std::string bytes = SvgTextCrLf();
    if (const auto error = platform_.WriteFile(*path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        ShowDefaultError(error->toStdString());
}

void TMainForm::EditCopy1Execute()
{
    Memo1->selectAll();
    platform_.SetClipboardText(FromUtf8(SvgTextCrLf()));
}

void TMainForm::UpdatePreview()
{
    previewTimer_->stop();
    const std::string text = SvgTextCrLf();
    Preview->ShowSvg(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void TMainForm::UpdateCellSwatch(QTableWidgetItem* item)
{
    if (item->row() < 1 || item->column() != legend::CategoryGrid::kColour)
        return;
    const auto colour = NamedColour(item->text());
    const QVariant swatch = colour ? QVariant(*colour) : QVariant();
    if (item->data(Qt::DecorationRole) != swatch)  // setting it reports a change again
        item->setData(Qt::DecorationRole, swatch);
}

void TMainForm::UpdateCircleSwatch()
{
    const auto colour = NamedColour(EditCirkelKleur->text());
    circleSwatch_->setVisible(colour.has_value());
    if (colour) {
        QPixmap swatch(12, 12);
        swatch.fill(*colour);
        QPainter(&swatch).drawRect(0, 0, 11, 11);
        circleSwatch_->setIcon(QIcon(swatch));
    }
}

void TMainForm::ChooseCircleColour()
{
    if (const auto chosen = platform_.ChooseColour(NamedColour(EditCirkelKleur->text()).value_or(Qt::white)))
        EditCirkelKleur->setText(HexColourText(*chosen));
}

void TMainForm::ChooseCellColour(int row)
{
    QTableWidgetItem* cell = StringGrid1->item(row, legend::CategoryGrid::kColour);
    if (!cell || row < 1)
        return;
    if (const auto chosen = platform_.ChooseColour(NamedColour(cell->text()).value_or(Qt::white)))
        cell->setText(HexColourText(*chosen));
}

void TMainForm::ShowGridMenu(const QPoint& position)
{
    const QTableWidgetItem* cell = StringGrid1->itemAt(position);
    if (!cell || cell->row() < 1 || cell->column() != legend::CategoryGrid::kColour)
        return;
    QMenu menu;
    const int row = cell->row();
    menu.addAction(kChooseColour, this, [this, row] { ChooseCellColour(row); });
    menu.exec(StringGrid1->viewport()->mapToGlobal(position));
}

void TMainForm::ShowCircleColourMenu(const QPoint& position)
{
    std::unique_ptr<QMenu> menu(EditCirkelKleur->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(kChooseColour, this, &TMainForm::ChooseCircleColour);
    menu->exec(EditCirkelKleur->mapToGlobal(position));
}

void TMainForm::BtnAfsluitenClick()
{
    close();
}

bool TMainForm::HandleShortcut(QWidget* focus, const QKeyEvent& key)
{
    // Of the window's shortcuts only copy has a command of the program's:
    // cut, paste and Ctrl+S fall through to the focused control. Copy takes
    // the whole SVG text, unless a text box without a selection has the focus.
    if (key.key() != Qt::Key_C || key.modifiers() != Qt::ControlModifier)
        return false;
    if (IsTextBox(focus) && !HasSelectedText(focus))
        return false;
    EditCopy1Execute();
    return true;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress && HandleShortcut(widget, *static_cast<QKeyEvent*>(event)))
        return true;

    if (event->type() == QEvent::FocusOut && !checkingField_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool toAnotherControl = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        const auto field = std::find(realFields_.begin(), realFields_.end(), watched);
        if (toAnotherControl && field != realFields_.end())
            AfterFieldLeft(*field);
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    // The text area is anchored to all four sides; the status bar runs along
    // the bottom; everything else keeps its place.
    CodeAndPreview->setGeometry(kMemoLeft, kMemoTop, width() - kMemoRightGap, height() - kMemoTop + kMemoBottomOverhang);
    StatusBar1->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
    QWidget::resizeEvent(event);
}

void TMainForm::changeEvent(QEvent* event)
{
    // The window cannot be resized by dragging, but it can be maximised.
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMaximized) {
            setMinimumSize(kClientWidth, kClientHeight);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (windowState() == Qt::WindowNoState) {
            setFixedSize(kClientWidth, kClientHeight);
        }
    }
    QWidget::changeEvent(event);
}
