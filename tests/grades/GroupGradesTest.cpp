/*
 * Checks how a group's grade sheet is read. JoinGradeCells joins a student's month cells.
 * ReadGroupSheet walks the rows below the header into GroupGradeRow values: number, name,
 * education id, joined month grades, half-year and year-end marks, the cut average and the cells
 * of a display table whose headings come from GroupTableHeaders. SheetTable provides the sheets,
 * placed by column and row.
 */
#include "grades/GroupGrades.h"
#include "SheetTable.h"

#include <gtest/gtest.h>

namespace {

TEST(GroupGrades, MonthCellsAreJoinedWithoutBlanks) {
    struct Case {
        QStringList cells;
        const char *joined;
    } cases[] = {
        {{QStringLiteral("5 4"), QStringLiteral("3")}, "54,3"},
        {{QStringLiteral(" 5 "), QString(), QStringLiteral("  "), QStringLiteral("2")}, "5,2"},
        {{QString(), QString()}, ""},
        {{QStringLiteral("4 - 5")}, "4-5"},
    };
    // Spaces inside a cell are dropped, blank or empty cells are skipped rather than leaving empty
    // slots, and the rest are joined with commas. All-empty input gives an empty text.
    for (const Case &c : cases)
        EXPECT_EQ(JoinGradeCells(c.cells), QString::fromUtf8(c.joined)) << c.joined;
}

// A group of two: months in their columns, the term marks between them, a long average.
SheetTable TwoStudents() {
    SheetTable sheet;
    sheet.row(1, 1, {QStringLiteral("Sorszám"), QStringLiteral("Név")});
    // Columns 1 to 3 hold the running number, name and education id. Month marks go from column 5
    // on, the half-year mark to 10, the year end to 17 and the average to 18.
    sheet.row(2, 1, {QStringLiteral("1"), QStringLiteral("Ábel Ádám"), QStringLiteral("7001")});
    sheet.set(5, 2, QStringLiteral("5 4"));
    sheet.set(8, 2, QStringLiteral("3"));
    sheet.set(9, 2, QStringLiteral("2"));
    sheet.set(10, 2, QStringLiteral("4"));
    sheet.set(11, 2, QStringLiteral("5"));
    sheet.set(16, 2, QStringLiteral("1"));
    sheet.set(17, 2, QStringLiteral("3"));
    sheet.set(18, 2, QStringLiteral("3,4567"));
    sheet.row(3, 1, {QStringLiteral(" 2 "), QStringLiteral("Édes Éva"), QStringLiteral("7002")});
    sheet.set(18, 3, QStringLiteral("4,5"));
    // Past the first blank running number nothing is read.
    sheet.row(5, 1, {QStringLiteral("3"), QStringLiteral("Nem olvasott")});
    return sheet;
}

TEST(GroupGrades, TheAverageIsCutToFourCharactersNeverInsideOne) {
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    SheetTable sheet;
    sheet.row(1, 1, {QStringLiteral("Sorszám"), QStringLiteral("Név")});
    sheet.row(2, 1, {QStringLiteral("1"), QStringLiteral("Ábel Ádám"), QStringLiteral("7001")});
    // The average's fourth character is built from four UTF-8 bytes. The read average keeps that
    // character whole and drops the 67.
    sheet.set(18, 2, QStringLiteral("4,5") + guitar + QStringLiteral("67"));
    const QList<GroupGradeRow> rows = ReadGroupSheet(sheet.reader());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Average, QStringLiteral("4,5") + guitar);
}

TEST(GroupGrades, SheetRowsFillTheListAndTheTable) {
    const SheetTable sheet = TwoStudents();
    const QList<GroupGradeRow> rows = ReadGroupSheet(sheet.reader());
    ASSERT_EQ(rows.size(), 2);
    const GroupGradeRow &first = rows[0];
    EXPECT_EQ(first.Number, QStringLiteral("1"));
    EXPECT_EQ(first.Name, QStringLiteral("Ábel Ádám"));
    EXPECT_EQ(first.EducationId, QStringLiteral("7001"));
    // The half-year mark (column 10) sits between the Januaries but is no month grade.
    EXPECT_EQ(first.Grades, QStringLiteral("54,3,2,5,1"));
    // 3,4567 is cut to 3,45, not rounded.
    EXPECT_EQ(first.Average, QStringLiteral("3,45"));
    EXPECT_EQ(first.HalfYear, QStringLiteral("4"));
    EXPECT_EQ(first.YearEnd, QStringLiteral("3"));
    // The table lists columns 5 to 16 in order with column 10 taken out, then the half-year,
    // year-end and average. Its order therefore differs from the sheet's.
    const QStringList table{QStringLiteral("Ábel Ádám"),
                            QStringLiteral("5 4"),
                            {},
                            {},
                            QStringLiteral("3"),
                            QStringLiteral("2"),
                            QStringLiteral("5"),
                            {},
                            {},
                            {},
                            {},
                            QStringLiteral("1"),
                            QStringLiteral("4"),
                            QStringLiteral("3"),
                            QStringLiteral("3,45")};
    EXPECT_EQ(first.TableCells, table);
    EXPECT_EQ(rows[1].Average, QStringLiteral("4,5"));
    EXPECT_EQ(rows[1].Grades, QString());
    // Édes Éva has only an average, yet her table row still has one cell per heading, 15 in all.
    EXPECT_EQ(rows[1].TableCells.size(), GroupTableHeaders().size());
}

TEST(GroupGrades, EmptySheetHasNoStudents) {
    SheetTable sheet;
    sheet.row(1, 1, {QStringLiteral("Sorszám"), QStringLiteral("Név")});
    // A blank running number in the first student row ends the reading before any student.
    sheet.row(2, 1, {QStringLiteral("  "), QStringLiteral("Név nélkül")});
    EXPECT_TRUE(ReadGroupSheet(sheet.reader()).isEmpty());
}

TEST(GroupGrades, TableHeadersNameTheMonths) {
    // The first heading is empty; it stands over the name column.
    const QStringList expected{{},
                               QStringLiteral("szept."),
                               QStringLiteral("okt."),
                               QStringLiteral("nov."),
                               QStringLiteral("dec."),
                               QStringLiteral("jan.I."),
                               QStringLiteral("jan.II."),
                               QStringLiteral("febr."),
                               QStringLiteral("márc."),
                               QStringLiteral("ápr."),
                               QStringLiteral("máj."),
                               QStringLiteral("jún."),
                               QStringLiteral("I félév"),
                               QStringLiteral("Évvég"),
                               QStringLiteral("Átlag")};
    EXPECT_EQ(GroupTableHeaders(), expected);
}

} // namespace
