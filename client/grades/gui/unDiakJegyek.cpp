/*
 * Builds the own-grades report from the reply's rows under the busy indicator, keeps it in the
 * shared grades state and shows it. The view passed to the base window is a new bold-subject table
 * dialog, which the base window takes over as its owner.
 */
#include "grades/gui/unDiakJegyek.h"

#include "grades/GradesState.h"
#include "grades/StudentGrades.h"
#include "grades/gui/unDiakJegyekView.h"
#include "service/loaders/ServiceContext.h"

TfrmDiakJegyek::TfrmDiakJegyek(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs)
    : StudentGradesWindow(ctx, grades, dialogs, QStringLiteral("frmDiakJegyek"),
                          new TfrmDiakJegyekView(dialogs), true, true) {}

void TfrmDiakJegyek::Fill(const QList<GradeGridRow> &rows) {
    m_ctx.runner.ShowBusy();
    m_grades.ownGrades = BuildStudentGradeReport(rows);
    ShowReport(m_grades.ownGrades);
    m_ctx.runner.HideBusy();
}
