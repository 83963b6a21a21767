// The window's commands: help, build, diagram types, measures, save, copy and exit.
#include "window/tmainform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <variant>

#include "files/picture_format.h"
#include "legend/form_engine.h"
#include "legend/messages.h"
#include "modules/picture_output.h"
#include "window/app_title.h"
#include "window/category_grid_editor.h"
#include "window/colour_text.h"
#include "window/engine_text.h"
#include "window/help_text.h"
#include "window/platform.h"
#include "window/qt_text.h"
#include "window/settings_group.h"
#include "window/well_formed.h"

namespace {

// Text boxes decide the copy shortcut themselves; the combo box's own line
// edit is not one of them.
bool IsTextBox(const QWidget* widget)
{
    if (qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && !qobject_cast<const QComboBox*>(edit->parentWidget());
}

bool HasSelectedText(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->hasSelectedText();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->textCursor().hasSelection();
    return false;
}

bool SameGrid(const legend::CategoryGrid& a, const legend::CategoryGrid& b)
{
    const int rows = std::max(a.RowCount(), b.RowCount());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < legend::CategoryGrid::kColumns; ++c)
            if (a.Cell(c, r) != b.Cell(c, r))
                return false;
    return true;
}

// Whether a build of each would read the same.
bool SameForm(const legend::LegendForm& a, const legend::LegendForm& b)
{
    return a.fields == b.fields && a.diagramType == b.diagramType && a.circlePositions == b.circlePositions &&
           SameGrid(a.grid, b.grid);
}

}  // namespace

void TMainForm::ToonIntro()
{
    legend::SvgText help;
    WriteHelpText(help);
    // SVG code edited by hand, or built and not saved since, is not lost without a question.
    const std::string shown = SvgTextCrLf();
    if (shown != help.Text() && shown != savedSvgText_ &&
        !platform_.Confirm(tr("Confirm"),
                           tr("The SVG code has changes that are not saved. Replace it with the help text?"),
                           Platform::Answer::No))
        return;
    ShowSvgText(help);
    parameters_.CodeGemaakt = false;
}

legend::LegendForm TMainForm::CurrentForm() const
{
    using legend::Field;
    legend::LegendForm form;
    for (int field = 0; field < legend::kFieldCount; ++field)
        form.fields[static_cast<size_t>(field)] = FieldText(static_cast<Field>(field)).toStdString();
    form.grid = StringGrid1->Grid();
    for (size_t i = 0; i < legend::kChoiceSettings.size(); ++i)
        legend::kChoiceSettings[i].In(form) = ChoiceButtons()[i]->checkedId();
    return form;
}

QString TMainForm::AboutText() const
{
    return tr("Tobrimeer %1\n"
              "Writes the SVG code of map legends for pie charts, size circles and bar charts.\n\n"
              "Categories beyond the sixth take their colours from the qualitative ColorBrewer palettes "
              "by Cynthia A. Brewer, Pennsylvania State University (colorbrewer2.org), "
              "under the Apache License 2.0.")
        .arg(QStringLiteral(TOBRIMEER_VERSION));
}

void TMainForm::ShowDefaultError(const legend::Message& message)
{
    platform_.ShowError(kAppTitle, EngineMessage(message));
}

void TMainForm::BtnMaakSVGClick()
{
    BuildAndShow(BuildAsked::ByTheUser);
}

void TMainForm::BuildQuietly()
{
    BuildAndShow(BuildAsked::ByTheWindow);
}

bool TMainForm::ShowsBuiltLegend()
{
    return parameters_.CodeGemaakt && !lastBuiltText_.empty() && SvgTextCrLf() == lastBuiltText_;
}

void TMainForm::RebuildForNewSettings()
{
    // Only a legend the window built, and nobody edited since, follows the settings.
    if (ShowsBuiltLegend())
        BuildAndShow(BuildAsked::ByTheWindow);
}

bool TMainForm::BuildIfStale()
{
    // A hand edit is the user's own legend, never replaced.
    if (!ShowsBuiltLegend() || SameForm(CurrentForm(), lastBuiltForm_))
        return true;
    return BuildAndShow(BuildAsked::ByTheUser);
}

