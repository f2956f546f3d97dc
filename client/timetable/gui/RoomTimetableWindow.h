#pragma once

#include "timetable/RoomList.h"
#include "timetable/gui/TimetableWindow.h"

// Any room's timetable, picked from the room list that the room command loads.
class RoomTimetableWindow : public TimetableWindow {
    Q_OBJECT
public:
    explicit RoomTimetableWindow(TimetableHost &host);

    // Loads the room list again and refills the room selector. The room chosen before stays
    // selected when the new list still has it. False after a message when the list failed.
    bool loadRooms();
    const RoomList &rooms() const { return m_rooms; }

    QString printName() const override;
    QString viewCaption() const override;

protected:
    QString selectedId() const override;

private:
    RoomList m_rooms;
};
