#pragma once

#include "export/LessonTimes.h"
#include "export/TimetableExport.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The calendar-file target of the timetable export: the exported weeks as an iCalendar file that
// calendar programs import, one event per lesson in the Budapest time zone.
namespace timetablecalendar {

inline constexpr const char *TimeZoneId = BudapestTimeZone;

// One lesson of an exported week as a calendar event.
struct CalendarLesson {
    QString uid;
    QDate date;
    QDateTime start; // Budapest wall-clock time; invalid: an all-day event on `date`
    QDateTime end;
    QString summary;     // the subject
    QString description; // the teacher or class (a room's timetable: the class and teacher)
    QString location;    // the room
};

// The lessons of the weeks in their reply order. `printName` names the room of a room's
// timetable and keeps the events of different timetables apart.
QList<CalendarLesson> CalendarLessons(const QList<TimetableWeek> &weeks, TimetableKind kind,
                                      const QString &printName);

// The iCalendar text of `lessons`: the Budapest time zone and one event each, stamped `now`.
// Empty, with `error` set, when the time zone is not known on this system or the calendar
// module (libical, loaded on first use) cannot be loaded.
QString CalendarText(const QList<CalendarLesson> &lessons, const QString &calendarName,
                     const QDateTime &now, QString *error = nullptr);

// Writes the calendar of the weeks beside `fileName` and renames it when complete. False, with
// `error` set, when it cannot be written.
bool WriteCalendarFile(const QString &fileName, const QList<TimetableWeek> &weeks,
                       TimetableKind kind, const QString &printName, const QDateTime &now,
                       QString *error);

} // namespace timetablecalendar
