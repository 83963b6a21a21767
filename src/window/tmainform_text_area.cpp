// The SVG text in the text area, long texts laid out off the window's thread, and the preview.
#include "window/tmainform.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include "legend/drawing/svg_text.h"
#include "window/legend_preview.h"
#include "window/memo_text.h"
#include "window/qt_text.h"

namespace {

// Texts from this size on are laid out on a worker thread.
constexpr size_t kBackgroundLoadBytes = 4 * 1024 * 1024;

}  // namespace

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
    // The window waits for its loaders when it closes, so `self` stays valid
    // for as long as this thread uses it; the document is adopted only by the
    // window that is still waiting for this very text.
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

void TMainForm::UpdatePreview()
{
    previewTimer_->stop();
    const std::string text = SvgTextCrLf();
    Preview->ShowSvg(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}
