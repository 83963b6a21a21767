#pragma once

#include <QPointer>
#include <QSplitter>
#include <QTextDocument>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window/settings_group.h"

class LegendPreview;
class QPlainTextEdit;
class QThread;
class QTimer;
class SettingsGroup;

// The SVG code beside its preview: the text area on the left; on the right
// the value and label settings, the text settings and the legend drawn.
// Long texts are laid out off the window's thread; hand edits are drawn
// once typing pauses.
class SvgCodePane : public QSplitter {
    Q_OBJECT

public:
    // The settings shown elsewhere in the window, by key: the others of the
    // engine's table that no group holds get a group of their own.
    SvgCodePane(std::span<const std::string_view> shownElsewhere, QWidget* parent);
    ~SvgCodePane() override;

    // Replaces the text and draws it.
    void ShowSvgText(const std::string& crLfText);
    // The SVG text as the text area holds it, lines separated by CR LF.
    std::string SvgTextCrLf() const;
    // Whether a long text is still being laid out for the text area.
    bool IsLoadingText() const;

    QPlainTextEdit* Memo1;
    // What the size circles and the bar scale show.
    SettingsGroup* ValuesGroup;
    // The texts' font and sizes, fitting the width, wrapping.
    SettingsGroup* TextGroup;
    SettingsGroup* KeyGroup;
    // Every other setting of the table (hidden while there is none).
    SettingsGroup* OtherGroup;
    LegendPreview* Preview;

private:
    void LoadInBackground(const std::string& crLfText);
    void AdoptDocument(QTextDocument* document);
    void UpdatePreview();

    std::vector<SettingsGroup::Setting> otherSettings_;
    QTimer* previewTimer_ = nullptr;
    std::vector<QPointer<QThread>> loaders_;
    QPointer<QTextDocument> adoptedDocument_;
    int loadGeneration_ = 0;
    std::optional<std::string> pendingText_;
};
