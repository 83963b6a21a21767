#pragma once

// Shift+Enter starts a new line in the texts that may hold line breaks: the
// title, the descriptions and the categories' labels. Enter alone keeps its
// meaning (it ends the cell's editing, or presses the default button).

#include <QStyledItemDelegate>

class QEvent;
class QObject;

// Puts a line break at the cursor of the line edit `watched` when event is
// Shift+Enter there; whether it did.
bool InsertLineBreak(QObject* watched, QEvent* event);

// The editor of a grid column whose cells may hold line breaks.
class LineBreakDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Before the editing ends at Enter, Shift+Enter gives its line break.
    bool eventFilter(QObject* editor, QEvent* event) override;
};
