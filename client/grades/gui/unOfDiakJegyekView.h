#pragma once

#include "grades/gui/GuiStudentGradesView.h"

// "Jegyek": the table of one student of the class teacher's class.
class TfrmOfDiakJegyekView : public StudentGradesView {
public:
    explicit TfrmOfDiakJegyekView(DialogSeam &dialogs, QWidget *parent = nullptr)
        : StudentGradesView(dialogs, QStringLiteral("frmOfDiakJegyekView"), false,
                            QStringLiteral("&Elolvastam"), parent) {}
};
