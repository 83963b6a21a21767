/*
 * Answers the window's requests to the desktop with Qt's modal dialogs, the clipboard and
 * QSettings. A dialog is opened over parent_ and holds the call until the user closes it; the
 * answer then goes back as a plain value, so no request leaves state in the object. What must
 * outlast a call is kept in QSettings under fixed keys: the last SVG folder, the recent legends
 * and the window's layout. These stores are opened without a name, so the application's name and
 * organisation must be set before they are used.
 */
#include "window/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QDir>

#include <algorithm>
#include <array>

#include "legend/engine.h"
#include "window/app_title.h"
#include "window/engine_text.h"

void QtPlatform::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtPlatform::ShowError(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPlatform::Confirm(const QString& title, const QString& question, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box counts as No even when Yes is the default, so dismissing a
    // question never agrees to it.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPlatform::AskSaveFileName(const QString& initialName)
{
    const QString kFolderKey = QStringLiteral("svgFolder");
    QSettings settings;
    // The documents folder stands in only while the key is unset; a stored folder comes back even
    // if it is gone, hence the check that follows.
    QString folder =
        settings.value(kFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
    if (!QDir(folder).exists())  // a machine without a documents folder, or a folder since removed
        folder = QDir::homePath();
    // A name with its folder (beside the legend file) starts there.
    const QString start = QFileInfo(initialName).isAbsolute() ? initialName : QDir(folder).filePath(initialName);
    // The SVG code, or a picture drawn from it (by the file's extension).
    const QStringList filters = {QObject::tr("SVG files (*.svg)"), QObject::tr("PNG pictures at 300 dpi (*.png)"),
                                 QObject::tr("PDF documents (*.pdf)"), QObject::tr("All files (*)")};
    // Runs parallel to filters, entry by entry: a filter added, removed or moved there needs the
    // same change here. The last "svg" belongs to "All files".
    static constexpr std::array<const char*, 4> kSuffixes = {"svg", "png", "pdf", "svg"};
    QFileDialog dialog(parent_, QString(), start, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The program asks before it overwrites; the dialog must not ask too.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A name typed without an extension gets the chosen type's.
    QString path = dialog.selectedFiles().constFirst();
    // An extension that was typed wins over the chosen type: "map.svg" stays so with the PNG
    // filter selected.
    if (QFileInfo(path).suffix().isEmpty()) {
        // With the PNG filter selected the index is 1 and "map" becomes "map.png". A filter not
        // found gives -1, which is raised to 0, so the name gets ".svg".
        const auto index = static_cast<size_t>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0));
        path += QLatin1Char('.') + QLatin1String(kSuffixes[index]);
    }
    // Reached only after the dialog is accepted, so cancelling keeps the remembered folder.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return path;
}

bool QtPlatform::FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

std::optional<QString> QtPlatform::WriteFile(const QString& path, const QByteArray& bytes)
{
    // The view borrows the bytes for the call and carries their length, so zero bytes in a PNG or
    // PDF don't cut it short.
    const auto error = tobrimeer::SaveFile(QFile::encodeName(path).toStdString(),
                                           std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Unlike in the dialogs' results, nullopt here means success.
    if (!error)
        return std::nullopt;
    return EngineText(*error);
}

void QtPlatform::SetClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

std::optional<QColor> QtPlatform::ChooseColour(const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent_);
    // Cancelling the colour dialog is reported as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

Platform::SaveChanges QtPlatform::AskSaveChanges(const QString& question)
{
    QMessageBox box(QMessageBox::Warning, kAppTitle, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChanges::Save;
    case QMessageBox::Discard: return SaveChanges::Discard;
    // Escape and closing the box end here too, so only an explicit Discard gives up the changes.
    default: return SaveChanges::Cancel;
    }
}

namespace {

QString LegendFilter()
{
    return QObject::tr("Tobrimeer legends (*.tobrimeer)") + QStringLiteral(";;") + QObject::tr("All files (*)");
}

}  // namespace

std::optional<QString> QtPlatform::AskOpenLegendName(const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(parent_, QObject::tr("Open legend"), folder, LegendFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::AskQgisStyleName(const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(
        parent_, QObject::tr("Import QGIS style"), folder,
        QObject::tr("QGIS styles and projects (*.qml *.qgs *.qgz)") + QStringLiteral(";;") + QObject::tr("All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::ChooseLayer(const QString& question, const QStringList& layers)
{
    bool chosen = false;
    // The first layer is preselected and the list can't be edited, so the answer is one of the
    // layers passed in.
    const QString layer =
        QInputDialog::getItem(parent_, QObject::tr("Import QGIS style"), question, layers, 0, false, &chosen);
    // The flag decides, because the returned text alone doesn't show a cancel.
    if (!chosen)
        return std::nullopt;
    return layer;
}

std::optional<QString> QtPlatform::AskSaveLegendName(const QString& initialPath)
{
    QFileDialog dialog(parent_, QObject::tr("Save legend"), initialPath, LegendFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added whichever filter is selected, "All files" included: "map" becomes "map.tobrimeer".
    dialog.setDefaultSuffix(QStringLiteral("tobrimeer"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QStringList QtPlatform::RecentLegends()
{
    return QSettings().value(QStringLiteral("recentLegends")).toStringList();
}

void QtPlatform::SetRecentLegends(const QStringList& paths)
{
    // Replaces the whole stored list under the key RecentLegends reads; order, duplicates and
    // length are left to the caller.
    QSettings().setValue(QStringLiteral("recentLegends"), paths);
}

QByteArray QtPlatform::WindowGeometry()
{
    return QSettings().value(QStringLiteral("windowGeometry")).toByteArray();
}

void QtPlatform::SetWindowGeometry(const QByteArray& geometry)
{
    QSettings().setValue(QStringLiteral("windowGeometry"), geometry);
}

QByteArray QtPlatform::PaneWidths()
{
    return QSettings().value(QStringLiteral("paneWidths")).toByteArray();
}

void QtPlatform::SetPaneWidths(const QByteArray& state)
{
    QSettings().setValue(QStringLiteral("paneWidths"), state);
}
