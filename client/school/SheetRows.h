#pragma once

#include "grades/SheetCells.h"

#include <QList>
#include <QString>
#include <QStringList>

class SharedTables;
class TMibReadXlsx;

// What the name list and the progress log read from the service's workbooks.

// The sheet a chooser's title stands for: the number it begins with; 1 when it begins with
// none.
int SheetNumberOfTitle(const QString &title);

// A student of a name-list sheet: column B and C of its row.
struct NameListRow {
    QString name;
    QString educationId;
};
// The students of the selected sheet, from row 2 down to the first row whose column A is
// empty.
QList<NameListRow> ReadNameListRows(const TMibReadXlsx &reader);
// The grid rows of the name list: "1. " + name, and the education id.
QList<QStringList> NameListGridRows(const QList<NameListRow> &students);
// Puts a group's students into StudentNameTable, which then holds exactly them.
void StoreStudentNames(SharedTables &tables, const QList<NameListRow> &students);

// The logged lessons of the selected progress-log sheet, from row 2 down to the first row
// whose column F is empty: the running number (A), the date (E), the lesson (F), the topic (D).
QList<QStringList> ReadProgressLogRows(const TMibReadXlsx &reader);
