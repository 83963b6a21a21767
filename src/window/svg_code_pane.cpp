#include "window/svg_code_pane.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "window/legend_preview.h"
#include "window/memo_text.h"
#include "window/qt_text.h"
#include "window/settings_group.h"

namespace {

// Texts from this size on are laid out on a worker thread.
constexpr size_t kBackgroundLoadBytes = 4 * 1024 * 1024;
// Hand edits are drawn this long after typing stops.
constexpr int kPreviewDelayMs = 300;
// The panes' widths at the window's first size: the preview at least as
// wide as the code.
constexpr int kCodeWidth = 200, kSettingsWidth = 423, kPreviewWidth = 245;

}  // namespace

SvgCodePane::SvgCodePane(std::span<const std::string_view> shownElsewhere, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), otherSettings_(SettingsGroup::OtherSettings(shownElsewhere))
{
    setObjectName(QStringLiteral("CodeAndPreview"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setToolTip(tr("The generated SVG-code (may be edited before saving)"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(11);
    Memo1->setFont(memoFont);

    // The code, the settings and the preview side by side, the preview
    // at full height: a legend drawn large enough to read its labels.
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(2);
    ValuesGroup = new SettingsGroup(tr("Values and labels"), "ValuesAndLabels", SettingsGroup::kSettings, side);
    TextGroup = new SettingsGroup(tr("Text"), "TextSettings", SettingsGroup::kTextSettings, side);
    KeyGroup = new SettingsGroup(tr("Key"), "KeySettings", SettingsGroup::kKeySettings, side);
    sideLayout->addWidget(ValuesGroup);
    sideLayout->addWidget(KeyGroup);
    OtherGroup = new SettingsGroup(tr("Other settings"), "OtherSettings", otherSettings_, side);
    OtherGroup->setVisible(!otherSettings_.empty());
    sideLayout->addWidget(TextGroup);
    sideLayout->addWidget(OtherGroup);
    sideLayout->addStretch(1);
    Preview = new LegendPreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    // The groups hold more rows than the window's start height: they keep
    // the height their rows need, and the settings scroll instead of
    // squeezing the rows onto each other.
    auto* settingsScroll = new QScrollArea(this);
    settingsScroll->setObjectName(QStringLiteral("SettingsScroll"));
    settingsScroll->setFrameShape(QFrame::NoFrame);
    settingsScroll->setWidgetResizable(true);
    settingsScroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the rows
    settingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingsScroll->setWidget(side);
    // The scroll bar's room comes from the code, not from the settings' rows,
    // which are never narrower than their labels and fields need (longer
    // in some languages).
    const int scrollBarWidth = settingsScroll->verticalScrollBar()->sizeHint().width();
    settingsScroll->setMinimumWidth(side->minimumSizeHint().width() + scrollBarWidth);
    addWidget(Memo1);
    addWidget(settingsScroll);
    addWidget(Preview);
    setChildrenCollapsible(false);
    // The window's growth goes to the code and the preview alike.
    setStretchFactor(0, 1);
    setStretchFactor(2, 1);
    setSizes({kCodeWidth - scrollBarWidth, kSettingsWidth + scrollBarWidth, kPreviewWidth});

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &SvgCodePane::UpdatePreview);
    connect(Memo1, &QPlainTextEdit::textChanged, previewTimer_, qOverload<>(&QTimer::start));
}

SvgCodePane::~SvgCodePane()
{
    for (const QPointer<QThread>& loader : loaders_)
        if (loader)
            loader->wait();
}

std::string SvgCodePane::SvgTextCrLf() const
{
    if (pendingText_)
        return *pendingText_;
    // The document's raw text keeps every character (its plain text turns
    // no-break spaces into blanks); only its paragraph separators are the
    // text's line breaks.
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return ToCrLf(text.toStdString());
}

void SvgCodePane::ShowSvgText(const std::string& crLfText)
{
    ++loadGeneration_;  // a text still loading is out of date now
    pendingText_.reset();
    Memo1->setReadOnly(false);
    if (crLfText.size() >= kBackgroundLoadBytes)
        LoadInBackground(crLfText);
    else  // one operation for the whole text
        Memo1->setPlainText(FromUtf8(ToLineFeeds(crLfText)));
    UpdatePreview();
}

void SvgCodePane::LoadInBackground(const std::string& crLfText)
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
    // The pane waits for its loaders when it goes, so `self` stays valid for
    // as long as this thread uses it; the document is adopted only by the
    // pane that is still waiting for this very text.
    QPointer<SvgCodePane> self(this);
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

void SvgCodePane::AdoptDocument(QTextDocument* document)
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

bool SvgCodePane::IsLoadingText() const
{
    return pendingText_.has_value();
}

void SvgCodePane::UpdatePreview()
{
    previewTimer_->stop();
    const std::string text = SvgTextCrLf();
    Preview->ShowSvg(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}
