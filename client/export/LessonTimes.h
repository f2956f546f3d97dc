#pragma once

#include <QDateTime>
#include <QJsonObject>

// When a lesson of a calendar reply starts and ends, as Budapest wall-clock times. Read from
// "OraKezdete" and "OraVege" (a date-time, or a time of day on the lesson's "datum"); a member
// that is missing or unreadable falls back to "start" or "end". Invalid where neither is read.
// Every export that shows a lesson's times reads them here.
struct LessonTimes {
    QDateTime start;
    QDateTime end;
};
LessonTimes ReadLessonTimes(const QJsonObject &lesson);

// The time zone the service's times without an offset are in.
inline constexpr const char *BudapestTimeZone = "Europe/Budapest";
