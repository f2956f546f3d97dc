#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

// The dates of the school year that contains (or last ended before) a given day: teaching
// days, weeks, the autumn break, the half-year close and the bell times.
class SchoolCalendar {
public:
    explicit SchoolCalendar(QDate today);

    QDate today() const { return m_today; }
    int startYear() const { return m_startYear; }
    QDate firstDay() const { return m_firstDay; }
    QDate lastDay() const { return m_lastDay; }
    // Grades up to this day count for the half year.
    QDate halfYearClose() const { return m_halfYearClose; }
    QDate autumnBreakMonday() const { return m_autumnBreak; }

    bool isTeachingDay(QDate day) const;

    struct Week {
        QDate monday;
        int number = 0; // 1-based within the school year
        bool isBreak = false;
    };
    // Every week from the first teaching day's to the last's.
    std::vector<Week> weeks() const;
    // Monday of the week shown first: the one containing today, else the nearest school week.
    QDate currentWeekMonday() const;
    // "12. hét (2024.11.18. - 2024.11.22.)": the dates written YYYY.MM.DD.
    static QString weekCaption(const Week &week);

    // Teaching days from..to (both included), in order.
    std::vector<QDate> teachingDays(QDate from, QDate to) const;

    static QTime lessonStart(int lesson);
    static constexpr int kLessonMinutes = 45;
    static QDate mondayOf(QDate day) { return day.addDays(1 - day.dayOfWeek()); }

private:
    QDate m_today;
    int m_startYear = 0;
    QDate m_firstDay;
    QDate m_lastDay;
    QDate m_halfYearClose;
    QDate m_autumnBreak;
};
