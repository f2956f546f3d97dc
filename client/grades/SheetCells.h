#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TMibReadXlsx;

// Where the grade rules read a worksheet from: the text of the cell at `column` and `row`,
// both 1-based. The windows read a workbook; tests hand in a small table.
using CellReader = std::function<QString(int column, int row)>;

// The cells of the sheet `reader` has selected (the reader must outlive the result).
CellReader CellsOf(const TMibReadXlsx &reader);
// The titles of sheets 1 .. SheetCount, in order.
QStringList SheetTitles(const TMibReadXlsx &reader);
