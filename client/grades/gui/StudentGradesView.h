#pragma once

#include "base/gui/TableViewDialog.h"

// "Jegyek": the grade table of one student, a row per subject, a column per month, the term
// marks and the average. The own-grades and the per-student windows each have one; it does not
// keep its font in the settings.
class StudentGradesView : public TableViewDialog {
    Q_OBJECT
public:
    // The own grades (student, guardian): subjects in bold.
    static StudentGradesView *forOwnGrades(DialogSeam &dialogs);
    // One student of the class teacher's class.
    static StudentGradesView *forClassStudent(DialogSeam &dialogs);

private:
    StudentGradesView(DialogSeam &dialogs, const QString &objectName, bool boldSubjects,
                      const QString &closeCaption);
};
