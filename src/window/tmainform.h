#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "legend/engine.h"
#include "window/window_inputs.h"

class QButtonGroup;
class QCheckBox;
class QMenu;
class QMenuBar;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class QAction;
class QTimer;
class CategoryGridEditor;
class LegendPreview;
class SettingsGroup;
class SvgCodePane;
class Platform;

// The program's one window: a menu bar, the controls' area with the legend's
// inputs, the text area with the SVG text and the commands, and a status
// bar. Dialogs, messages, files and the clipboard go through Platform.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 894;
    static constexpr int kClientHeight = 630;

    explicit TMainForm(Platform& platform, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Commands, as the controls run them.
    void ToonIntro();
    // The program's version, purpose and credits.
    QString AboutText() const;
    void BtnMaakSVGClick();
    void RadioGroupDiagramTypeClick();
    // The check on leaving a real-number field; true when the text passes.
    bool CheckReal(QLineEdit* field);
    void ButtonToonMatenClick();
    void BtnOpslaanClick();
    void EditCopy1Execute();
    void BtnAfsluitenClick();
    // "Choose color..." on the circle colour field and on a colour cell.
    void ChooseCircleColour();

    // Whether a build completed since the window opened or last showed
    // the help: what saving and the measures need.
    bool CodeBuilt() const { return codeBuilt_; }
    // Everything of the window that a build reads, as it stands now: every
    // setting by its key (the circle positions empty while none is
    // chosen), every category's row, hidden ones too.
    tobrimeer::Request CurrentForm() const;
    // The SVG text as the text area holds it, lines separated by CR LF.
    std::string SvgTextCrLf() const;
    // Whether a long text is still being laid out for the text area.
    bool IsLoadingText() const;

    // Legend files: open one (asking first about unsaved changes); false
    // when nothing was opened. The path may come from the command line, a
    // drop, the recent files or the File menu.
    bool OpenLegend(const QString& path);
    void OpenLegendClick();
    // Takes categories, colours, type and size rule from a QGIS style or
    // project; asks for the layer when a project has several. False when
    // nothing was taken.
    bool ImportQgisStyle(const QString& path);
    void ImportQgisStyleClick();
    bool SaveLegend();
    bool SaveLegendAs();
    // The legend file shown, empty for a window that never had one.
    QString LegendPath() const { return legendPath_; }
    // Shows a legend's settings, rows, type and circle positions.
    void ApplyForm(const tobrimeer::Request& form);
    // The text of a setting's control (by its key), as a build reads it and
    // a file sets it.
    QString FieldText(std::string_view key) const;
    void SetFieldText(std::string_view key, const QString& text);
    // An input's control and its label (none for the two groups).
    QWidget* InputControl(Input input) const { return inputs_[static_cast<size_t>(input)]; }
    QWidget* InputLabel(Input input) const { return labels_[static_cast<size_t>(input)]; }

    QMenuBar* MenuBar;
    // The commands, shared by their buttons and menu entries.
    QAction *BuildAction, *HelpAction, *MeasuresAction, *SaveSvgAction, *ExitAction, *CopyAction;
    // The focused field's or the code's own: undo, redo, cut, paste, select all.
    QAction *UndoAction, *RedoAction, *CutAction, *PasteAction, *SelectAllAction;
    QMenu* RecentMenu;
    // The area between the menu bar and the status bar that holds the controls.
    QWidget* Client;

    // The controls, each named after the setting or command it stands for.
    QLineEdit *EditStraal, *EditPaginaBreedte, *EditLegendaTitel, *EditOmschrijving1, *EditOmschrijving2,
        *EditMaxWaarde, *EditCirkelKleur, *EditStaafBreedte;
    QPlainTextEdit* Memo1;
    QPushButton *BtnMaakSVG, *BtnOpslaan, *BtnAfsluiten, *ButtonToonIntro, *ButtonToonMaten;
    // Whether the legend's parts are named layers (Inkscape's) with stable ids.
    QCheckBox* LayersCheck;
    CategoryGridEditor* StringGrid1;
    QComboBox* EditParten;
    QStatusBar* StatusBar1;
    // In the status bar while a build has warnings: opens them, each whole.
    QToolButton* WarningsButton;
    QGroupBox *RadioGroupCirkels, *RadioGroupDiagramType;
    QButtonGroup *RadioGroupCirkelsItems, *RadioGroupDiagramTypeItems;
    // The radio group of each choice setting, by its key: an item's id is
    // its index among the setting's names.
    struct ChoiceGroup {
        std::string_view key;
        QButtonGroup* items;
    };
    std::array<ChoiceGroup, 2> ChoiceButtons() const
    {
        return {{{"type", RadioGroupDiagramTypeItems}, {"circles", RadioGroupCirkelsItems}}};
    }
    // The area of the text area, shared by the code and its preview.
    SvgCodePane* CodeAndPreview;
    LegendPreview* Preview;
    // What the size circles and the bar scale show, beside the preview.
    SettingsGroup* ValuesGroup;
    // The texts' font and sizes, and fitting the width.
    SettingsGroup* TextGroup;
    SettingsGroup* KeyGroup;
    // The groups of settings beside the preview, and the one that holds a field.
    SettingsGroup* OtherGroup;
    std::array<SettingsGroup*, 4> SettingsGroups() const { return {ValuesGroup, TextGroup, KeyGroup, OtherGroup}; }
    SettingsGroup* GroupHolding(std::string_view key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;


private:
    void CreateControls();
    void CreateInputs();
    QWidget* CreateInput(const WindowInput& input);
    template <typename W>
    W* Control(Input input) const
    {
        return static_cast<W*>(InputControl(input));
    }
    void SetTabOrder();
    // Every control of the window takes a dropped legend file and the copy
    // key, and the real-number fields are checked when left: the window
    // filters the events of its own widgets, those added later too.
    void Watch(QWidget* widget);
    void FormCreate();
    void ApplyFieldSet(int diagramType);
    void ChooseStartPositionIfNone();
    // The grid shows the break values where the key draws them.
    void ShowBreakColumns();
    void ShowSvgText(const std::string& crLfText);
    void ShowDefaultError(const tobrimeer::Message& message);
    // A build's warnings, in the status bar and behind its warnings button;
    // none hides the button.
    void ShowWarnings(const std::vector<tobrimeer::Message>& warnings);
    bool CodeIsBuilt();
    // The name the SVG save dialog suggests.
    QString SvgFileName() const;
    static bool CopyKeyStaysWithControl(const QWidget* focus);
    void AfterFieldLeft(QLineEdit* field);
    bool RunPendingFieldCheck();
    // The first number field whose text would stop a build, marked in the
    // window until it changes and named with why; nothing when all read.
    std::optional<QString> UnreadableField();
    void CreateCodeAndPreview();
    void CreateSwatches();
    void UpdateCircleSwatch();
    // The grid's rows without a colour of their own show the palette's.
    void ShowPaletteInGrid();
    // The rows the category grid shows: the category count, or the cells of
    // a kind whose categories are its grid's cells.
    QString RowCountText() const;
    void ShowCircleColourMenu(const QPoint& position);
    void RebuildForNewSettings();
    // Every setting and the grid redraw a built legend as they change.
    void FollowEverySetting();
    // Whether the text shown is the last legend the window built, not
    // edited since: the one that follows the settings.
    bool ShowsBuiltLegend();
    // Before a command uses the legend: one that follows the settings and
    // was built from others is built again now, as the user would. False
    // when that build fails (its message is shown).
    bool BuildIfStale();
    void CreateMenu();
    int MenuBarHeight() const;
    void PlaceAreas();
    void WatchForChanges();
    void MarkModified();
    void UpdateCaption();
    bool MayDiscardChanges();
    bool WriteLegend(const QString& path);
    // The window now holds the file at path, unchanged.
    void ShowsLegendFile(const QString& path);
    // Opens a legend file dropped anywhere on the window; true when it was one.
    bool HandleLegendDrop(QEvent* event);
    // Whether watched is the field of a text that may hold line breaks.
    bool TakesLineBreaks(const QObject* watched) const;
    void RememberRecent(const QString& path);
    void ForgetRecent(const QString& path);
    // Builds the legend and shows it; a failure goes to the status bar.
    void BuildQuietly();
    enum class BuildAsked { ByTheUser, ByTheWindow };
    // The one way a build's outcome is shown: the text and preview, the
    // warnings and the measures command. A failed build the user asked for
    // shows what it wrote and its message; one the window started says why
    // in the status bar and leaves everything as it was.
    bool BuildAndShow(BuildAsked asked);
    void FillRecentMenu();

    Platform& platform_;
    bool codeBuilt_ = false;
    std::array<QWidget*, kInputCount> inputs_{};
    std::array<QWidget*, kInputCount> labels_{};
    QPointer<QLineEdit> pendingField_;
    QTimer* settingsTimer_ = nullptr;
    // The text of the last completed build, as long as nobody edited it.
    std::string lastBuiltText_;
    // What that build read.
    tobrimeer::Request lastBuiltForm_;
    // What it stored, which "Show measures" reports with the settings now.
    std::shared_ptr<const tobrimeer::StoredBuild> stored_;
    // The SVG text as last saved to a file.
    std::string savedSvgText_;
    QAction* circleSwatch_ = nullptr;
    QStringList warnings_;  // of the last build, whole
    bool checkingField_ = false;
    QString legendPath_;
    bool applyingForm_ = false;
};
