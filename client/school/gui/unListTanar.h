#pragma once

#include "school/gui/GuiCheckListWindow.h"

// "Tanárok listája": the check list of the institute's teachers.
class TfrmListTanar : public CheckListWindow {
    Q_OBJECT
public:
    explicit TfrmListTanar(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::Teachers, QStringLiteral("frmListTanar")) {}
};
