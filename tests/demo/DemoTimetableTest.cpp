/*
 * Checks the demo service's timetable endpoints for the week of a fixed today, Wednesday
 * 2024-11-20, whose Monday is the monday field. Each test signs a CurlClient in as one of the
 * DemoService users and fetches JSON arrays through getArray. Calendar queries are built by
 * appending the week() tail to an endpoint path, and search() supplies the teacher, class-or-group
 * and room filters. Each event is checked for its shape: a date inside the week, an allowed lesson
 * number and a three-line title. Flags also require that certain edge cases occur at least once,
 * so demo data that loses one of them fails the test.
 */
#include "CurlClient.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// School weeks and calendar weeks on a Wednesday in November.
class DemoTimetableTest : public DemoSuite<DemoTimetableTest> {
public:
    // Arguments for the demo service; the pinned date must fall in the week starting on the monday
    // field, because every test queries that week and the first one searches back from 2024-11-20.
    static QStringList serviceArguments() {
        return {QStringLiteral("--today"), QStringLiteral("2024-11-20")};
    }

protected:
    // Records a non-fatal failure when the reply is not a JSON array but still returns
    // document.array(), which is empty for a non-array document, so the callers' loops just see no
    // events.
    static QJsonArray getArray(const CurlClient &curl, const QString &path) {
        const QJsonDocument document = curl.getJson(path);
        EXPECT_TRUE(document.isArray());
        return document.array();
    }
    // The query tail the calendar requests share, for the week that starts on monday.
    static QString week(const QDate &monday, bool bells = false) {
        // The range runs Monday to Saturday: end is monday plus 5 days, so 2024-11-18 gives
        // start=2024-11-18&end=2024-11-23, which is how a Saturday event can appear. bells only
        // switches the first parameter between true and false. The tail starts with '&', so the
        // path it is appended to must already contain a '?'.
        return QStringLiteral(
                   "&kellCsengetesiRendMegjelenites=%1&csakOrarendiOra=false&"
                   "kellTanoranKivuliFoglalkozasok=false&kellTevekenysegek=false&kellTanevRendje="
                   "true&szuresTanevRendjeAlapjan=false&start=%2&end=%3&_=1732000000000")
            .arg(bells ? QStringLiteral("true") : QStringLiteral("false"),
                 monday.toString(Qt::ISODate), monday.addDays(5).toString(Qt::ISODate));
    }
    // tanuloId is always -1 here, and callers pass -1 for the filters they leave open; the week()
    // tail still has to be appended.
    static QString search(const QString &teacher, const QString &group, const QString &room) {
        return QStringLiteral(
                   "/api/CalendarApi/"
                   "GetOrarendKereso?tanarId=%1&osztalyCsoportId=%2&tanuloId=-1&teremId=%3")
            .arg(teacher, group, room);
    }
    // Ordinary lessons are expected to give three parts, which the callers read by index.
    static QStringList titleParts(const QJsonObject &event) {
        return event.value(QStringLiteral("title")).toString().split(QLatin1Char('\n'));
    }

    // Event dates are compared against this day and monday.addDays(5), the same bounds week()
    // sends.
    const QDate monday{2024, 11, 18};
};

