#pragma once

#include "school/gui/CheckListWindow.h"

// "Osztályok listája": the check list of the institute's classes and groups.
class ClassListWindow : public CheckListWindow {
    Q_OBJECT
public:
    explicit ClassListWindow(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::ClassesAndGroups, QStringLiteral("frmListOsztaly")) {
    }
};
