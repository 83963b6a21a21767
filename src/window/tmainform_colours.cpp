// The circle colour's swatch and "Choose color...", and colour problems in the status bar.
#include "window/tmainform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <memory>
#include <optional>

#include "legend/engine.h"
#include "window/settings_group.h"
#include "window/category_grid_editor.h"
#include "window/colour_text.h"
#include "window/platform.h"

void TMainForm::CreateSwatches()
{
    // A colour outside the forms every SVG reader shares is marked on its
    // swatch, explained in its tooltip and reported in the status bar; the
    // build still writes it as typed.
    connect(StringGrid1, &CategoryGridEditor::colourProblem, StatusBar1, [this](const QString& message) {
        StatusBar1->showMessage(message);
    });
    // A message too long for the status bar is read whole in its tooltip.
    connect(StatusBar1, &QStatusBar::messageChanged, StatusBar1,
            [this](const QString& message) { StatusBar1->setToolTip(WrappedToolTip(message)); });
    circleSwatch_ = EditCirkelKleur->addAction(QIcon(), QLineEdit::TrailingPosition);
    connect(EditCirkelKleur, &QLineEdit::textChanged, this, &TMainForm::UpdateCircleSwatch);
    EditCirkelKleur->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditCirkelKleur, &QWidget::customContextMenuRequested, this, &TMainForm::ShowCircleColourMenu);
    UpdateCircleSwatch();
}

void TMainForm::UpdateCircleSwatch()
{
    const auto problem = ColourProblem(EditCirkelKleur->text());
    if (problem) {
        circleSwatch_->setIcon(WarningIcon(*this));
        StatusBar1->showMessage(tr("Circle color: %1").arg(*problem));
    } else {
        QPixmap swatch(12, 12);
        swatch.fill(*NamedColour(EditCirkelKleur->text()));
        QPainter(&swatch).drawRect(0, 0, 11, 11);
        circleSwatch_->setIcon(QIcon(swatch));
    }
    circleSwatch_->setToolTip(WrappedToolTip(problem.value_or(QString())));
}

void TMainForm::ChooseCircleColour()
{
    if (const auto chosen = platform_.ChooseColour(NamedColour(EditCirkelKleur->text()).value_or(Qt::white)))
        EditCirkelKleur->setText(HexColourText(*chosen));
}

void TMainForm::ShowCircleColourMenu(const QPoint& position)
{
    std::unique_ptr<QMenu> menu(EditCirkelKleur->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(tr("Choose color..."), this, &TMainForm::ChooseCircleColour);
    menu->exec(EditCirkelKleur->mapToGlobal(position));
}

namespace {

// The kind of that diagram type; none beyond the table.
const tobrimeer::KindEntry* KindAt(int diagramType)
{
    const std::vector<tobrimeer::KindEntry>& kinds = tobrimeer::Kinds();
    return diagramType >= 0 && static_cast<size_t>(diagramType) < kinds.size() ? &kinds[static_cast<size_t>(diagramType)]
                                                                               : nullptr;
}

// The cells a side of the grid typed, for a kind whose categories are its cells.
std::optional<int> GridSideOf(const tobrimeer::KindEntry* kind, const QString& text)
{
    if (!kind || !kind->gridCells)
        return std::nullopt;
    return tobrimeer::ReadGridSide(text.toStdString());
}

}  // namespace

QString TMainForm::RowCountText() const
{
    const tobrimeer::KindEntry* kind = KindAt(RadioGroupDiagramTypeItems->checkedId());
    if (const auto side = GridSideOf(kind, KeyGroup->Text("grid")))
        return QString::number(*side * *side);
    return EditParten->currentText();
}

void TMainForm::ShowPaletteInGrid()
{
    // A palette that does not fit the count shows nothing: the build says why.
    std::vector<std::string> colours;
    const tobrimeer::KindEntry* kind = KindAt(RadioGroupDiagramTypeItems->checkedId());
    std::string name = KeyGroup->Text("palette").trimmed().toStdString();
    if (name.empty() && kind)
        name = std::string(kind->startPalette);
    const auto side = GridSideOf(kind, KeyGroup->Text("grid"));
    const auto count = tobrimeer::ReadCategoryCount(EditParten->currentText().toStdString());
    if (!name.empty() && side) {
        colours = tobrimeer::GridPaletteColours(name, *side);
    } else if (!name.empty() && count) {
        const bool reverse = tobrimeer::FlagIsOn(KeyGroup->Text("palette-reverse").toStdString());
        colours = tobrimeer::ChosenPaletteColours(name, *count, reverse);
    }
    StringGrid1->ShowPalette(std::move(colours));
}
