/*
 * Checks how a calendar reply, a JSON array of events, becomes the text lines of a day list, along
 * with the helpers SplitTitle, LessonDate and IsLesson that the list relies on. Each test builds a
 * reply from a fixture file or inline JSON through the TestSupport helpers and compares the result
 * with literal expectations. Together the cases fix which elements count as lessons, how many
 * title parts each timetable kind prints, and when a date header is written. They also fix how
 * dates and title parts are cut by characters, so a surrogate pair is never split.
 */
#include "timetable/DayList.h"
#include "timetable/CalendarEvent.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(DayList, TeacherClassAndRoomListsShowThreePartsAndSkipNonLessons) {
    // Each day block is a date header, then one line per lesson indented by three spaces with the
    // lesson number, then a line holding a single space. The last block has no trailing separator.
    // The Wednesday line shows an empty middle part between two commas and the first part repeated
    // as the last. This is because a title without breaks gives the same text as first and last
    // (see the SplitTitle cases below). Saturday and lesson 11 still appear here, unlike in the
    // lesson grid.
    const QStringList expected = {
        QStringLiteral("2021-09-06, hétfő"),
        QStringLiteral("   1. Matematika, 9.A, 205"),
        QStringLiteral("   2. Angol nyelv, 9.A, 112"),
        QStringLiteral(" "),
        QStringLiteral("2021-09-07, kedd"),
        QStringLiteral("   3. Fizika, 10.B, Labor"),
        QStringLiteral(" "),
        QStringLiteral("2021-09-08, szerda"),
        QStringLiteral("   4. Történelem, , Történelem"),
        QStringLiteral(" "),
        QStringLiteral("2021-09-10, péntek"),
        QStringLiteral("   11. Informatika, 11.C, 301"),
        QStringLiteral(" "),
        QStringLiteral("2021-09-11, szombat"),
        QStringLiteral("   1. Szakkör, 9.A, 101"),
    };
    // The same reply serves every kind, so any difference between kinds shows up as a mismatch
    // against the single expected list.
    const QJsonArray reply = FixtureArray(QStringLiteral("calendar_week.json"));
    // For Teacher, Class and Room the teacher flag makes no difference. The kind is streamed as a
    // number so that a failure names the case.
    for (TimetableKind kind : {TimetableKind::Teacher, TimetableKind::Class, TimetableKind::Room}) {
        EXPECT_EQ(DayListLines(reply, kind, true), expected) << static_cast<int>(kind);
        EXPECT_EQ(DayListLines(reply, kind, false), expected) << static_cast<int>(kind);
    }
    // A student's or guardian's own timetable lists three parts as well.
    EXPECT_EQ(DayListLines(reply, TimetableKind::Own, false), expected);
}

// Only the Own kind with the teacher flag set drops the third part. A one-line title then leaves
// the empty middle behind a trailing comma and space.
TEST(DayList, ATeachersOwnTimetableListsTwoParts) {
    const QStringList lines =
        DayListLines(FixtureArray(QStringLiteral("calendar_week.json")), TimetableKind::Own, true);
    // Fifteen lines, the same count as the three-part list, so headers and separators are laid out
    // identically and the same indexes apply.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[1], QStringLiteral("   1. Matematika, 9.A"));
    EXPECT_EQ(lines[8], QStringLiteral("   4. Történelem, "));
    EXPECT_EQ(lines[14], QStringLiteral("   1. Szakkör, 9.A"));
}

