// Any bytes as a week's calendar reply, with a cut rule taken from the first line: build the day
// list and the lesson grid of every kind of timetable and the texts of the table view. The grid
// keeps its shape, and no cut leaves half a character behind.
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
    for (const CalendarEvent &event : ReadLessonEvents(reply)) {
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
    return 0;
}
