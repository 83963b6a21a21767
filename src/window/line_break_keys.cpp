/*
 * Keeps line breaks visible and typable in one-line fields. Text passes through ShownLines on its
 * way to the screen and through TypedLines on its way back to the model, so cells hold real line
 * breaks while editors hold marks.
 */
#include "window/line_break_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

QString ShownLines(QString text)
{
    return text.replace(QLatin1Char('\n'), kShownLineBreak);
}

// A mark that the user types or pastes also becomes a line break, since the two cannot be told
// apart here.
QString TypedLines(QString shown)
{
    return shown.replace(kShownLineBreak, QLatin1Char('\n'));
}

bool InsertLineBreak(QObject* watched, QEvent* event, const QString& lineBreak)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Shift must be the sole modifier: Ctrl+Shift+Enter is left to the other handlers.
    if (!enter || key->modifiers() != Qt::ShiftModifier || !edit || edit->isReadOnly())
        return false;
    edit->insert(lineBreak);
    return true;
}

QString LineBreakDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // The base class would turn a line break into a line separator, which draws no mark.
    if (value.userType() == QMetaType::QString)
        return ShownLines(value.toString());
    return QStyledItemDelegate::displayText(value, locale);
}

void LineBreakDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(ShownLines(index.data(Qt::EditRole).toString()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void LineBreakDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, TypedLines(edit->text()), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool LineBreakDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // The mark goes in, not a line break, because setModelData converts it when the edit is
    // committed.
    return InsertLineBreak(editor, event, QString(kShownLineBreak)) || QStyledItemDelegate::eventFilter(editor, event);
}
