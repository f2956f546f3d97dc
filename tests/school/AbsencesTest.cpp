/*
 * Tests how JSON absence records become a grid. Each day is a block, newest first, with its
 * lessons in ascending order and an empty row between blocks. A second record for the same lesson
 * takes the place of the first. A record with a missing or mistyped member makes the whole grid
 * fail with no rows. The tests also read the Data member out of a service reply and hide columns
 * by giving them zero width. The record helper fills teacher, justification and topic with fixed
 * values, so each test varies only the date, lesson, subject and kind.
 */
#include "school/Absences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject record(const QString &date, int lesson, const QString &subject,
                   const QString &kind = QStringLiteral("Hiányzás")) {
    return QJsonObject{{QStringLiteral("MulasztasDatum"), date},
                       {QStringLiteral("Oraszam"), lesson},
                       {QStringLiteral("Targy"), subject},
                       {QStringLiteral("TanarNeve"), QStringLiteral("Nagy Péter")},
                       {QStringLiteral("MulasztasTipus_DNAME"), kind},
                       {QStringLiteral("IgazolasTipus_DNAME"), QStringLiteral("Orvosi igazolás")},
                       {QStringLiteral("Igazolt_BNAME"), QStringLiteral("Igen")},
                       {QStringLiteral("Tema"), QStringLiteral("Róma")}};
}

// Columns 0 and 1 of every row, for comparing block layouts.
QStringList firstColumns(const QList<QStringList> &rows) {
    QStringList out;
    for (const QStringList &row : rows) {
        // Every row is checked for width, including the heading and separator rows, so those must
        // also have AbsenceColumns cells.
        EXPECT_EQ(row.size(), AbsenceColumns);
        // An empty separator row shows up as "|" in the joined list.
        out.append(row.value(0) + QLatin1Char('|') + row.value(1));
    }
    return out;
}

// Two records on 2024-11-19, given as lessons 5 and 2, come out as 2 then 5 under one heading
// whose second cell is the weekday. The older 2024-11-12 block follows. Lesson cells have three
// leading spaces and end in ". óra".
TEST(AbsenceGridTest, DaysNewestFirstLessonsInOrderOneEmptyRowBetween) {
    const QJsonArray records{
        record(QStringLiteral("2024-11-19T00:00:00"), 5, QStringLiteral("Fizika")),
        record(QStringLiteral("2024-11-19T00:00:00"), 2, QStringLiteral("Kémia")),
        record(QStringLiteral("2024-11-12T00:00:00"), 0, QStringLiteral("Matematika"))};
    const AbsenceGrid grid = BuildAbsenceGrid(records);
    ASSERT_TRUE(grid.ok());
    EXPECT_EQ(
        firstColumns(grid.rows),
        (QStringList{QStringLiteral("2024-11-19|kedd"), QStringLiteral("   2. óra|Kémia"),
                     QStringLiteral("   5. óra|Fizika"), QStringLiteral("|"),
                     QStringLiteral("2024-11-12|kedd"), QStringLiteral("   0. óra|Matematika")}));
    // A full row holds lesson, subject, kind, justification type, justified flag, teacher and
    // topic, in that order.
    EXPECT_EQ(grid.rows.at(1),
              (QStringList{QStringLiteral("   2. óra"), QStringLiteral("Kémia"),
                           QStringLiteral("Hiányzás"), QStringLiteral("Orvosi igazolás"),
                           QStringLiteral("Igen"), QStringLiteral("Nagy Péter"),
                           QStringLiteral("Róma")}));
}

// Both records are lesson 3 of the same day. The grid has one heading and one lesson row, and that
// row has the kind of the second record, "Hiányzás", not "Késés".
TEST(AbsenceGridTest, TheLaterRecordOfOneLessonWins) {
    const QJsonArray records{
        record(QStringLiteral("2024-11-19T00:00:00"), 3, QStringLiteral("Fizika"),
               QStringLiteral("Késés")),
        record(QStringLiteral("2024-11-19T00:00:00"), 3, QStringLiteral("Fizika"))};
    const AbsenceGrid grid = BuildAbsenceGrid(records);
    ASSERT_EQ(grid.rows.size(), 2);
    EXPECT_EQ(grid.rows.at(1).at(2).toStdString(), "Hiányzás");
}

