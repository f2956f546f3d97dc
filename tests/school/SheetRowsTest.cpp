/*
 * Tests reading name-list and progress-log sheets from xlsx workbooks that libxlsxwriter writes
 * into a temporary directory during the test. It also covers the student-name table and how sheet
 * numbers are taken from titles. MakeWorkbook writes each Cell at its 1-based position on a sheet
 * named by its title. TMibReadXlsx then reads the file: the readers work on the first sheet until
 * SelectSheet picks another by number.
 */
#include "school/SheetRows.h"
#include "service/loaders/SharedTables.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// A name-list and progress-log workbook: cells given as {row, column, text} (1-based).
struct Cell {
    int row;
    int column;
    const char *text;
};
struct Sheet {
    const char *title;
    std::vector<Cell> cells;
};

// Cell positions are 1-based here and converted to the 0-based row and column libxlsxwriter takes.
QString MakeWorkbook(const QTemporaryDir &dir, const std::vector<Sheet> &sheets) {
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    for (const Sheet &sheet : sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(book, sheet.title);
        for (const Cell &cell : sheet.cells)
            worksheet_write_string(ws, lxw_row_t(cell.row - 1), lxw_col_t(cell.column - 1),
                                   cell.text, nullptr);
    }
    // The file is only complete after workbook_close, so the path is returned after its result has
    // been checked.
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return path;
}

class SheetRowsTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory, which goes away with the fixture.
    QTemporaryDir dir;
};

// Rows are read from row 2 and stop at row 4, whose column A holds only a blank, so row 5 is never
// read although it has a number. The second sheet has only a heading and gives no rows.
// NameListGridRows joins number, dot and name into one cell and keeps the education ID in its own
// cell.
TEST_F(SheetRowsTest, NameListRowsRunFromRowTwoToTheFirstEmptyColumnA) {
    const QString path = MakeWorkbook(dir, {{"1 9.a matematika",
                                             {{1, 1, "Sorszám"},
                                              {1, 2, "Név"},
                                              {1, 3, "OM"},
                                              {2, 1, "1"},
                                              {2, 2, "Ádám Anna"},
                                              {2, 3, "71111111111"},
                                              {3, 1, "2"},
                                              {3, 2, "Bakó Béla"},
                                              {3, 3, "72222222222"},
                                              {4, 1, " "},
                                              {4, 2, "Cseh Csaba"},
                                              {5, 1, "4"},
                                              {5, 2, "Dér Dénes"}}},
                                            {"2 9.b fizika", {{1, 1, "Sorszám"}}}});
    TMibReadXlsx reader(path);
    EXPECT_EQ(SheetTitles(reader),
              (QStringList{QStringLiteral("1 9.a matematika"), QStringLiteral("2 9.b fizika")}));
    const QList<NameListRow> rows = ReadNameListRows(reader);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).name, QStringLiteral("Bakó Béla"));
    EXPECT_EQ(rows.at(1).educationId, QStringLiteral("72222222222"));
    EXPECT_EQ(NameListGridRows(rows).at(1),
              (QStringList{QStringLiteral("2. Bakó Béla"), QStringLiteral("72222222222")}));
    reader.SelectSheet(2);
    EXPECT_TRUE(ReadNameListRows(reader).isEmpty());
}

// Storing one student after three replaces the whole table. The Id written into the third entry is
// gone, and the single new entry has an empty Id.
TEST_F(SheetRowsTest, AGroupsStudentsReplaceThoseOfALargerGroupBeforeIt) {
    SharedTables tables;
    StoreStudentNames(tables, {{QStringLiteral("A"), QStringLiteral("1")},
                               {QStringLiteral("B"), QStringLiteral("2")},
                               {QStringLiteral("C"), QStringLiteral("3")}});
    tables.StudentNameTable[2].Id = QStringLiteral("5601");
    StoreStudentNames(tables, {{QStringLiteral("D"), QStringLiteral("4")}});
    ASSERT_EQ(tables.StudentNameTable.size(), 1);
    EXPECT_EQ(tables.StudentNameTable.at(0).Name, QStringLiteral("D"));
    EXPECT_TRUE(tables.StudentNameTable.at(0).Id.isEmpty());
}

// The number at the start of a title is the sheet number. A title without one, or an empty title,
// gives 1.
TEST_F(SheetRowsTest, ATitleWithoutANumberStandsForTheFirstSheet) {
    EXPECT_EQ(SheetNumberOfTitle(QStringLiteral("12 Fizika 9.b")), 12);
    EXPECT_EQ(SheetNumberOfTitle(QStringLiteral("Fizika")), 1);
    EXPECT_EQ(SheetNumberOfTitle(QString()), 1);
}

// Each row gives columns A, E, F and D (number, date, lesson number, topic), starting at row 2.
// Reading stops at the first row whose column F is empty, so row 4 ends the first sheet and row 5
// is never reached. On the second sheet, row 2 has no F, so nothing is read even though row 3 has
// one.
TEST_F(SheetRowsTest, ProgressLogRowsTakeAEFDUntilColumnFIsEmpty) {
    const QString path = MakeWorkbook(
        dir,
        {{"1 9.a történelem",
          {{1, 1, "Sorszám"},
           {1, 4, "Óra témája"},
           {1, 5, "Dátum"},
           {1, 6, "Óraszám"},
           {2, 1, "1"},
           {2, 2, "9.a"},
           {2, 4, "Az ókori Kelet"},
           {2, 5, "2024.09.02."},
           {2, 6, "3"},
           {3, 1, "2"},
           {3, 4, "Róma"},
           {3, 5, "2024.09.05."},
           {3, 6, "1"},
           {4, 1, "3"},
           {4, 4, "Kimaradt"},
           {4, 5, "2024.09.09."},
           {5, 1, "4"},
           {5, 6, "2"}}},
         {"2 10.b földrajz", {{1, 6, "Óraszám"}, {2, 1, "1"}, {2, 4, "Légkör"}, {3, 6, "2"}}}});
    TMibReadXlsx reader(path);
    EXPECT_EQ(ReadProgressLogRows(reader),
              (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("2024.09.02."),
                                   QStringLiteral("3"), QStringLiteral("Az ókori Kelet")},
                                  {QStringLiteral("2"), QStringLiteral("2024.09.05."),
                                   QStringLiteral("1"), QStringLiteral("Róma")}}));
    reader.SelectSheet(2); // row 2 has no lesson number: nothing is shown
    EXPECT_TRUE(ReadProgressLogRows(reader).isEmpty());
}

// For a workbook file that does not exist, all three readers return empty lists.
TEST_F(SheetRowsTest, AMissingWorkbookGivesNoSheetsAndNoRows) {
    TMibReadXlsx reader(dir.filePath(QStringLiteral("none.xlsx")));
    EXPECT_TRUE(SheetTitles(reader).isEmpty());
    EXPECT_TRUE(ReadNameListRows(reader).isEmpty());
    EXPECT_TRUE(ReadProgressLogRows(reader).isEmpty());
}

} // namespace
