/*
 * Adapts a workbook reader into a CellReader that forwards each lookup to it, and lists its sheet
 * titles from 1 through SheetCount.
 */
#include "grades/SheetCells.h"

#include "service/xlsx/MibReadXlsx.h"

CellReader CellsOf(const TMibReadXlsx &reader) {
    return [&reader](int column, int row) { return reader.CellText(column, row); };
}

QStringList SheetTitles(const TMibReadXlsx &reader) {
    QStringList titles;
    for (int number = 1; number <= reader.SheetCount(); ++number)
        titles.append(reader.SheetName(number));
    return titles;
}
