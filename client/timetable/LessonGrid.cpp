/*
 * Places the lessons of a calendar reply into a Monday-to-Friday grid by lesson number and works
 * out which rows to show. CellOfTitle turns each event's title into a TimetableCell. Class
 * timetables merge cells that share a slot through Merge, while the other kinds overwrite the
 * slot. After placing, rowIsEmpty decides the first and last shown lessons.
 */
#include "timetable/LessonGrid.h"

#include "base/TextCut.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CalendarNames.h"

#include <algorithm>

namespace {

constexpr int categoryShortLength = 4;

// Splits a title into the three lines of a cell: the third keeps any further breaks.
TimetableCell CellOfTitle(const QString &fullTitle, const QString &category) {
    // Line1 starts as the whole title, so a title without a break still shows on the first line.
    // Title always keeps the unsplit original.
    TimetableCell cell{fullTitle, category, fullTitle, {}, {}};
    const QString title = OneBreakPerCrLf(fullTitle);
    const auto firstBreak = std::find_if(title.begin(), title.end(), IsTitleBreak);
    if (firstBreak == title.end())
        return cell;
    // Example: X, break, Y, break, Z, break, W gives Line1 "X", Line2 "Y" and Line3 "Z", break,
    // "W".
    cell.Line1 = title.left(firstBreak - title.begin());
    const QString rest = title.mid(firstBreak - title.begin() + 1);
    const auto secondBreak = std::find_if(rest.begin(), rest.end(), IsTitleBreak);
    // With no second break, Line2 takes all of the rest and Line3 stays empty.
    cell.Line2 = rest.left(secondBreak - rest.begin());
    if (secondBreak != rest.end())
        cell.Line3 = rest.mid(secondBreak - rest.begin() + 1);
    return cell;
}

bool IsBlank(const QString &text) {
    return text.trimmed().isEmpty();
}

void Join(QString &stored, const QString &added, QChar separator) {
    // Stored text that is only whitespace counts as empty, so the first non-blank join has no
    // leading separator.
    if (IsBlank(stored))
        stored = added;
    else
        stored += separator + added;
}

// Groups of a class share slots; the categories are shortened so that several fit.
void JoinCategory(QString &stored, const QString &added) {
    if (IsBlank(stored)) {
        stored = added;
        return;
    }
    // The first category stays whole until a second one arrives; it is then cut once, which the
    // missing '|' detects. Example: "Matematika", then "Angol", then "Fizika" gives
    // "Mate|Ango|Fizi".
    if (!stored.contains(QLatin1Char('|')))
        stored = textcut::LeftCharacters(stored, categoryShortLength);
    stored += QLatin1Char('|') + textcut::LeftCharacters(added, categoryShortLength);
}

void Merge(TimetableCell &stored, const TimetableCell &added) {
    JoinCategory(stored.Category, added.Category);
    Join(stored.Title, added.Title, QLatin1Char('|'));
    Join(stored.Line1, added.Line1, QLatin1Char('|'));
    Join(stored.Line2, added.Line2, QLatin1Char('|'));
    Join(stored.Line3, added.Line3, QLatin1Char('/'));
}

} // namespace

const TimetableCell &LessonGrid::cell(int day, int lesson) const {
    // Days are 1-based and lessons 0-based. std::array::at throws std::out_of_range for a day
    // outside 1..5 or a lesson outside 0..15.
    return TimetableCells.at(static_cast<size_t>(day - 1)).at(static_cast<size_t>(lesson));
}

TimetableCell &LessonGrid::cell(int day, int lesson) {
    return TimetableCells.at(static_cast<size_t>(day - 1)).at(static_cast<size_t>(lesson));
}

bool LessonGrid::rowIsEmpty(int lesson) const {
    for (int day = 1; day <= DayCount; ++day) {
        if (!IsBlank(cell(day, lesson).Title))
            return false;
    }
    return true;
}

LessonGrid BuildLessonGrid(TimetableKind kind, const QJsonArray &reply) {
    LessonGrid grid;
    for (const CalendarEvent &event : ReadLessonEvents(reply)) {
        const QDate date = ReadServiceDate(event.Date);
        // Events without a lesson number or with an unreadable date have no slot, so they are
        // skipped.
        if (!date.isValid() || !event.Lesson)
            continue;
        const int weekday = date.dayOfWeek(); // Monday = 1
        const int lesson = *event.Lesson;
        // QDate::dayOfWeek gives 6 and 7 for Saturday and Sunday, so weekday > DayCount drops
        // weekends. Dropping lessons above LastPlacedLesson keeps rows 11..15 empty.
        if (weekday > LessonGrid::DayCount || lesson < 0 || lesson > LessonGrid::LastPlacedLesson)
            continue;
        const TimetableCell added = CellOfTitle(event.Title, event.Category);
        if (kind == TimetableKind::Class)
            Merge(grid.cell(weekday, lesson), added);
        else
            grid.cell(weekday, lesson) = added;
    }

    // Row 0 is shown only when some day has a lesson 0.
    grid.FirstShownLesson = grid.rowIsEmpty(0) ? 1 : 0;
    int lastFilled = -1;
    for (int lesson = 0; lesson < LessonGrid::LessonCount; ++lesson) {
        if (!grid.rowIsEmpty(lesson))
            lastFilled = lesson;
    }
    // At least six rows are shown. Example: lessons 1..4 filled gives First 1, lastFilled 4 and
    // Last max(4, 6) = 6. An empty grid gives lastFilled -1 and Last 6. Lessons 0..8 give First 0
    // and Last 8.
    grid.LastShownLesson = std::max(lastFilled, grid.FirstShownLesson + 5);
    return grid;
}
