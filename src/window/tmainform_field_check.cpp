// The check on leaving a real-number field.
#include "window/tmainform.h"

#include <QLineEdit>
#include <QTimer>

#include "legend/numbers/field_check.h"
#include "window/engine_text.h"
#include "window/platform.h"
#include "window/qt_text.h"

bool TMainForm::CheckReal(QLineEdit* field)
{
    const QString text = FromUtf8(legend::WithPoints(field->text().toStdString()));
    if (text != field->text())
        field->setText(text);

    const legend::RealCheck outcome = legend::CheckRealText(text.toStdString());
    if (outcome == legend::RealCheck::Accepted)
        return true;
    // An overflow is the arithmetic's own error, shown as such; the field
    // keeps its text and the focus moves on.
    const legend::Message message = legend::RealCheckMessage(outcome);
    if (outcome == legend::RealCheck::Overflow) {
        ShowDefaultError(message);
        return false;
    }
    platform_.ShowError(tr("Error"), EngineMessage(message));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

void TMainForm::AfterFieldLeft(QLineEdit* field)
{
    // The check runs once the focus has settled on the next control, or
    // earlier when a click on a command asks for it: never inside the focus
    // change itself, where a modal message would upset the focus.
    pendingField_ = field;
    QTimer::singleShot(0, this, &TMainForm::RunPendingFieldCheck);
}

bool TMainForm::RunPendingFieldCheck()
{
    if (!pendingField_)
        return true;
    QLineEdit* field = pendingField_;
    pendingField_ = nullptr;
    // While the message is shown and the focus goes back, no other leave
    // is checked: one message per leave.
    checkingField_ = true;
    const bool passed = CheckReal(field);
    checkingField_ = false;
    return passed;
}
