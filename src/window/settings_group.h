#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "legend/kinds/legend_kinds.h"
#include "legend/legend_form.h"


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
        legend::Field field;
        const char* label;
        const char* objectName;
        const char* tooltip;
        int row, column;      // place in the group's grid of up to three columns
        Kind kind = Kind::Box;
    };
    static const std::array<Setting, 10> kSettings;     // "Values and labels"
    static const std::array<Setting, 15> kTextSettings;  // "Text"
    static const std::array<Setting, 18> kKeySettings;   // "Key", a bivariate grid's settings last

    SettingsGroup(const QString& title, const char* objectName, std::span<const Setting> settings,
                    QWidget* parent = nullptr);

    bool Holds(legend::Field field) const;
    QString Text(legend::Field field) const;
    void SetText(legend::Field field, const QString& text);
    // Whether the kind chosen reads the setting (its control can be changed).
    bool IsEnabled(legend::Field field) const;
    std::span<const Setting> Settings() const { return settings_; }
    // Only the settings the kind reads can be changed; the others keep
    // their texts.
    void EnableFor(const legend::LegendKind& kind);

signals:
    // A setting's text changed.
    void changed();

private:
    QWidget* Control(legend::Field field) const;

    std::span<const Setting> settings_;
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> labels_;  // a box's label; none for a check box
};
