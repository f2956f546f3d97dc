/*
 * Checks BuildLessonGrid, which places calendar lessons into cells addressed by weekday and lesson
 * number, and the FirstShownLesson/LastShownLesson range it reports. A local Lesson helper builds
 * single event objects so each case sets its own date, number, title and category. GridMentions
 * scans every cell to prove that an excluded lesson leaves no trace in any text field. The cases
 * fix which lessons get a cell: weekdays only, numbers 0 to 10, a parseable date and a whole
 * number. They also fix how a title splits into three lines, and how lessons sharing a slot are
 * merged for a class but replaced for every other kind.
 */
#include "timetable/LessonGrid.h"

#include "TestSupport.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Shapes an element like a reply event: the date gets a midnight time suffix in the server's
// format. The default category is non-null, so the element counts as a lesson.
QJsonObject Lesson(const QString &date, int lesson, const QString &title,
                   const QString &category = QStringLiteral("Matematika")) {
    return {{QStringLiteral("TantargyKategoria"), category},
            {QStringLiteral("datum"), date + QStringLiteral("T00:00:00")},
            {QStringLiteral("hanyadikora"), lesson},
            {QStringLiteral("title"), title}};
}

// True when some cell of the whole grid (all 16 rows) holds the text in any field.
bool GridMentions(const LessonGrid &grid, const QString &text) {
    // Days start at 1 because cell(1, n) is Monday in these tests. Lesson numbers start at 0 so
    // that lesson 0 is scanned too.
    for (int day = 1; day <= LessonGrid::DayCount; ++day) {
        for (int lesson = 0; lesson < LessonGrid::LessonCount; ++lesson) {
            const TimetableCell &cell = grid.cell(day, lesson);
            // All five text fields are checked, so an excluded lesson cannot hide in, for example,
            // the category alone.
            for (const QString *field :
                 {&cell.Title, &cell.Category, &cell.Line1, &cell.Line2, &cell.Line3}) {
                if (field->contains(text))
                    return true;
            }
        }
    }
    return false;
}

// 2021-09-06 is a Monday, so these dates map to grid days 1, 2 and 5. Saturday falls outside the
// grid.
const QString monday = QStringLiteral("2021-09-06");
const QString tuesday = QStringLiteral("2021-09-07");
const QString friday = QStringLiteral("2021-09-10");
const QString saturday = QStringLiteral("2021-09-11");

} // namespace

// The Teacher kind is used here; for a single lesson per slot the kind does not change placement.
TEST(LessonGrid, LessonsArePlacedByWeekdayAndNumber) {
    const LessonGrid grid =
        BuildLessonGrid(TimetableKind::Teacher, FixtureArray(QStringLiteral("calendar_week.json")));

    // Title keeps the full text with its breaks, while Line1 to Line3 hold the split parts.
    const TimetableCell &math = grid.cell(1, 1);
    EXPECT_EQ(math.Title, QStringLiteral("Matematika\n9.A\n205"));
    EXPECT_EQ(math.Category, QStringLiteral("Matematika"));
    EXPECT_EQ(math.Line1, QStringLiteral("Matematika"));
    EXPECT_EQ(math.Line2, QStringLiteral("9.A"));
    EXPECT_EQ(math.Line3, QStringLiteral("205"));
    EXPECT_EQ(grid.cell(2, 3).Line2, QStringLiteral("10.B"));

    // A one-line title fills only Line1. Unlike the day list, it is not repeated as the last part.
    const TimetableCell &history = grid.cell(3, 4);
    EXPECT_EQ(history.Line1, QStringLiteral("Történelem"));
    EXPECT_TRUE(history.Line2.isEmpty());
    EXPECT_TRUE(history.Line3.isEmpty());

    // The null-category event of lesson 0, the Saturday lesson and lesson 11 stay out.
    EXPECT_TRUE(grid.rowIsEmpty(0));
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Tanévnyitó")));
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Szakkör")));
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Informatika")));
    // Lesson 11 is not placed and no lesson 0 is placed, so the range keeps its default of 1 to 6.
    EXPECT_EQ(grid.FirstShownLesson, 1);
    EXPECT_EQ(grid.LastShownLesson, 6);
}