// Numbers such as 16, -1 and 15 are sorted inside their own day like any other lesson (1 before
// 16, -1 before 15), and they add no rows of their own.
TEST(AbsenceGridTest, LessonsOutsideTheDayNeverTakeAnotherRow) {
    const QJsonArray records{
        record(QStringLiteral("2024-11-19T00:00:00"), 16, QStringLiteral("Szakkör")),
        record(QStringLiteral("2024-11-19T00:00:00"), 1, QStringLiteral("Fizika")),
        record(QStringLiteral("2024-11-18T00:00:00"), -1, QStringLiteral("Ügyelet")),
        record(QStringLiteral("2024-11-18T00:00:00"), 15, QStringLiteral("Kémia"))};
    const AbsenceGrid grid = BuildAbsenceGrid(records);
    EXPECT_EQ(firstColumns(grid.rows),
              (QStringList{QStringLiteral("2024-11-19|kedd"), QStringLiteral("   1. óra|Fizika"),
                           QStringLiteral("   16. óra|Szakkör"), QStringLiteral("|"),
                           QStringLiteral("2024-11-18|hétfő"), QStringLiteral("   -1. óra|Ügyelet"),
                           QStringLiteral("   15. óra|Kémia")}));
}

// A date without a "T" and an empty date both give an empty day. Both records therefore share one
// block with empty heading cells and no separator row.
TEST(AbsenceGridTest, DatesWithoutTShareOneBlockWithAnEmptyHeading) {
    const QJsonArray records{record(QStringLiteral("2024-11-19"), 1, QStringLiteral("Fizika")),
                             record(QString(), 2, QStringLiteral("Kémia"))};
    EXPECT_EQ(firstColumns(BuildAbsenceGrid(records).rows),
              (QStringList{QStringLiteral("|"), QStringLiteral("   1. óra|Fizika"),
                           QStringLiteral("   2. óra|Kémia")}));
}

// One record lacks "Tema" and another has a text lesson number. Either one alone makes ok() false
// and leaves no rows. An empty array also gives no rows, but its ok() is not checked.
TEST(AbsenceGridTest, ARecordWithoutAMemberIsReportedNotShownHalf) {
    QJsonObject broken = record(QStringLiteral("2024-11-19T00:00:00"), 1, QStringLiteral("Fizika"));
    broken.remove(QStringLiteral("Tema"));
    QJsonObject text = record(QStringLiteral("2024-11-19T00:00:00"), 1, QStringLiteral("Fizika"));
    text[QStringLiteral("Oraszam")] = QStringLiteral("első");
    for (const QJsonObject &bad : {broken, text}) {
        const AbsenceGrid grid = BuildAbsenceGrid(QJsonArray{bad});
        EXPECT_FALSE(grid.ok());
        EXPECT_TRUE(grid.rows.isEmpty());
    }
    EXPECT_TRUE(BuildAbsenceGrid(QJsonArray{}).rows.isEmpty());
}

// Data is read whatever the Total, Errors and Aggregates members after it hold. A reply with no
// Data gives no value and a non-empty error text.
TEST(AbsenceRecordsTest, TheDataMemberIsReadWhateverArraysFollowIt) {
    const QByteArray reply =
        R"({"Data":[{"MulasztasDatum":"2024-11-19T00:00:00"}],"Total":1,"Errors":["x"],"Aggregates":[]})";
    QString error;
    const auto records = AbsenceRecords(QJsonDocument::fromJson(reply).object(), &error);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 1);
    EXPECT_FALSE(AbsenceRecords(QJsonDocument::fromJson(R"({"Total":0})").object(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The default switches show columns 0, 1, 4 and 6, and the other set shows 0, 1, 2, 3 and 5. Shown
// columns have widths 90, 130, 60, 60, 50, 120 and 300 in column order, and hidden ones are 0.
TEST(AbsenceColumnsTest, TheSwitchesHideColumnsByZeroWidth) {
    AbsenceColumnSwitches defaults;
    EXPECT_EQ(AbsenceColumnWidths(defaults), (std::array<int, 7>{90, 130, 0, 0, 50, 0, 300}));
    AbsenceColumnSwitches all{false, true, true, true, false};
    EXPECT_EQ(AbsenceColumnWidths(all), (std::array<int, 7>{90, 130, 60, 60, 0, 120, 0}));
}

} // namespace
