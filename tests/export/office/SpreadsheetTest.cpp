/*
 * Tests the spreadsheet export by building a SpreadsheetDocument in memory and checking its
 * sheets, cells, styles and column widths. Documents are built with StartSpreadsheet,
 * MakeGroupSheets, direct cell writes, selections and the officelayouts layout functions. Some
 * tests then write the workbook with FinishSpreadsheet and read it back through ZipPart,
 * ReadSheetPageSetup and TMibReadXlsx, which shows what reaches the file. Other tests check column
 * naming and the destination that DestinationFor picks for each after-transfer choice. Every
 * layout gets the same Footer, and the tests pin the row it lands in.
 */
#include "base/Settings.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/OfficeReadBack.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/XlsxFileWriter.h"
#include "service/runner/TextStamps.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The footer text passed to every layout. The tests compare it verbatim to find which row each
// layout puts its footer in.
const QString Footer = QStringLiteral("2026. december 17. 0:30 zenobit 1.21.08.22");

// Returns a cell's text only when the cell exists and holds text. A missing cell, a cell with only
// a style, and a number cell all give an empty string, so one comparison covers each of them. It
// always reads the current sheet.
QString Text(const SpreadsheetDocument &excel, int row, int column) {
    const ExcelCell *cell = excel.currentSheet().cell(row, column);
    return cell && cell->kind == ExcelCell::Kind::Text ? cell->text : QString();
}

} // namespace

// ColumnLetters gives letters only up to 256 ("IV") and returns "XX" for 0 and for anything above
// that. ColumnName covers 1 to 16384 ("XFD") and returns empty outside that range. For example, 27
// gives "AA" and 703 gives "AAA".
TEST(Spreadsheet, ColumnLettersAndNames) {
    const struct {
        int column;
        const char *letters;
        const char *name;
    } cases[] = {
        {1, "A", "A"},     {26, "Z", "Z"},     {27, "AA", "AA"},  {52, "AZ", "AZ"},
        {256, "IV", "IV"}, {257, "XX", "IW"},  {0, "XX", ""},     {16384, "XX", "XFD"},
        {702, "XX", "ZZ"}, {703, "XX", "AAA"}, {16385, "XX", ""},
    };
    // Each failure message carries the column number, so the failing case can be found within the
    // table.
    for (const auto &c : cases) {
        EXPECT_EQ(ColumnLetters(c.column), QString::fromLatin1(c.letters)) << c.column;
        EXPECT_EQ(ColumnName(c.column), QString::fromLatin1(c.name)) << c.column;
    }
}

// Runs from both three starting sheets and one, so StartSpreadsheet is seen both removing sheets
// and keeping the only one.
TEST(Spreadsheet, StartLeavesOneNamedSheetInArial12) {
    for (int startingSheets : {3, 1}) {
        // The constructor argument is the number of sheets the workbook starts with.
        SpreadsheetDocument excel(startingSheets);
        ASSERT_EQ(excel.SheetCount(), startingSheets);
        StartSpreadsheet(excel, QStringLiteral("Beirandók"));
        EXPECT_EQ(excel.SheetCount(), 1) << startingSheets;
        EXPECT_EQ(excel.currentSheet().name, QStringLiteral("Beirandók"));
        EXPECT_EQ(excel.currentSheet().sheetStyle.fontName, QStringLiteral("Arial"));
        EXPECT_EQ(excel.currentSheet().sheetStyle.fontSize, 12);
        const ExcelRange &selected = excel.currentSheet().selection;
        EXPECT_EQ(selected.top, 1);
        EXPECT_EQ(selected.left, 1);
        EXPECT_EQ(selected.shape, ExcelRange::Shape::Cells);
        // A cell written after the start takes the sheet's font.
        excel.CellText(5, 3, QStringLiteral("x"));
        EXPECT_EQ(excel.currentSheet().cell(5, 3)->style.fontName, QStringLiteral("Arial"));
    }
}

