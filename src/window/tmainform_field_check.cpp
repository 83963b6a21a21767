// The check on leaving a real-number field, and the fields of a saved or
// opened legend that do not read.
#include "window/tmainform.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "legend/engine.h"
#include "window/colour_text.h"
#include "window/engine_text.h"
#include "window/platform.h"
#include "window/qt_text.h"

bool TMainForm::CheckReal(QLineEdit* field)
{
    const auto input = std::find_if(kWindowInputs.begin(), kWindowInputs.end(),
                                    [&](const WindowInput& each) { return InputControl(each.input) == field; });
    if (input == kWindowInputs.end() || input->key.empty())
        return true;
    // The check reads the legend's own marks: a maximal value grouped by its
    // thousands separator keeps its commas, and the message shows a number
    // with the decimal mark the legend writes.
    tobrimeer::Request marks;
    for (const std::string_view key : {"thousands", "decimal-mark"})
        marks.Set(key, FieldText(key).toStdString());
    const tobrimeer::FieldCheck check = tobrimeer::CheckRealField(input->key, field->text().toStdString(), marks);
    if (const QString text = FromUtf8(check.text); text != field->text())
        field->setText(text);
    if (!check.refusal)
        return true;
    // An overflow is the arithmetic's own error, shown as such; the field
    // keeps its text and the focus moves on.
    if (check.overflow) {
        ShowDefaultError(*check.refusal);
        return false;
    }
    platform_.ShowError(tr("Error"), EngineMessage(*check.refusal));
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

std::optional<QString> TMainForm::UnreadableField()
{
    const auto failure = tobrimeer::UnreadableRealField(CurrentForm());
    if (!failure)
        return std::nullopt;
    const auto input = std::find_if(kWindowInputs.begin(), kWindowInputs.end(),
                                    [&](const WindowInput& each) { return each.key == failure->key; });
    auto* edit = qobject_cast<QLineEdit*>(InputControl(input->input));
    const QString why = EngineMessage(failure->message);
    // Marked until it is changed.
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    edit->setToolTip(WrappedToolTip(why));
    connect(
        edit, &QLineEdit::textChanged, edit,
        [edit, tooltip = tr(input->tooltip)] {
            edit->setStyleSheet(QString());
            edit->setToolTip(tooltip);
        },
        Qt::SingleShotConnection);
    return tr("\"%1\" will not build: %2").arg(QCoreApplication::translate("TMainForm", input->label), why);
}
