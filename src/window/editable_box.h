#pragma once

#include <QComboBox>

// An editable box. setEditable(true) would also build the drop-down list's
// frame at once, which the window's first frame does not show; the box
// builds it when the list is first opened. Its completer over the list is
// made when the box first takes the focus (before that nothing is typed
// into it): making one for each of the window's boxes was a tenth of its
// start.
void MakeEditable(QComboBox& box);
