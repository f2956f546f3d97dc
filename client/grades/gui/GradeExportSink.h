#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class GradeStatisticsWindow;
class GroupGradesWindow;

// What takes the export of a grade window: each window that has one hands what it shows to the
// call of its own kind. The application implements it, since the exports sit above the grades.
class GradeExportSink {
public:
    virtual ~GradeExportSink() = default;

    // The groups are read from the window group by group while the export runs.
    virtual void groupGrades(GroupGradesWindow &window) = 0;
    virtual void atRisk(const QStringList &lines) = 0;
    // The text lines and the table view's grid (row 0 the headers).
    virtual void ownGrades(const QStringList &lines, const QList<QStringList> &table) = 0;
    // The same for the class teacher, with the name of the student whose grades are shown.
    virtual void classStudentGrades(const QStringList &lines, const QList<QStringList> &table,
                                    const QString &studentName) = 0;
    virtual void gradeStatistics(GradeStatisticsWindow &window) = 0;
};
