/*
 * Reads one group's sheet through a CellReader and turns it into GroupGradeRow values, and builds
 * the headers for the group list and the group table view. ReadGroupSheet walks the student rows
 * and uses MonthColumns twice: once to build the joined grade text through JoinGradeCells, and
 * once to copy the raw month cells into TableCells. TableCells has 15 columns in the same order as
 * GroupTableHeaders: the name under the empty header, 11 months, half-year, year-end, average.
 */
#include "grades/GroupGrades.h"

#include "base/TextCut.h"
#include "timetable/CalendarNames.h"

namespace gradebook {
// Column 10 (the half-year mark) is skipped, so 5..9 and 11..16 give 11 month columns.
const QList<int> MonthColumns = {5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
} // namespace gradebook

QString JoinGradeCells(const QStringList &cells) {
    QStringList parts;
    for (const QString &cell : cells) {
        QString text = cell.trimmed();
        if (text.isEmpty())
            continue;
        // Only ASCII spaces inside a cell are removed, so "5 4" becomes "54".
        text.remove(QLatin1Char(' '));
        parts.append(text);
    }
    return parts.join(QLatin1Char(','));
}

QList<GroupGradeRow> ReadGroupSheet(const CellReader &cell) {
    using namespace gradebook;
    QList<GroupGradeRow> rows;
    // If row 2 already has a blank number, the result is empty; a row with a name but no number
    // ends the list.
    for (int r = FirstStudentRow; !cell(NumberColumn, r).trimmed().isEmpty(); ++r) {
        GroupGradeRow row;
        row.Number = cell(NumberColumn, r);
        row.Name = cell(NameColumn, r);
        row.EducationId = cell(EducationIdColumn, r);
        QStringList months;
        for (int column : MonthColumns)
            months.append(cell(column, r));
        row.Grades = JoinGradeCells(months);
        row.AverageCell = cell(AverageColumn, r);
        // This cuts the text rather than rounding it: "4,666667" becomes "4,66".
        row.Average = textcut::LeftCharacters(row.AverageCell, 4);
        row.HalfYear = cell(HalfYearColumn, r);
        row.YearEnd = cell(YearEndColumn, r);
        row.TableCells.append(row.Name);
        for (int column : MonthColumns)
            row.TableCells.append(cell(column, r));
        row.TableCells.append(row.HalfYear);
        row.TableCells.append(row.YearEnd);
        row.TableCells.append(row.Average);
        rows.append(row);
    }
    return rows;
}

QStringList GroupListHeaders() {
    return {QString(),
            QStringLiteral("Név"),
            QStringLiteral("Jegyek"),
            QStringLiteral("Átlag"),
            QStringLiteral("I. félév"),
            QStringLiteral("Év vége")};
}

QStringList GroupTableHeaders() {
    QStringList headers{QString()};
    for (int month : {9, 10, 11, 12})
        headers.append(MonthName(month, true));
    // January appears twice, split at the half-year close, matching month columns 9 and 11.
    headers.append(MonthName(1, true) + QStringLiteral("I."));
    headers.append(MonthName(1, true) + QStringLiteral("II."));
    for (int month : {2, 3, 4, 5, 6})
        headers.append(MonthName(month, true));
    headers << QStringLiteral("I félév") << QStringLiteral("Évvég") << QStringLiteral("Átlag");
    return headers;
}