bool TMainForm::BuildAndShow(BuildAsked asked)
{
    settingsTimer_->stop();  // this build reads every setting as it stands
    legend::BuildOptions options;
    options.previous = parameters_;
    options.measures = false;  // "Show measures" asks for them when it is clicked
    options.decimalCommas = true;  // a maximal value may keep its decimal comma
    const legend::LegendForm form = CurrentForm();
    const legend::BuildReport report = legend::BuildLegend(form, *measure_, options);
    const auto& error = report.error;
    if (error) {
        ShowWarnings({});
        if (asked == BuildAsked::ByTheWindow) {
            // A setting being typed, or an opened file, that does not read
            // yet: said, not in the way, and what stands stays.
            StatusBar1->showMessage(EngineMessage(*error));
            return false;
        }
        // The build replaces the text before it writes anything, so a text
        // that is still empty afterwards means it stopped before: the text
        // area keeps what it shows.
        parameters_ = report.results;
        if (report.svg)
            ShowSvgText(legend::SvgText(*report.svg));
        lastBuiltText_.clear();
        ShowDefaultError(*error);
        return false;
    }
    parameters_ = report.results;
    StatusBar1->clearMessage();
    ShowSvgText(legend::SvgText(*report.svg));
    ShowWarnings(report.warnings);
    lastBuiltText_ = *report.svg;
    lastBuiltForm_ = form;
    ButtonToonMaten->setEnabled(true);
    return true;
}

