// Legend files in the window: the File menu, opening, saving, the modified
// mark, recent files, dropped files and the question on closing.
#include "window/tmainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include "legend/engine.h"
#include "window/category_grid_editor.h"
#include "window/platform.h"
#include "window/qt_text.h"
#include "window/svg_code_pane.h"
#include "window/settings_group.h"

namespace {

// Paths kept in the recent list. RememberRecent cuts the list to this length.
constexpr int kRecentCount = 6;

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The extension is compared with its case, and a link to a remote file is refused whatever its
// ending.
bool IsLegendFile(const QUrl& url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(FromUtf8(std::string(tobrimeer::LegendFileExtension())));
}

}  // namespace

// The shared actions (build, undo, copy and the rest) and the input controls must exist before
// this runs, since the menus take the actions as they are and WatchForChanges connects to the
// controls.
void TMainForm::CreateMenu()
{
    QMenu* file = MenuBar->addMenu(tr("&File"));
    file->addAction(tr("&Open legend..."), QKeySequence::Open, this, &TMainForm::OpenLegendClick);
    RecentMenu = file->addMenu(tr("Open &recent"));
    file->addSeparator();
    file->addAction(tr("Save &legend"), QKeySequence::Save, this, &TMainForm::SaveLegend);
    // Not every desktop gives Save As a key of its own: Ctrl+Shift+S everywhere.
    file->addAction(tr("Save legend &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                    &TMainForm::SaveLegendAs);
    file->addSeparator();
    file->addAction(tr("&Import QGIS style..."), this, &TMainForm::ImportQgisStyleClick);
    file->addSeparator();
    file->addAction(BuildAction);
    file->addAction(SaveSvgAction);
    file->addAction(MeasuresAction);
    file->addSeparator();
    file->addAction(ExitAction);
    QMenu* edit = MenuBar->addMenu(tr("&Edit"));
    edit->addAction(UndoAction);
    edit->addAction(RedoAction);
    edit->addSeparator();
    edit->addAction(CutAction);
    edit->addAction(CopyAction);
    edit->addAction(PasteAction);
    edit->addSeparator();
    edit->addAction(SelectAllAction);
    QMenu* help = MenuBar->addMenu(tr("&Help"));
    help->addAction(HelpAction);
    help->addAction(tr("&About Tobrimeer"), this, [this] { platform_.ShowMessage(AboutText()); });
    FillRecentMenu();
    setAcceptDrops(true);
    WatchForChanges();
}

// Connects the inputs to MarkModified. These signals also fire when the program itself sets a
// value, which is why MarkModified looks at applyingForm_. One radio choice can signal twice, for
// the button going off and the one going on, which does no harm as marking twice is the same as
// once.
void TMainForm::WatchForChanges()
{
    for (const WindowInput& input : kWindowInputs) {
        // The cast is null for inputs that are not line edits; the count box, grid, radio groups
        // and settings groups are connected below by signals of their own.
        if (auto* edit = qobject_cast<QLineEdit*>(InputControl(input.input)))
            connect(edit, &QLineEdit::textChanged, this, &TMainForm::MarkModified);
    }
    connect(EditParten, &QComboBox::currentTextChanged, this, &TMainForm::MarkModified);
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TMainForm::MarkModified);
    for (const ChoiceGroup& choice : ChoiceButtons())
        connect(choice.items, &QButtonGroup::idToggled, this, &TMainForm::MarkModified);
    for (SettingsGroup* group : SettingsGroups())
        connect(group, &SettingsGroup::changed, this, &TMainForm::MarkModified);
}

void TMainForm::MarkModified()
{
    if (!applyingForm_)
        setWindowModified(true);
}

void TMainForm::UpdateCaption()
{
    // "[*]" shows the modified mark; a window without a file has the
    // program's own caption.
    const QString caption = tr("Tobrimeer - Create SVG-legend for pie charts");
    // Qt puts the mark in place of "[*]" by itself, so the caption needs rebuilding when the path
    // changes, not at each edit.
    setWindowTitle(legendPath_.isEmpty() ? caption + QStringLiteral("[*]")
                                         : FileName(legendPath_) + QStringLiteral("[*] - ") + caption);
}

// True means the caller may replace or close the legend. Discard leaves the modified mark
// standing, so if the file then fails to open, the window still counts as changed.
bool TMainForm::MayDiscardChanges()
{
    if (!isWindowModified())
        return true;
    const QString question = legendPath_.isEmpty() ? tr("Save changes to the new legend?")
                                                   : tr("Save changes to %1?").arg(FileName(legendPath_));
    switch (platform_.AskSaveChanges(question)) {
    case Platform::SaveChanges::Save:
        // A save that fails, or a file dialog that is cancelled, counts as a no, so the changes
        // are not lost.
        if (!SaveLegend())
            return false;
        // Saved as typed, which the window is about to leave: said before it goes.
        if (const auto unreadable = UnreadableField())
            platform_.ShowMessage(tr("Saved %1, but %2").arg(QDir::toNativeSeparators(legendPath_), *unreadable));
        return true;
    case Platform::SaveChanges::Discard: return true;
    case Platform::SaveChanges::Cancel: break;
    }
    return false;
}

void TMainForm::ApplyForm(const tobrimeer::Request& form)
{
    // Setting the controls sends the same signals as typing. The flag keeps MarkModified and
    // FollowCategoryCount from acting on them until the whole form is in place.
    applyingForm_ = true;
    // Settings with a list of names are choices, set through their radio buttons below; keys the
    // engine does not know are skipped.
    for (const auto& [key, text] : form.settings)
        if (const tobrimeer::SettingEntry* setting = tobrimeer::SettingNamed(key); setting && setting->names.empty())
            SetFieldText(key, FromUtf8(text));

    // Must follow the loop above, which may have just set the category count read here.
    StringGrid1->ShowGrid(form.rows, EditParten->currentText());

    // The diagram type first: choosing the circle chart selects the start
    // position, which the form's own then replaces.
    const std::string* type = form.Find("type");
    // A missing or unknown type gives index -1, which matches no button, so the window keeps the
    // type it has.
    if (QAbstractButton* kind = RadioGroupDiagramTypeItems->button(ChoiceIndex("type", type ? *type : ""))) {
        kind->setChecked(true);
        // setChecked does not send a click, so the click's work is called by hand.
        RadioGroupDiagramTypeClick();
    }
    const std::string* circles = form.Find("circles");
    if (QAbstractButton* position = RadioGroupCirkelsItems->button(ChoiceIndex("circles", circles ? *circles : "")))
        position->setChecked(true);
    applyingForm_ = false;
}

bool TMainForm::OpenLegend(const QString& path)
{
    if (!MayDiscardChanges())
        return false;
    // Read into a request of its own, so a file that fails leaves the window's fields as they
    // were.
    tobrimeer::Request file;
    if (const auto error = tobrimeer::ReadLegendFile(QFile::encodeName(path).toStdString(), file)) {
        ShowDefaultError(*error);
        // A recent file that is gone is not offered again, once said.
        if (!QFileInfo::exists(path))
            ForgetRecent(path);
        return false;
    }
    ApplyForm(file);
    ShowsLegendFile(path);
    // The legend is built at once, so the preview shows it.
    BuildQuietly();
    // Asked after ApplyForm, because it reads the fields as they now stand and a later change of
    // text would take its mark off the field.
    if (const auto unreadable = UnreadableField())
        StatusBar1->showMessage(*unreadable);
    return true;
}

void TMainForm::ShowsLegendFile(const QString& path)
{
    // Made absolute so that one file reached by different relative paths is a single recent entry.
    legendPath_ = QFileInfo(path).absoluteFilePath();
    setWindowModified(false);
    UpdateCaption();
    RememberRecent(legendPath_);
}

void TMainForm::OpenLegendClick()
{
    const QString folder = legendPath_.isEmpty() ? QString() : QFileInfo(legendPath_).absolutePath();
    if (const auto path = platform_.AskOpenLegendName(folder))
        OpenLegend(*path);
}

bool TMainForm::WriteLegend(const QString& path)
{
    // On failure the path and the modified mark stay as they were, so the legend still counts as
    // unsaved.
    if (const auto error = tobrimeer::SaveLegendFile(QFile::encodeName(path).toStdString(), CurrentForm())) {
        ShowDefaultError(*error);
        return false;
    }
    ShowsLegendFile(path);
    // A field that does not read is kept as typed, and said.
    const QString saved = QDir::toNativeSeparators(path);
    const auto unreadable = UnreadableField();
    StatusBar1->showMessage(unreadable ? tr("Saved %1, but %2").arg(saved, *unreadable) : tr("Saved %1").arg(saved));
    return true;
}

bool TMainForm::SaveLegend()
{
    if (legendPath_.isEmpty())
        return SaveLegendAs();
    return WriteLegend(legendPath_);
}

bool TMainForm::SaveLegendAs()
{
    const QString start = legendPath_.isEmpty() ? QStringLiteral("legend.tobrimeer") : legendPath_;
    const auto path = platform_.AskSaveLegendName(start);
    // A cancelled dialog gives no path and returns false, which MayDiscardChanges takes as a no.
    return path && WriteLegend(*path);
}

void TMainForm::RememberRecent(const QString& path)
{
    QStringList recent = platform_.RecentLegends();
    // Taken out before it is put in front, so a reopened file moves up instead of appearing twice:
    // a, b, c with b opened becomes b, a, c.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentCount)
        recent.removeLast();
    platform_.SetRecentLegends(recent);
    FillRecentMenu();
}

void TMainForm::ForgetRecent(const QString& path)
{
    QStringList recent = platform_.RecentLegends();
    // The list holds absolute paths, while the path given may be relative; the absolute form is
    // tried if the first removes nothing.
    if (recent.removeAll(path) == 0 && recent.removeAll(QFileInfo(path).absoluteFilePath()) == 0)
        return;
    platform_.SetRecentLegends(recent);
    FillRecentMenu();
}

void TMainForm::FillRecentMenu()
{
    RecentMenu->clear();
    const QStringList recent = platform_.RecentLegends();
    // The path is captured by value, as the list is gone by the time an entry is chosen.
    for (const QString& path : recent)
        RecentMenu->addAction(FileName(path), this, [this, path] { OpenLegend(path); })->setToolTip(path);
    RecentMenu->setEnabled(!recent.isEmpty());
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    // Stored after the question, so a cancelled close writes nothing.
    platform_.SetWindowGeometry(saveGeometry());
    platform_.SetPaneWidths(CodeAndPreview->saveState());
    pendingField_ = nullptr;  // a field left on the way out is not checked any more
    event->accept();
}

bool TMainForm::HandleLegendDrop(QEvent* event)
{
    // Every control of the window takes a dropped legend file, the text
    // area too (which would otherwise insert its name).
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves the
    // three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !IsLegendFile(urls.constFirst()))
        return false;
    drop->acceptProposedAction();
    // Opened once the drop has been handled, since OpenLegend may show a modal question. The path
    // is copied because the event's data does not outlive it.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, path = urls.constFirst().toLocalFile()] { OpenLegend(path); });
    return true;
}
