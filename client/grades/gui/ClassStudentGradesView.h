#pragma once

#include "grades/gui/StudentGradesView.h"

// "Jegyek": the table of one student of the class teacher's class.
class ClassStudentGradesView : public StudentGradesView {
public:
    explicit ClassStudentGradesView(DialogSeam &dialogs, QWidget *parent = nullptr)
        : StudentGradesView(dialogs, QStringLiteral("frmOfDiakJegyekView"), false,
                            QStringLiteral("&Elolvastam"), parent) {}
};
