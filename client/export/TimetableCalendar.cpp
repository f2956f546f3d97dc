#include "export/TimetableCalendar.h"

#include "timetable/CalendarEvent.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>

namespace timetablecalendar {

namespace {

constexpr int DefaultLessonMinutes = 45;

// The three lines of a title: up to the first control character, up to the next, the rest.
struct TitleLines {
    QString subject, second, third;
};

TitleLines LinesOf(const QString &title) {
    TitleLines lines;
    QString *parts[] = {&lines.subject, &lines.second, &lines.third};
    int part = 0;
    for (const QChar c : title) {
        if (IsTitleBreak(c) && part < 2) {
            ++part;
            continue;
        }
        *parts[part] += IsTitleBreak(c) ? QStringLiteral(", ") : QString(c);
    }
    return lines;
}

// A time of the reply as Budapest wall-clock time: a time with an offset is converted, one
// without is taken as it is written.
QDateTime BudapestTime(const QString &text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return {};
    const QTimeZone zone(TimeZoneId);
    if (time.timeSpec() != Qt::LocalTime && zone.isValid())
        time = time.toTimeZone(zone);
    return QDateTime(time.date(), time.time());
}

struct ComponentFree {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype IcalTime(const QDateTime &time) {
    icaltimetype t = icaltime_null_time();
    t.year = time.date().year();
    t.month = time.date().month();
    t.day = time.date().day();
    t.hour = time.time().hour();
    t.minute = time.time().minute();
    t.second = time.time().second();
    return t;
}

icaltimetype IcalDate(const QDate &date) {
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

// A DTSTART/DTEND in the calendar's own time zone.
icalproperty *ZonedTime(icalproperty *property) {
    icalproperty_add_parameter(property, icalparameter_new_tzid(TimeZoneId));
    return property;
}

void AddText(icalcomponent *event, icalproperty *(*make)(const char *), const QString &text) {
    if (!text.trimmed().isEmpty())
        icalcomponent_add_property(event, make(text.trimmed().toUtf8().constData()));
}

// The time zone's definition under the plain name the events refer to.
Component TimeZoneComponent() {
    icaltimezone *zone = icaltimezone_get_builtin_timezone(TimeZoneId);
    if (!zone)
        return nullptr;
    icalcomponent *source = icaltimezone_get_component(zone);
    if (!source)
        return nullptr;
    Component copy(icalcomponent_new_clone(source));
    if (icalproperty *tzid = icalcomponent_get_first_property(copy.get(), ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, TimeZoneId);
    return copy;
}

} // namespace

QList<CalendarLesson> CalendarLessons(const QList<TimetableWeek> &weeks, TimetableKind kind,
                                      const QString &printName) {
    const QByteArray owner =
        QCryptographicHash::hash(printName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QList<CalendarLesson> lessons;
    for (const TimetableWeek &week : weeks) {
        for (const QJsonValue &value : week.calendar) {
            const QJsonObject element = value.toObject();
            if (!element.contains(QStringLiteral("TantargyKategoria")) ||
                element.value(QStringLiteral("TantargyKategoria")).isNull())
                continue;
            CalendarLesson lesson;
            const QString datum = element.value(QStringLiteral("datum")).toString().left(10);
            lesson.date = QDate::fromString(datum, Qt::ISODate);
            lesson.start = BudapestTime(element.value(QStringLiteral("start")).toString());
            lesson.end = BudapestTime(element.value(QStringLiteral("end")).toString());
            if (lesson.start.isValid()) {
                lesson.date = lesson.start.date();
                if (!lesson.end.isValid() || lesson.end <= lesson.start)
                    lesson.end = lesson.start.addSecs(DefaultLessonMinutes * 60);
            } else {
                lesson.end = QDateTime();
            }
            if (!lesson.date.isValid())
                continue; // nowhere to put it
            const TitleLines lines = LinesOf(element.value(QStringLiteral("title")).toString());
            lesson.summary = lines.subject;
            if (kind == TimetableKind::Room) {
                lesson.description = QStringList{lines.second, lines.third}.join(u", ");
                lesson.location = printName;
            } else {
                lesson.description = lines.second;
                lesson.location = lines.third;
            }
            QString id = element.value(QStringLiteral("id")).toVariant().toString();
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
                     const QDateTime &now) {
    Component zone = TimeZoneComponent();
    if (!zone)
        return QString();
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Zenobit//Órarend//HU"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty *name = icalproperty_new_x(calendarName.toUtf8().constData());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    icalcomponent_add_component(calendar.get(), zone.release());

    const icaltimetype stamp =
        icaltime_from_timet_with_zone(now.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    for (const CalendarLesson &lesson : lessons) {
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(lesson.uid.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        if (lesson.start.isValid()) {
            icalcomponent_add_property(event,
                                       ZonedTime(icalproperty_new_dtstart(IcalTime(lesson.start))));
            icalcomponent_add_property(event,
                                       ZonedTime(icalproperty_new_dtend(IcalTime(lesson.end))));
        } else {
            icalcomponent_add_property(event, icalproperty_new_dtstart(IcalDate(lesson.date)));
        }
        AddText(event, icalproperty_new_summary, lesson.summary);
        AddText(event, icalproperty_new_description, lesson.description);
        AddText(event, icalproperty_new_location, lesson.location);
        icalcomponent_add_component(calendar.get(), event);
    }
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    const QString result = QString::fromUtf8(text);
    icalmemory_free_buffer(text);
    return result;
}

bool WriteCalendarFile(const QString &fileName, const QList<TimetableWeek> &weeks,
                       TimetableKind kind, const QString &printName, const QDateTime &now,
                       QString *error) {
    const QString text = CalendarText(CalendarLessons(weeks, kind, printName), printName, now);
    if (text.isEmpty()) {
        *error = QStringLiteral("A naptárfájl nem készíthető el: a(z) %1 időzóna nem ismert.")
                     .arg(QString::fromLatin1(TimeZoneId));
        return false;
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("A naptárfájl nem írható: ") + fileName;
        return false;
    }
    return true;
}

} // namespace timetablecalendar