// Checks that group sheets line up with the group list in order, and how names a workbook would
// refuse are mended, shortened and made unique.
TEST(Spreadsheet, GroupSheetsMatchTheGroupsAndTakeTheirNames) {
    SpreadsheetDocument four; // three sheets to start with
    StartSpreadsheet(four, QStringLiteral("Névsor"));
    // The list holds a slash, brackets, a colon, a question mark and a repeated first entry, so
    // every mending rule checked below is exercised.
    const QStringList groups = {QStringLiteral("9.a matematika"), QStringLiteral("9.b/1 fizika"),
                                QStringLiteral("10.c [emelt]: kémia?"),
                                QStringLiteral("9.a matematika")};
    // Afterwards the sheet count equals the number of groups, and sheet 1 is the active sheet.
    MakeGroupSheets(four, groups);
    ASSERT_EQ(four.SheetCount(), 4);
    EXPECT_EQ(four.activeSheet(), 1);
    // Names a workbook refuses are mended, and a repeated name gets a number.
    EXPECT_EQ(four.sheet(1).name, QStringLiteral("9.a matematika"));
    EXPECT_EQ(four.sheet(2).name, QStringLiteral("9.b-1 fizika"));
    // Each of "[", "]", ":" and "?" becomes "-". For example, "[emelt]:" turns into "-emelt--".
    EXPECT_EQ(four.sheet(3).name, QStringLiteral("10.c -emelt-- kémia-"));
    // The second "9.a matematika" collides with sheet 1, so it gets " (2)" appended.
    EXPECT_EQ(four.sheet(4).name, QStringLiteral("9.a matematika (2)"));
    // A 40-character name is cut to 31 UTF-16 units.
    four.NameSheet(1, QString(40, QLatin1Char('x')));
    EXPECT_EQ(four.sheet(1).name.size(), 31);
    // An emoji where the 31 units end (or the units before a number) is left out whole.
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    // Plain truncation to 31 units would cut through the emoji, which starts at unit 31.
    const QString club = QString(30, QLatin1Char('x')) + guitar + QStringLiteral("klub");
    four.NameSheet(1, club);
    // Renaming sheet 2 to the same text must make it unique. The " (2)" suffix takes 4 units,
    // which leaves 27 for the base: 27 + 4 = 31.
    four.NameSheet(2, club);
    EXPECT_EQ(four.sheet(1).name, QString(30, QLatin1Char('x')));
    EXPECT_EQ(four.sheet(2).name, QString(27, QLatin1Char('x')) + QStringLiteral(" (2)"));
    // Here the first 31 units end after the emoji, so sheet 3 keeps it. With the suffix, though,
    // the base is cut to 27 units, which splits the emoji that starts at unit 27. The emoji is
    // then dropped, leaving 26 x's.
    const QString nearEnd = QString(26, QLatin1Char('x')) + guitar + QStringLiteral("kórus");
    four.NameSheet(3, nearEnd);
    four.NameSheet(4, nearEnd);
    EXPECT_EQ(four.sheet(3).name, nearEnd.left(31));
    EXPECT_EQ(four.sheet(4).name, QString(26, QLatin1Char('x')) + QStringLiteral(" (2)"));
    // A cut inside an emoji would leave a lone surrogate, which this validity check would catch.
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(four.sheet(k).name.isValidUtf16()) << k;

    // A name is unique against the sheets named before it, not against what a later sheet was
    // called until then (the new sheet here is "Munka4").
    SpreadsheetDocument renamed;
    StartSpreadsheet(renamed, QStringLiteral("Névsor"));
    // The second group's name matches the first sheet's starting name. Because uniqueness is
    // checked only against sheets already named in this pass, both names come out unchanged.
    MakeGroupSheets(renamed, {QStringLiteral("Munka4"), QStringLiteral("Névsor")});
    EXPECT_EQ(renamed.sheet(1).name, QStringLiteral("Munka4"));
    EXPECT_EQ(renamed.sheet(2).name, QStringLiteral("Névsor"));

    // Six sheets for two groups: four must go.
    SpreadsheetDocument many(6);
    many.CellText(1, 1, QStringLiteral("az első lapon"));
    MakeGroupSheets(many, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(many.SheetCount(), 2);
    // Sheets go from the front, so the first sheet's cells are gone.
    EXPECT_EQ(Text(many, 1, 1), QString());

    // The default document starts with three sheets. An empty group list still leaves exactly one
    // sheet.
    SpreadsheetDocument one;
    MakeGroupSheets(one, {});
    EXPECT_EQ(one.SheetCount(), 1);
    EXPECT_FALSE(one.DeleteSheet(1)); // the only sheet stays
}

// Covers empty text, formula-like text, numbers and over-long text in memory, then writes the
// workbook and checks what reached the file.
TEST(Spreadsheet, EmptyTextsWriteNothingAndFormulasStayText) {
    SpreadsheetDocument excel;
    StartSpreadsheet(excel, QStringLiteral("Jegyek"));
    // Empty text creates no cell at all, not even a styled one.
    excel.CellText(2, 2, QString());
    EXPECT_EQ(excel.currentSheet().cell(2, 2), nullptr);
    // Text that starts with "=" is stored as text. The check on the written XML below confirms it
    // never becomes a formula.
    excel.CellText(3, 1, QStringLiteral("=HYPERLINK(\"http://x\")"));
    excel.CellNumber(3, 2, 4.5);
    // More than a cell can hold: the start is kept, so the workbook can still be written.
    excel.CellText(4, 1, QString(40000, QLatin1Char('a')));
    // 32767 is the most characters a cell can hold.
    EXPECT_EQ(Text(excel, 4, 1).size(), 32767);
    // ... and an emoji across the limit is left out whole.
    excel.CellText(5, 1, QString(32766, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8E\xB8"));
    EXPECT_EQ(Text(excel, 5, 1), QString(32766, QLatin1Char('a')));

    // A grade table with empty cells: only the filled cells get a value.
    SpreadsheetDocument grades;
    // The rows are a header row followed by one subject row. Row 1 comes before the header, which
    // lands in row 2, so the subject row sits in row 3.
    officelayouts::StudentGradesSpreadsheet(
        grades,
        {{QString(), QStringLiteral("szept.I"), QString()},
         {QStringLiteral("Matematika"), QString(), QStringLiteral("5")}},
        true, false, Footer);
    const ExcelSheet &sheet = grades.currentSheet();
    EXPECT_EQ(Text(grades, 2, 1), QString());                  // the header's empty corner
    ASSERT_NE(sheet.cell(3, 2), nullptr);                      // framed, so it has a style ...
    EXPECT_EQ(sheet.cell(3, 2)->kind, ExcelCell::Kind::Empty); // ... but no value
    EXPECT_EQ(Text(grades, 3, 3), QStringLiteral("5"));

    // The file goes into an "xls" subfolder that does not exist yet and has a non-ASCII name.
    // FinishSpreadsheet must still succeed here.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("xls/üres.xlsx"));
    QString error;
    // Only the first document is written. The grade table above is checked in memory only.
    ASSERT_TRUE(FinishSpreadsheet(excel, file, dir.path(), &error)) << error.toStdString();
    const QByteArray sheetXml = ZipPart(file, "xl/worksheets/sheet1.xml");
    // The absence of "<f>" means the text starting with "=" was not written as a formula. The
    // absence of "r=\"B2\"" means the empty CellText left no cell in the file.
    EXPECT_FALSE(sheetXml.contains("<f>")) << sheetXml.constData();
    EXPECT_FALSE(sheetXml.contains("r=\"B2\"")) << sheetXml.constData();
    // TMibReadXlsx takes column first, then row: cell (row 3, column 1) is read as CellText(1, 3).
    TMibReadXlsx reader(file);
    EXPECT_EQ(reader.CellText(1, 3), QStringLiteral("=HYPERLINK(\"http://x\")"));
    // The number 4.5 written with CellNumber reads back as the text "4.5".
    EXPECT_EQ(reader.CellText(2, 3), QStringLiteral("4.5"));
}

// Checks every border side of three sample cells of a 3x3 framed selection.
TEST(Spreadsheet, FrameDrawsDoubleEdgesAndThinInsideLines) {
    SpreadsheetDocument excel;
    StartSpreadsheet(excel, QStringLiteral("x"));
    excel.SelectRange(QStringLiteral("B2:D4"));
    // With these arguments, the outer edges come out double and thick, rows are separated by thin
    // lines, and columns get no inside lines, as the cases below show.
    FrameSelection(excel, true, false);
    const ExcelSheet &sheet = excel.currentSheet();
    const ExcelBorder doubled{xl::Double, xl::Thick, 0};
    const ExcelBorder thin{xl::Continuous, xl::Thin, 0};
    // A default-constructed border means no line. Cells compare equal to it where a side has no
    // line.
    const ExcelBorder none;
    const struct {
        int row, column;
        ExcelBorder left, right, top, bottom;
    } cases[] = {
        {2, 2, doubled, none, doubled, thin}, // top left corner
        {3, 3, none, none, thin, thin},       // the middle: rows apart, columns not
        {4, 4, none, doubled, thin, doubled}, // bottom right corner
    };
    for (const auto &c : cases) {
        const ExcelCell *cell = sheet.cell(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->style.left, c.left) << c.row << "," << c.column;
        EXPECT_EQ(cell->style.right, c.right) << c.row << "," << c.column;
        EXPECT_EQ(cell->style.top, c.top) << c.row << "," << c.column;
        EXPECT_EQ(cell->style.bottom, c.bottom) << c.row << "," << c.column;
    }
    // Row 5 lies just below the frame, and no cell was created there.
    EXPECT_EQ(sheet.cell(5, 2), nullptr); // nothing outside the selection
}

// With the flags as used here, the grade layout keeps only the first half of the year.
TEST(Spreadsheet, StudentGradesFirstHalfDropsTheSecondHalfColumns) {
    // The header has 15 columns: an empty corner, 11 month columns, then half-year, year and
    // average.
    QStringList header = {QString()};
    for (int m = 1; m <= 11; ++m)
        header << QStringLiteral("h%1").arg(m);
    header << QStringLiteral("Félév") << QStringLiteral("Év") << QStringLiteral("Átlag");
    QStringList row = {QStringLiteral("Matematika")};
    for (int m = 1; m <= 11; ++m)
        row << QString::number(m % 5 + 1);
    row << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("4,50");

    SpreadsheetDocument excel;
    // The kept columns are the corner, h1 to h5, the half-year and the average. h6 to h11 and the
    // year are dropped, so the half-year moves to column 7 and the average to column 8.
    officelayouts::StudentGradesSpreadsheet(excel, {header, row}, false, true, Footer);
    QStringList kept;
    // Nine columns are read so that column 9 shows nothing was written after the average.
    for (int c = 1; c <= 9; ++c)
        kept << Text(excel, 2, c);
    EXPECT_EQ(kept, (QStringList{QString(), QStringLiteral("h1"), QStringLiteral("h2"),
                                 QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("h5"),
                                 QStringLiteral("Félév"), QStringLiteral("Átlag"), QString()}));
    const ExcelSheet &sheet = excel.currentSheet();
    // The average column uses the text number format "@". This keeps "4,50" as the text it was
    // given.
    EXPECT_EQ(sheet.cell(3, 8)->style.numberFormat, QStringLiteral("@")); // the averages
    EXPECT_TRUE(sheet.cell(3, 7)->style.bold);                            // half-year
    EXPECT_TRUE(sheet.cell(3, 1)->style.bold);                            // subjects
    EXPECT_FALSE(sheet.cell(3, 2)->style.bold);
    EXPECT_EQ(sheet.cell(2, 3)->style.horizontalAlignment, xl::Center);
    // widths maps a column number to its width. Only columns that were given a width have an
    // entry.
    EXPECT_EQ(sheet.widths.at(1), 24);
    EXPECT_EQ(sheet.widths.at(7), 6); // the half-year column moved from M to G
    EXPECT_EQ(sheet.widths.at(8), 9);
    // The footer sits directly below the single data row (row 3). It is small and italic.
    EXPECT_EQ(Text(excel, 4, 1), Footer);
    EXPECT_TRUE(sheet.cell(4, 1)->style.italic);
    EXPECT_EQ(sheet.cell(4, 1)->style.fontSize, 8);
}

// The at-risk list puts its heading lines in column A and the indented student lines in column B,
// without the leading spaces. An empty line leaves a row with no cells.
TEST(Spreadsheet, AtRiskAndLessonsToLogLayouts) {
    SpreadsheetDocument atRisk;
    officelayouts::AtRiskSpreadsheet(atRisk, QStringLiteral("Nagy Péter"),
                                     {QStringLiteral("9.a matematika (2 fő)"),
                                      QStringLiteral("   Kiss Anna 1,50"), QString(),
                                      QStringLiteral("Összesen: 2")},
                                     Footer);
    EXPECT_EQ(atRisk.currentSheet().name, QStringLiteral("Bukásra állók"));
    EXPECT_EQ(Text(atRisk, 1, 1), QStringLiteral("Nagy Péter"));
    EXPECT_TRUE(atRisk.currentSheet().cell(1, 1)->style.bold);
    EXPECT_EQ(atRisk.currentSheet().cell(1, 1)->style.fontSize, 14);
    EXPECT_EQ(Text(atRisk, 3, 1), QStringLiteral("9.a matematika (2 fő)"));
    EXPECT_EQ(Text(atRisk, 4, 2), QStringLiteral("Kiss Anna 1,50"));
    EXPECT_EQ(atRisk.currentSheet().cell(5, 1), nullptr);
    EXPECT_EQ(atRisk.currentSheet().cell(5, 2), nullptr);
    EXPECT_EQ(Text(atRisk, 6, 1), QStringLiteral("Összesen: 2"));
    // The last line is in row 6, so the footer goes 3 rows further down, in row 9.
    EXPECT_EQ(Text(atRisk, 9, 1), Footer); // the third row below the last line

    const QList<QStringList> rows = {
        {QStringLiteral("1."), QStringLiteral("2026.12.14."), QStringLiteral("3"),
         QStringLiteral("Fizika"), QStringLiteral("9.a")},
        {QStringLiteral("2."), QStringLiteral("2026.12.15."), QStringLiteral("1"),
         QStringLiteral("Kémia"), QStringLiteral("10.b")}};
    SpreadsheetDocument lessons;
    // With both flags on, column widths are set and a double outer frame is drawn without inside
    // vertical lines. With both off, as in the document further below, neither happens.
    officelayouts::LessonsToLogSpreadsheet(lessons, QStringLiteral("Nagy Péter"), rows, true, true,
                                           Footer);
    const ExcelSheet &sheet = lessons.currentSheet();
    // Row 1 holds the title built from the user name, with the lesson rows directly below it.
    EXPECT_EQ(Text(lessons, 1, 1), QStringLiteral("Nagy Péter beirandó órái"));
    EXPECT_EQ(Text(lessons, 2, 1), QStringLiteral("1."));
    // The lesson count "1" is written as "1 óra".
    EXPECT_EQ(Text(lessons, 3, 3), QStringLiteral("1 óra"));
    EXPECT_EQ(Text(lessons, 3, 5), QStringLiteral("10.b"));
    // The numbering column is fixed at width 3. The date column is fitted to its longest text.
    EXPECT_EQ(sheet.widths.at(1), 3);
    EXPECT_GT(sheet.widths.at(2), 10); // fitted to "2026.12.15."
    EXPECT_EQ(sheet.cell(2, 1)->style.top.lineStyle, xl::Double);
    EXPECT_EQ(sheet.cell(3, 5)->style.bottom.lineStyle, xl::Double);
    EXPECT_EQ(sheet.cell(2, 3)->style.right.lineStyle, xl::LineStyleNone); // no inside vertical
    // The last lesson is in row 3, so the footer goes 2 rows below, in row 5.
    EXPECT_EQ(Text(lessons, 5, 1), Footer);

    SpreadsheetDocument plain;
    officelayouts::LessonsToLogSpreadsheet(plain, QStringLiteral("Nagy Péter"), rows, false, false,
                                           Footer);
    // No widths are set at all, so the map is empty.
    EXPECT_TRUE(plain.currentSheet().widths.empty());
    EXPECT_EQ(plain.currentSheet().cell(2, 1)->style.top.lineStyle, xl::LineStyleNone);
}

// Writes a two-sheet workbook with non-ASCII names and texts, numbers, frames and merged cells,
// then reads the file back.
TEST(Spreadsheet, WrittenWorkbookReadsBackWithSheetsTextsAndStyles) {
    SpreadsheetDocument excel;
    StartSpreadsheet(excel, QStringLiteral("Névsor"));
    MakeGroupSheets(excel, {QStringLiteral("9.a ének"), QStringLiteral("10.b/2 föci")});
    // Each sheet receives the same content, except for the group number in the title and the
    // number cell.
    for (int k = 1; k <= 2; ++k) {
        excel.SelectSheet(k);
        excel.CellText(1, 1, QStringLiteral("Csoport %1: Őry Ümmü").arg(k));
        excel.CellNumber(3, 1, k);
        excel.CellText(3, 2, QStringLiteral("Árvíztűrő Tükörfúrógép"));
        // The frame reaches column Z, far beyond the written cells, so frame styles alone must
        // create the cells they need.
        excel.SelectRange(QStringLiteral("A3:Z4"));
        FrameSelection(excel, true, true);
        excel.SelectRange(QStringLiteral("A1:C1"));
        excel.MergeCells();
    }
    // Sheet 1 is selected before writing, so the workbook is written with the first sheet active.
    excel.SelectSheet(1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Névsor.xlsx"));
    QString error;
    ASSERT_TRUE(FinishSpreadsheet(excel, file, dir.path(), &error)) << error.toStdString();
    // After a successful write, no file with the ".part" suffix is left beside the workbook.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));

    TMibReadXlsx reader(file);
    // Only the two group sheets remain. The starting sheet was renamed into the first group sheet.
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("9.a ének"));
    EXPECT_EQ(reader.SheetName(2), QStringLiteral("10.b-2 föci"));
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), QStringLiteral("Csoport 2: Őry Ümmü"));
    // Cell (row 3, column 1) on sheet 2 was written as the number 2. The reader takes column
    // first, then row.
    EXPECT_EQ(reader.CellText(1, 3), QStringLiteral("2"));
    EXPECT_EQ(reader.CellText(2, 3), QStringLiteral("Árvíztűrő Tükörfúrógép"));
    // The styles part has to contain the Arial font and both the double and the thin border styles
    // used by the frames.
    const QByteArray styles = ZipPart(file, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("Arial")) << styles.constData();
    EXPECT_TRUE(styles.contains("style=\"double\"")) << styles.constData();
    EXPECT_TRUE(styles.contains("style=\"thin\"")) << styles.constData();
    const QByteArray sheet = ZipPart(file, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:C1\"/>")) << sheet.constData();
}

