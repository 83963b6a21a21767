#pragma once

// Shift+Enter starts a new line in the texts that may hold line breaks: the
// title, the descriptions and the categories' labels. Enter alone keeps its
// meaning (it ends the cell's editing, or presses the default button).

#include <QString>
#include <QStyledItemDelegate>

class QEvent;
class QObject;

// A line edit draws a line break as a blank, which hides it from the user:
// the window's text fields show each one as this mark instead, and give the
// legend the line break.
inline constexpr QChar kShownLineBreak = QChar(0x21B5);
// The text as a field shows it, and the text the field shows as the legend reads it.
QString ShownLines(QString text);
QString TypedLines(QString shown);

// Puts lineBreak at the cursor of the line edit `watched` when event is
// Shift+Enter there; whether it did.
bool InsertLineBreak(QObject* watched, QEvent* event, const QString& lineBreak = QStringLiteral("\n"));

// The editor of a grid column whose cells may hold line breaks.
class LineBreakDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell and its editor show each line break as its mark; the cell keeps the line break.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // Before the editing ends at Enter, Shift+Enter gives its line break.
    bool eventFilter(QObject* editor, QEvent* event) override;
};
