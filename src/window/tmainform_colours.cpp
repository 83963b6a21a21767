// The circle colour's swatch and "Choose color...", and colour problems in the status bar.
#include "window/tmainform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <memory>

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

void TMainForm::ShowPaletteInGrid()
{
    // A palette that does not fit the count shows nothing: the build says why.
    std::vector<std::string> colours;
    const std::string name = KeyGroup->Text("palette").trimmed().toStdString();
    const auto count = tobrimeer::ReadCategoryCount(EditParten->currentText().toStdString());
    if (!name.empty() && count) {
        const bool reverse = tobrimeer::FlagIsOn(KeyGroup->Text("palette-reverse").toStdString());
        colours = tobrimeer::ChosenPaletteColours(name, *count, reverse);
    }
    StringGrid1->ShowPalette(std::move(colours));
}
