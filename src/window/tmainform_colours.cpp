// Colour swatches and "Choose color..." for the colour cells and the circle colour.
#include "window/tmainform.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <memory>

#include "legend/legend_form.h"
#include "window/colour_text.h"
#include "window/platform.h"

void TMainForm::CreateSwatches()
{
    // A colour outside the forms every SVG reader shares is marked on its
    // swatch, explained in its tooltip and reported in the status bar; the
    // build still writes it as typed.
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TMainForm::UpdateCellSwatch);
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TMainForm::ReportCellColour);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, &TMainForm::ShowGridMenu);

    circleSwatch_ = EditCirkelKleur->addAction(QIcon(), QLineEdit::TrailingPosition);
    connect(EditCirkelKleur, &QLineEdit::textChanged, this, &TMainForm::UpdateCircleSwatch);
    EditCirkelKleur->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditCirkelKleur, &QWidget::customContextMenuRequested, this, &TMainForm::ShowCircleColourMenu);
    UpdateCircleSwatch();
}

void TMainForm::UpdateCellSwatch(QTableWidgetItem* item)
{
    if (item->row() < 1 || item->column() != legend::CategoryGrid::kColour)
        return;
    const auto colour = NamedColour(item->text());
    const QVariant swatch = colour ? QVariant(*colour) : QVariant(WarningIcon());
    const QVariant tooltip = colour ? QVariant() : QVariant(*ColourProblem(item->text()));
    // Setting either reports a change again, so only what differs is set.
    if (item->data(Qt::ToolTipRole) != tooltip)
        item->setData(Qt::ToolTipRole, tooltip);
    if (colour ? item->data(Qt::DecorationRole) != swatch : !item->data(Qt::DecorationRole).canConvert<QIcon>())
        item->setData(Qt::DecorationRole, swatch);
}

void TMainForm::ReportCellColour(QTableWidgetItem* item)
{
    if (item->row() < 1 || item->column() != legend::CategoryGrid::kColour)
        return;
    if (const auto problem = ColourProblem(item->text()))
        StatusBar1->showMessage(tr("Color of category %1: %2").arg(item->row()).arg(*problem));
}

void TMainForm::UpdateCircleSwatch()
{
    const auto problem = ColourProblem(EditCirkelKleur->text());
    if (problem) {
        circleSwatch_->setIcon(WarningIcon());
        StatusBar1->showMessage(tr("Circle color: %1").arg(*problem));
    } else {
        QPixmap swatch(12, 12);
        swatch.fill(*NamedColour(EditCirkelKleur->text()));
        QPainter(&swatch).drawRect(0, 0, 11, 11);
        circleSwatch_->setIcon(QIcon(swatch));
    }
    circleSwatch_->setToolTip(problem.value_or(QString()));
}

QIcon TMainForm::WarningIcon() const
{
    return style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

void TMainForm::ChooseCircleColour()
{
    if (const auto chosen = platform_.ChooseColour(NamedColour(EditCirkelKleur->text()).value_or(Qt::white)))
        EditCirkelKleur->setText(HexColourText(*chosen));
}

void TMainForm::ChooseCellColour(int row)
{
    QTableWidgetItem* cell = StringGrid1->item(row, legend::CategoryGrid::kColour);
    if (!cell || row < 1)
        return;
    if (const auto chosen = platform_.ChooseColour(NamedColour(cell->text()).value_or(Qt::white)))
        cell->setText(HexColourText(*chosen));
}

void TMainForm::ShowGridMenu(const QPoint& position)
{
    const QTableWidgetItem* cell = StringGrid1->itemAt(position);
    if (!cell || cell->row() < 1 || cell->column() != legend::CategoryGrid::kColour)
        return;
    QMenu menu;
    const int row = cell->row();
    menu.addAction(tr("Choose color..."), this, [this, row] { ChooseCellColour(row); });
    menu.exec(StringGrid1->viewport()->mapToGlobal(position));
}

void TMainForm::ShowCircleColourMenu(const QPoint& position)
{
    std::unique_ptr<QMenu> menu(EditCirkelKleur->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(tr("Choose color..."), this, &TMainForm::ChooseCircleColour);
    menu->exec(EditCirkelKleur->mapToGlobal(position));
}
