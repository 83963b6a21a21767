#pragma once

#include <QString>
#include <QTableWidget>

#include "legend/legend_form.h"

class Platform;

// The categories' labels and colours: a heading row and a numbered column,
// then one row per category. Its rows follow the category count: new rows
// get a label and a colour of their own; rows beyond the count are hidden,
// not dropped, so a count that grows again brings their texts back. Each
// colour cell has a swatch, or a warning where the colour is not one every
// SVG reader shares, and "Choose color..." in its menu.
class CategoryGridEditor : public QTableWidget {
    Q_OBJECT

public:
    CategoryGridEditor(Platform& platform, QWidget* parent);

    // Shows the rows of grid, and as many more as the count text asks for.
    void ShowGrid(const legend::CategoryGrid& grid, const QString& countText);
    // Rows follow a count the user changes.
    void FollowCount(const QString& countText);
    // The texts of every row, hidden ones too.
    legend::CategoryGrid Grid() const;
    // "Choose color..." on a colour cell.
    void ChooseCellColour(int row);

signals:
    // A colour cell's text is not a colour every reader draws alike.
    void colourProblem(const QString& message);

private:
    // Adds rows up to rows - 1 with the texts of grid (numbered in any case).
    void AddRows(int rows, const legend::CategoryGrid& grid);
    void HideRowsBeyond(int count);
    void UpdateCellSwatch(QTableWidgetItem* item);
    void ReportCellColour(QTableWidgetItem* item);
    void ShowMenu(const QPoint& position);

    Platform& platform_;
};