// When no lesson 0 is placed, the range starts at 1; when one is, it starts at 0. The range spans
// at least six lessons and grows to the highest placed lesson. For example, lessons 0 and 3 give 0
// to 5, while lessons 0 and 8 give 0 to 8. Lesson 0 counts only when it falls on a weekday and has
// a non-blank title. Lessons 11 and -1 are not placed, so they leave the default of 1 to 6.
TEST(LessonGrid, FirstAndLastShownLessons) {
    struct Case {
        const char *why;
        QJsonArray reply;
        int first;
        int last;
    };
    const std::vector<Case> cases = {
        {"no lessons", {}, 1, 6},
        {"lessons end at 3 without lesson 0",
         {Lesson(monday, 1, "a"), Lesson(friday, 3, "b")},
         1,
         6},
        {"lessons end at 3 with lesson 0", {Lesson(tuesday, 0, "a"), Lesson(monday, 3, "b")}, 0, 5},
        {"lesson 0 on Friday and 8", {Lesson(friday, 0, "a"), Lesson(monday, 8, "b")}, 0, 8},
        {"lesson 10 is the last placed", {Lesson(monday, 2, "a"), Lesson(tuesday, 10, "b")}, 1, 10},
        {"lesson 11 is not placed", {Lesson(monday, 2, "a"), Lesson(tuesday, 11, "b")}, 1, 6},
        {"lesson 0 on a Saturday", {Lesson(saturday, 0, "a"), Lesson(monday, 7, "b")}, 1, 7},
        {"lesson 0 with a blank title", {Lesson(monday, 0, "  "), Lesson(monday, 2, "b")}, 1, 6},
        {"a negative lesson", {Lesson(monday, -1, "a")}, 1, 6},
    };
    // The Own kind is used throughout; the range depends only on which lessons were placed.
    for (const Case &c : cases) {
        const LessonGrid grid = BuildLessonGrid(TimetableKind::Own, c.reply);
        EXPECT_EQ(grid.FirstShownLesson, c.first) << c.why;
        EXPECT_EQ(grid.LastShownLesson, c.last) << c.why;
    }
}

// Several lessons in the same slot, Monday lesson 2, are combined differently for a class than for
// the other kinds.
TEST(LessonGrid, LessonsSharingASlot) {
    const QJsonObject math = Lesson(monday, 2, QStringLiteral("Matematika\n9.A/1\nBalogh Anna"),
                                    QStringLiteral("Matematika"));
    const QJsonObject english = Lesson(monday, 2, QStringLiteral("Angol nyelv\n9.A/2\nKiss Péter"),
                                       QStringLiteral("Angol nyelv"));
    const QJsonObject german =
        Lesson(monday, 2, QStringLiteral("Német nyelv"), QStringLiteral("Német nyelv"));
    const QJsonObject blankCategory =
        Lesson(monday, 2, QStringLiteral("Testnevelés"), QStringLiteral(" "));
    const QJsonObject swimming =
        Lesson(monday, 2, QStringLiteral("Úszás\n9.B\nUszoda"), QStringLiteral("Testnevelés"));
    // For a class, merged titles are joined with "|", and each title keeps its own inner breaks.
    const QString twoTitles =
        QStringLiteral("Matematika\n9.A/1\nBalogh Anna|Angol nyelv\n9.A/2\nKiss Péter");

    struct Case {
        const char *why;
        TimetableKind kind;
        QJsonArray reply;
        TimetableCell expected;
    };
    // For a class, Title, Line1 and Line2 are joined with "|", Line3 with "/", and Category with
    // the first four characters of each category. For example, Matematika and Angol nyelv give
    // "Mate|Ango". A lesson with an empty line still adds its separator after a non-empty value,
    // as in "9.A/1|9.A/2|". When a field so far is blank, the next lesson's value replaces it
    // whole and without a separator. The blank category " " therefore becomes "Testnevelés", not a
    // four-character cut.
    std::vector<Case> cases = {
        {"a class merges its groups, categories by their first four characters",
         TimetableKind::Class,
         {math, english},
         {twoTitles, QStringLiteral("Mate|Ango"), QStringLiteral("Matematika|Angol nyelv"),
          QStringLiteral("9.A/1|9.A/2"), QStringLiteral("Balogh Anna/Kiss Péter")}},
        {"a merged category stays whole; missing lines still get their separator",
         TimetableKind::Class,
         {math, english, german},
         {twoTitles + QStringLiteral("|Német nyelv"), QStringLiteral("Mate|Ango|Néme"),
          QStringLiteral("Matematika|Angol nyelv|Német nyelv"), QStringLiteral("9.A/1|9.A/2|"),
          QStringLiteral("Balogh Anna/Kiss Péter/")}},
        {"an emoji counts as one of the four characters",
         TimetableKind::Class,
         {Lesson(monday, 2, QStringLiteral("Gitár"), QString::fromUtf8("\xF0\x9F\x8E\xB8Zeneklub")),
          Lesson(monday, 2, QStringLiteral("Kórus"), QString::fromUtf8("Ének\xF0\x9F\x8E\xB5"))},
         {QStringLiteral("Gitár|Kórus"), QString::fromUtf8("\xF0\x9F\x8E\xB8Zen|Ének"),
          QStringLiteral("Gitár|Kórus"), QString(), QString()}},
        {"blank fields take the next group's value",
         TimetableKind::Class,
         {blankCategory, swimming},
         {QStringLiteral("Testnevelés|Úszás\n9.B\nUszoda"), QStringLiteral("Testnevelés"),
          QStringLiteral("Testnevelés|Úszás"), QStringLiteral("9.B"), QStringLiteral("Uszoda")}},
    };
    // Every other kind shows the later lesson of the slot.
    for (TimetableKind kind : {TimetableKind::Own, TimetableKind::Teacher, TimetableKind::Room}) {
        // Adds one replacement case for each non-class kind: the cell ends up equal to the later
        // lesson alone.
        cases.push_back({"the later lesson replaces the earlier",
                         kind,
                         {math, english},
                         {QStringLiteral("Angol nyelv\n9.A/2\nKiss Péter"),
                          QStringLiteral("Angol nyelv"), QStringLiteral("Angol nyelv"),
                          QStringLiteral("9.A/2"), QStringLiteral("Kiss Péter")}});
    }
    // Each case reads Monday lesson 2. A failure prints all five fields, since the cell comparison
    // alone does not show which field differs.
    for (const Case &c : cases) {
        const TimetableCell cell = BuildLessonGrid(c.kind, c.reply).cell(1, 2);
        EXPECT_EQ(cell, c.expected)
            << c.why << " (kind " << static_cast<int>(c.kind) << ")\n"
            << cell.Title.toStdString() << " / " << cell.Category.toStdString() << " / "
            << cell.Line1.toStdString() << " / " << cell.Line2.toStdString() << " / "
            << cell.Line3.toStdString();
    }
}

