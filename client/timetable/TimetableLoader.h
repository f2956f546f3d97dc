#pragma once

#include "timetable/LessonGrid.h"
#include "timetable/TimetableKind.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Messages;
class Runner;
struct Reply;
struct Session;
struct TimetableData;

// Loads the school weeks and the weeks' calendars through the runner into TimetableData.
// Every failure has been shown in a message box when a call returns false or an empty list.
class TimetableLoader {
public:
    TimetableLoader(Runner &runner, const Session &session, const Messages &messages,
                    TimetableData &data);

    // True at once when the weeks are already loaded. Otherwise runs the school-week request
    // and fills the weeks with the one that contains `today` as the current week. A failed
    // request or a reply that cannot be read as weeks gives false and leaves the list empty,
    // so the next command tries again.
    bool LoadSchoolWeeks(const QDate &today = QDate::currentDate());

    // Runs the calendar request of week `weekIndex` (with the teacher's, class's or room's
    // `id` for those kinds) and returns its day list; empty after a failure or for a week
    // index out of range. Keeps the reply for BuildLessonGrid.
    QStringList LoadDayList(TimetableKind kind, int weekIndex, const QString &id = QString());
    // The last LoadDayList got no calendar (an empty week that loaded is no failure).
    bool dayListFailed() const { return m_dayListFailed; }

    // Rebuilds the shared grid from the reply of the last LoadDayList (empty when that
    // failed) and returns it; the caller renders the table view.
    const LessonGrid &BuildLessonGrid(TimetableKind kind);

private:
    bool signedInAsTeacher() const;
    void showUnreadableReply(const QString &code, const Reply &reply) const;

    Runner &m_runner;
    const Session &m_session;
    const Messages &m_messages;
    TimetableData &m_data;
    bool m_dayListFailed = false;
};
