/*
 * Checks that TMibReadXlsx reads workbooks from two producers alike: a fixture workbook saved by
 * LibreOffice Calc, and one written at run time with libxlsxwriter. Each test checks the sheet
 * count and names, compares cells on the current sheet through ExpectCells, switches with
 * SelectSheet and compares again. ExpectCells entries are {column, row, text}, both counted from
 * 1, so libxlsxwriter's zero-based (row 1, column 17) reads back as {18, 2}. Absent cells and
 * cells holding only a style read as empty text, and numbers read as plain decimal text.
 */
#include "ExpectCells.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Saved once by LibreOffice Calc from libreoffice-grades.fods beside it.
TEST(ProducerWorkbooks, LibreOfficeCalc) {
    // ZENOBIT_FIXTURES_DIR comes from the build; the existence check stops the test before a
    // missing fixture turns into many cell mismatches.
    const QString path = QStringLiteral(ZENOBIT_FIXTURES_DIR "/xlsx/libreoffice-grades.xlsx");
    ASSERT_TRUE(QFile::exists(path));
    TMibReadXlsx reader(path);
    EXPECT_EQ(reader.FileName(), path);
    // Sheets are numbered from 1, so SheetName(1) is the first sheet.
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(reader.SheetName(2), QStringLiteral("2 Fizika & Kémia 10.b"));
    // The test expects the leading number of the title, 2 here, to be taken as the sheet number.
    EXPECT_EQ(SheetNumberFromTitle(reader.SheetName(2)), 2);

    // No SelectSheet call is needed first, because the reader starts on sheet 1.
    ExpectCells(reader, {
                            {1, 1, QStringLiteral("Sorszám")},
                            {3, 1, QStringLiteral("OM azonosító")},
                            {4, 1, ""},
                            {1, 2, "1"},
                            {2, 2, QStringLiteral("Őri Ügyes Űrhajós")},
                            {4, 2, ""}, // style only
                            {5, 2, "5 4 3"},
                            {2, 3, QStringLiteral("Kovács & Társa <Bt>")},
                            {5, 3, "3.5"},
                            {1, 4, ""},
                            {2, 4, QStringLiteral("vége után")},
                        });

    // The cells read after this come from the second sheet.
    reader.SelectSheet(2);
    ExpectCells(reader, {
                            {1, 1, "44440"}, // a date reads as its serial number
                            {2, 1, "42"},    // a formula reads as its value
                            {3, 1, "21"},
                            {1, 2, ""},
                            {30, 4, QStringLiteral("  két szóköz  ")},
                            {29, 4, ""},
                        });
}

TEST(ProducerWorkbooks, Libxlsxwriter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // encodeName gives the local 8-bit file name that the C library needs, and decodeName turns it
    // back for the reader.
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("xlsxwriter.xlsx")));

    lxw_workbook *workbook = workbook_new(path.constData());
    ASSERT_NE(workbook, nullptr);
    lxw_worksheet *grades = workbook_add_worksheet(workbook, "3 Történelem & társai 11.c");
    lxw_worksheet *wide = workbook_add_worksheet(workbook, "Széles");
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);

    // libxlsxwriter counts rows and columns from zero, so (0, 0) reads back as {1, 1}.
    worksheet_write_string(grades, 0, 0, "Sorszám", nullptr);
    worksheet_write_string(grades, 0, 1, "Név", bold);
    worksheet_write_number(grades, 1, 0, 1, nullptr);
    worksheet_write_string(grades, 1, 1, "Győri Ödön", nullptr);
    worksheet_write_string(grades, 1, 4, "5 5 <4>", nullptr);
    worksheet_write_number(grades, 1, 17, 4.6667, nullptr);
    worksheet_write_number(grades, 2, 0, 2, nullptr);
    // A rich string is a null-terminated array of format and text runs; the reader is expected to
    // join the runs into one text.
    lxw_rich_string_tuple first = {bold, const_cast<char *>("Nagy")};
    lxw_rich_string_tuple second = {nullptr, const_cast<char *>(" Éva")};
    lxw_rich_string_tuple *rich[] = {&first, &second, nullptr};
    worksheet_write_rich_string(grades, 2, 1, rich, nullptr);
    // The formula is stored with a cached result of 4, which the reader returns as "4".
    worksheet_write_formula_num(grades, 2, 2, "=A3*2", nullptr, 4);
    worksheet_write_blank(grades, 2, 3, bold);
    // The same string in two cells must read back in both.
    worksheet_write_string(grades, 3, 1, "Ugyanaz", nullptr);
    worksheet_write_string(grades, 4, 1, "Ugyanaz", nullptr);
    // Column 16383 is the last zero-based column an xlsx sheet allows, and it reads back as 16384.
    worksheet_write_string(wide, 0, 16383, "XFD", nullptr);
    worksheet_write_string(wide, 70000, 701, "ZZ", nullptr);
    // workbook_close writes the file and frees the workbook, so the reader can open the file only
    // after it.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    TMibReadXlsx reader(QFile::decodeName(path));
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("3 Történelem & társai 11.c"));
    // Right after opening, the current sheet is the first one.
    EXPECT_EQ(reader.CurrentSheetName(), reader.SheetName(1));
    ExpectCells(reader, {
                            {1, 1, QStringLiteral("Sorszám")},
                            {2, 1, QStringLiteral("Név")},
                            {1, 2, "1"},
                            {2, 2, QStringLiteral("Győri Ödön")},
                            {5, 2, "5 5 <4>"},
                            {18, 2, "4.6667"},
                            {2, 3, QStringLiteral("Nagy Éva")},
                            {3, 3, "4"},
                            {4, 3, ""}, // blank with a format
                            {2, 4, "Ugyanaz"},
                            {2, 5, "Ugyanaz"},
                            {1, 4, ""},
                        });

    reader.SelectSheet(2);
    EXPECT_EQ(reader.CurrentSheetName(), QStringLiteral("Széles"));
    // The empty {16383, 1} shows that the value sits in the last column alone.
    ExpectCells(reader, {{16384, 1, "XFD"}, {16383, 1, ""}, {702, 70001, "ZZ"}});
}

} // namespace
