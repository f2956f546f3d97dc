#pragma once

#include "school/gui/CheckListWindow.h"

// "Termek listája": the check list of the institute's rooms.
class RoomListWindow : public CheckListWindow {
    Q_OBJECT
public:
    explicit RoomListWindow(SchoolHost &host)
        : CheckListWindow(host, CheckListKind::Rooms, QStringLiteral("frmListTerem")) {}
};
