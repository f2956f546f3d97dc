#pragma once

#include "timetable/TimetableKind.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

// The three parts of an event title that the day list shows.
struct TitleParts {
    QString first;  // before the first control character (the whole title when there is none)
    QString middle; // strictly between the first and the last control character
    QString last;   // after the last control character (the whole title when there is none)
};

// Splits a title at its control characters (any character below 32); each part is cut to at
// most 250 characters. A title without breaks gives first = last = title and an empty middle.
TitleParts SplitTitle(const QString &title);

// The own timetable of a signed-in teacher lists two title parts per lesson; every other
// timetable (own as student or guardian, teacher, class, room) lists three.
bool DayListShowsTwoParts(TimetableKind kind, bool signedInAsTeacher);

// One week of a calendar reply as text, in reply order: a header "YYYY-MM-DD, dayname" each time
// the date differs from the previous lesson's (a line holding one space before every header but
// the first), and per lesson "   " + lesson number as sent + ". " + the title parts joined by
// ", ". Only lessons count (see ReadLessonEvents).
QStringList DayListLines(const QJsonArray &reply, TimetableKind kind, bool signedInAsTeacher);
