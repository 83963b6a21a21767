#include "window/editable_box.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace {

// Gives its box the completer over the box's list on the first focus.
class CompleterOnFocus : public QObject {
public:
    explicit CompleterOnFocus(QComboBox& box) : QObject(&box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            watched->removeEventFilter(this);
            // The one an editable box makes for itself: case-insensitive,
            // inline, over the list's column.
            auto* completer = new QCompleter(box_.model(), &box_);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            completer->setCompletionColumn(box_.modelColumn());
            box_.setCompleter(completer);
            deleteLater();
        }
        return false;
    }

private:
    QComboBox& box_;
};

// Stands in for the boxes' completers until each is made: a line edit that
// has one is given no other when it joins its box.
QCompleter& StandIn()
{
    static QCompleter* const standIn = new QCompleter(QStringList());
    return *standIn;
}

}  // namespace

void MakeEditable(QComboBox& box)
{
    auto* edit = new QLineEdit(&box);
    edit->setCompleter(&StandIn());
    box.setLineEdit(edit);
    edit->setCompleter(nullptr);
    edit->installEventFilter(new CompleterOnFocus(box));
}
