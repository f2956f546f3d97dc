#pragma once

#include "school/gui/GuiCheckListWindow.h"

// "Termek listája": the check list of the institute's rooms.
class TfrmListTerem : public CheckListWindow {
    Q_OBJECT
public:
    explicit TfrmListTerem(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::Rooms, QStringLiteral("frmListTerem")) {}
};
