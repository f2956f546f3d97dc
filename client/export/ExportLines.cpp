/*
 * Formats single records as export lines by plain string concatenation, with the caller's
 * separator placed before fields; missing cells read as empty through a bounds-checked helper.
 */
#include "export/ExportLines.h"

#include "service/loaders/SharedTables.h"

namespace exportlines {

namespace {

QString Cell(const QStringList &cells, int index) {
    return index >= 0 && index < cells.size() ? cells[index] : QString();
}

} // namespace

QString GradeListLine(const QString &sep, const QStringList &row, const GradeLineOptions &options) {
    QString line;
    if (options.serialNumber)
        line += sep + Cell(row, 0);
    // With sep "|" and cells 1 and 2 being "N" and "5 4", this adds "|N: |5 4; |", so the mark
    // parts below start after a separator.
    line +=
        sep + Cell(row, 1) + QStringLiteral(": ") + sep + Cell(row, 2) + QStringLiteral("; ") + sep;
    if (options.halfYearAndEnd) {
        const QString halfYear = Cell(row, 4);
        // Blank or whitespace-only marks show as a dash; a blank half-year keeps a semicolon after
        // the dash, but a blank year end does not.
        line += halfYear.trimmed().isEmpty()
                    ? QStringLiteral(" Félév: - ;")
                    : QStringLiteral(" Félév: ") + halfYear + QLatin1Char(';');
        const QString yearEnd = Cell(row, 5);
        line += yearEnd.trimmed().isEmpty()
                    ? QStringLiteral(" Év vég: -")
                    : QStringLiteral(" Év vég: ") + yearEnd + QLatin1Char(';');
    }
    if (options.average)
        line += QStringLiteral(" Átlag: ") + Cell(row, 3);
    return line;
}

QString NameListLine(const QString &sep, int index, const StudentNameEntry &student,
                     const NameLineOptions &options) {
    // index counts from 0 and prints from 1; with a serial number sep comes before the number and
    // again before the name, without one the name still gets two.
    QString line =
        options.serialNumber ? sep + QString::number(index + 1) + QStringLiteral(". ") : sep;
    line += sep + student.Name;
    if (options.educationId)
        line += QStringLiteral(" (") + student.EducationId + QStringLiteral(") ");
    return line;
}

QString ProgressLogLine(const QString &sep, const QStringList &cells, bool withDate) {
    QString line = sep + Cell(cells, 0) + QLatin1Char('.') + sep;
    // The date part takes cells 4 and 5 and goes between the lesson number and the topic in cell
    // 3.
    if (withDate)
        line += QLatin1Char('(') + Cell(cells, 4) + QStringLiteral(", ") + Cell(cells, 5) +
                QStringLiteral(". óra) ");
    return line + Cell(cells, 3);
}

QString LessonToLogLine(const QStringList &row) {
    // Cell 3 comes last, in parentheses after cell 4.
    return Cell(row, 0) + QLatin1Char(' ') + Cell(row, 1) + QStringLiteral(", ") + Cell(row, 2) +
           QStringLiteral(" óra, ") + Cell(row, 4) + QStringLiteral(" (") + Cell(row, 3) +
           QLatin1Char(')');
}

QString CheckedListLine(const QString &sep, int number, const QString &entry,
                        const CheckedLineOptions &options) {
    QString line;
    if (options.serialNumber)
        line += sep + QString::number(number) + QStringLiteral(". ") + sep;
    line += entry;
    // The signature place is two spaces and a tab after the entry.
    if (options.signaturePlace)
        line += QStringLiteral("  \t");
    return line;
}

QString GroupTitleLine(const QString &userFullName, const QString &joiner,
                       const QString &groupTitle) {
    return userFullName + joiner + groupTitle;
}

} // namespace exportlines
