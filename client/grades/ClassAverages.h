#pragma once

#include "grades/SheetCells.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The class teacher's table of the class: subjects across, students down, each student's
// average, the per-student counts, and a last row with the class average of each subject and
// the sum of each count.
struct ClassAveragesGrid {
    QList<QStringList> Rows; // row 0 the headers; every row has ColumnCount cells
    int ColumnCount = 0;
    int SubjectCount = 0;     // grid columns 1 .. SubjectCount
    int StudentCount = 0;     // grid rows 1 .. StudentCount
    int AverageColumn = 0;    // the students' averages
    int FirstCountColumn = 0; // the four count columns
};

namespace classstats {
constexpr int HeadingRow = 2;
constexpr int FirstStudentRow = 3;
constexpr int NameColumn = 1;
constexpr int FirstSubjectColumn = 3;
// The subject columns end at the first heading that contains this, searched up to column 24.
inline const QString SubjectsEndMark = QStringLiteral("Tanulm");
constexpr int SearchEndColumn = 25;
constexpr int CountColumns = 4;
} // namespace classstats

// The value of a cell that holds a whole number (blanks around it allowed).
std::optional<int> WholeNumber(const QString &text);
// An average with two decimals and the decimal separator of `locale` ("4,33").
QString AverageText(double value, const QLocale &locale);
// The average of the whole numbers among `cells`; nothing when none is one.
std::optional<double> AverageOfWholeNumbers(const QStringList &cells);

// Builds the table from the class statistics sheet. A count cell that is not a whole number
// is shown as it is and left out of its column's sum.
ClassAveragesGrid BuildClassAverages(const CellReader &cell,
                                     const QLocale &locale = QLocale::system());
