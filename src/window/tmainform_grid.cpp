// The category grid's rows follow the category count: new rows get a label
// and a colour of their own; rows beyond the count are hidden, not dropped,
// so a count that grows again brings their texts back.
#include "window/tmainform.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>

#include "legend/numbers/number_reading.h"
#include "window/qt_text.h"

namespace {

constexpr int kGridRowHeight = 20;
// The headings of the grid's columns, which the window shows translated.
[[maybe_unused]] constexpr const char* kHeadings[] = {QT_TRANSLATE_NOOP("TMainForm", "Category"),
                                                      QT_TRANSLATE_NOOP("TMainForm", "Label"),
                                                      QT_TRANSLATE_NOOP("TMainForm", "Color")};
// More rows than this are not shown; a build still reads its count.
constexpr int kMostGridCategories = 100000;

// The count as the build reads it; nothing for a count the grid does not follow.
std::optional<int> CategoryCount(const QString& text)
{
    const auto count = legend::ParseInteger(text.toStdString());
    if (!count || *count < 1)
        return std::nullopt;
    return std::min(*count, kMostGridCategories);
}

}  // namespace

void TMainForm::AddGridRows(int rows, const legend::CategoryGrid& grid)
{
    // Row 0 and column 0 are headings: drawn as such and never edited.
    const int before = StringGrid1->rowCount();
    if (rows <= before)
        return;
    StringGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    StringGrid1->setRowCount(rows);
    const QSignalBlocker quiet(StringGrid1);  // each row is complete before anyone looks
    for (int r = before; r < rows; ++r) {
        for (int c = 0; c < legend::CategoryGrid::kColumns; ++c) {
            const QString text = r == 0 ? tr(grid.Cell(c, r).c_str())
                                 : c == legend::CategoryGrid::kNumber ? QString::number(r)
                                                                      : FromUtf8(grid.Cell(c, r));
            auto* item = new QTableWidgetItem(text);
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().color(QPalette::Button));
            }
            StringGrid1->setItem(r, c, item);
            UpdateCellSwatch(item);
        }
    }
}

void TMainForm::ShowGrid(const legend::CategoryGrid& grid)
{
    StringGrid1->setRowCount(0);
    const int count = CategoryCount(EditParten->currentText()).value_or(0);
    AddGridRows(std::max(grid.RowCount(), count + 1), grid);
    HideRowsBeyond(count > 0 ? count : StringGrid1->rowCount());
}

void TMainForm::FollowCategoryCount()
{
    const auto count = CategoryCount(EditParten->currentText());
    if (applyingForm_ || !count)
        return;
    const int before = StringGrid1->rowCount();
    if (*count >= before) {
        legend::CategoryGrid fresh;
        for (int k = before; k <= *count; ++k)
            legend::FillStartRow(fresh, k);
        AddGridRows(*count + 1, fresh);
    }
    HideRowsBeyond(*count);
}

void TMainForm::HideRowsBeyond(int count)
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        if (StringGrid1->isRowHidden(r) != (r > count))
            StringGrid1->setRowHidden(r, r > count);
}
