#pragma once

#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// First and last day of one school week, written YYYY-MM-DD as the calendar requests send them.
struct SchoolWeekDate {
    QString StartDate; // the week's first day
    QString EndDate;   // StartDate + 5 days
};

// The school weeks of the current year. Filled once per run; an empty list means "not loaded
// yet", so a failed or broken load is tried again by the next timetable command.
// There is no upper limit on the number of weeks.
struct SchoolWeeks {
    QStringList SchoolWeekList;            // the captions exactly as the service sends them
    QList<SchoolWeekDate> SchoolWeekDates; // same index as SchoolWeekList
    int CurrentWeekIndex = 0;              // the week that contains today, 0 when none is found

    bool isEmpty() const { return SchoolWeekList.isEmpty(); }
    int count() const { return static_cast<int>(SchoolWeekList.size()); }
    void clear();
};

// Fills `weeks` from the school-week reply: a JSON array of objects with "Value" (the first
// day, YYYY-MM-DD) and "Text" (the caption). Elements whose "Value" is null are skipped and the
// following weeks close up. CurrentWeekIndex is found with FindCurrentWeekIndex.
// Returns false, with `weeks` emptied, when the reply is not an array, an element is not an
// object, or a non-null "Value" is not a YYYY-MM-DD date; the caller reports the bad reply.
bool BuildSchoolWeeks(const QJsonValue &reply, const QDate &today, SchoolWeeks &weeks);

// The index of the first caption that contains today's date written YYYY.MM.DD; failing that
// yesterday's, and so on back to today - 28 days (the newest date found wins). 0 when no caption
// holds any of those 29 dates.
int FindCurrentWeekIndex(const QStringList &captions, const QDate &today);
