/*
 * Implements Platform with Qt's dialogs, clipboard and settings. The one member is the parent
 * widget for the dialogs; what is kept between runs lives in QSettings, so a new object finds the
 * same values.
 */
#pragma once

#include "window/platform.h"

class QWidget;

// The desktop as Qt Widgets offers it.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* parent = nullptr) : parent_(parent) {}
    // For a window created after its platform. Dialogs opened from then on belong to the new
    // parent; null gives dialogs without one.
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const QString& text) override;
    void ShowError(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& question, Answer defaultAnswer) override;
    std::optional<QString> AskSaveFileName(const QString& initialName) override;
    bool FileExists(const QString& path) override;
    std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes) override;
    void SetClipboardText(const QString& text) override;
    std::optional<QColor> ChooseColour(const QColor& initial) override;
    SaveChanges AskSaveChanges(const QString& question) override;
    std::optional<QString> AskOpenLegendName(const QString& folder) override;
    std::optional<QString> AskQgisStyleName(const QString& folder) override;
    std::optional<QString> ChooseLayer(const QString& question, const QStringList& layers) override;
    std::optional<QString> AskSaveLegendName(const QString& initialPath) override;
    QStringList RecentLegends() override;
    void SetRecentLegends(const QStringList& paths) override;
    QByteArray WindowGeometry() override;
    void SetWindowGeometry(const QByteArray& geometry) override;
    QByteArray PaneWidths() override;
    void SetPaneWidths(const QByteArray& state) override;

private:
    // Not owned, and never deleted here: it must outlive its use by the dialogs, or be replaced
    // through SetParent.
    QWidget* parent_;
};
