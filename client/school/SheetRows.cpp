/*
 * Reads the name-list and progress-log sheets through a workbook reader and turns them into grid
 * rows or entries of the shared student-name table. Columns A to F are numbered from 1, and data
 * starts on row 2, below the header.
 */
#include "school/SheetRows.h"

#include "service/loaders/SharedTables.h"
#include "service/xlsx/MibReadXlsx.h"

namespace {
enum Column { A = 1, B, C, D, E, F };
constexpr int FirstDataRow = 2;
} // namespace

int SheetNumberOfTitle(const QString &title) {
    // Zero or a negative number from the title falls back to sheet 1.
    const int number = SheetNumberFromTitle(title);
    return number > 0 ? number : 1;
}

QList<NameListRow> ReadNameListRows(const TMibReadXlsx &reader) {
    QList<NameListRow> rows;
    // A cell holding only spaces also ends the list.
    for (int row = FirstDataRow; !reader.CellText(A, row).trimmed().isEmpty(); ++row)
        rows.append({reader.CellText(B, row), reader.CellText(C, row)});
    return rows;
}

QList<QStringList> NameListGridRows(const QList<NameListRow> &students) {
    QList<QStringList> rows;
    for (int k = 0; k < students.size(); ++k)
        rows.append(
            {QStringLiteral("%1. ").arg(k + 1) + students.at(k).name, students.at(k).educationId});
    return rows;
}

void StoreStudentNames(SharedTables &tables, const QList<NameListRow> &students) {
    // Cleared first so that only this group remains, stored at places 0 onward.
    tables.ClearStudentNames();
    for (int k = 0; k < students.size(); ++k)
        tables.SetStudentName(k, students.at(k).name, students.at(k).educationId);
}

QList<QStringList> ReadProgressLogRows(const TMibReadXlsx &reader) {
    QList<QStringList> rows;
    for (int row = FirstDataRow; !reader.CellText(F, row).trimmed().isEmpty(); ++row)
        rows.append({reader.CellText(A, row), reader.CellText(E, row), reader.CellText(F, row),
                     reader.CellText(D, row)});
    return rows;
}
