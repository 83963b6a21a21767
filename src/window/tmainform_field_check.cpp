// The check on leaving a real-number field, and the fields of a saved or
// opened legend that do not read.
#include "window/tmainform.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "legend/numbers/field_check.h"
#include "legend/reading/grouped_numbers.h"
#include "window/colour_text.h"
#include "window/engine_text.h"
#include "window/platform.h"
#include "window/qt_text.h"

// The check's message. Where the legend writes its numbers with a decimal
// comma (the Dutch window starts so), the message that asks for a point
// would mislead, as the check takes commas: it names the field and shows a
// number with the comma instead.
legend::Message TMainForm::NamedRealCheckMessage(legend::RealCheck outcome, const QLineEdit* field) const
{
    const std::string mark = FieldText(legend::Field::DecimalMark).trimmed().toStdString();
    const auto input = std::find_if(kWindowInputs.begin(), kWindowInputs.end(),
                                    [&](const WindowInput& each) { return InputControl(each.input) == field; });
    if (mark != "," || input == kWindowInputs.end() || !input->field)
        return legend::RealCheckMessage(outcome);
    return legend::RealCheckMessage(outcome, *input->field, mark);
}

bool TMainForm::CheckReal(QLineEdit* field)
{
    // A maximal value grouped by the legend's own thousands separator is
    // read without it, as typed: its commas are no decimal marks.
    const std::string thousands = FieldText(legend::Field::Thousands).toStdString();
    if (field == EditMaxWaarde && legend::WithoutGroupMarks(field->text().toStdString(), thousands))
        return true;
    // Commas become points, but where a point is the legend's thousands
    // separator a maximal value keeps its decimal comma: "1,500" there is
    // 1.5, and "1.500" would be 1500. The build reads the comma alike.
    const QString text = FromUtf8(legend::WithPoints(field->text().toStdString()));
    const bool pointWouldGroup = field == EditMaxWaarde && legend::WithoutGroupMarks(text.toStdString(), thousands);
    if (text != field->text() && !pointWouldGroup)
        field->setText(text);

    const legend::RealCheck outcome = legend::CheckRealText(text.toStdString());
    if (outcome == legend::RealCheck::Accepted)
        return true;
    // An overflow is the arithmetic's own error, shown as such; the field
    // keeps its text and the focus moves on.
    const legend::Message message = NamedRealCheckMessage(outcome, field);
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

std::optional<QString> TMainForm::UnreadableField()
{
    legend::LegendForm form = CurrentForm();
    const auto failure = legend::CheckRealFields(form);
    if (!failure)
        return std::nullopt;
    const auto input = std::find_if(kWindowInputs.begin(), kWindowInputs.end(),
                                    [&](const WindowInput& each) { return each.field == failure->field; });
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