TEST_F(DemoTimetableTest, SchoolWeeksCarryTheirDatesAndOneWeekWithoutValue) {
    CurlClient curl(*service);
    ASSERT_TRUE(curl.signInFully(DemoService::student()));
    const QJsonArray weeks = getArray(curl, QStringLiteral("/api/CalendarApi/GetTanevHetek?_=1"));
    // The week list is bounded loosely, from 36 to 61 entries, and exactly one of them may lack a
    // Value.
    ASSERT_GE(weeks.size(), 36);
    ASSERT_LE(weeks.size(), 61);
    int withoutValue = 0;
    QString current;
    for (const QJsonValue &value : weeks) {
        const QJsonObject week = value.toObject();
        // A week whose Value is JSON null has no date to check, so it is only counted; the count
        // must be exactly 1 after the loop.
        if (week.value(QStringLiteral("Value")).isNull()) {
            ++withoutValue;
            continue;
        }
        // Value must be an ISO date falling on a Monday, and Text must contain that date in
        // yyyy.MM.dd form, e.g. 2024-11-18 must appear as 2024.11.18.
        const QDate start =
            QDate::fromString(week.value(QStringLiteral("Value")).toString(), Qt::ISODate);
        ASSERT_TRUE(start.isValid());
        EXPECT_EQ(start.dayOfWeek(), 1);
        const QString caption = week.value(QStringLiteral("Text")).toString();
        EXPECT_TRUE(caption.contains(start.toString(QStringLiteral("yyyy.MM.dd"))))
            << caption.toStdString();
        // current stays empty if no week starts on the test Monday, and then the search below
        // fails.
        if (start == monday)
            current = caption;
    }
    EXPECT_EQ(withoutValue, 1);
    // The client finds this week by today's date (or one of the 28 days before) in the caption.
    bool found = false;
    // Tries 2024.11.20, then 2024.11.19, and so on back to 28 days earlier, stopping at the first
    // one found; a caption holding 2024.11.18 matches at back = 2.
    for (int back = 0; back <= 28 && !found; ++back)
        found = current.contains(
            QDate(2024, 11, 20).addDays(-back).toString(QStringLiteral("yyyy.MM.dd")));
    EXPECT_TRUE(found) << current.toStdString();
}

TEST_F(DemoTimetableTest, OwnTeacherWeekHasTheEdgeCasesOfARealWeek) {
    CurlClient curl(*service);
    ASSERT_TRUE(curl.signInFully(DemoService::classTeacher()));
    // With every filter at -1 this asks for the signed-in teacher's own timetable for the test
    // week.
    const QJsonArray events =
        getArray(curl, QStringLiteral("/api/CalendarApi/"
                                      "GetTanariOrarendOrarendiorakEsTanorak?tanarId=-1&"
                                      "osztalyCsoportId=-1&tanuloId=-1&teremId=-1") +
                           week(monday));
    // Each flag only needs to become true once in the week; together they demand that every edge
    // case is present in the demo data.
    bool lessonZero = false, lessonEleven = false, saturday = false, withoutCategory = false;
    for (const QJsonValue &value : events) {
        const QJsonObject event = value.toObject();
        // All four members are required on every event, including the ones without a category that
        // are skipped further down.
        for (const char *member : {"datum", "hanyadikora", "title", "TantargyKategoria"})
            EXPECT_TRUE(event.contains(QLatin1String(member))) << member;
        // Only the first ten characters of datum are parsed, so any time part after the date is
        // ignored.
        const QDate date = QDate::fromString(
            event.value(QStringLiteral("datum")).toString().left(10), Qt::ISODate);
        ASSERT_TRUE(date.isValid());
        EXPECT_GE(date, monday);
        EXPECT_LE(date, monday.addDays(5));
        // Events with a null TantargyKategoria are only noted; the lesson number and title checks
        // apply to the rest.
        if (event.value(QStringLiteral("TantargyKategoria")).isNull()) {
            withoutCategory = true;
            continue;
        }
        // toInt(-1) turns a missing or non-integer hanyadikora into -1, which fails the check; the
        // allowed values are 0 to 8 and 11.
        const int lesson = event.value(QStringLiteral("hanyadikora")).toInt(-1);
        EXPECT_TRUE((lesson >= 0 && lesson <= 8) || lesson == 11) << lesson;
        lessonZero |= lesson == 0;
        lessonEleven |= lesson == 11;
        saturday |= date.dayOfWeek() == 6;
        // Subject, class or group, room: three lines.
        EXPECT_EQ(titleParts(event).size(), 3);
    }
    EXPECT_TRUE(lessonZero);
    EXPECT_TRUE(lessonEleven);
    EXPECT_TRUE(saturday);
    EXPECT_TRUE(withoutCategory);

    // The Saturday event belongs to the week shown first; other weeks have none.
    for (const QJsonValue &value : getArray(
             curl,
             QStringLiteral("/api/CalendarApi/GetTanariOrarendOrarendiorakEsTanorak?tanarId=-1") +
                 week(monday.addDays(-21))))
        EXPECT_LT(
            QDate::fromString(value.toObject().value(QStringLiteral("datum")).toString().left(10),
                              Qt::ISODate)
                .dayOfWeek(),
            6);
}

