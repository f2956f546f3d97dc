#pragma once

#include "service/loaders/GradeGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// A student's grades as the own-grades and per-student windows show them: the grade text of
// the text box and the grade table of the table view.
struct StudentGradeReport {
    QStringList Lines;
    // Row 0 the headers, then one row per subject; 15 columns each.
    QList<QStringList> Table;
};

// Headers of the grade table: "", the months ("jan.I", "jan.II" for January), "Félév", "Év",
// "Átlag".
QStringList StudentTableHeaders();

// One line of the grade text for a grade: "   Jegy: 5 (100%), topic, date, evaluator".
QString GradeEntryLine(const GradeEntry &entry);

// The report of the subject rows of a grade grid. The table always starts afresh, so a reply
// without subjects leaves only the header row.
StudentGradeReport BuildStudentGradeReport(const QList<GradeGridRow> &rows);
