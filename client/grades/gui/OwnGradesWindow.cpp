/*
 * Fills the student's or guardian's own-grades window from the reply's subject rows. It builds the
 * report, keeps it in the shared grades state as ownGrades and shows it as text and as a table,
 * with the busy indicator covering all of this. The export gets the lines as built and the view's
 * table.
 */
#include "grades/gui/OwnGradesWindow.h"

#include "grades/GradesState.h"
#include "grades/StudentGrades.h"
#include "grades/gui/GradeExportSink.h"
#include "grades/gui/StudentGradesView.h"
#include "service/loaders/ServiceContext.h"

OwnGradesWindow::OwnGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs)
    : StudentGradesWindow(ctx, grades, dialogs, QStringLiteral("frmDiakJegyek"),
                          StudentGradesView::forOwnGrades(dialogs), true, true) {}

void OwnGradesWindow::fill(const QList<GradeGridRow> &rows) {
    m_ctx.runner.ShowBusy();
    m_grades.ownGrades = BuildStudentGradeReport(rows);
    showReport(m_grades.ownGrades);
    m_ctx.runner.HideBusy();
}

void OwnGradesWindow::handExportTo(GradeExportSink &sink) {
    sink.ownGrades(textLines(), view().table());
}