TEST_F(DemoTimetableTest, ClassWeekSharesSlotsBetweenItsGroups) {
    CurlClient curl(*service);
    ASSERT_TRUE(curl.signInFully(DemoService::classTeacher()));
    QString classId;
    QString groupId;
    // Keeps the Value of the entries whose Text is exactly "9.a" and "9.a angol"; if a text occurs
    // twice, the later entry wins.
    for (const QJsonValue &value : getArray(
             curl,
             QStringLiteral(
                 "/api/ComboBoxHelperApi/GetOsztalyCsoportListByEvfolyam?filter[logic]=and&_=1"))) {
        const QString text = value.toObject().value(QStringLiteral("Text")).toString();
        if (text == QStringLiteral("9.a"))
            classId = value.toObject().value(QStringLiteral("Value")).toString();
        if (text == QStringLiteral("9.a angol"))
            groupId = value.toObject().value(QStringLiteral("Value")).toString();
    }
    // An empty id means the list had no entry with that text, and the searches below would be
    // meaningless.
    ASSERT_FALSE(classId.isEmpty());
    ASSERT_FALSE(groupId.isEmpty());

    // Keys are the datum text with the lesson number appended, e.g. datum D and lesson 3 give D
    // followed by "3". The set holds each category once per slot, so two events of the same
    // category do not make a slot shared.
    QMap<QString, QSet<QString>> categoriesOfSlot;
    for (const QJsonValue &value :
         getArray(curl, search(QStringLiteral("-1"), classId, QStringLiteral("-1")) +
                            week(monday, true))) {
        const QJsonObject event = value.toObject();
        if (event.value(QStringLiteral("TantargyKategoria")).isNull())
            continue;
        categoriesOfSlot[event.value(QStringLiteral("datum")).toString() +
                         QString::number(event.value(QStringLiteral("hanyadikora")).toInt())]
            .insert(event.value(QStringLiteral("TantargyKategoria")).toString());
    }
    // A slot is shared when at least two distinct categories meet in it; the class week needs at
    // least two such slots.
    int shared = 0;
    for (const QSet<QString> &categories : categoriesOfSlot)
        shared += categories.size() >= 2;
    EXPECT_GE(shared, 2);

    // One group alone never has two events in a slot.
    QSet<QString> seenSlots;
    // For the single group, any repeated slot key fails, and the group must fill at least three
    // distinct slots in the week.
    for (const QJsonValue &value : getArray(
             curl, search(QStringLiteral("-1"), groupId, QStringLiteral("-1")) + week(monday))) {
        const QJsonObject event = value.toObject();
        if (event.value(QStringLiteral("TantargyKategoria")).isNull())
            continue;
        const QString slot = event.value(QStringLiteral("datum")).toString() +
                             QString::number(event.value(QStringLiteral("hanyadikora")).toInt());
        EXPECT_FALSE(seenSlots.contains(slot));
        seenSlots.insert(slot);
    }
    EXPECT_GE(seenSlots.size(), 3);
}

