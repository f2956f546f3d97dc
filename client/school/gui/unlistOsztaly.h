#pragma once

#include "school/gui/GuiCheckListWindow.h"

// "Osztályok listája": the check list of the institute's classes and groups.
class TfrmListOsztaly : public CheckListWindow {
    Q_OBJECT
public:
    explicit TfrmListOsztaly(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::ClassesAndGroups, QStringLiteral("frmListOsztaly")) {
    }
};
