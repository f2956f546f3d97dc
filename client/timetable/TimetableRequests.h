#pragma once

#include "service/catalogue/Request.h"
#include "timetable/SchoolWeeks.h"
#include "timetable/TimetableKind.h"

#include <QString>

// A timetable request for the runner, with the message of the processing window that is
// shown while its reply is turned into a week list or a day list.
struct TimetableRequest {
    Request request;
    QString busyMessage;
};

// The school-week request ("Tanítási hetek letöltése...", check Ta01001).
TimetableRequest SchoolWeeksRequest();

// The calendar request of one week ("Órarend lekérése...", check Ta01002): "bbb" and "ccc" are
// the week's first and last day. Own: the teacher's or the student's template by role, no id.
// Teacher, Class, Room: "ddd" is the selected teacher's, class's or room's id, as the service
// sent it in its list (the runner refuses an id that is not a plain value).
TimetableRequest CalendarRequest(TimetableKind kind, bool signedInAsTeacher,
                                 const SchoolWeekDate &week, const QString &id = QString());

// Message of the processing window while the lesson grid is built.
QString LessonGridBusyMessage();