TEST_F(DemoTimetableTest, EveryKindOfTimetableNamesTheOtherParties) {
    // Two clients with separate sign-ins, so the student's own timetable and the teacher's
    // searches each use their own session.
    CurlClient student(*service);
    ASSERT_TRUE(student.signInFully(DemoService::student()));
    CurlClient teacher(*service);
    ASSERT_TRUE(teacher.signInFully(DemoService::teacher()));
    // The teacher list is used twice: to find one teacher's id by caption prefix, and to build the
    // known teacher names below.
    const QJsonArray teachers =
        getArray(teacher, QStringLiteral("/api/ComboBoxHelperApi/GetTanar?_=1"));
    QString kovacs;
    // Matches by prefix because a caption can carry more text after the name; the last matching
    // entry's Value is kept.
    for (const QJsonValue &value : teachers)
        if (value.toObject()
                .value(QStringLiteral("Text"))
                .toString()
                .startsWith(QStringLiteral("Kovács Katalin")))
            kovacs = value.toObject().value(QStringLiteral("Value")).toString();
    ASSERT_FALSE(kovacs.isEmpty());
    QString physicsRoom;
    // The room is matched by its exact caption.
    for (const QJsonValue &value :
         getArray(teacher, QStringLiteral("/api/ComboBoxHelperApi/GetTeremList?_=1")))
        if (value.toObject().value(QStringLiteral("Text")).toString() ==
            QStringLiteral("Fizika előadó"))
            physicsRoom = value.toObject().value(QStringLiteral("Value")).toString();
    ASSERT_FALSE(physicsRoom.isEmpty());

    // One timetable kind: a label for the trace, the client that asks, and the query path without
    // the week tail.
    struct Case {
        const char *name;
        const CurlClient *curl;
        QString path;
        // Which line of the title names a person (teacher) and which a place (room); -1: none.
        int teacherLine;
        int roomLine;
    };
    const Case cases[] = {
        {"student's own", &student,
         QStringLiteral("/api/CalendarApi/"
                        "GetTanuloOrarend?tanarId=-1&osztalyCsoportId=-1&tanuloId=-1&teremId=-1"),
         1, 2},
        {"another teacher's", &teacher, search(kovacs, QStringLiteral("-1"), QStringLiteral("-1")),
         -1, 2},
        {"a room's", &teacher, search(QStringLiteral("-1"), QStringLiteral("-1"), physicsRoom), 2,
         -1},
    };
    // A known name is a list caption cut before its first " (", or the whole caption if it has
    // none; one more fixed name is appended by hand.
    QStringList teacherNames;
    for (const QJsonValue &value : teachers)
        teacherNames << value.toObject()
                            .value(QStringLiteral("Text"))
                            .toString()
                            .section(QLatin1String(" ("), 0, 0);
    teacherNames << QStringLiteral("Vincze Gábor");
    // SCOPED_TRACE adds the case name to every failure raised inside this loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int lessons = 0;
        for (const QJsonValue &value : getArray(*c.curl, c.path + week(monday))) {
            const QJsonObject event = value.toObject();
            // Events without a category, and those with category "Rendezvény", are not counted as
            // lessons and carry no title check.
            if (event.value(QStringLiteral("TantargyKategoria")).isNull() ||
                event.value(QStringLiteral("TantargyKategoria")).toString() ==
                    QStringLiteral("Rendezvény"))
                continue;
            ++lessons;
            const QStringList parts = titleParts(event);
            // ASSERT ends the whole test, not just this case, because indexing the configured
            // lines needs all three parts.
            ASSERT_EQ(parts.size(), 3);
            if (c.teacherLine >= 0) {
                EXPECT_TRUE(teacherNames.contains(parts.at(c.teacherLine)))
                    << parts.at(c.teacherLine).toStdString();
            }
            // The room line must match no known teacher name, which catches a title whose lines
            // are swapped.
            if (c.roomLine >= 0) {
                EXPECT_FALSE(teacherNames.contains(parts.at(c.roomLine)));
            }
        }
        // Each timetable kind must yield at least five counted lessons in the test week.
        EXPECT_GE(lessons, 5);
    }
}

} // namespace
