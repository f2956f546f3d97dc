/*
 * Turns the lesson elements of the exported weeks into CalendarLesson values, then into the
 * calendar engine's structures. A writer function, resolved from the calendar module at run time,
 * renders these as text. WriteCalendarFile chains both steps and stores the text through a
 * QSaveFile.
 */
#include "export/TimetableCalendar.h"

#include "export/CalendarEngine.h"
#include "platform/ModuleLoader.h"
#include "timetable/CalendarEvent.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>

namespace timetablecalendar {

namespace {

constexpr int DefaultLessonMinutes = 45;

// The three lines of a title: the first, the second, and the rest joined by ", ".
struct EventLines {
    QString subject, second, third;
};

EventLines LinesOf(const QString &title) {
    const QStringList lines = TitleLines(title);
    return {lines.value(0), lines.value(1), lines.mid(2).join(QStringLiteral(", "))};
}

calendarengine::DateTime EngineTime(const QDateTime &time) {
    return {time.date().year(), time.date().month(),  time.date().day(),
            time.time().hour(), time.time().minute(), time.time().second()};
}

calendarengine::DateTime EngineDate(const QDate &date) {
    return {date.year(), date.month(), date.day(), 0, 0, 0};
}

} // namespace

QList<CalendarLesson> CalendarLessons(const QList<TimetableWeek> &weeks, TimetableKind kind,
                                      const QString &printName) {
    // The first 12 hex characters of the SHA-1 of printName go into every uid, so the same lesson
    // id in two timetables gives two different uids, while repeated exports of one timetable give
    // the same ones.
    const QByteArray owner =
        QCryptographicHash::hash(printName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QList<CalendarLesson> lessons;
    for (const TimetableWeek &week : weeks) {
        for (const QJsonValue &value : week.calendar) {
            const QJsonObject element = value.toObject();
            if (!IsLesson(element))
                continue;
            CalendarLesson lesson;
            lesson.date = QDate::fromString(LessonDate(element), Qt::ISODate);
            const LessonTimes times = ReadLessonTimes(element);
            lesson.start = times.start;
            lesson.end = times.end;
            if (lesson.start.isValid()) {
                lesson.date = lesson.start.date();
                // A missing end, or one that is not after the start, becomes 45 minutes after the
                // start: a start at 08:00 with an end at 08:00 ends at 08:45.
                if (!lesson.end.isValid() || lesson.end <= lesson.start)
                    lesson.end = lesson.start.addSecs(DefaultLessonMinutes * 60);
            } else {
                // Without a start the lesson becomes an all-day event on its date and carries no
                // end.
                lesson.end = QDateTime();
            }
            if (!lesson.date.isValid())
                continue; // nowhere to put it
            const EventLines lines = LinesOf(element.value(QStringLiteral("title")).toString());
            lesson.summary = lines.subject;
            // For a room's timetable the room is the print name, so the other two title lines both
            // go into the description.
            if (kind == TimetableKind::Room) {
                lesson.description = QStringList{lines.second, lines.third}.join(u", ");
                lesson.location = printName;
            } else {
                lesson.description = lines.second;
                lesson.location = lines.third;
            }
            QString id = element.value(QStringLiteral("id")).toVariant().toString();
            // The fallback id is built from the date, the lesson number and the count of lessons
            // collected so far, which keeps it unique within this export.
            if (id.isEmpty())
                id = lesson.date.toString(Qt::ISODate) + QLatin1Char('-') +
                     element.value(QStringLiteral("hanyadikora")).toVariant().toString() +
                     QLatin1Char('-') + QString::number(lessons.size());
            lesson.uid =
                id + QLatin1Char('-') + QString::fromLatin1(owner) + QStringLiteral("@zenobit");
            lessons.append(lesson);
        }
    }
    return lessons;
}

QString CalendarText(const QList<CalendarLesson> &lessons, const QString &calendarName,
                     const QDateTime &now, QString *error) {
    const auto write =
        moduleloader::Resolve<calendarengine::CalendarText>(calendarengine::Module, error);
    // A null writer ends the call here with an empty text.
    if (!write)
        return QString();
    calendarengine::Calendar calendar;
    calendar.name = calendarName.toStdString();
    calendar.timeZone = TimeZoneId;
    calendar.stamp = now.toSecsSinceEpoch();
    for (const CalendarLesson &lesson : lessons) {
        calendarengine::Event event;
        event.uid = lesson.uid.toStdString();
        event.timed = lesson.start.isValid();
        // An untimed event gets only its date, at midnight, and no end.
        event.start = event.timed ? EngineTime(lesson.start) : EngineDate(lesson.date);
        if (event.timed)
            event.end = EngineTime(lesson.end);
        event.summary = lesson.summary.trimmed().toStdString();
        event.description = lesson.description.trimmed().toStdString();
        event.location = lesson.location.trimmed().toStdString();
        calendar.events.push_back(std::move(event));
    }
    std::string text;
    switch (write(calendarengine::Module.version, calendar, text)) {
    case calendarengine::Written:
        return QString::fromStdString(text);
    case calendarengine::UnknownTimeZone:
        if (error)
            *error = QStringLiteral("A naptárfájl nem készíthető el: a(z) %1 időzóna nem ismert.")
                         .arg(QString::fromLatin1(TimeZoneId));
        return QString();
    // Any result other than the two named ones is reported through the module loader's error for
    // this module.
    default:
        if (error)
            *error = moduleloader::ForeignModuleError(calendarengine::Module);
        return QString();
    }
}

bool WriteCalendarFile(const QString &fileName, const QList<TimetableWeek> &weeks,
                       TimetableKind kind, const QString &printName, const QDateTime &now,
                       QString *error) {
    const QString text =
        CalendarText(CalendarLessons(weeks, kind, printName), printName, now, error);
    // An empty text stands for failure, and CalendarText has already set the error.
    if (text.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    // A failing open, write or commit all give the same message; an uncommitted QSaveFile leaves
    // the target file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("A naptárfájl nem írható: ") + fileName;
        return false;
    }
    return true;
}

} // namespace timetablecalendar
