#pragma once

#include <QComboBox>
#include <QLineEdit>

// An editable box. setEditable(true) would also build the drop-down list's
// frame at once, which the window's first frame does not show; the box
// builds it when the list is first opened.
inline void MakeEditable(QComboBox& box)
{
    box.setLineEdit(new QLineEdit(&box));
}
