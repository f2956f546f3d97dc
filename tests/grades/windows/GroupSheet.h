#pragma once

#include "grades/GroupGrades.h"
#include "support/WorkbookFile.h"

// A group sheet of the teacher's grade workbook: its heading and one student with a current
// average and both term marks.
inline WorkbookSheet GroupSheet(const QString &title, const QString &student,
                                const QString &average) {
    using namespace gradebook;
    QStringList row(AverageColumn);
    row[NumberColumn - 1] = QStringLiteral("1");
    row[NameColumn - 1] = student;
    row[HalfYearColumn - 1] = QStringLiteral("4");
    row[YearEndColumn - 1] = QStringLiteral("5");
    row[AverageColumn - 1] = average;
    return {title, {{QStringLiteral("Sorszám"), QStringLiteral("Név")}, row}};
}
