/*
 * Sets up the one-student grade table dialog with a fixed size, fixed column shares and a fixed
 * serif font. The two factories differ only in the object name, whether the subject column is bold
 * and the close caption.
 */
#include "grades/gui/StudentGradesView.h"

#include "grades/StudentGrades.h"

#include <QFont>

StudentGradesView::StudentGradesView(DialogSeam &dialogs, const QString &objectName,
                                     bool boldSubjects, const QString &closeCaption)
    : TableViewDialog(dialogs, QStringLiteral("StringGrid1"), closeCaption) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Jegyek"));
    resize(900, 520);
    setGridLook({.boldFirstColumn = boldSubjects});
    setColumnShares(24, 17, 3);
    // The "Times" role, as the table is printed.
    setGridFont(QFont(QStringLiteral("Liberation Serif"), 10));
    // Only the header row until a report is shown.
    fill({StudentTableHeaders()});
}

StudentGradesView *StudentGradesView::forOwnGrades(DialogSeam &dialogs) {
    // Returns a dialog without a parent; StudentGradesWindow reparents it in its constructor and
    // so owns it.
    return new StudentGradesView(dialogs, QStringLiteral("frmDiakJegyekView"), true,
                                 QStringLiteral("&Megnéztem"));
}

StudentGradesView *StudentGradesView::forClassStudent(DialogSeam &dialogs) {
    return new StudentGradesView(dialogs, QStringLiteral("frmOfDiakJegyekView"), false,
                                 QStringLiteral("&Elolvastam"));
}