// A header is written whenever a lesson's date differs from the previous lesson's, without
// grouping. Here 2021-09-07 is headed twice because the 2021-09-06 lesson sits between its two
// lessons.
TEST(DayList, ADateGetsAHeaderEachTimeItComesBack) {
    const QJsonArray reply = JsonArray(R"([
        {"TantargyKategoria": "Kémia", "datum": "2021-09-07T00:00:00", "hanyadikora": 2,
         "title": "Kémia"},
        {"TantargyKategoria": "Biológia", "datum": "2021-09-06T00:00:00", "hanyadikora": 1,
         "title": "Biológia"},
        {"TantargyKategoria": "Ének", "datum": "2021-09-07T00:00:00", "hanyadikora": "5",
         "title": "Ének"}
    ])");
    // The third element sends its lesson number as the string "5" and still prints as 5.
    EXPECT_EQ(
        DayListLines(reply, TimetableKind::Room, false),
        QStringList({QStringLiteral("2021-09-07, kedd"), QStringLiteral("   2. Kémia, , Kémia"),
                     QStringLiteral(" "), QStringLiteral("2021-09-06, hétfő"),
                     QStringLiteral("   1. Biológia, , Biológia"), QStringLiteral(" "),
                     QStringLiteral("2021-09-07, kedd"), QStringLiteral("   5. Ének, , Ének")}));
}

// The first element drops out because its category is null, the second because it has no category
// key, and the third because it is not an object. Nothing remains, so no header is written either.
TEST(DayList, AReplyWithoutLessonsGivesAnEmptyList) {
    const QJsonArray reply = JsonArray(R"([
        {"TantargyKategoria": null, "datum": "2021-09-06T00:00:00", "hanyadikora": 0,
         "title": "Tanévnyitó"},
        {"datum": "2021-09-06T00:00:00", "hanyadikora": 1, "title": "Nincs kategória"},
        "nem objektum"
    ])");
    EXPECT_TRUE(DayListLines(reply, TimetableKind::Class, false).isEmpty());
    // An empty array gives no lines whatever the kind or teacher flag.
    EXPECT_TRUE(DayListLines(QJsonArray(), TimetableKind::Own, true).isEmpty());
}

// SplitTitle returns the text before the first break as first, the text after the last break as
// last, and everything between as middle.
TEST(DayList, SplitTitleTakesTheTextBeforeTheFirstAndAfterTheLastBreak) {
    struct Case {
        QString title;
        QString first;
        QString middle;
        QString last;
    };
    // A break is any control character, as the tab, unit separator and lone CR show; a CR LF pair
    // counts once. A title without breaks gives the same text as first and last, with an empty
    // middle. A leading and a trailing break leave first and last empty. A null title gives three
    // empty parts.
    const std::vector<Case> cases = {
        {QStringLiteral("Matematika"),
         QStringLiteral("Matematika"),
         {},
         QStringLiteral("Matematika")},
        {QStringLiteral("Matematika\n9.A"),
         QStringLiteral("Matematika"),
         {},
         QStringLiteral("9.A")},
        {QStringLiteral("Matematika\n9.A\n205"), QStringLiteral("Matematika"),
         QStringLiteral("9.A"), QStringLiteral("205")},
        // Everything between the first and the last break is the middle, breaks included.
        {QStringLiteral("Fizika\t10.B\u001fNagy Éva\r112"), QStringLiteral("Fizika"),
         QStringLiteral("10.B\u001fNagy Éva"), QStringLiteral("112")},
        {QStringLiteral("\nA\n"), {}, QStringLiteral("A"), {}},
        // A CR LF pair is one break.
        {QStringLiteral("Német nyelv\r\n8.a\r\nDíszterem"), QStringLiteral("Német nyelv"),
         QStringLiteral("8.a"), QStringLiteral("Díszterem")},
        {QString(), {}, {}, {}},
    };
    for (const Case &c : cases) {
        const TitleParts parts = SplitTitle(c.title);
        EXPECT_EQ(parts.first, c.first) << c.title.toStdString();
        EXPECT_EQ(parts.middle, c.middle) << c.title.toStdString();
        EXPECT_EQ(parts.last, c.last) << c.title.toStdString();
    }
}

