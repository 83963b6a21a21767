#pragma once

#include <QGroupBox>
#include <QString>
#include <array>

#include "legend/legend_form.h"

class QComboBox;

// "Values and labels": what the size circles and the bar scale show, and how
// their value labels are written. One editable box per setting, declared in
// one table; each holds the setting's text exactly as the legend reads it.
class ValuesAndLabels : public QGroupBox {
    Q_OBJECT

public:
    struct Setting {
        legend::Field field;
        const char* label;
        const char* objectName;
        const char* choices;  // offered in the box's list, separated by '|'
        const char* tooltip;
        int row, column;      // place in the group's grid of two columns
    };
    static const std::array<Setting, 9> kSettings;

    explicit ValuesAndLabels(QWidget* parent = nullptr);

    QString Text(legend::Field field) const;
    void SetText(legend::Field field, const QString& text);

signals:
    // A setting's text changed.
    void changed();

private:
    QComboBox* Box(legend::Field field) const;

    std::array<QComboBox*, 9> boxes_{};
};
