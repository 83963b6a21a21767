#include "window/line_break_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

QString ShownLines(QString text)
{
    return text.replace(QLatin1Char('\n'), kShownLineBreak);
}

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
    if (!enter || key->modifiers() != Qt::ShiftModifier || !edit || edit->isReadOnly())
        return false;
    edit->insert(lineBreak);
    return true;
}

bool LineBreakDelegate::eventFilter(QObject* editor, QEvent* event)
{
    return InsertLineBreak(editor, event) || QStyledItemDelegate::eventFilter(editor, event);
}
