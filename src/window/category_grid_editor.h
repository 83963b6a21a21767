#pragma once

#include <QString>
#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

#include "legend/engine.h"

class Platform;

// The categories' labels and colours: a heading row and a numbered column,
// then one row per category. Its rows follow the category count: new rows
// get a label and a colour of their own; rows beyond the count are hidden,
// not dropped, so a count that grows again brings their texts back. Each
// colour cell has a swatch, or a warning where the colour is not one every
// SVG reader shares, and "Choose color..." in its menu. Where the key draws
// break values, each class shows its two ("From" and "To"): a class's "To"
// is the next one's "From", and either cell changes both.
class CategoryGridEditor : public QTableWidget {
    Q_OBJECT

public:
    // Column 0 numbers the categories; row 0 heads the columns.
    enum Column : int { kNumberColumn = 0, kLabelColumn = 1, kColourColumn = 2, kFromColumn = 3, kToColumn = 4 };
    // The item data role of a row's own symbol (its keys and values, in
    // turn), kept in its number cell.
    static constexpr int kOwnSymbolRole = Qt::UserRole + 100;

    CategoryGridEditor(Platform& platform, QWidget* parent);

    // Shows the rows (category k is rows[k - 1]), and as many more as the
    // count text asks for.
    void ShowGrid(const std::vector<tobrimeer::Row>& rows, const QString& countText);
    // A new legend's rows, as many as the count text asks for.
    void ShowNewRows(const QString& countText);
    // Rows follow a count the user changes.
    void FollowCount(const QString& countText);
    // The label and colour of every category's row, hidden ones too.
    std::vector<tobrimeer::Row> Rows() const;
    // "Choose color..." on a colour cell.
    void ChooseCellColour(int row);
    // The break values' columns shown or not, with the values of the list.
    void ShowBreaks(bool shown, const QString& breaks);
    // The palette's colours, category 1 first, shown as the swatches of
    // the rows whose colour gives way to it; none: every row its own.
    void ShowPalette(std::vector<std::string> colours);

signals:
    // A colour cell's text is not a colour every reader draws alike.
    void colourProblem(const QString& message);
    // A break value typed in the grid: the whole list as it now stands.
    void breaksEdited(const QString& breaks);

private:
    // Adds rows up to count - 1, row k with the texts of rows[k - 1] or a
    // new row's.
    void AddRows(int count, const std::vector<tobrimeer::Row>& rows);
    void HideRowsBeyond(int count);
    void UpdateCellSwatch(QTableWidgetItem* item);
    void ReportCellColour(QTableWidgetItem* item);
    void ShowMenu(const QPoint& position);
    // The value of the boundary a break cell shows (From: below its class, To: above).
    int BoundaryOf(int row, int column) const { return column == kFromColumn ? row - 1 : row; }
    QString BreakCellText(int row, int column) const;
    void FillBreakCells();
    void EditBreak(QTableWidgetItem* item);

    // The palette's colour of a colour cell whose text gives way to it.
    std::optional<QString> PaletteColourOf(const QTableWidgetItem* item) const;

    Platform& platform_;
    QStringList breaks_;
    std::vector<std::string> paletteColours_;
};
