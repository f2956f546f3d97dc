#pragma once

#include "timetable/SchoolWeeks.h"
#include "timetable/TimetableKind.h"

#include <QList>
#include <QPair>
#include <QString>

// What a timetable loader hands to the command runner for one request: the catalogue template,
// the token values after "aaaa" (the institute code, which the runner fills for every request),
// the reply check and the captions of the wait and processing windows.
struct TimetableRequest {
    QString templateName;                  // catalogue name, e.g. "reqTeacherTimetable"
    QList<QPair<QString, QString>> tokens; // replaced in this order, after "aaaa"
    bool stamp = true;                     // append the "_=" stamp
    QString errorCode;                     // code of the reply check
    QString prefix;                        // reply check wrapping; empty: none
    QString suffix;
    QString waitCaption; // task of the wait window
    QString busyMessage; // message of the processing window afterwards
};

// The school-week request.
TimetableRequest SchoolWeeksRequest();

// The calendar request of one week. Own: the teacher's or the student's template by role;
// Teacher, Class, Room: `id` is the selected teacher's, class's or room's id as text. The id is
// percent-encoded, so whatever the service sent as an id stays a single query value.
TimetableRequest CalendarRequest(TimetableKind kind, bool signedInAsTeacher,
                                 const SchoolWeekDate &week, const QString &id = QString());

// Message of the processing window while the lesson grid is built.
QString LessonGridBusyMessage();
