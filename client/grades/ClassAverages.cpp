/*
 * Turns the class statistics sheet, read through a cell callback, into the class teacher's
 * averages grid. The student rows and subject columns are found by scanning the sheet, then copied
 * into grid rows whose average and count cells start empty. Those are then filled: each student's
 * average of whole-number grades, plus a summary row appended last with each subject's class
 * average and the sum of each of the four count columns. The helpers parse whole numbers and write
 * averages with the locale's decimal separator.
 */
#include "grades/ClassAverages.h"

std::optional<int> WholeNumber(const QString &text) {
    bool ok = false;
    // toInt fails on text such as "4,5" or on empty text, so those cells yield nothing instead of
    // 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString AverageText(double value, const QLocale &locale) {
    // QString::number always writes '.', which is swapped for the locale's separator: 4.333
    // becomes "4.33" and, in a comma locale, "4,33".
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), locale.decimalPoint());
}

std::optional<double> AverageOfWholeNumbers(const QStringList &cells) {
    long long sum = 0;
    int count = 0;
    for (const QString &cell : cells) {
        if (const std::optional<int> value = WholeNumber(cell)) {
            sum += *value;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return double(sum) / count;
}

ClassAveragesGrid BuildClassAverages(const CellReader &cell, const QLocale &locale) {
    using namespace classstats;
    ClassAveragesGrid grid;
    // Students are counted down column 2 from the row below the headings until its first empty
    // cell. For example, names in rows 3 to 27 give lastRow 27 and StudentCount 25.
    int lastRow = HeadingRow; // the last student row of the sheet
    while (!cell(2, lastRow + 1).isEmpty())
        ++lastRow;
    grid.StudentCount = lastRow - HeadingRow;

    int end = FirstSubjectColumn;
    // `end` is the first column whose heading holds the mark, or SearchEndColumn when none does.
    // With the mark in column 12 there are 9 subjects (columns 3 to 11), so AverageColumn is 10,
    // FirstCountColumn 11 and ColumnCount 15.
    while (end < SearchEndColumn && !cell(end, HeadingRow).contains(SubjectsEndMark))
        ++end;
    grid.SubjectCount = end - FirstSubjectColumn;
    grid.AverageColumn = grid.SubjectCount + 1;
    grid.FirstCountColumn = grid.AverageColumn + 1;
    grid.ColumnCount = grid.FirstCountColumn + CountColumns;

    // Header row and student rows; the row after the students gets the class's figures.
    for (int r = HeadingRow; r <= lastRow; ++r) {
        QStringList row;
        // Grid column 0 holds the names; the header row leaves it blank.
        row.append(r == HeadingRow ? QString() : cell(NameColumn, r));
        for (int c = FirstSubjectColumn; c < end; ++c)
            row.append(cell(c, r));
        row.append(QString());
        for (int m = 0; m < CountColumns; ++m)
            row.append(QString());
        grid.Rows.append(row);
    }
    grid.Rows[0][grid.AverageColumn] = QStringLiteral("Átlag");

    // The summary row starts as ColumnCount empty strings; its name and average cells stay empty.
    QStringList summary(grid.ColumnCount);
    for (int s = 1; s <= grid.StudentCount; ++s) {
        // mid skips the name cell and takes only the subject cells.
        const QStringList subjects = grid.Rows[s].mid(1, grid.SubjectCount);
        if (const std::optional<double> mean = AverageOfWholeNumbers(subjects))
            grid.Rows[s][grid.AverageColumn] = AverageText(*mean, locale);
    }
    for (int column = 1; column <= grid.SubjectCount; ++column) {
        QStringList cells;
        for (int s = 1; s <= grid.StudentCount; ++s)
            cells.append(grid.Rows[s][column]);
        if (const std::optional<double> mean = AverageOfWholeNumbers(cells))
            summary[column] = AverageText(*mean, locale);
    }

    for (int m = 0; m < CountColumns; ++m) {
        const int column = grid.FirstCountColumn + m;
        // With the mark in column 12, the count columns are read from sheet columns 14 to 17.
        const int source = end + 2 + m; // past the average and the rank
        grid.Rows[0][column] = cell(source, HeadingRow);
        long long sum = 0;
        for (int s = 1; s <= grid.StudentCount; ++s) {
            const QString text = cell(source, HeadingRow + s);
            // Empty and "0" cells stay blank in the grid, yet the column still gets a sum, "0"
            // when every cell was skipped.
            if (text.isEmpty() || text == QStringLiteral("0"))
                continue;
            grid.Rows[s][column] = text;
            if (const std::optional<int> value = WholeNumber(text))
                sum += *value;
        }
        summary[column] = QString::number(sum);
    }
    grid.Rows.append(summary);
    return grid;
}
