#include "timetable/TimetableRequests.h"

#include <gtest/gtest.h>

namespace {

using Tokens = QList<QPair<QString, QString>>;

const SchoolWeekDate week{QStringLiteral("2021-09-06"), QStringLiteral("2021-09-11")};

} // namespace

TEST(TimetableRequests, TheSchoolWeekRequest) {
    const TimetableRequest request = SchoolWeeksRequest();
    EXPECT_EQ(request.templateName, QStringLiteral("reqSchoolWeeks"));
    EXPECT_TRUE(request.tokens.isEmpty());
    EXPECT_TRUE(request.stamp);
    EXPECT_EQ(request.errorCode, QStringLiteral("Ta01001"));
    EXPECT_TRUE(request.prefix.isEmpty());
    EXPECT_TRUE(request.suffix.isEmpty());
    EXPECT_EQ(request.waitCaption, QStringLiteral("Tanítási hetek letöltése..."));
    EXPECT_EQ(request.busyMessage, QStringLiteral("Hetek listájának feldolgozása"));
}

TEST(TimetableRequests, EachKindUsesItsTemplateAndTokens) {
    struct Case {
        TimetableKind kind;
        bool teacher;
        QString templateName;
        Tokens tokens;
        QString busyMessage;
    };
    const Tokens dates = {{QStringLiteral("bbb"), QStringLiteral("2021-09-06")},
                          {QStringLiteral("ccc"), QStringLiteral("2021-09-11")}};
    const Tokens withId = dates + Tokens{{QStringLiteral("ddd"), QStringLiteral("4711")}};
    const QString processing = QStringLiteral("Adatok feldolgozása folyik ...");
    const std::vector<Case> cases = {
        {TimetableKind::Own, true, QStringLiteral("reqOwnTimetable"), dates, processing},
        {TimetableKind::Own, false, QStringLiteral("reqStudentTimetable"), dates, processing},
        {TimetableKind::Teacher, true, QStringLiteral("reqTeacherTimetable"), withId, processing},
        {TimetableKind::Class, false, QStringLiteral("reqClassTimetable"), withId, processing},
        {TimetableKind::Room, true, QStringLiteral("reqRoomTimetable"), withId,
         QStringLiteral("Lekért adatok feldolgozása...")},
    };
    for (const Case &c : cases) {
        const TimetableRequest request =
            CalendarRequest(c.kind, c.teacher, week, QStringLiteral("4711"));
        EXPECT_EQ(request.templateName, c.templateName);
        EXPECT_EQ(request.tokens, c.tokens) << c.templateName.toStdString();
        EXPECT_TRUE(request.stamp);
        EXPECT_EQ(request.errorCode, QStringLiteral("Ta01002"));
        EXPECT_TRUE(request.prefix.isEmpty());
        EXPECT_EQ(request.waitCaption, QStringLiteral("Órarend lekérése..."));
        EXPECT_EQ(request.busyMessage, c.busyMessage);
    }
    EXPECT_EQ(LessonGridBusyMessage(), QStringLiteral("Órarend összeállítása..."));
}

TEST(TimetableRequests, AnIdFromAReplyCannotBreakOutOfItsQueryValue) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("-1"), QStringLiteral("-1")},
        {QStringLiteral("12 -o /tmp/x"), QStringLiteral("12%20-o%20%2Ftmp%2Fx")},
        {QStringLiteral("1\" \"--next"), QStringLiteral("1%22%20%22--next")},
        {QStringLiteral("1&teremId=2\\"), QStringLiteral("1%26teremId%3D2%5C")},
    };
    for (const auto &[id, sent] : cases) {
        const TimetableRequest request = CalendarRequest(TimetableKind::Room, false, week, id);
        ASSERT_EQ(request.tokens.size(), 3);
        EXPECT_EQ(request.tokens[2].second, sent) << id.toStdString();
    }
}
