#include "window/category_grid_editor.h"

#include <QHeaderView>
#include <QMenu>
#include <array>
#include <optional>

#include "window/colour_text.h"
#include "window/line_break_keys.h"
#include "window/new_legend_texts.h"
#include "window/platform.h"
#include "window/qt_text.h"

namespace {

constexpr std::array<int, 5> kColumnWidths = {64, 166, 89, 48, 48};
// The label's column gives the break values their room.
constexpr int kLabelWidthBesideBreaks = 166 - 2 * 48;
// Short enough for the heading and eight categories in the grid's place.
constexpr int kRowHeight = 16;
// The headings of the grid's columns, which the window shows translated.
constexpr const char* kHeadings[] = {QT_TRANSLATE_NOOP("CategoryGridEditor", "Category"),
                                                      QT_TRANSLATE_NOOP("CategoryGridEditor", "Label"),
                                                      QT_TRANSLATE_NOOP("CategoryGridEditor", "Color")};
constexpr const char* kBreakHeadings[] = {QT_TRANSLATE_NOOP("CategoryGridEditor", "From"),
                                          QT_TRANSLATE_NOOP("CategoryGridEditor", "To")};

// The count as the build reads it (0 below 1: the build draws no row; a
// build refuses one beyond the most and says so); nothing for a text the
// build does not read as a count.
std::optional<int> CategoryCount(const QString& text)
{
    return tobrimeer::ReadCategoryCount(text.toStdString());
}

// Cell c of category k's row: its number, label or colour.
QString CellText(const tobrimeer::Row& row, int k, int column)
{
    switch (column) {
    case CategoryGridEditor::kNumberColumn: return QString::number(k);
    case CategoryGridEditor::kLabelColumn: return FromUtf8(row.label);
    default: return FromUtf8(row.colour);
    }
}

bool IsColourCell(const QTableWidgetItem* item)
{
    return item && item->row() >= 1 && item->column() == CategoryGridEditor::kColourColumn;
}

bool IsBreakCell(const QTableWidgetItem* item)
{
    return item && item->row() >= 1 && item->column() >= CategoryGridEditor::kFromColumn;
}

QStringList BreakValues(const QString& breaks)
{
    if (breaks.trimmed().isEmpty())
        return {};
    QStringList values = breaks.split(QLatin1Char(';'));
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

}  // namespace

CategoryGridEditor::CategoryGridEditor(Platform& platform, QWidget* parent)
    : QTableWidget(0, kToColumn + 1, parent), platform_(platform)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, kColumnWidths[static_cast<size_t>(c)]);
    setColumnHidden(kFromColumn, true);
    setColumnHidden(kToColumn, true);
    // Tab leaves the grid; the arrow keys move inside it.
    setTabKeyNavigation(false);
    // With a scroll bar the colour column gives up room, so that editing a
    // colour never scrolls the category numbers out of view.
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A label may hold line breaks: each is a line of its own in the key.
    setItemDelegateForColumn(kLabelColumn, new LineBreakDelegate(this));

    // A colour outside the forms every SVG reader shares is marked on its
    // swatch, explained in its tooltip and reported; the build still writes
    // it as typed.
    connect(this, &QTableWidget::itemChanged, this, &CategoryGridEditor::UpdateCellSwatch);
    connect(this, &QTableWidget::itemChanged, this, &CategoryGridEditor::ReportCellColour);
    connect(this, &QTableWidget::itemChanged, this, &CategoryGridEditor::EditBreak);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CategoryGridEditor::ShowMenu);
}

