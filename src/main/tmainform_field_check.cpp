// The check on leaving a real-number field.
#include "main/tmainform.h"

#include <QLineEdit>
#include <QTimer>

#include "legend/messages.h"
#include "main/platform.h"
#include "main/real_field_check.h"

namespace {

const QString kErrorTitle = QStringLiteral("Error");
const QString kRealExpected = QStringLiteral("Real number expected, with point as decimal sign!");
const QString kPositiveExpected = QStringLiteral("Positive number expected!");

}  // namespace

bool TMainForm::CheckReal(QLineEdit* field)
{
    QString text = field->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text != field->text())
        field->setText(text);

    switch (CheckRealText(text.toStdString())) {
    case RealCheck::Accepted:
        return true;
    case RealCheck::Overflow:
        ShowDefaultError(std::string(legend::kFloatingPointOverflow));
        return false;
    case RealCheck::NotAReal:
        platform_.ShowError(kErrorTitle, kRealExpected);
        break;
    case RealCheck::NotPositive:
        platform_.ShowError(kErrorTitle, kPositiveExpected);
        break;
    }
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
