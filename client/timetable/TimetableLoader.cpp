/*
 * Coordinates the timetable loads. It runs requests through the runner, hands their replies to
 * BuildSchoolWeeks, DayListLines and the free BuildLessonGrid, and stores the results in the
 * shared TimetableData. LoadDayList must run before BuildLessonGrid, which reads the calendar
 * reply it left. The session role picks the own-timetable request and the day-list layout, busy
 * indicators wrap only the parsing, and an unreadable reply is reported through
 * showUnreadableReply.
 */
#include "timetable/TimetableLoader.h"

#include "base/Messages.h"
#include "service/catalogue/Session.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/Runner.h"
#include "timetable/DayList.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableRequests.h"

TimetableLoader::TimetableLoader(Runner &runner, const Session &session, const Messages &messages,
                                 TimetableData &data)
    : m_runner(runner), m_session(session), m_messages(messages), m_data(data) {}

bool TimetableLoader::signedInAsTeacher() const {
    return m_session.role == Session::Teacher;
}

// The check passed, but the JSON is not what a timetable reply looks like.
void TimetableLoader::showUnreadableReply(const QString &code, const Reply &reply) const {
    m_messages.ShowError(ErrorCaption(code), replyreader::CheckFailureText(reply.lines));
}

bool TimetableLoader::LoadSchoolWeeks(const QDate &today) {
    // Weeks load once per run: a non-empty list returns at once, and a failed build leaves it
    // empty so that the next call retries.
    if (!m_data.weeks.isEmpty())
        return true;
    const TimetableRequest weeks = SchoolWeeksRequest();
    const std::optional<Reply> reply = m_runner.run(weeks.request);
    if (!reply)
        return false;
    m_runner.ShowBusy(QString(), weeks.busyMessage);
    const bool built = BuildSchoolWeeks(reply->root, today, m_data.weeks);
    m_runner.HideBusy();
    if (!built)
        showUnreadableReply(weeks.request.errorCode, *reply);
    return built;
}

QStringList TimetableLoader::LoadDayList(TimetableKind kind, int weekIndex, const QString &id) {
    // State is reset to failure first, so every early return leaves dayListFailed true and no
    // calendar reply for BuildLessonGrid.
    m_data.calendarReply = QJsonArray();
    m_dayListFailed = true;
    // An out-of-range index, including any index before the weeks are loaded, returns an empty
    // list without running a request.
    if (weekIndex < 0 || weekIndex >= m_data.weeks.count())
        return {};
    const TimetableRequest calendar =
        CalendarRequest(kind, signedInAsTeacher(), m_data.weeks.SchoolWeekDates[weekIndex], id);
    const std::optional<Reply> reply = m_runner.run(calendar.request);
    if (!reply)
        return {};
    if (!reply->root.isArray()) {
        showUnreadableReply(calendar.request.errorCode, *reply);
        return {};
    }
    m_runner.ShowBusy(QString(), calendar.busyMessage);
    m_data.calendarReply = reply->root.toArray();
    // The reply counts as loaded even when it holds no lessons, so an empty day list then is no
    // failure.
    m_dayListFailed = false;
    const QStringList lines = DayListLines(m_data.calendarReply, kind, signedInAsTeacher());
    m_runner.HideBusy();
    return lines;
}

const LessonGrid &TimetableLoader::BuildLessonGrid(TimetableKind kind) {
    m_runner.ShowBusy(QString(), LessonGridBusyMessage());
    // The global qualifier is needed because the member function of the same name hides the free
    // function.
    m_data.grid = ::BuildLessonGrid(kind, m_data.calendarReply);
    m_data.gridKind = kind;
    m_runner.HideBusy();
    return m_data.grid;
}
