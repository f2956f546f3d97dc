#pragma once

#include "grades/SheetCells.h"

#include <QList>
#include <QString>
#include <QStringList>

// One student row of a group's sheet in the teacher's grade workbook.
struct GroupGradeRow {
    QString Number; // running number in the group
    QString Name;
    QString EducationId; // "OM azonosító"
    QString Grades;      // every grade of the year, comma-separated
    QString AverageCell; // the average as the sheet holds it
    QString Average;     // its first 4 characters, as shown
    QString HalfYear;
    QString YearEnd;
    QStringList TableCells; // the columns of the group table view
};

namespace gradebook {
// Columns of a group sheet (1-based).
constexpr int NumberColumn = 1;
constexpr int NameColumn = 2;
constexpr int EducationIdColumn = 3;
constexpr int HalfYearColumn = 10;
constexpr int YearEndColumn = 17;
constexpr int AverageColumn = 18;
constexpr int FirstStudentRow = 2;
// The month columns in calendar order: September .. January up to the half-year close,
// then the rest of January .. June.
extern const QList<int> MonthColumns;
} // namespace gradebook

// The month cells as one text: each cell trimmed and stripped of its blanks, empty cells
// left out, the rest joined with "," ("5 4" and "3" give "54,3").
QString JoinGradeCells(const QStringList &cells);

// The students of the selected group sheet: from row 2 down to the first row whose running
// number is blank.
QList<GroupGradeRow> ReadGroupSheet(const CellReader &cell);

// Headers of the group list ("", "Név", "Jegyek", "Átlag", "I. félév", "Év vége") and of the
// group table view (15 columns, month headers from the month names).
QStringList GroupListHeaders();
QStringList GroupTableHeaders();
