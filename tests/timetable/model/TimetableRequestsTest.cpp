/*
 * Checks the request descriptors built for the school-week list and for the calendar of each
 * timetable kind, together with the busy messages shown while replies are processed. Each
 * TimetableRequest pairs a request record with its busy message. The record holds an id, template
 * tokens, stamp and reply-check flags, an error code, a prefix and suffix, and a wait caption.
 */
#include "timetable/TimetableRequests.h"

#include <gtest/gtest.h>

namespace {

using Tokens = QList<QPair<QString, QString>>;

// The start and end dates of one week, as BuildSchoolWeeks produces them, which the calendar
// request turns into tokens.
const SchoolWeekDate week{QStringLiteral("2021-09-06"), QStringLiteral("2021-09-11")};

} // namespace

// The school-week request takes no tokens, as its template needs no dates or id.
TEST(TimetableRequests, TheSchoolWeekRequest) {
    const TimetableRequest weeks = SchoolWeeksRequest();
    EXPECT_EQ(weeks.request.id, RequestId::reqSchoolWeeks);
    EXPECT_TRUE(weeks.request.tokens.isEmpty());
    EXPECT_TRUE(weeks.request.stamp);
    EXPECT_TRUE(weeks.request.checkReply);
    EXPECT_EQ(weeks.request.errorCode, QStringLiteral("Ta01001"));
    EXPECT_TRUE(weeks.request.prefix.isEmpty());
    EXPECT_TRUE(weeks.request.suffix.isEmpty());
    EXPECT_EQ(weeks.request.waitCaption, QStringLiteral("Tanítási hetek letöltése..."));
    EXPECT_EQ(weeks.busyMessage, QStringLiteral("Hetek listájának feldolgozása"));
}

// The tokens bbb and ccc carry the week's start and end dates. Teacher, Class and Room also add
// ddd with the given id. For the Own kind, the teacher flag selects reqOwnTimetable when set and
// reqStudentTimetable otherwise. Only Room has its own busy message.
TEST(TimetableRequests, EachKindUsesItsTemplateAndTokens) {
    struct Case {
        TimetableKind kind;
        bool teacher;
        RequestId id;
        Tokens tokens;
        QString busyMessage;
    };
    const Tokens dates = {{QStringLiteral("bbb"), QStringLiteral("2021-09-06")},
                          {QStringLiteral("ccc"), QStringLiteral("2021-09-11")}};
    const Tokens withId = dates + Tokens{{QStringLiteral("ddd"), QStringLiteral("4711")}};
    const QString processing = QStringLiteral("Adatok feldolgozása folyik ...");
    const std::vector<Case> cases = {
        {TimetableKind::Own, true, RequestId::reqOwnTimetable, dates, processing},
        {TimetableKind::Own, false, RequestId::reqStudentTimetable, dates, processing},
        {TimetableKind::Teacher, true, RequestId::reqTeacherTimetable, withId, processing},
        {TimetableKind::Class, false, RequestId::reqClassTimetable, withId, processing},
        {TimetableKind::Room, true, RequestId::reqRoomTimetable, withId,
         QStringLiteral("Lekért adatok feldolgozása...")},
    };
    for (const Case &c : cases) {
        // Tags each failure with the request id's number, since the cases share one loop.
        SCOPED_TRACE(static_cast<int>(c.id));
        const TimetableRequest calendar =
            CalendarRequest(c.kind, c.teacher, week, QStringLiteral("4711"));
        EXPECT_EQ(calendar.request.id, c.id);
        EXPECT_EQ(calendar.request.tokens, c.tokens);
        EXPECT_TRUE(calendar.request.stamp);
        EXPECT_TRUE(calendar.request.checkReply);
        EXPECT_EQ(calendar.request.errorCode, QStringLiteral("Ta01002"));
        EXPECT_TRUE(calendar.request.prefix.isEmpty());
        EXPECT_EQ(calendar.request.waitCaption, QStringLiteral("Órarend lekérése..."));
        EXPECT_EQ(calendar.busyMessage, c.busyMessage);
    }
    // The grid-building step has a separate busy message, independent of kind.
    EXPECT_EQ(LessonGridBusyMessage(), QStringLiteral("Órarend összeállítása..."));
}
