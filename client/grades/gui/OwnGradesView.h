#pragma once

#include "grades/gui/StudentGradesView.h"

// "Jegyek": the table of the own grades (student, guardian), subjects in bold.
class OwnGradesView : public StudentGradesView {
public:
    explicit OwnGradesView(DialogSeam &dialogs, QWidget *parent = nullptr)
        : StudentGradesView(dialogs, QStringLiteral("frmDiakJegyekView"), true,
                            QStringLiteral("&Megnéztem"), parent) {}
};
