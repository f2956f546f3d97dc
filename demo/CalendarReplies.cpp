/*
 * Builds the JSON replies of the calendar API from the shared SchoolData: the list of school
 * weeks, and the events of a date range for one teacher, student, class, group or room. events
 * first collects the courses that belong to the chosen view. It then walks the range one day at a
 * time, adding an A/B week marker on teaching Mondays, one entry per lesson and an open-day entry
 * on one Saturday. Every entry comes from the same helper, which fills in the time members.
 */
#include "CalendarReplies.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString isoDateTime(const QDate &date, const QTime &time) {
    return QDateTime(date, time).toString(Qt::ISODate);
}

// Every week's entries carry "OraKezdete" and "OraVege"; only every other week's also carry
// "start" and "end", so a client has to read both shapes.
bool HasStartAndEnd(const QDate &firstDay, const QDate &date) {
    // Counts whole weeks from the Monday of the first day to the Monday of date, so weeks 0, 2, 4
    // carry start and end and weeks 1, 3 do not. Before the first day the count is negative, and
    // -1 % 2 is -1, so the alternation still holds.
    return SchoolCalendar::mondayOf(firstDay).daysTo(SchoolCalendar::mondayOf(date)) / 7 % 2 == 0;
}

QJsonObject event(const QString &id, const QString &title, const QJsonValue &category,
                  const QDate &date, int lesson, const QTime &start, int minutes, bool allDay,
                  bool startAndEnd) {
    const QString begins = isoDateTime(date, start);
    // A marker from 00:00 lasting 24*60-1 minutes ends at 23:59 of the same day, and datum is
    // always the day at midnight.
    const QString ends = isoDateTime(date, start.addSecs(minutes * 60));
    QJsonObject element{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("OraKezdete"), begins},
        {QStringLiteral("OraVege"), ends},
        {QStringLiteral("allDay"), allDay},
        {QStringLiteral("datum"), isoDateTime(date, QTime(0, 0))},
        {QStringLiteral("hanyadikora"), lesson},
        {QStringLiteral("TantargyKategoria"), category},
    };
    if (startAndEnd) {
        element.insert(QStringLiteral("start"), begins);
        element.insert(QStringLiteral("end"), ends);
    }
    return element;
}
} // namespace

QByteArray CalendarReplies::schoolWeeks() const {
    QJsonArray list;
    for (const SchoolCalendar::Week &week : m_school.calendar().weeks()) {
        if (week.isBreak) {
            // The break week is listed without a date: there is nothing to show in it.
            list.append(QJsonObject{{QStringLiteral("Value"), QJsonValue::Null},
                                    {QStringLiteral("Text"),
                                     QStringLiteral("%1. hét - őszi szünet").arg(week.number)}});
            continue;
        }
        // Value is the ISO Monday of the week, the value a client sends back to pick that week.
        list.append(QJsonObject{{QStringLiteral("Value"), week.monday.toString(Qt::ISODate)},
                                {QStringLiteral("Text"), SchoolCalendar::weekCaption(week)}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QByteArray CalendarReplies::events(View view, int index, QDate start, QDate end) const {
    QJsonArray list;
    // An unparsable date or a negative index, as a failed id lookup may give, yields an empty
    // array.
    if (!start.isValid() || !end.isValid() || index < 0)
        return QJsonDocument(list).toJson(QJsonDocument::Compact);
    const SchoolCalendar &calendar = m_school.calendar();

    std::vector<int> courses;
    switch (view) {
    case View::OwnTeacher:
    case View::Teacher:
        courses = m_school.coursesOfTeacher(index);
        break;
    case View::Student:
        courses = m_school.coursesOfStudent(index);
        break;
    case View::Class:
        courses = m_school.coursesOfClass(index);
        break;
    case View::Group:
        courses = m_school.coursesOfGroup(index);
        break;
    case View::Room:
        // A room has no course list of its own, so a course is taken if any weekly slot uses the
        // room; the break stops it being pushed twice.
        for (int c = 0; c < int(m_school.courses().size()); ++c)
            for (const SchoolData::Slot &slot : m_school.courses()[c].weeklySlots)
                if (slot.room == index) {
                    courses.push_back(c);
                    break;
                }
        break;
    }

    // Both ends are included; when start is after end no day is visited.
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        const bool startAndEnd = HasStartAndEnd(calendar.firstDay(), day);
        // The school year's order marks each week as an A or a B week; such entries carry no
        // subject category.
        if (day.dayOfWeek() == 1 && calendar.isTeachingDay(day)) {
            // Weeks are numbered from 1: the first day itself gives (0+7)/7 = 1, which is odd, so
            // A; seven days later (7+7)/7 = 2, so B.
            const int number = int((calendar.firstDay().daysTo(day) + 7) / 7);
            list.append(event(QStringLiteral("tr-%1").arg(day.toString(Qt::ISODate)),
                              number % 2 ? QStringLiteral("A hét") : QStringLiteral("B hét"),
                              QJsonValue::Null, day, 0, QTime(0, 0), 24 * 60 - 1, true,
                              startAndEnd));
        }
        for (const SchoolData::Lesson &lesson : m_school.lessons(courses, day, day)) {
            // A course picked for the room may meet elsewhere in other slots, so each lesson is
            // checked again.
            if (view == View::Room && lesson.slot.room != index)
                continue;
            const SchoolData::Course &course = m_school.courses()[lesson.course];
            const SchoolData::Subject &subject = m_school.subjects()[course.subject];
            const QString teacher = m_school.teachers()[course.teacher].name;
            const QString audience = m_school.courseAudience(lesson.course);
            const QString room = m_school.rooms()[lesson.slot.room].name;
            QString title;
            switch (view) {
            case View::OwnTeacher:
            case View::Teacher:
                title = subject.name + QLatin1Char('\n') + audience + QLatin1Char('\n') + room;
                break;
            case View::Room:
                title = subject.name + QLatin1Char('\n') + audience + QLatin1Char('\n') + teacher;
                break;
            default:
                title = subject.name + QLatin1Char('\n') + teacher + QLatin1Char('\n') + room;
                break;
            }
            // The id joins the course id, the day and the lesson number, so one course twice on a
            // day gets two ids.
            list.append(event(QStringLiteral("%1-%2-%3")
                                  .arg(course.id, day.toString(Qt::ISODate))
                                  .arg(lesson.slot.lesson),
                              title, subject.category, day, lesson.slot.lesson,
                              SchoolCalendar::lessonStart(lesson.slot.lesson),
                              SchoolCalendar::kLessonMinutes, false, startAndEnd));
        }
        // An open day on the Saturday of the week shown first.
        if (day.dayOfWeek() == 6 && SchoolCalendar::mondayOf(day) == calendar.currentWeekMonday() &&
            (view != View::Room || m_school.rooms()[index].name == QStringLiteral("Díszterem"))) {
            // In the room view this entry is given only when the room asked for bears the hall's
            // name used in the title.
            list.append(event(QStringLiteral("nyilt-%1").arg(day.toString(Qt::ISODate)),
                              QStringLiteral("Nyílt nap\nPályaválasztási tájékoztató\nDíszterem"),
                              QStringLiteral("Rendezvény"), day, 1, QTime(9, 0), 180, false,
                              startAndEnd));
        }
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
