// The window's commands: help, build, diagram types, measures, save, copy and exit.
#include "window/tmainform.h"

#include <QButtonGroup>
#include <QCheckBox>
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

#include "legend/engine.h"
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

bool SameRows(const std::vector<tobrimeer::Row>& a, const std::vector<tobrimeer::Row>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const tobrimeer::Row& x, const tobrimeer::Row& y) {
        return x.label == y.label && x.colour == y.colour;
    });
}

// Whether a build of each would read the same.
bool SameForm(const tobrimeer::Request& a, const tobrimeer::Request& b)
{
    return a.settings == b.settings && SameRows(a.rows, b.rows) && a.layers == b.layers;
}

}  // namespace

void TMainForm::ToonIntro()
{
    const std::string help = HelpText();
    // SVG code edited by hand, or built and not saved since, is not lost without a question.
    const std::string shown = SvgTextCrLf();
    if (shown != help && shown != savedSvgText_ &&
        !platform_.Confirm(tr("Confirm"),
                           tr("The SVG code has changes that are not saved. Replace it with the help text?"),
                           Platform::Answer::No))
        return;
    ShowSvgText(help);
    codeBuilt_ = false;
}

tobrimeer::Request TMainForm::CurrentForm() const
{
    tobrimeer::Request form;
    for (const tobrimeer::SettingEntry& setting : tobrimeer::Settings())
        form.settings.emplace_back(std::string(setting.key), setting.names.empty() ? FieldText(setting.key).toStdString()
                                                                                   : std::string());
    // A choice is its checked item's name; none checked, the empty text.
    for (const ChoiceGroup& choice : ChoiceButtons()) {
        const std::vector<std::string_view>& names = tobrimeer::SettingNamed(choice.key)->names;
        const int item = choice.items->checkedId();
        if (item >= 0 && static_cast<size_t>(item) < names.size())
            form.Set(choice.key, std::string(names[static_cast<size_t>(item)]));
    }
    form.rows = StringGrid1->Rows();
    form.layers = LayersCheck->isChecked();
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

void TMainForm::ShowDefaultError(const tobrimeer::Message& message)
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
    return codeBuilt_ && !lastBuiltText_.empty() && SvgTextCrLf() == lastBuiltText_;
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
    const tobrimeer::Request form = CurrentForm();
    tobrimeer::Request request = form;
    request.measures = false;      // "Show measures" makes them when it is clicked
    request.decimalCommas = true;  // a maximal value may keep its decimal comma
    const tobrimeer::Answer report = tobrimeer::Build(request);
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
        // area keeps what it shows. One that stopped inside the body was
        // planned whole: what it wrote may be saved, after a question.
        if (report.svg) {
            ShowSvgText(*report.svg);
            codeBuilt_ = true;
            stored_ = report.stored;
        }
        lastBuiltText_.clear();
        ShowDefaultError(*error);
        return false;
    }
    codeBuilt_ = true;
    StatusBar1->clearMessage();
    ShowSvgText(*report.svg);
    ShowWarnings(report.warnings);
    lastBuiltText_ = *report.svg;
    lastBuiltForm_ = form;
    stored_ = report.stored;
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

void TMainForm::ShowWarnings(const std::vector<tobrimeer::Message>& warnings)
{
    QStringList shown, whole;
    for (const tobrimeer::Message& warning : warnings) {
        shown << AsSentence(EngineMessage(warning));
        whole << AsSentence(EngineMessage(tobrimeer::Whole(warning)));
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
    const std::vector<tobrimeer::KindEntry>& kinds = tobrimeer::Kinds();
    if (type < 0 || static_cast<size_t>(type) >= kinds.size())
        return;
    ApplyFieldSet(type);
    if (kinds[static_cast<size_t>(type)].positions)
        ChooseStartPositionIfNone();
}

void TMainForm::ChooseStartPositionIfNone()
{
    // A kind laid out by the circle positions always has one chosen; one the
    // user chose stays, through other kinds too.
    if (RadioGroupCirkelsItems->checkedId() < 0)
        RadioGroupCirkelsItems->button(ChoiceIndex("circles", tobrimeer::SettingNamed("circles")->start))
            ->setChecked(true);
}

void TMainForm::ApplyFieldSet(int diagramType)
{
    const std::vector<tobrimeer::KindEntry>& kinds = tobrimeer::Kinds();
    if (diagramType < 0 || static_cast<size_t>(diagramType) >= kinds.size()) {
        for (int i = 0; i < kInputCount; ++i)
            inputs_[static_cast<size_t>(i)]->setVisible(false);
        for (QWidget* label : labels_)
            if (label)
                label->setVisible(false);
        return;
    }
    // A key of classes beside the size symbols shows and enables the key's settings and the grid.
    const bool keyBeside = KeyGroup->Text("key") == QLatin1String("classes");
    const tobrimeer::KindEntry kind = kinds[static_cast<size_t>(diagramType)].WithKey(keyBeside);
    for (SettingsGroup* group : SettingsGroups())
        group->EnableFor(kind);
    for (int i = 0; i < kInputCount; ++i)
        inputs_[static_cast<size_t>(i)]->setVisible(IsShown(static_cast<Input>(i), kind));
    for (int i = 0; i < kInputCount; ++i)
        if (QWidget* label = labels_[static_cast<size_t>(i)])
            label->setVisible(IsShown(static_cast<Input>(i), kind));
    // A kind whose categories are a grid's cells shows as many rows.
    StringGrid1->FollowCount(RowCountText());
    ShowPaletteInGrid();
    ShowBreakColumns();
}

void TMainForm::ShowBreakColumns()
{
    const bool drawn = KeyGroup->Text("class-labels") == QLatin1String("breaks") &&
                       KeyGroup->IsEnabled("breaks");
    StringGrid1->ShowBreaks(drawn, KeyGroup->Text("breaks"));
}

bool TMainForm::CodeIsBuilt()
{
    // Saving and the measures need a build since start-up or the last Help.
    if (!codeBuilt_)
        platform_.ShowMessage(EngineMessage(tobrimeer::BuildFirst()));
    return codeBuilt_;
}

void TMainForm::ButtonToonMatenClick()
{
    if (!CodeIsBuilt() || !BuildIfStale() || !stored_)
        return;
    const tobrimeer::MeasuresReport report = tobrimeer::MeasuresNow(CurrentForm(), *stored_);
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
    const tobrimeer::PictureFormatEntry& format = tobrimeer::PictureFormatOfPath(QFile::encodeName(*path).toStdString());
    const tobrimeer::Picture picture = tobrimeer::DrawPicture(bytes, format.name, tobrimeer::PictureDpi().start);
    if (picture.error) {
        ShowDefaultError(*picture.error);
        return;
    }
    const std::string& file = picture.bytes;
    if (const auto error = platform_.WriteFile(*path, QByteArray(file.data(), static_cast<qsizetype>(file.size())))) {
        ShowDefaultError({error->toStdString(), {}, {}});  // already in the user's language
        return;
    }
    if (format.name == "svg")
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
