/*
 * Replaces the dialogs, the clipboard and the stored settings of the desktop with plain public
 * fields, so that a test runs without a modal window stopping it. What the window passes in is
 * written to a field, and what it asks for is read from one at the moment of the call. A test
 * therefore sets an answer before the click that needs it, and the same answer serves later calls
 * until it is changed. An empty optional tells the window that the dialog was cancelled.
 */
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "window/qt_platform.h"

// The desktop without a person: records every message and answers the
// dialogs from a script. Files are real; the clipboard is a string.
class FakePlatform : public QtPlatform {
public:
    struct Message {
        QString kind;  // "plain" or "error"
        QString title;
        QString text;
    };

    void ShowMessage(const QString& text) override { messages.push_back({"plain", "Tobrimeer", text}); }
    void ShowError(const QString& title, const QString& text) override { messages.push_back({"error", title, text}); }
    bool Confirm(const QString& title, const QString& question, Answer defaultAnswer) override
    {
        // The default button is recorded only when it is No. A test can so tell a cautious
        // question, which ends in " [No]", from one whose text stands bare.
        questions << title + ": " + question + (defaultAnswer == Answer::No ? " [No]" : "");
        return confirmAnswer;
    }
    std::optional<QString> AskSaveFileName(const QString& initialName) override
    {
        dialogInitialNames << initialName;
        return saveFileName;
    }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    std::optional<QColor> ChooseColour(const QColor& initial) override
    {
        colourDialogStarts.push_back(initial);
        return chosenColour;
    }

    SaveChanges AskSaveChanges(const QString& question) override
    {
        questions << question;
        return saveChangesAnswer;
    }
    std::optional<QString> AskOpenLegendName(const QString&) override { return openLegendName; }
    std::optional<QString> AskQgisStyleName(const QString&) override { return qgisStyleName; }
    std::optional<QString> ChooseLayer(const QString& question, const QStringList& layers) override
    {
        questions << question + " " + layers.join(QStringLiteral("|"));
        return chosenLayer;
    }
    std::optional<QString> AskSaveLegendName(const QString& initialPath) override
    {
        dialogInitialNames << initialPath;
        return saveLegendName;
    }
    QStringList RecentLegends() override { return recent; }
    void SetRecentLegends(const QStringList& paths) override { recent = paths; }
    QByteArray WindowGeometry() override { return geometry; }
    void SetWindowGeometry(const QByteArray& saved) override { geometry = saved; }
    QByteArray PaneWidths() override { return paneWidths; }
    void SetPaneWidths(const QByteArray& saved) override { paneWidths = saved; }

    std::vector<Message> messages;
    QStringList questions;
    QStringList dialogInitialNames;
    bool confirmAnswer = true;
    std::optional<QString> saveFileName;
    std::optional<QString> clipboard;
    std::vector<QColor> colourDialogStarts;
    std::optional<QColor> chosenColour;
    // Cancel is the start value, so a test that did not expect the question sees its window stay
    // open and its changes kept.
    SaveChanges saveChangesAnswer = SaveChanges::Cancel;
    std::optional<QString> openLegendName;
    std::optional<QString> qgisStyleName;
    std::optional<QString> chosenLayer;
    std::optional<QString> saveLegendName;
    // This list and the two byte arrays below belong to the platform, not to the window, so they
    // carry over when a test deletes the window and makes another to play a restart.
    QStringList recent;
    QByteArray geometry;
    QByteArray paneWidths;
};
