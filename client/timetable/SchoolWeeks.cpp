/*
 * Builds the school-week list from the service reply and finds the week to preselect.
 * BuildSchoolWeeks fills captions and start/end dates in parallel lists, then calls
 * FindCurrentWeekIndex on the captions. Any malformed element empties everything, so isEmpty stays
 * the sign that the weeks still have to be loaded.
 */
#include "timetable/SchoolWeeks.h"

#include "service/runner/ReplyReader.h"
#include "timetable/CalendarNames.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// How far back the current-week search looks: today and the 28 days before it.
constexpr int currentWeekSearchDays = 29;

} // namespace

void SchoolWeeks::clear() {
    SchoolWeekList.clear();
    SchoolWeekDates.clear();
    CurrentWeekIndex = 0;
}

bool BuildSchoolWeeks(const QJsonValue &reply, const QDate &today, SchoolWeeks &weeks) {
    weeks.clear();
    if (!reply.isArray())
        return false;
    for (const QJsonValue &element : reply.toArray()) {
        if (!element.isObject()) {
            weeks.clear();
            return false;
        }
        const QJsonObject item = element.toObject();
        const QJsonValue value = item.value(QStringLiteral("Value"));
        // Only an explicit null is skipped. A missing "Value" is undefined, not null, so it reads
        // as empty text and an invalid date, and the whole reply fails.
        if (value.isNull())
            continue;
        const QDate start = ReadServiceDate(value.toString());
        // A non-string Value gives empty text from toString and so an invalid date; either
        // condition fails the reply.
        if (!value.isString() || !start.isValid()) {
            weeks.clear();
            return false;
        }
        weeks.SchoolWeekList.append(
            replyreader::MemberText(item, QStringLiteral("Text"), QString()));
        // Both dates are rewritten through WriteServiceDate. The end is five days after the start,
        // so a Monday start ends on the Saturday.
        weeks.SchoolWeekDates.append({WriteServiceDate(start), WriteServiceDate(start.addDays(5))});
    }
    weeks.CurrentWeekIndex = FindCurrentWeekIndex(weeks.SchoolWeekList, today);
    return true;
}

int FindCurrentWeekIndex(const QStringList &captions, const QDate &today) {
    // Days form the outer loop, so a caption holding today wins over an earlier caption holding an
    // older date. Within one day, the lowest index wins.
    for (int back = 0; back < currentWeekSearchDays; ++back) {
        // Captions are matched with dots (yyyy.MM.dd), a different format from the YYYY-MM-DD
        // service dates.
        const QString dateText = today.addDays(-back).toString(QStringLiteral("yyyy.MM.dd"));
        for (int i = 0; i < captions.size(); ++i) {
            if (captions[i].contains(dateText))
                return i;
        }
    }
    return 0;
}
