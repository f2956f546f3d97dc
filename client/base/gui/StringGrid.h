#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// A read-only string grid whose row 0 holds the headers drawn as fixed cells.
QTableWidget *MakeGrid(QWidget *parent, const QString &name);
// Replaces the grid's content with `rows` (row 0 the headers); `boldFirstColumn` draws
// column 0 of the data rows in bold.
void FillGrid(QTableWidget *grid, const QList<QStringList> &rows, bool boldFirstColumn = false);
// The grid's font for every cell (bold cells stay bold), with rows as high as the font needs.
void SetGridFont(QTableWidget *grid, const QFont &font);
// The text of a cell; empty outside the grid.
QString CellText(const QTableWidget *grid, int column, int row);
