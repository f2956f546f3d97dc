#pragma once

#include "school/gui/CheckListWindow.h"

// "Tanárok listája": the check list of the institute's teachers.
class TeacherListWindow : public CheckListWindow {
    Q_OBJECT
public:
    explicit TeacherListWindow(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::Teachers, QStringLiteral("frmListTanar")) {}
};
