#pragma once

#include "grades/gui/StudentGradesWindow.h"

#include <QList>

struct GradeGridRow;

// "Jegyek" of a student or guardian: the student's own grades, subject by subject.
class OwnGradesWindow : public StudentGradesWindow {
    Q_OBJECT
public:
    void handExportTo(GradeExportSink &sink) override;
    OwnGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Builds the grade text and the table from the own-grades reply's subject rows.
    void fill(const QList<GradeGridRow> &rows);
};
