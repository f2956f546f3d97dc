/*
 * Turns a calendar reply into the text lines of the day list. ReadLessonEvents picks the lessons,
 * SplitTitle breaks each title into three parts, and DayNameOfDate names the day in each date
 * header. Whether the last title part is listed depends only on the timetable kind and the
 * signed-in role.
 */
#include "timetable/DayList.h"

#include "base/TextCut.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CalendarNames.h"

namespace {

constexpr int maxTitlePartLength = 250;

} // namespace

TitleParts SplitTitle(const QString &fullTitle) {
    // Break positions are searched in the text that OneBreakPerCrLf returns, not in the raw title.
    const QString title = OneBreakPerCrLf(fullTitle);
    qsizetype firstBreak = -1;
    qsizetype lastBreak = -1;
    // Example: a title A, break, B, break, C, break, D gives first "A", middle "B", break, "C" and
    // last "D". A single break between A and B leaves the middle empty, because lastBreak equals
    // firstBreak.
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (IsTitleBreak(title[i])) {
            if (firstBreak < 0)
                firstBreak = i;
            lastBreak = i;
        }
    }
    TitleParts parts;
    parts.first = firstBreak < 0 ? title : title.left(firstBreak);
    parts.last = lastBreak < 0 ? title : title.mid(lastBreak + 1);
    if (firstBreak >= 0 && lastBreak > firstBreak)
        parts.middle = title.mid(firstBreak + 1, lastBreak - firstBreak - 1);
    // The parts are cut only after splitting, so a long first part does not shift where the later
    // parts begin.
    parts.first = textcut::LeftCharacters(parts.first, maxTitlePartLength);
    parts.middle = textcut::LeftCharacters(parts.middle, maxTitlePartLength);
    parts.last = textcut::LeftCharacters(parts.last, maxTitlePartLength);
    return parts;
}

bool DayListShowsTwoParts(TimetableKind kind, bool signedInAsTeacher) {
    return kind == TimetableKind::Own && signedInAsTeacher;
}

QStringList DayListLines(const QJsonArray &reply, TimetableKind kind, bool signedInAsTeacher) {
    const bool twoParts = DayListShowsTwoParts(kind, signedInAsTeacher);
    QStringList lines;
    QString lastDate;
    for (const CalendarEvent &event : ReadLessonEvents(reply)) {
        // Headers compare only against the previous lesson's date, so a date that comes back later
        // in the reply gets a second header.
        if (event.Date != lastDate) {
            if (!lines.isEmpty())
                lines.append(QStringLiteral(" "));
            lines.append(event.Date + QStringLiteral(", ") + DayNameOfDate(event.Date));
            lastDate = event.Date;
        }
        const TitleParts parts = SplitTitle(event.Title);
        // With two parts, the middle part ends the line. A title without any break has first and
        // last both equal to the whole title, so the three-part line shows it twice around an
        // empty middle.
        QString text = parts.first + QStringLiteral(", ") + parts.middle;
        if (!twoParts)
            text += QStringLiteral(", ") + parts.last;
        lines.append(QStringLiteral("   ") + event.LessonText + QStringLiteral(". ") + text);
    }
    return lines;
}
