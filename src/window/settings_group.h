#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "legend/engine.h"


// A group of settings beside the preview, declared in one table: one
// editable box (or check box) per setting, giving the setting's text exactly
// as the legend reads it (a choice shown translated gives its keyword). Two groups use it: "Values and labels"
// (what the size circles and the bar scale show, and how their labels are
// written), "Text" (font, sizes and fitting the width) and "Key" (how the
// categories' key is laid out).
class SettingsGroup : public QGroupBox {
    Q_OBJECT

public:
    enum class Kind { Box, FontFamily, Check };
    struct Setting {
        std::string_view key;  // the setting's key
        const char* label;
        const char* objectName;
        const char* tooltip;
        int row, column;      // place in the group's grid of up to three columns
        Kind kind = Kind::Box;
    };
    static const std::array<Setting, 10> kSettings;     // "Values and labels"
    static const std::array<Setting, 15> kTextSettings;  // "Text"
    static const std::array<Setting, 18> kKeySettings;   // "Key", a bivariate grid's settings last
    // Every other setting of the engine's table, which no control of the
    // window and none of the three groups holds: a box each, named by its
    // key, with the table's help as its tooltip, so that the window reads
    // and keeps every setting a legend has.
    static std::vector<Setting> OtherSettings(std::span<const std::string_view> shownElsewhere);

    SettingsGroup(const QString& title, const char* objectName, std::span<const Setting> settings,
                    QWidget* parent = nullptr);

    bool Holds(std::string_view key) const;
    QString Text(std::string_view key) const;
    void SetText(std::string_view key, const QString& text);
    // Whether the kind chosen reads the setting (its control can be changed).
    bool IsEnabled(std::string_view key) const;
    std::span<const Setting> Settings() const { return settings_; }
    // Only the settings the kind reads can be changed; the others keep
    // their texts.
    void EnableFor(const tobrimeer::KindEntry& kind);

signals:
    // A setting's text changed.
    void changed();

private:
    QWidget* Control(std::string_view key) const;

    std::span<const Setting> settings_;
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> labels_;  // a box's label; none for a check box
};