void CategoryGridEditor::AddRows(int count, const std::vector<tobrimeer::Row>& rows)
{
    // Row 0 and column 0 are headings: drawn as such and never edited.
    const int before = rowCount();
    if (count <= before)
        return;
    setRowCount(count);
    const QSignalBlocker quiet(this);  // each row is complete before anyone looks
    for (int r = before; r < count; ++r) {
        const size_t k = static_cast<size_t>(r);
        const tobrimeer::Row row = r == 0 ? tobrimeer::Row{} : k <= rows.size() ? rows[k - 1] : NewRow(r);
        for (int c = 0; c < columnCount(); ++c) {
            const QString text = c >= kFromColumn ? BreakCellText(r, c)
                                 : r == 0         ? tr(kHeadings[c])
                                                  : CellText(row, r, c);
            auto* item = new QTableWidgetItem(text);
            // A class's own symbol (its outline, line width, pattern) has no
            // column here: its row's number cell keeps it, so that nothing
            // a legend file or an import gave is lost on saving.
            if (r > 0 && c == kNumberColumn && !row.symbol.empty()) {
                QStringList kept;
                for (const auto& [key, value] : row.symbol)
                    kept << QString::fromStdString(key) << QString::fromStdString(value);
                item->setData(kOwnSymbolRole, kept);
            }
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().color(QPalette::Button));
            }
            setItem(r, c, item);
            UpdateCellSwatch(item);
        }
    }
}

void CategoryGridEditor::ShowGrid(const std::vector<tobrimeer::Row>& rows, const QString& countText)
{
    setRowCount(0);
    const std::optional<int> count = CategoryCount(countText);
    // Rows the count asks for and none gave are empty, as the legend reads them.
    std::vector<tobrimeer::Row> shown = rows;
    shown.resize(std::max(shown.size(), static_cast<size_t>(count.value_or(0))));
    AddRows(static_cast<int>(shown.size()) + 1, shown);
    HideRowsBeyond(count ? *count : rowCount());
}

void CategoryGridEditor::ShowNewRows(const QString& countText)
{
    setRowCount(0);
    FollowCount(countText);
}

void CategoryGridEditor::FollowCount(const QString& countText)
{
    const auto count = CategoryCount(countText);
    if (!count)
        return;
    // New rows get a label and a colour of their own, in the user's language.
    AddRows(*count + 1, {});
    HideRowsBeyond(*count);
}

void CategoryGridEditor::HideRowsBeyond(int count)
{
    for (int r = 1; r < rowCount(); ++r)
        if (isRowHidden(r) != (r > count))
            setRowHidden(r, r > count);
}

