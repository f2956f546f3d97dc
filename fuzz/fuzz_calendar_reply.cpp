// Any bytes as a week's calendar reply, with a cut rule taken from the first line: build the day
// list and the lesson grid of every kind of timetable, the texts of the table view, the export's
// list of days and the calendar file's events. The grid keeps its shape, no cut leaves half a
// character behind, and every lesson is listed once and becomes at most one event.
#include "export/TimetableCalendar.h"
#include "export/TimetableExport.h"
#include "service/runner/ReplyReader.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CutRule.h"
#include "timetable/DayList.h"
#include "timetable/LessonGrid.h"
#include "timetable/TimetableViewTexts.h"

#include <QJsonArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void RequireWhole(const QString &text) {
    if (!text.isValidUtf16())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    const CutRule rule =
        ApplyCutRuleString(QString::fromUtf8(bytes.left(qMax<qsizetype>(lineEnd, 0))));
    if (ApplyCutRuleString(MakeCutRuleString(rule)) != rule)
        std::abort();

    const QStringList lines = replyreader::SplitLines(bytes.mid(lineEnd + 1));
    const std::optional<QJsonValue> root = replyreader::Parse(QString(), lines, QString());
    if (!root || !root->isArray())
        return 0;
    const QJsonArray reply = root->toArray();

    bool wholeTitles = true;
    const QList<CalendarEvent> events = ReadLessonEvents(reply);
    for (const CalendarEvent &event : events) {
        wholeTitles = wholeTitles && event.Title.isValidUtf16() && event.Category.isValidUtf16();
        if (event.Lesson && event.LessonText.isEmpty())
            std::abort();
    }
    for (const TimetableKind kind :
         {TimetableKind::Own, TimetableKind::Teacher, TimetableKind::Class, TimetableKind::Room}) {
        for (const bool teacher : {false, true}) {
            const QStringList dayList = DayListLines(reply, kind, teacher);
            if (wholeTitles)
                for (const QString &line : dayList)
                    RequireWhole(line);
        }
        const LessonGrid grid = BuildLessonGrid(kind, reply);
        if ((grid.FirstShownLesson != 0 && grid.FirstShownLesson != 1) ||
            grid.LastShownLesson < grid.FirstShownLesson + 5 ||
            grid.LastShownLesson >= LessonGrid::LessonCount)
            std::abort();
        const TimetableViewTexts view = RenderTimetableTexts(grid, rule);
        if (view.lessons.size() != view.cells.size())
            std::abort();
        if (wholeTitles)
            for (const auto &row : view.cells)
                for (const QString &cell : row)
                    RequireWhole(cell);
    }

    // The kind only chooses which title line goes where; the room's kind uses all three.
    TimetableWeek week;
    week.calendar = reply;
    const auto calendar =
        timetablecalendar::CalendarLessons({week}, TimetableKind::Room, QStringLiteral("A1"));
    if (calendar.size() > events.size())
        std::abort();
    for (const timetablecalendar::CalendarLesson &lesson : calendar)
        if (!lesson.date.isValid() || (lesson.start.isValid() && lesson.end <= lesson.start))
            std::abort();
    for (const bool withTimes : {false, true}) {
        qsizetype listed = 0;
        for (const timetableexport::ListDay &day : timetableexport::ListDays(reply, withTimes))
            listed += day.lessons.size();
        if (listed != events.size())
            std::abort();
    }
    return 0;
}
