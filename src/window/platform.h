#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>

// What the window's commands need from the desktop: modal messages and
// questions, the save dialog, files and the clipboard. The window talks only
// to this, so its commands run in tests without a display or a person.
class Platform {
public:
    virtual ~Platform() = default;

    // A plain message: application title, no symbol, one OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // An error message with the error symbol and one OK button.
    virtual void ShowError(const QString& title, const QString& text) = 0;
    // A Yes/No question with the question symbol and the default answer
    // given. Only Yes gives true.
    enum class Answer { Yes, No };
    virtual bool Confirm(const QString& title, const QString& question, Answer defaultAnswer) = 0;
    // The save dialog of SVG files, with the file name given in the folder of
    // the last save (the documents folder the first time); it offers SVG,
    // PNG and PDF and all files and adds the chosen type's extension (".svg"
    // for all files) to a name without one. Nothing when cancelled.
    // initialName with a folder starts the dialog there; a bare name starts
    // in the folder of the last SVG saved.
    virtual std::optional<QString> AskSaveFileName(const QString& initialName) = 0;
    // Whether a file (not a folder) of that name exists.
    virtual bool FileExists(const QString& path) = 0;
    // Writes the bytes so the file holds the old or the whole new content;
    // on failure the message (without full stop) with path and reason.
    virtual std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes) = 0;
    // Puts plain text on the clipboard.
    virtual void SetClipboardText(const QString& text) = 0;
    // The colour dialog, starting at the colour given; nothing when cancelled.
    virtual std::optional<QColor> ChooseColour(const QColor& initial) = 0;

    // "Save changes to <name>?" with Save, Discard and Cancel.
    enum class SaveChanges { Save, Discard, Cancel };
    virtual SaveChanges AskSaveChanges(const QString& question) = 0;
    // The dialogs of legend files, starting in the folder or at the path
    // given; the save dialog adds the extension to a name typed without one
    // and asks before it overwrites. Nothing when cancelled.
    virtual std::optional<QString> AskOpenLegendName(const QString& folder) = 0;
    virtual std::optional<QString> AskSaveLegendName(const QString& initialPath) = 0;
    // The open dialog of QGIS layer styles and projects (*.qml *.qgs *.qgz).
    virtual std::optional<QString> AskQgisStyleName(const QString& folder) = 0;
    // Which of a project's layers to read; nothing when cancelled.
    virtual std::optional<QString> ChooseLayer(const QString& question, const QStringList& layers) = 0;
    // The legend files opened or saved last, newest first, kept between runs.
    virtual QStringList RecentLegends() = 0;
    virtual void SetRecentLegends(const QStringList& paths) = 0;
    // The window's size, place and maximised state when it last closed
    // (QWidget::saveGeometry), kept between runs; empty the first time.
    virtual QByteArray WindowGeometry() = 0;
    virtual void SetWindowGeometry(const QByteArray& geometry) = 0;
    // How the code, the settings and the preview shared the window's width
    // (QSplitter::saveState), kept the same way.
    virtual QByteArray PaneWidths() = 0;
    virtual void SetPaneWidths(const QByteArray& state) = 0;
};