// Line3 takes everything after the second break, so further breaks stay inside it, as "C\nD"
// shows. Two lone CRs are two breaks, which leaves Line2 empty in "A\r\rB".
TEST(LessonGrid, TheThirdLineKeepsFurtherBreaks) {
    struct Case {
        QString title;
        QString line1;
        QString line2;
        QString line3;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("A\nB\nC\nD"), QStringLiteral("A"), QStringLiteral("B"),
         QStringLiteral("C\nD")},
        {QStringLiteral("A\nB"), QStringLiteral("A"), QStringLiteral("B"), {}},
        // A CR LF pair is one break; any other control character, a lone CR too, is one.
        {QStringLiteral("A\r\nB"), QStringLiteral("A"), QStringLiteral("B"), {}},
        {QStringLiteral("Német nyelv\r\n8.a\r\nDíszterem"), QStringLiteral("Német nyelv"),
         QStringLiteral("8.a"), QStringLiteral("Díszterem")},
        {QStringLiteral("A\r\rB"), QStringLiteral("A"), {}, QStringLiteral("B")},
    };
    // Each title is placed alone as Monday lesson 1 of a Room grid, so only the split is tested.
    for (const Case &c : cases) {
        const TimetableCell cell =
            BuildLessonGrid(TimetableKind::Room, {Lesson(monday, 1, c.title)}).cell(1, 1);
        EXPECT_EQ(cell.Line1, c.line1) << c.title.toStdString();
        EXPECT_EQ(cell.Line2, c.line2) << c.title.toStdString();
        EXPECT_EQ(cell.Line3, c.line3) << c.title.toStdString();
    }
}

// A date written with dots cannot be read, "harmadik" is not a number, and 1.5 is not a whole
// number, so these three lessons are left out. The lesson number "2", given as a numeric string,
// is accepted and placed at lesson 2.
TEST(LessonGrid, LessonsWithoutAUsableDateOrNumberStayOut) {
    const QJsonArray reply = JsonArray(R"([
        {"TantargyKategoria": "Rajz", "datum": "2021.09.06", "hanyadikora": 1, "title": "Rajz"},
        {"TantargyKategoria": "Ének", "datum": "2021-09-06T00:00:00", "hanyadikora": "harmadik",
         "title": "Ének"},
        {"TantargyKategoria": "Etika", "datum": "2021-09-06T00:00:00", "hanyadikora": 1.5,
         "title": "Etika"},
        {"TantargyKategoria": "Dráma", "datum": "2021-09-06T00:00:00", "hanyadikora": "2",
         "title": "Dráma"}
    ])");
    const LessonGrid grid = BuildLessonGrid(TimetableKind::Teacher, reply);
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Rajz")));
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Ének")));
    EXPECT_FALSE(GridMentions(grid, QStringLiteral("Etika")));
    EXPECT_EQ(grid.cell(1, 2).Line1, QStringLiteral("Dráma"));
}
