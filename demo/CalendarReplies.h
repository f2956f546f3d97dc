#pragma once

#include "SchoolData.h"

#include <QByteArray>
#include <QDate>

// The school weeks and the calendar events of one week.
class CalendarReplies {
public:
    explicit CalendarReplies(const SchoolData &school) : m_school(school) {}

    QByteArray schoolWeeks() const;

    // Whose week is asked for; the index refers to the school data of that kind.
    enum class View { OwnTeacher, Student, Teacher, Class, Group, Room };
    // Events from start to end, both days included.
    QByteArray events(View view, int index, QDate start, QDate end) const;

private:
    const SchoolData &m_school;
};
