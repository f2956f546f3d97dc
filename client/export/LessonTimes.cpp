/*
 * Reads a lesson's start and end from a calendar reply as plain wall-clock date-times in Budapest
 * time. Each is taken from its own member, or from its fall-back member when the first yields
 * nothing valid.
 */
#include "export/LessonTimes.h"

#include "timetable/CalendarEvent.h"

#include <QTimeZone>

namespace {

// A date-time with an offset is converted to Budapest time; one without is taken as written.
QDateTime BudapestTime(QDateTime time) {
    const QTimeZone zone(BudapestTimeZone);
    // A text with "Z" or an offset is not local time and is moved into Budapest time, e.g. 07:00Z
    // reads as 08:00 in winter; without time-zone data it keeps its own wall clock. The result
    // carries no zone.
    if (time.timeSpec() != Qt::LocalTime && zone.isValid())
        time = time.toTimeZone(zone);
    return QDateTime(time.date(), time.time());
}

QDateTime ReadTime(const QJsonObject &lesson, const QString &member) {
    const QString text = lesson.value(member).toString().trimmed();
    if (text.isEmpty())
        return {};
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (dateTime.isValid())
        return BudapestTime(dateTime);
    // A time of day alone stands on the lesson's own date.
    QTime time = QTime::fromString(text, Qt::ISODate);
    // Each further format is tried only while no earlier one has read the text.
    for (const char *format : {"H:mm", "H:mm:ss"})
        if (!time.isValid())
            time = QTime::fromString(text, QLatin1String(format));
    const QDate date = QDate::fromString(LessonDate(lesson), Qt::ISODate);
    return time.isValid() && date.isValid() ? QDateTime(date, time) : QDateTime();
}

QDateTime ReadTime(const QJsonObject &lesson, const QString &member, const QString &fallBack) {
    const QDateTime time = ReadTime(lesson, member);
    // The fall-back member is read only when the first gives an invalid time, whether it is
    // missing or unreadable.
    return time.isValid() ? time : ReadTime(lesson, fallBack);
}

} // namespace

LessonTimes ReadLessonTimes(const QJsonObject &lesson) {
    return {ReadTime(lesson, QStringLiteral("OraKezdete"), QStringLiteral("start")),
            ReadTime(lesson, QStringLiteral("OraVege"), QStringLiteral("end"))};
}