// Makes the target folder impossible to create by putting a plain file where the folder should be.
TEST(Spreadsheet, UnwritableTargetFailsNamingTheFileAndLeavesNothing) {
    QTemporaryDir dir;
    // A file where the folder should be: nothing can be written under it, even as root.
    QFile blocker(dir.filePath(QStringLiteral("xls")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.filePath(QStringLiteral("xls/Beirandó.xlsx"));
    SpreadsheetDocument excel;
    StartSpreadsheet(excel, QStringLiteral("Beirandók"));
    excel.CellText(1, 1, QStringLiteral("x"));
    QString error;
    // The write must fail, and the error text must contain the target path in the platform's
    // native form.
    EXPECT_FALSE(FinishSpreadsheet(excel, file, dir.path(), &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(file))) << error.toStdString();
    // Only the blocking file is listed. No file, partial or otherwise, was left in the temporary
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("xls")});
}

// Checks the path and the flags that DestinationFor returns for each after-transfer choice, with
// and without a temporary folder.
TEST(Spreadsheet, DestinationFollowsTheAfterTransferChoice) {
    Folders folders;
    folders.dataFolder = QStringLiteral("/home/u/Documents/Zenobit/");
    folders.tempFolder = QStringLiteral("/tmp/zenobit-u/");
    // The time includes seconds and milliseconds, so the stamped name is built from a fully fixed
    // moment.
    const QDateTime now(QDate(2026, 12, 17), QTime(0, 30, 5, 7));
    using AT = exporttarget::AfterTransfer;
    // Leaving the document open writes it to the temporary folder. The stamped name joins the
    // prefix, the document name and the user with underscores, and the spaces in the user name
    // also become underscores.
    const auto open = DestinationFor(AT::LeaveOpen, folders, ExportTarget::Spreadsheet,
                                     QStringLiteral("Beirandó"), QStringLiteral("Nagy Péter"), now);
    EXPECT_TRUE(open.file.startsWith(QStringLiteral("/tmp/zenobit-u/zenobit_Beirandó_Nagy_Péter_")))
        << open.file.toStdString();
    EXPECT_TRUE(open.file.endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(open.open);
    EXPECT_TRUE(open.privateFile);
    EXPECT_FALSE(open.tellWhere);
    // Saving a word-processor document puts it in the data folder's "doc" subfolder, with exactly
    // the name MakeStampedName gives for the same inputs plus ".docx".
    const auto saved = DestinationFor(AT::Save, folders, ExportTarget::WordProcessor,
                                      QStringLiteral("DiákHázi"), QStringLiteral("Kis Éva"), now);
    EXPECT_EQ(saved.file, QStringLiteral("/home/u/Documents/Zenobit/doc/") +
                              textstamps::MakeStampedName(QStringLiteral("DiákHázi"),
                                                          QStringLiteral("Kis Éva"), now) +
                              QStringLiteral(".docx"));
    EXPECT_TRUE(saved.open);
    // Save-and-quit writes to the data folder's "xls" subfolder. The document is not opened, and
    // the result says to tell the user where it went.
    const auto quiet = DestinationFor(AT::SaveAndQuit, folders, ExportTarget::Spreadsheet,
                                      QStringLiteral("x"), QStringLiteral("y"), now);
    EXPECT_TRUE(quiet.file.startsWith(QStringLiteral("/home/u/Documents/Zenobit/xls/")));
    EXPECT_FALSE(quiet.open);
    EXPECT_TRUE(quiet.tellWhere);

    // Without a private temporary folder the document is saved with the exports, never
    // written into the current folder.
    folders.tempFolder.clear();
    // With no temporary folder, a document that stays open still goes to the data folder's "xls"
    // subfolder and is still opened.
    const auto fallback = DestinationFor(AT::LeaveOpen, folders, ExportTarget::Spreadsheet,
                                         QStringLiteral("x"), QStringLiteral("y"), now);
    EXPECT_TRUE(fallback.file.startsWith(QStringLiteral("/home/u/Documents/Zenobit/xls/")));
    EXPECT_TRUE(fallback.open);
}

// Builds four groups, where group g has g - 1 students, so the first group has none and the fourth
// has three.
TEST(Spreadsheet, NameListGivesEachOfFourGroupsItsOwnNamedSheet) {
    QList<officelayouts::NameListGroup> groups;
    for (int g = 1; g <= 4; ++g) {
        // For g = 1, the title is "9.c csoport/1".
        const QString title = QStringLiteral("%1.c csoport/%2").arg(8 + g).arg(g);
        // The third field, the number followed by the title, is what the sheet name is made from.
        // The title itself goes into cell A1.
        officelayouts::NameListGroup group{title, {}, QStringLiteral("%1 ").arg(g) + title};
        for (int s = 1; s <= g - 1; ++s)
            group.students.append(
                {QStringLiteral("Diák %1-%2").arg(g).arg(s), QString(), QString()});
        groups.append(group);
    }
    // This is the default document, whose starting sheets are replaced by one sheet for each
    // group.
    SpreadsheetDocument excel; // three sheets to start with
    officelayouts::NameListSpreadsheet(excel, groups, officelayouts::NameListOptions(), Footer);
    ASSERT_EQ(excel.SheetCount(), 4);
    EXPECT_EQ(excel.activeSheet(), 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(excel.sheet(k).name, QStringLiteral("%1 %2.c csoport-%1").arg(k).arg(8 + k));
    const ExcelSheet &fourth = excel.sheet(4);
    // Students start in row 3, so the third student is in row 5. Column A holds that student's
    // number as a number cell, and column B holds the name.
    EXPECT_EQ(fourth.cell(5, 2)->text, QStringLiteral("Diák 4-3"));
    EXPECT_EQ(fourth.cell(5, 1)->number, 3);
    // The grid runs out to column 26, and the last student's row carries the double bottom edge.
    EXPECT_EQ(fourth.cell(5, 26)->style.bottom.lineStyle, xl::Double); // Z, the last student
    // The last student is in row 5, so the footer goes 2 rows below, in row 7.
    EXPECT_EQ(fourth.cell(7, 1)->text, Footer);
    // The group without students has its title and footer, and no grid.
    const ExcelSheet &first = excel.sheet(1);
    EXPECT_EQ(first.cell(1, 1)->text, QStringLiteral("9.c csoport/1"));
    EXPECT_EQ(first.cell(3, 1), nullptr);
    EXPECT_EQ(first.cell(4, 1)->text, Footer);
}

// The footer goes on the second row below the last written row, the title's when there are no
// lessons; with dates, the date column is wide enough for a date, so it and the lesson of the
// day do not run together.
TEST(Spreadsheet, ProgressLogFooterAndDateColumns) {
    // A lesson row: number, two empty fields, topic, date and lesson count.
    const QStringList lesson = {
        QStringLiteral("1"),           QString(),          QString(), QStringLiteral("Bevezetés"),
        QStringLiteral("2021.09.06."), QStringLiteral("2")};
    const struct {
        int lessons;
        bool withDate;
        int footerRow;
    } cases[] = {{0, false, 3}, {0, true, 3}, {2, false, 6}, {2, true, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lessons << " lessons, dates " << c.withDate);
        const officelayouts::ProgressLog log{QStringLiteral("1 9.a kémia"),
                                             QStringLiteral("9.a kémia"),
                                             QList<QStringList>(c.lessons, lesson)};
        SpreadsheetDocument excel;
        StartSpreadsheet(excel, QStringLiteral("Haladási napló"));
        officelayouts::ProgressLogSheet(excel, 1, QStringLiteral("Nagy Péter"), log, c.withDate,
                                        Footer);
        EXPECT_EQ(Text(excel, c.footerRow, 1), Footer);
        // The footer is also the sheet's last row, so nothing is written below it.
        EXPECT_EQ(excel.currentSheet().lastRow(), c.footerRow);
        // Widths are checked only when a date column is shown and has a date in it.
        if (!c.withDate || c.lessons == 0)
            continue;
        const std::map<int, double> &widths = excel.currentSheet().widths;
        // Eleven characters in the 12-point font, counted in the default font's characters.
        ASSERT_TRUE(widths.count(2));
        // 11 * 12 / 11.0 is 12.0: eleven characters in the 12-point font, measured in units of the
        // 11-point default.
        EXPECT_GE(widths.at(2), 11 * 12 / 11.0);
        ASSERT_TRUE(widths.count(3));
        // Column 3 must be at least one character wide (12 / 11.0 ≈ 1.09) but narrower than 6, so
        // it holds only the short count.
        EXPECT_GE(widths.at(3), 12 / 11.0);
        EXPECT_LT(widths.at(3), 6);
    }
}

// With dates, the lesson row is laid out as number, date, count and topic, in columns 1 to 4. The
// date is not left in its place after the topic.
TEST(Spreadsheet, ProgressLogDatesGetAColumnOfTheirOwn) {
    const officelayouts::ProgressLog log{
        QStringLiteral("1 9.a matematika"),
        QStringLiteral("9.a matematika"),
        {{QStringLiteral("12"), QString(), QString(), QStringLiteral("Törtek"),
          QStringLiteral("2026.12.14."), QStringLiteral("3")}}};
    SpreadsheetDocument excel;
    StartSpreadsheet(excel, QStringLiteral("Haladási napló"));
    officelayouts::ProgressLogSheet(excel, 1, QStringLiteral("Nagy Péter"), log, true, Footer);
    // The title joins the user name and the log's second field with a comma.
    EXPECT_EQ(Text(excel, 1, 1), QStringLiteral("Nagy Péter, 9.a matematika"));
    const QStringList withDate = {Text(excel, 3, 1), Text(excel, 3, 2), Text(excel, 3, 3),
                                  Text(excel, 3, 4)};
    EXPECT_EQ(withDate, (QStringList{QStringLiteral("12"), QStringLiteral("2026.12.14."),
                                     QStringLiteral("3"), QStringLiteral("Törtek")}));
    // The single lesson is in row 3, so the footer goes in row 5.
    EXPECT_EQ(Text(excel, 5, 1), Footer); // the second row below the last one

    SpreadsheetDocument plain;
    // Without dates, and with no StartSpreadsheet before it, the topic moves up to column 2 and
    // column 3 holds no text.
    officelayouts::ProgressLogSheet(plain, 1, QStringLiteral("Nagy Péter"), log, false, Footer);
    EXPECT_EQ(Text(plain, 3, 2), QStringLiteral("Törtek"));
    EXPECT_EQ(Text(plain, 3, 3), QString());
}

// The statistics layout writes five fixed column headings in row 2, although each data row has
// only three values.
TEST(Spreadsheet, StatisticsHeadTheirColumnsAndAbsencesSayWhoseTheyAre) {
    SpreadsheetDocument statistics;
    officelayouts::StatisticsSpreadsheet(
        statistics, QStringLiteral("Nagy Péter, 9.a matematika"),
        {{QStringLiteral("Ötös"), QStringLiteral("3"), QStringLiteral("50%")},
         {QStringLiteral("Négyes"), QStringLiteral("3"), QStringLiteral("50%")}},
        Footer);
    // The window's column headings above the students, bold and inside the frame.
    QStringList headings;
    for (int c = 1; c <= 5; ++c)
        headings << Text(statistics, 2, c);
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Név"), QStringLiteral("Átlag most"),
                                     QStringLiteral("Jegy"), QStringLiteral("I. félév"),
                                     QStringLiteral("Év vég")}));
    // The headings are bold and carry the double top edge of the frame.
    EXPECT_TRUE(statistics.currentSheet().cell(2, 3)->style.bold);
    EXPECT_EQ(statistics.currentSheet().cell(2, 3)->style.top.lineStyle, xl::Double);
    EXPECT_EQ(Text(statistics, 3, 1), QStringLiteral("Ötös"));
    EXPECT_EQ(Text(statistics, 4, 3), QStringLiteral("50%"));
    // The frame reaches column 5 on the last data row, so it spans all five headings and not just
    // the filled columns.
    EXPECT_EQ(statistics.currentSheet().cell(4, 5)->style.bottom.lineStyle, xl::Double);
    // The footer is directly below the last data row, in row 5.
    EXPECT_EQ(Text(statistics, 5, 1), Footer);

    // The absences sheet says whose they are above the days.
    SpreadsheetDocument absences;
    officelayouts::AbsenceSpreadsheet(absences, QStringLiteral("Szabó Bence"),
                                      {{QStringLiteral("2026.12.14. hétfő")}}, Footer);
    // The absences sheet's title is the given name followed by "hiányzásai", in bold. The days
    // start in row 3.
    EXPECT_EQ(Text(absences, 1, 1), QStringLiteral("Szabó Bence hiányzásai"));
    EXPECT_TRUE(absences.currentSheet().cell(1, 1)->style.bold);
    EXPECT_EQ(Text(absences, 3, 1), QStringLiteral("2026.12.14. hétfő"));
}

