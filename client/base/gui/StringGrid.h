#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class QTableWidget;
class QWidget;

// A read-only string grid whose row 0 holds the headers drawn as fixed cells.
QTableWidget *MakeGrid(QWidget *parent, const QString &name);
// How FillGrid draws the cells besides the fixed header row.
struct GridLook {
    // Column 0 of the data rows in bold.
    bool boldFirstColumn = false;
    // Column 0 of the data rows drawn as fixed cells, like the headers.
    bool fixedFirstColumn = false;
    // Every cell's alignment; unset keeps the item's own.
    std::optional<Qt::Alignment> alignment;
};

// Replaces the grid's content with `rows` (row 0 the headers).
void FillGrid(QTableWidget *grid, const QList<QStringList> &rows, const GridLook &look = {});
// The grid's font for every cell (bold cells stay bold), with rows `rowHeight` pixels high, or
// as high as the font needs where it is not given.
void SetGridFont(QTableWidget *grid, const QFont &font, std::optional<int> rowHeight = {});
// The text of a cell; empty outside the grid.
QString CellText(const QTableWidget *grid, int column, int row);