std::vector<tobrimeer::Row> CategoryGridEditor::Rows() const
{
    std::vector<tobrimeer::Row> rows;
    for (int r = 1; r < rowCount(); ++r) {
        const QTableWidgetItem* label = item(r, kLabelColumn);
        const QTableWidgetItem* colour = item(r, kColourColumn);
        tobrimeer::Row row{label ? label->text().toStdString() : std::string(),
                           colour ? colour->text().toStdString() : std::string()};
        if (const QTableWidgetItem* number = item(r, kNumberColumn)) {
            const QStringList kept = number->data(kOwnSymbolRole).toStringList();
            for (qsizetype i = 0; i + 1 < kept.size(); i += 2)
                row.symbol.emplace_back(kept[i].toStdString(), kept[i + 1].toStdString());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<QString> CategoryGridEditor::PaletteColourOf(const QTableWidgetItem* item) const
{
    const int k = item->row();
    if (k < 1 || static_cast<size_t>(k) > paletteColours_.size() ||
        !tobrimeer::GivesWayToPalette(item->text().toStdString(), k))
        return std::nullopt;
    return QString::fromStdString(paletteColours_[static_cast<size_t>(k - 1)]);
}

void CategoryGridEditor::ShowPalette(std::vector<std::string> colours)
{
    if (colours == paletteColours_)
        return;
    paletteColours_ = std::move(colours);
    for (int r = 1; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = item(r, kColourColumn))
            UpdateCellSwatch(cell);
}

void CategoryGridEditor::UpdateCellSwatch(QTableWidgetItem* item)
{
    if (!IsColourCell(item))
        return;
    // A row without a colour of its own shows the palette's, which the build draws.
    if (const auto fromPalette = PaletteColourOf(item)) {
        const QVariant swatch = QColor(*fromPalette);
        const QVariant tooltip(tr("From the palette: %1").arg(*fromPalette));
        if (item->data(Qt::ToolTipRole) != tooltip)
            item->setData(Qt::ToolTipRole, tooltip);
        if (item->data(Qt::DecorationRole) != swatch)
            item->setData(Qt::DecorationRole, swatch);
        return;
    }
    const auto colour = NamedColour(item->text());
    const QVariant swatch = colour ? QVariant(*colour) : QVariant(WarningIcon(*this));
    const QVariant tooltip = colour ? QVariant() : QVariant(WrappedToolTip(*ColourProblem(item->text())));
    // Setting either reports a change again, so only what differs is set.
    if (item->data(Qt::ToolTipRole) != tooltip)
        item->setData(Qt::ToolTipRole, tooltip);
    if (colour ? item->data(Qt::DecorationRole) != swatch : !item->data(Qt::DecorationRole).canConvert<QIcon>())
        item->setData(Qt::DecorationRole, swatch);
}

void CategoryGridEditor::ReportCellColour(QTableWidgetItem* item)
{
    if (!IsColourCell(item))
        return;
    if (const auto problem = ColourProblem(item->text()))
        emit colourProblem(tr("Colour of category %1: %2").arg(item->row()).arg(*problem));
}

void CategoryGridEditor::ChooseCellColour(int row)
{
    QTableWidgetItem* cell = item(row, kColourColumn);
    if (!IsColourCell(cell))
        return;
    if (const auto chosen = platform_.ChooseColour(NamedColour(cell->text()).value_or(Qt::white)))
        cell->setText(HexColourText(*chosen));
}

void CategoryGridEditor::ShowMenu(const QPoint& position)
{
    const QTableWidgetItem* cell = itemAt(position);
    if (!IsColourCell(cell))
        return;
    QMenu menu;
    const int row = cell->row();
    menu.addAction(tr("Choose color..."), this, [this, row] { ChooseCellColour(row); });
    menu.exec(viewport()->mapToGlobal(position));
}

QString CategoryGridEditor::BreakCellText(int row, int column) const
{
    if (row == 0)
        return tr(kBreakHeadings[column - kFromColumn]);
    const int boundary = BoundaryOf(row, column);
    return boundary < breaks_.size() ? breaks_[boundary] : QString();
}

void CategoryGridEditor::FillBreakCells()
{
    const QSignalBlocker quiet(this);
    for (int r = 1; r < rowCount(); ++r)
        for (const int c : {kFromColumn, kToColumn})
            if (QTableWidgetItem* cell = item(r, c); cell && cell->text() != BreakCellText(r, c))
                cell->setText(BreakCellText(r, c));
}

void CategoryGridEditor::ShowBreaks(bool shown, const QString& breaks)
{
    breaks_ = BreakValues(breaks);
    setColumnHidden(kFromColumn, !shown);
    setColumnHidden(kToColumn, !shown);
    setColumnWidth(kLabelColumn,
                   shown ? kLabelWidthBesideBreaks : kColumnWidths[static_cast<size_t>(kLabelColumn)]);
    FillBreakCells();
}

void CategoryGridEditor::EditBreak(QTableWidgetItem* item)
{
    if (!IsBreakCell(item))
        return;
    const int boundary = BoundaryOf(item->row(), item->column());
    while (breaks_.size() <= boundary)
        breaks_.append(QString());
    breaks_[boundary] = item->text().trimmed();
    // Values never typed at the end are not values of the list.
    while (!breaks_.isEmpty() && breaks_.last().isEmpty())
        breaks_.removeLast();
    FillBreakCells();
    emit breaksEdited(breaks_.join(QStringLiteral("; ")));
}
