/*
 * Turns the subject rows of a grade grid into a text listing and a 15-column table at the same
 * time. For each row, BuildStudentGradeReport visits the cells in a fixed order: 11 month cells,
 * then half-year, then year-end. Each cell is split into entries by ParseGradeCell. Every entry
 * adds one text line through GradeEntryLine, and its grade text goes into the table cell. The
 * headings come from MonthHeadings for the text and StudentTableHeaders for the table.
 */
#include "grades/StudentGrades.h"

#include "timetable/CalendarNames.h"

namespace {

// The heading line of each month cell, in the order of the grid's month keys.
QStringList MonthHeadings() {
    QStringList headings;
    for (int month : {9, 10, 11, 12})
        headings.append(MonthName(month, false));
    headings.append(MonthName(1, false) + QStringLiteral(" I. félév"));
    headings.append(MonthName(1, false) + QStringLiteral(" II. félév"));
    for (int month : {2, 3, 4, 5, 6})
        headings.append(MonthName(month, false));
    return headings;
}

// Month cells sit at indices 0..10 in grid order, the half-year cell at 11 and the year-end cell
// at 12.
constexpr int MonthCellCount = 11; // then the half-year and the year-end cell

} // namespace

QStringList StudentTableHeaders() {
    QStringList headers{QString()};
    for (int month : {9, 10, 11, 12})
        headers.append(MonthName(month, true));
    headers.append(MonthName(1, true) + QStringLiteral("I"));
    headers.append(MonthName(1, true) + QStringLiteral("II"));
    for (int month : {2, 3, 4, 5, 6})
        headers.append(MonthName(month, true));
    headers << QStringLiteral("Félév") << QStringLiteral("Év") << QStringLiteral("Átlag");
    return headers;
}

QString GradeEntryLine(const GradeEntry &entry) {
    return QStringLiteral("   Jegy: ") + entry.GradeText + QStringLiteral(" (") + entry.Weight +
           QStringLiteral("), ") + entry.Topic + QStringLiteral(", ") + entry.GradeDate +
           QStringLiteral(", ") + entry.Evaluator;
}

StudentGradeReport BuildStudentGradeReport(const QList<GradeGridRow> &rows) {
    // Static, so the headings are built on the first call and reused afterwards.
    static const QStringList monthHeadings = MonthHeadings();
    StudentGradeReport report;
    report.Table.append(StudentTableHeaders());
    for (const GradeGridRow &row : rows) {
        QStringList tableRow{row.Subject};
        report.Lines.append(QStringLiteral("**** ") + row.Subject);
        // Each cell adds its grade lines to the text (under the cell's heading) and its
        // grades to the table.
        auto addCell = [&](int index, const QString &heading) {
            report.Lines.append(heading);
            QStringList grades;
            // A row with too few cells gets empty text for the missing ones, so every table row
            // still has 15 columns: subject, 13 cells, average.
            const QString text = index < row.Cells.size() ? row.Cells[index] : QString();
            for (const GradeEntry &entry : gradegrid::ParseGradeCell(text)) {
                report.Lines.append(GradeEntryLine(entry));
                grades.append(entry.GradeText);
            }
            // Grades 5 and 4 in one cell give "5,4"; a cell without grades gives an empty column.
            tableRow.append(grades.join(QLatin1Char(',')));
        };
        for (int month = 0; month < MonthCellCount; ++month)
            addCell(month, monthHeadings[month]);
        addCell(MonthCellCount, QStringLiteral("Félév"));
        addCell(MonthCellCount + 1, QStringLiteral("Év:"));
        tableRow.append(row.Average);
        report.Lines.append(QStringLiteral("Átlag:"));
        report.Lines.append(QStringLiteral("   ") + row.Average);
        // Two blank lines separate one subject from the next in the text.
        report.Lines.append(QString());
        report.Lines.append(QString());
        report.Table.append(tableRow);
    }
    return report;
}