// A hand-out prints on A4 whatever the printer's default paper, each sheet shrunk to the page's
// width (never split across pages), in the orientation its table needs, with its title and
// heading rows on every page it runs to.
TEST(Spreadsheet, EveryLayoutPrintsOnA4FittedToThePageWidthWithItsTitleRows) {
    QStringList header = {QString()};
    for (int m = 1; m <= 11; ++m)
        header << QStringLiteral("h%1").arg(m);
    header << QStringLiteral("Félév") << QStringLiteral("Év") << QStringLiteral("Átlag");
    // A two-cell row is reused as input by several layouts, which need only something to print.
    const QStringList student = {QStringLiteral("Kiss Anna"), QStringLiteral("5 4")};
    const QString user = QStringLiteral("Nagy Péter");
    // A day row followed by a lesson row.
    const QList<QStringList> absences = {{QStringLiteral("2025-03-10")},
                                         {QStringLiteral(" 1. óra"), QStringLiteral("Kémia")}};
    // This lesson has no date or count fields, only the first four.
    const officelayouts::ProgressLog log{
        QStringLiteral("1 9.a matematika"),
        QStringLiteral("9.a matematika"),
        {{QStringLiteral("12"), QString(), QString(), QStringLiteral("Törtek")}}};
    // Each case gives a layout to build, the number of sheets it should end with, the expected
    // orientation and the expected print-title rows.
    const struct {
        const char *name;
        std::function<void(SpreadsheetDocument &)> fill;
        int sheets;
        const char *orientation;
        const char *titleRows;
    } cases[] = {
        {"group grades",
         [&](SpreadsheetDocument &excel) {
             StartSpreadsheet(excel, QStringLiteral("Jegyek"));
             MakeGroupSheets(excel, {QStringLiteral("9.a 1"), QStringLiteral("9.a 2")});
             // Each group sheet gets its own title and the same two grade rows.
             for (int k = 1; k <= 2; ++k)
                 officelayouts::GradesGroupSheet(
                     excel, k, user, {QStringLiteral("9.a %1").arg(k), {}, {header, student}}, true,
                     false, Footer);
         },
         2, "landscape", "$1:$2"},
        {"student grades",
         [&](SpreadsheetDocument &excel) {
             officelayouts::StudentGradesSpreadsheet(excel, {header, student}, true, false, Footer);
         },
         1, "landscape", "$1:$2"},
        {"absences",
         [&](SpreadsheetDocument &excel) {
             officelayouts::AbsenceSpreadsheet(excel, user, absences, Footer);
         },
         1, "portrait", "$1:$1"},
        {"statistics",
         [&](SpreadsheetDocument &excel) {
             officelayouts::StatisticsSpreadsheet(excel, user, {student}, Footer);
         },
         1, "portrait", "$1:$2"},
        {"homework",
         [&](SpreadsheetDocument &excel) {
             officelayouts::HomeworkSpreadsheet(excel, user, {student}, Footer);
         },
         1, "portrait", "$1:$1"},
        {"lessons to log",
         [&](SpreadsheetDocument &excel) {
             officelayouts::LessonsToLogSpreadsheet(excel, user, {student}, true, true, Footer);
         },
         1, "portrait", "$1:$1"},
        {"at risk",
         [&](SpreadsheetDocument &excel) {
             officelayouts::AtRiskSpreadsheet(excel, user, {QStringLiteral("9.a")}, Footer);
         },
         1, "portrait", "$1:$1"},
        {"name list",
         [&](SpreadsheetDocument &excel) {
             officelayouts::NameListSpreadsheet(
                 excel,
                 {{QStringLiteral("9.a"), {{QStringLiteral("Kiss Anna"), {}}}},
                  {QStringLiteral("9.b"), {{QStringLiteral("Nagy Ádám"), {}}}}},
                 officelayouts::NameListOptions(), Footer);
         },
         2, "portrait", "$1:$1"},
        {"progress log",
         [&](SpreadsheetDocument &excel) {
             StartSpreadsheet(excel, QStringLiteral("Haladási napló"));
             officelayouts::ProgressLogSheet(excel, 1, user, log, true, Footer);
         },
         1, "portrait", "$1:$1"},
        {"checked list",
         [&](SpreadsheetDocument &excel) {
             officelayouts::CheckedListSpreadsheet(excel, {QStringLiteral("9.a")},
                                                   {QStringLiteral("Osztályok")}, Footer);
         },
         1, "portrait", ""},
    };
    // One temporary folder is shared by all cases, and each case writes its own file named after
    // it.
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpreadsheetDocument excel;
        c.fill(excel);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xlsx"));
        QString error;
        ASSERT_TRUE(FinishSpreadsheet(excel, file, dir.path(), &error)) << error.toStdString();
        // The sheet count is checked after writing, so every expected sheet is one that was
        // actually written.
        ASSERT_EQ(excel.SheetCount(), c.sheets);
        for (int sheet = 1; sheet <= c.sheets; ++sheet) {
            // Reads this sheet's page set-up attributes and its print-titles entry from the
            // written file.
            const SheetPageSetup setup = ReadSheetPageSetup(file, sheet);
            EXPECT_EQ(setup.paperSize, QStringLiteral("9")) << sheet;
            EXPECT_EQ(setup.orientation, QLatin1String(c.orientation)) << sheet;
            EXPECT_TRUE(setup.fitToPage) << sheet;
            // An absent fitToWidth means one page across.
            EXPECT_EQ(setup.fitToWidth, QString()) << sheet; // one page across
            // "0" lets the sheet run to as many pages down as it needs.
            EXPECT_EQ(setup.fitToHeight, QStringLiteral("0")) << sheet;
            EXPECT_EQ(setup.titleRows, QLatin1String(c.titleRows)) << sheet;
        }
    }
}
