#pragma once

#include "grades/gui/GuiStudentGradesView.h"

// "Jegyek": the table of the own grades (student, guardian), subjects in bold.
class TfrmDiakJegyekView : public StudentGradesView {
public:
    explicit TfrmDiakJegyekView(DialogSeam &dialogs, QWidget *parent = nullptr)
        : StudentGradesView(dialogs, QStringLiteral("frmDiakJegyekView"), true,
                            QStringLiteral("&Megnéztem"), parent) {}
};
