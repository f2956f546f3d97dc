/*
 * Checks BuildClassAverages, which turns a class statistics sheet, read through SheetTable, into a
 * grid. The grid has a header row, one row per student and a closing row. Each student row holds
 * the subject marks, an average computed from the whole marks and the count columns; the closing
 * row holds subject averages and count sums. ClassSheet supplies a typical sheet, and the other
 * tests cover missing marks, the locale's decimal separator in AverageText and the column limit of
 * the subject search.
 */
#include "grades/ClassAverages.h"
#include "SheetTable.h"

#include <gtest/gtest.h>

namespace {

// Hungarian formatting uses a comma as decimal separator, which every expected average here
// follows.
const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);

// Three students, two subjects, a non-numeric mark, then the summary and count columns.
SheetTable ClassSheet() {
    SheetTable sheet;
    sheet.set(1, 1, QStringLiteral("9.a osztály év végi statisztikája"));
    sheet.row(2, 1,
              {QStringLiteral("Tanuló neve"), QStringLiteral("Oktatási azonosító"),
               QStringLiteral("Matematika"), QStringLiteral("Testnevelés"),
               QStringLiteral("Tanulmányi átlag"), QStringLiteral("Rangsor"),
               QStringLiteral("Igazolt"), QStringLiteral("Igazolatlan"), QStringLiteral("Késés"),
               QStringLiteral("Dicséret")});
    sheet.row(3, 1,
              {QStringLiteral("Ábel Ádám"), QStringLiteral("7001"), QStringLiteral("5"),
               QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("1"),
               QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("1")});
    sheet.row(4, 1,
              {QStringLiteral("Bán Béla"), QStringLiteral("7002"), QStringLiteral("4"),
               QStringLiteral("Felmentve"), QStringLiteral("4"), QStringLiteral("2"),
               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("n.a."),
               QStringLiteral("0")});
    sheet.row(5, 1,
              {QStringLiteral("Cseh Cili"), QStringLiteral("7003"), QStringLiteral("4"), QString(),
               QString(), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"),
               QStringLiteral("2"), QStringLiteral("0")});
    return sheet;
}

TEST(ClassAverages, GridOfTheClass) {
    const SheetTable sheet = ClassSheet();
    // The grid drops the education id and the rank column: the name, two subjects, the average and
    // four count columns make 8.
    const ClassAveragesGrid grid = BuildClassAverages(sheet.reader(), hungarian);
    EXPECT_EQ(grid.SubjectCount, 2);
    EXPECT_EQ(grid.StudentCount, 3);
    EXPECT_EQ(grid.ColumnCount, 8);
    // Student averages come from the marks, not from the sheet's own average column: Cseh Cili has
    // a blank there yet gets 4,00, and Ábel Ádám's 4,5 becomes 4,50 from 5 and 4. Zero counts show
    // as blanks in student rows, while the closing row prints its sums, 0 included.
    const QList<QStringList> rows{
        {{},
         QStringLiteral("Matematika"),
         QStringLiteral("Testnevelés"),
         QStringLiteral("Átlag"),
         QStringLiteral("Igazolt"),
         QStringLiteral("Igazolatlan"),
         QStringLiteral("Késés"),
         QStringLiteral("Dicséret")},
        {QStringLiteral("Ábel Ádám"),
         QStringLiteral("5"),
         QStringLiteral("4"),
         QStringLiteral("4,50"),
         QStringLiteral("12"),
         {},
         {},
         QStringLiteral("1")},
        // The excused subject is no grade: the average is that of the one mark left.
        {QStringLiteral("Bán Béla"),
         QStringLiteral("4"),
         QStringLiteral("Felmentve"),
         QStringLiteral("4,00"),
         {},
         {},
         QStringLiteral("n.a."),
         {}},
        {QStringLiteral("Cseh Cili"),
         QStringLiteral("4"),
         {},
         QStringLiteral("4,00"),
         QStringLiteral("3"),
         {},
         QStringLiteral("2"),
         {}},
        // 5, 4 and 4 give 4,33; the count that is no number stays out of its sum; the column
        // of zeros sums to 0.
        {{},
         QStringLiteral("4,33"),
         QStringLiteral("4,00"),
         {},
         QStringLiteral("15"),
         QStringLiteral("0"),
         QStringLiteral("2"),
         QStringLiteral("1")},
    };
    EXPECT_EQ(grid.Rows, rows);
}

TEST(ClassAverages, NoWholeNumberMeansNoAverage) {
    SheetTable sheet;
    sheet.row(2, 1,
              {QStringLiteral("Név"), QStringLiteral("OM"), QStringLiteral("Ének"),
               QStringLiteral("Rajz"), QStringLiteral("Tanulmányi átlag")});
    // Dér Dóra has 4,5 and a dash, and neither is a whole mark. Egri Ede has one 3 and a blank.
    sheet.row(3, 1,
              {QStringLiteral("Dér Dóra"), QStringLiteral("1"), QStringLiteral("4,5"),
               QStringLiteral("-")});
    sheet.row(4, 1,
              {QStringLiteral("Egri Ede"), QStringLiteral("2"), QStringLiteral("3"), QString()});
    const ClassAveragesGrid grid = BuildClassAverages(sheet.reader(), hungarian);
    ASSERT_EQ(grid.Rows.size(), 4);
    EXPECT_EQ(grid.Rows[1][grid.AverageColumn], QString()); // a student without a whole mark
    EXPECT_EQ(grid.Rows[2][grid.AverageColumn], QStringLiteral("3,00"));
    // The closing row's Ének average uses only Egri Ede's 3, since 4,5 is not a whole mark.
    EXPECT_EQ(grid.Rows[3][1], QStringLiteral("3,00"));
    EXPECT_EQ(grid.Rows[3][2], QString()); // a subject nobody has a mark in
}

TEST(ClassAverages, DecimalSeparatorFollowsTheLocale) {
    EXPECT_EQ(AverageText(13.0 / 3, hungarian), QStringLiteral("4,33"));
    EXPECT_EQ(AverageText(13.0 / 3, QLocale::c()), QStringLiteral("4.33"));
    // 14/3 is 4,666…, shown as 4,67 because AverageText rounds to two decimals.
    EXPECT_EQ(AverageText(14.0 / 3, hungarian), QStringLiteral("4,67")); // rounded
}

// Without the closing heading the subject columns end at column 24.
TEST(ClassAverages, SubjectSearchStopsAtColumn25) {
    SheetTable sheet;
    // Headings T3 to T30 sit in row 2, columns 3 to 30, and no average heading ends the subjects.
    for (int c = 3; c <= 30; ++c)
        sheet.set(c, 2, QStringLiteral("T%1").arg(c));
    sheet.row(3, 1, {QStringLiteral("Fazekas Flóra"), QStringLiteral("1")});
    const ClassAveragesGrid grid = BuildClassAverages(sheet.reader(), hungarian);
    // Subjects run from column 3 to 24, so there are 22 of them. Index 22 of the header row is T24
    // because index 0 is the name column. The count columns start at 27, two past the stop at 25,
    // the same gap as between the average and the first count column in ClassSheet.
    EXPECT_EQ(grid.SubjectCount, 22);
    EXPECT_EQ(grid.Rows[0][22], QStringLiteral("T24"));
    EXPECT_EQ(grid.Rows[0][grid.FirstCountColumn], QStringLiteral("T27"));
}

} // namespace