namespace {

// Warnings stand one after another: each a sentence that starts with a
// capital (the engine's texts start in lower case, to follow a prefix).
QString AsSentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

void TMainForm::ShowWarnings(const std::vector<legend::Message>& warnings)
{
    QStringList shown, whole;
    for (const legend::Message& warning : warnings) {
        shown << AsSentence(EngineMessage(warning));
        whole << AsSentence(EngineMessage(warning.Whole()));
    }
    warnings_ = whole;
    WarningsButton->setText(tr("Warnings: %1").arg(whole.size()));
    WarningsButton->setVisible(!whole.isEmpty());
    if (shown.isEmpty())
        return;
    StatusBar1->showMessage(tr("Warning: %1").arg(shown.join(QLatin1Char(' '))));
    // The tooltip names every text whole.
    StatusBar1->setToolTip(WrappedToolTip(tr("Warning: %1").arg(whole.join(QLatin1Char(' ')))));
}

void TMainForm::RadioGroupDiagramTypeClick()
{
    const int type = RadioGroupDiagramTypeItems->checkedId();
    const legend::LegendKind* kind = legend::KindOf(type);
    if (!kind)
        return;
    ApplyFieldSet(type);
    if (kind->positions)
        ChooseStartPositionIfNone();
}

void TMainForm::ChooseStartPositionIfNone()
{
    // A kind laid out by the circle positions always has one chosen; one the
    // user chose stays, through other kinds too.
    if (RadioGroupCirkelsItems->checkedId() == legend::kNoPosition)
        RadioGroupCirkelsItems->button(legend::kCirclePositionsSetting.start)->setChecked(true);
}

void TMainForm::RadioButton1Click() { ApplyFieldSet(legend::kPieChart); }

void TMainForm::RadioButton2Click() { ApplyFieldSet(legend::kPieChartWithCircles); }

void TMainForm::RadioButton4Click() { ApplyFieldSet(legend::kBarChart); }

void TMainForm::RadioButton3Click()
{
    ApplyFieldSet(legend::kCircleChart);
    ChooseStartPositionIfNone();
}

void TMainForm::ApplyFieldSet(int diagramType)
{
    const legend::LegendKind* row = legend::KindOf(diagramType);
    // A key of classes beside the size symbols shows and enables the key's settings and the grid.
    const bool keyBeside = KeyGroup->Text(legend::Field::Key) == QLatin1String("classes");
    const std::optional<legend::LegendKind> kind = row ? std::optional(row->WithKey(keyBeside)) : std::nullopt;
    if (kind)
        for (SettingsGroup* group : SettingsGroups())
            group->EnableFor(*kind);
    const auto shown = [&](int i) { return kind && IsShown(static_cast<Input>(i), *kind); };
    for (int i = 0; i < kInputCount; ++i)
        inputs_[static_cast<size_t>(i)]->setVisible(shown(i));
    for (int i = 0; i < kInputCount; ++i)
        if (QWidget* label = labels_[static_cast<size_t>(i)])
            label->setVisible(shown(i));
    // A kind whose categories are a grid's cells shows as many rows.
    StringGrid1->FollowCount(RowCountText());
    ShowPaletteInGrid();
    ShowBreakColumns();
}

void TMainForm::ShowBreakColumns()
{
    const bool drawn = KeyGroup->Text(legend::Field::ClassLabels) == QLatin1String("breaks") &&
                       KeyGroup->IsEnabled(legend::Field::Breaks);
    StringGrid1->ShowBreaks(drawn, KeyGroup->Text(legend::Field::Breaks));
}

bool TMainForm::CodeIsBuilt()
{
    // Saving and the measures need a build since start-up or the last Help.
    if (!parameters_.CodeGemaakt)
        platform_.ShowMessage(EngineMessage(legend::MessageId::kGenerateFirst));
    return parameters_.CodeGemaakt;
}

void TMainForm::ButtonToonMatenClick()
{
    if (!CodeIsBuilt() || !BuildIfStale())
        return;
    const legend::MeasuresOutcome report = legend::Measures(CurrentForm(), parameters_);
    if (report.error) {
        ShowDefaultError(*report.error);
        return;
    }
    platform_.ShowMessage(EngineReport(report.lines));
}

void TMainForm::BtnOpslaanClick()
{
    if (!CodeIsBuilt() || !BuildIfStale())
        return;
    const std::string bytes = SvgTextCrLf();
    // A build that stopped part way leaves a document no reader opens.
    if (!IsWellFormedXml(bytes) &&
        !platform_.Confirm(tr("Confirm"), tr("The SVG code is incomplete or not valid XML. Save it anyway?"),
                           Platform::Answer::No))
        return;
    const auto path = platform_.AskSaveFileName(SvgFileName());
    if (!path)
        return;
    if (platform_.FileExists(*path) &&
        !platform_.Confirm(tr("Confirm"), tr("The file already exists. Do you want to overwrite it?"),
                           Platform::Answer::Yes))
        return;
    // A .png or .pdf is drawn from the code, as the command line draws it.
    const legend::PictureFormat format = legend::PictureFormatOfPath(QFile::encodeName(*path).toStdString());
    auto picture = modules::PictureOf(bytes, format, legend::kStartDpi);
    if (const auto* failure = std::get_if<modules::PictureFailure>(&picture)) {
        ShowDefaultError(failure->message);
        return;
    }
    const std::string& file = std::get<std::string>(picture);
    if (const auto error = platform_.WriteFile(*path, QByteArray(file.data(), static_cast<qsizetype>(file.size())))) {
        ShowDefaultError(error->toStdString());  // already in the user's language
        return;
    }
    if (format == legend::PictureFormat::Svg)
        savedSvgText_ = bytes;
    StatusBar1->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(*path)));
}

QString TMainForm::SvgFileName() const
{
    // Named after the legend file, and beside it, if there is one; else the
    // dialog starts where the last SVG was saved.
    if (legendPath_.isEmpty())
        return QStringLiteral("legend.svg");
    const QFileInfo legend(legendPath_);
    return legend.absoluteDir().filePath(legend.completeBaseName() + QStringLiteral(".svg"));
}

void TMainForm::EditCopy1Execute()
{
    if (!BuildIfStale())
        return;
    Memo1->selectAll();
    platform_.SetClipboardText(FromUtf8(SvgTextCrLf()));
}

void TMainForm::BtnAfsluitenClick()
{
    close();
}

bool TMainForm::CopyKeyStaysWithControl(const QWidget* focus)
{
    // The copy key copies what is selected in the text box with the focus;
    // with nothing selected there, or elsewhere, it copies the whole SVG text.
    return IsTextBox(focus) && HasSelectedText(focus);
}
