#pragma once

#include "timetable/LessonGrid.h"
#include "timetable/SchoolWeeks.h"
#include "timetable/TimetableKind.h"

#include <QJsonArray>

// The timetable state shared by the timetable windows, the table view and the export.
struct TimetableData {
    SchoolWeeks weeks; // loaded on the first timetable command of a run
    // The grid built last, of whatever kind: the table view and the export show this one.
    LessonGrid grid;
    TimetableKind gridKind = TimetableKind::Own;
    // The calendar reply of the last LoadDayList; empty after a failed one, so that no grid is
    // built from an earlier week's reply.
    QJsonArray calendarReply;
};
