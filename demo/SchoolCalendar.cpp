#include "SchoolCalendar.h"

#include <algorithm>

namespace {
// The first weekday on or after the given day.
QDate weekdayFrom(QDate day) {
    while (day.dayOfWeek() > 5)
        day = day.addDays(1);
    return day;
}

// The last Friday on or before the given day.
QDate fridayUntil(QDate day) {
    while (day.dayOfWeek() != 5)
        day = day.addDays(-1);
    return day;
}
} // namespace

SchoolCalendar::SchoolCalendar(QDate today) : m_today(today) {
    // From September a new school year runs; until then the one that began last September.
    m_startYear = today.month() >= 9 ? today.year() : today.year() - 1;
    m_firstDay = weekdayFrom(QDate(m_startYear, 9, 1));
    m_lastDay = fridayUntil(QDate(m_startYear + 1, 6, 21));
    m_halfYearClose = fridayUntil(QDate(m_startYear + 1, 1, 24));
    m_autumnBreak = mondayOf(QDate(m_startYear, 10, 30));
}

bool SchoolCalendar::isTeachingDay(QDate day) const {
    return day >= m_firstDay && day <= m_lastDay && day.dayOfWeek() <= 5 &&
           mondayOf(day) != m_autumnBreak;
}

std::vector<SchoolCalendar::Week> SchoolCalendar::weeks() const {
    std::vector<Week> list;
    int number = 0;
    for (QDate monday = mondayOf(m_firstDay); monday <= m_lastDay; monday = monday.addDays(7))
        list.push_back({monday, ++number, monday == m_autumnBreak});
    return list;
}

QDate SchoolCalendar::currentWeekMonday() const {
    const QDate first = mondayOf(m_firstDay);
    const QDate last = mondayOf(m_lastDay);
    return std::clamp(mondayOf(m_today), first, last);
}

QString SchoolCalendar::weekCaption(const Week &week) {
    const QString format = QStringLiteral("yyyy.MM.dd.");
    return QStringLiteral("%1. hét (%2 - %3)")
        .arg(week.number)
        .arg(week.monday.toString(format), week.monday.addDays(4).toString(format));
}

std::vector<QDate> SchoolCalendar::teachingDays(QDate from, QDate to) const {
    std::vector<QDate> days;
    for (QDate day = from; day <= to; day = day.addDays(1))
        if (isTeachingDay(day))
            days.push_back(day);
    return days;
}

QTime SchoolCalendar::lessonStart(int lesson) {
    if (lesson <= 0)
        return QTime(7, 10);
    // 45-minute lessons with ten-minute breaks from eight o'clock.
    return QTime(8, 0).addSecs((lesson - 1) * 55 * 60);
}