// The 250-character cut counts code points, not UTF-16 units. Here first is 249 letters plus the
// emoji's surrogate pair, 251 units, and the emoji survives as a whole. With no break in the
// title, last equals first.
TEST(DayList, SplitTitleCountsAnEmojiAsOneCharacter) {
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    // 249 letters and then the emoji: the 250th character is the emoji, whole.
    const QString title = QString(249, QLatin1Char('x')) + guitar + QStringLiteral("klub");
    const TitleParts parts = SplitTitle(title);
    EXPECT_EQ(parts.first, QString(249, QLatin1Char('x')) + guitar);
    EXPECT_TRUE(parts.first.isValidUtf16());
    EXPECT_EQ(parts.last, parts.first);
}

// The date is cut to ten code points. "2021-09-0" plus the emoji is exactly ten, so the emoji
// stays whole and the trailing "x" is dropped.
TEST(DayList, ADateCutToTenCharactersKeepsAnEmojiWhole) {
    // Nine characters and then an emoji: the date's tenth character is the whole emoji.
    const QString date = QStringLiteral("2021-09-0") + QString::fromUtf8("\xF0\x9F\x8E\xB8");
    // The date is spliced into the JSON text and passed as UTF-8, so the parser receives the emoji
    // as a single code point.
    const QJsonArray reply = JsonArray(QStringLiteral(R"([{"TantargyKategoria": "Ének",
        "datum": "%1x", "hanyadikora": 1, "title": "Ének"}])")
                                           .arg(date)
                                           .toUtf8()
                                           .constData());
    const QStringList lines = DayListLines(reply, TimetableKind::Room, false);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(date + QStringLiteral(", "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].isValidUtf16());
}

// LessonDate gives the first ten characters of a string, leaving a shorter string whole. A number
// or boolean is turned into its text, such as 20210906 into "20210906". A null, an object or a
// missing "datum" key gives an empty string.
TEST(DayList, TheLessonDateIsTheFirstTenCharactersOfDatumAsSent) {
    const struct {
        const char *members;
        const char *date;
    } cases[] = {
        {R"("datum": "2021-09-06T00:00:00")", "2021-09-06"},
        {R"("datum": "2021-09")", "2021-09"},
        {R"("datum": 20210906)", "20210906"},
        {R"("datum": true)", "true"},
        {R"("datum": null)", ""},
        {R"("datum": {"nap": 6})", ""},
        {R"("nap": "2021-09-06")", ""},
    };
    for (const auto &c : cases) {
        const QJsonObject lesson =
            QJsonDocument::fromJson(QByteArray("{") + c.members + "}").object();
        EXPECT_EQ(LessonDate(lesson), QString::fromUtf8(c.date)) << c.members;
    }
}

// Only the exact key "TantargyKategoria" with a non-null value makes a lesson. An empty string,
// zero, false and an empty object all count. A key differing only in letter case does not.
TEST(DayList, AnElementIsALessonWhenItsCategoryIsThereAndNotNull) {
    const struct {
        const char *members;
        bool lesson;
    } cases[] = {
        {R"("TantargyKategoria": "Fizika")", true},  {R"("TantargyKategoria": "")", true},
        {R"("TantargyKategoria": 0)", true},         {R"("TantargyKategoria": false)", true},
        {R"("TantargyKategoria": {})", true},        {R"("TantargyKategoria": null)", false},
        {R"("tantargykategoria": "Fizika")", false}, {R"("datum": "2021-09-06")", false},
    };
    for (const auto &c : cases) {
        const QJsonObject element =
            QJsonDocument::fromJson(QByteArray("{") + c.members + "}").object();
        EXPECT_EQ(IsLesson(element), c.lesson) << c.members;
    }
}

// Each part is cut to 250 characters on its own, from the part's start. The last part "y" plus 300
// letters keeps the "y" and 249 letters.
TEST(DayList, SplitTitleCutsEachPartTo250Characters) {
    const QString longText(300, QLatin1Char('x'));
    const TitleParts parts = SplitTitle(longText + QLatin1Char('\n') + longText +
                                        QLatin1Char('\n') + QStringLiteral("y") + longText);
    EXPECT_EQ(parts.first, longText.left(250));
    EXPECT_EQ(parts.middle, longText.left(250));
    EXPECT_EQ(parts.last, (QStringLiteral("y") + longText).left(250));
}
