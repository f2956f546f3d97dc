#pragma once

#include "timetable/TimetableKind.h"

#include <QJsonArray>
#include <QString>
#include <array>

// The texts of one lesson slot of the week grid.
struct TimetableCell {
    QString Title;    // the event's whole title
    QString Category; // its subject category
    QString Line1;    // the title up to its first control character
    QString Line2;    // the following text up to the next control character
    QString Line3;    // everything after that (may hold further line breaks)
    bool operator==(const TimetableCell &) const = default;
};

// Monday to Friday by lesson number. Only lessons 0..10 are ever filled; the rows up to 15
// stay empty. The program keeps one grid: every build replaces it.
struct LessonGrid {
    static constexpr int DayCount = 5;          // day 1 = Monday ... 5 = Friday
    static constexpr int LessonCount = 16;      // lessons 0..15
    static constexpr int LastPlacedLesson = 10; // later lessons are listed but not placed

    std::array<std::array<TimetableCell, LessonCount>, DayCount> TimetableCells{};
    int FirstShownLesson = 1; // 0 when some day has a lesson 0, else 1
    int LastShownLesson = 6;  // the last non-empty row, but at least FirstShownLesson + 5

    // day 1..5, lesson 0..15
    const TimetableCell &cell(int day, int lesson) const;
    TimetableCell &cell(int day, int lesson);
    // True when no day has a title (trimmed) in that lesson.
    bool rowIsEmpty(int lesson) const;
};

// Builds the grid from a calendar reply (a JSON array), in reply order. Lessons on Saturday or
// Sunday, with an unreadable date, or with a lesson number outside 0..10 are left out.
// Own, teacher and room timetables: a later lesson in the same slot replaces the earlier one.
// Class timetables: lessons sharing a slot (the class's groups) are merged: categories as
// "Mate|Ango" (the first four characters of each), Title, Line1, Line2 joined with "|", Line3 with
// "/".
LessonGrid BuildLessonGrid(TimetableKind kind, const QJsonArray &reply);
