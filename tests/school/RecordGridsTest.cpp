/*
 * Tests reading service grids into string tables. A wrapped reply carries a Total and a Data list,
 * and each object in Data becomes a numbered row in the layout's column order. Dates are cut at
 * their "T" and teacher names get a trailing dot. Selection texts for the homework and test views
 * are built from a finished row. Replies of the wrong shape fail with an error and give no rows.
 */
#include "school/RecordGrids.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Puts the reply inside a JSON array, the form ReadWrappedGrid is given here; an array reply such
// as "[]" becomes a nested array.
QJsonValue wrapped(const QByteArray &grid) {
    return QJsonDocument::fromJson("[" + grid + "]").array();
}

// Only text that has a "T" is cut. "2021-03-15" without one gives an empty string, not the text
// itself.
TEST(RecordGridsTest, DatesAreCutAtTheirT) {
    EXPECT_EQ(CutAtT(QStringLiteral("2021-03-15T00:00:00")), QStringLiteral("2021-03-15"));
    EXPECT_EQ(CutAtT(QStringLiteral("2021-03-15")), QString());
    EXPECT_EQ(CutAtT(QString()), QString());
}

// The counter is the reply's Total, 112, as text, although only one row arrived. The row starts
// with its number and a dot and puts the deadline before the date it was set, and the teacher name
// gets a dot. The selection title repeats the number and deadline, with a space after "(".
TEST(RecordGridsTest, HomeworkCounterIsTheServicesTotalRowsAreThoseReceived) {
    const GridTable table = ReadWrappedGrid(
        wrapped(R"({"Total":112,"Data":[{"HaziFeladatRogzitesDatuma":"2024-11-18T00:00:00",
            "HaziFeladatHatarido":"2024-11-21T00:00:00","TantargyNev":"Fizika",
            "TanarNeve":"Nagy Éva","HaziFeladaSzoveg":"Tankönyv 45. oldal"}],"Errors":[]})"),
        HomeworkLayout());
    ASSERT_TRUE(table.ok()) << table.error.toStdString();
    EXPECT_EQ(table.total, QStringLiteral("112"));
    ASSERT_EQ(table.rows.size(), 1);
    EXPECT_EQ(table.rows.at(0),
              (QStringList{QStringLiteral("1."), QStringLiteral("2024-11-21"),
                           QStringLiteral("2024-11-18"), QStringLiteral("Fizika"),
                           QStringLiteral("Nagy Éva."), QStringLiteral("Tankönyv 45. oldal")}));
    const HomeworkSelection selection = HomeworkSelectionTexts(table.rows.at(0));
    EXPECT_EQ(selection.title, QStringLiteral("1. házi feladat ( Beadás legkésőbb: 2024-11-21)"));
    EXPECT_EQ(selection.text, QStringLiteral("Tankönyv 45. oldal"));
}

// Test rows also carry the teacher in column 3 with a dot. Lesson-to-log rows keep the date text
// as sent, since it has no "T", and write the lesson as "3." next to the row number "2.".
TEST(RecordGridsTest, TestsAndLessonsToLogRows) {
    const GridTable tests =
        ReadWrappedGrid(wrapped(R"({"Total":1,"Data":[{"SzamonkeresDatuma":"2024-11-25T00:00:00",
            "TargyNev":"Kémia","TanarNev":"Farkas László","ErtekelesModNev":"Témazáró dolgozat",
            "SzamonkeresMegnevezes":"Oldatok"}]})"),
                        TestsLayout());
    ASSERT_TRUE(tests.ok());
    EXPECT_EQ(TestSelectionText(tests.rows.at(0)),
              QStringLiteral("1. számonkérés, (2024-11-25): Oldatok"));
    EXPECT_EQ(tests.rows.at(0).at(3), QStringLiteral("Farkas László."));

    const GridTable lessons = ReadWrappedGrid(
        wrapped(R"({"Total":2,"Data":[{"OraKezdeteDateST":"2024.11.18. 08:00","Oraszam":1,
            "TargyNevForNyomtatvany":"Történelem","OsztalyNev":"9.a","TanarNev":"Nagy Péter"},
            {"OraKezdeteDateST":"2024.11.18. 09:55","Oraszam":3,
            "TargyNevForNyomtatvany":"Földrajz","OsztalyNev":"10.b német","TanarNev":"Nagy Péter"}]})"),
        LessonsToLogLayout());
    ASSERT_TRUE(lessons.ok());
    EXPECT_EQ(lessons.rows.at(1),
              (QStringList{QStringLiteral("2."), QStringLiteral("2024.11.18. 09:55"),
                           QStringLiteral("3."), QStringLiteral("Földrajz"),
                           QStringLiteral("10.b német"), QStringLiteral("Nagy Péter")}));
}

// A Total of 0 with an empty Data list is still ok, and the counter reads "0".
TEST(RecordGridsTest, AnEmptyGridHasItsTotalAndNoRows) {
    const GridTable table =
        ReadWrappedGrid(wrapped(R"({"Total":0,"Data":[]})"), LessonsToLogLayout());
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.total, QStringLiteral("0"));
    EXPECT_TRUE(table.rows.isEmpty());
}

// ReadGridRows takes the bare array, with no Total. Its row numbers have no dot, and the birth
// date is cut at its "T".
TEST(RecordGridsTest, ClassOverviewNumbersRowsWithoutADot) {
    const QJsonArray data =
        QJsonDocument::fromJson(
            R"([{"TanuloNeve":"Ádám Anna","OktatasiAzonosito":"71234567890","AnyjaNeve":"Kiss Éva",
            "SzuletesiHely":"Szeged","SzuletesiIdo":"2009-03-15T00:00:00"}])")
            .array();
    const GridTable table = ReadGridRows(data, ClassOverviewLayout());
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.rows.at(0),
              (QStringList{QStringLiteral("1"), QStringLiteral("Ádám Anna"),
                           QStringLiteral("71234567890"), QStringLiteral("Kiss Éva"),
                           QStringLiteral("Szeged"), QStringLiteral("2009-03-15")}));
}

// Each reply is refused: a missing member, an entry that is not an object, Data that is not a
// list, no Total, and an empty array where an object is expected. None of them leaves part of a
// table.
TEST(RecordGridsTest, RepliesOfTheWrongShapeAreRefusedWithAReason) {
    const QByteArray replies[] = {
        R"({"Data":[{"SzamonkeresDatuma":"2024-11-25T00:00:00"}],"Total":1})", // members missing
        R"({"Data":[1],"Total":1})",                                           // not an object
        R"({"Data":{},"Total":0})",                                            // not a list
        R"({"Data":[]})",                                                      // no total
        R"([])",
    };
    for (const QByteArray &reply : replies) {
        const GridTable table = ReadWrappedGrid(wrapped(reply), TestsLayout());
        EXPECT_FALSE(table.ok()) << reply.constData();
        EXPECT_TRUE(table.rows.isEmpty());
    }
}

} // namespace
