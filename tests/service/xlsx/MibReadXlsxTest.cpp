/*
 * Exercises TMibReadXlsx against workbooks assembled part by part with HandMadeWorkbook: the
 * fixture writes each one to a fresh file in a temporary directory, a reader opens it, and the
 * tests compare CellText, SheetCount, SheetName, CurrentSheet and the limit reports with fixed
 * expectations. Parameterized suites cover single-cell decoding and whole-workbook failures. The
 * remaining tests damage one part at a time, rewrite declared entry sizes with SetDeclaredSize, or
 * pass WorkbookReadLimits to see how sheet and cell limits stop reading.
 */
#include "service/xlsx/MibReadXlsx.h"
#include "ExpectCells.h"
#include "HandMadeWorkbook.h"
#include "PrintQString.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One single-sheet workbook and the cell to look up in it; expected is what CellText(column, row)
// must return.
struct CellCase {
    const char *name;
    QString rows;       // inner XML of <sheetData>
    QStringList shared; // <si> items; empty: no shared-strings part
    int column;
    int row;
    QString expected;
};

// Lets gtest show a parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const CellCase &c, std::ostream *os) {
    *os << c.name;
}

// Each write call gets its own file name, w1.xlsx, w2.xlsx and so on, so one test can hold several
// workbooks at once; the directory and its files go away with the fixture.
class XlsxReaderTest : public ::testing::Test {
protected:
    QString write(const HandMadeWorkbook &workbook) {
        const QString path = dir.filePath(QStringLiteral("w%1.xlsx").arg(++count));
        // EXPECT rather than ASSERT because gtest's fatal assertions need a function returning
        // void; after a failed write the test still goes on with the returned path.
        EXPECT_TRUE(workbook.write(path));
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

class CellTextCases : public XlsxReaderTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTextCases, ReadsTheCellAsAWorkbookProgramShowsIt) {
    const CellCase &c = GetParam();
    HandMadeWorkbook workbook;
    // Replaces the empty first sheet the default constructor made under the single title.
    workbook.setSheet(1, c.rows);
    // An empty list leaves the archive with no sharedStrings part at all, which
    // SharedCellWithoutSharedStringsPartIsEmpty relies on.
    if (!c.shared.isEmpty())
        workbook.setSharedStrings(c.shared);
    TMibReadXlsx reader(write(workbook));
    ASSERT_EQ(reader.SheetCount(), 1);
    EXPECT_EQ(reader.CellText(c.column, c.row), c.expected);
}

// Shared-string items 0 and 1; a cell with t="s" picks one by the index in its <v>.
const QStringList Names = {QStringLiteral("<t>Kiss Péter</t>"), QStringLiteral("<t>Nagy Éva</t>")};

// Columns count in letters with A as 1: AZ is 1×26+26 = 52, ZZ is 26×26+26 = 702, AAA is 703 and
// XFD is 24×676+6×26+4 = 16384, paired with row 1048576 as the last cell. SharedString looks up
// B2, column 2 row 2, where index 1 picks Nagy Éva. EmptySharedStringIsOneSpace checks only B1,
// the <t></t> item, and CellsWithoutReferenceFollowOn finds its second unreferenced cell at column
// 2 of row 4. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellTextCases,
    ::testing::Values(
        CellCase{"SharedString", "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1</v></c></row>", Names, 2, 2,
                 QStringLiteral("Nagy Éva")},
        CellCase{
            "NumberIsRawText", "<row r=\"1\"><c r=\"A1\"><v>3.5</v></c></row>", {}, 1, 1, "3.5"},
        CellCase{"FormulaGivesItsValue",
                 "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>B1&amp;\"x\"</f><v>4x</v></c></row>",
                 {},
                 1,
                 1,
                 "4x"},
        CellCase{"FormulaWithoutValueIsEmpty",
                 "<row r=\"1\"><c r=\"A1\"><f>1+1</f></c></row>",
                 {},
                 1,
                 1,
                 ""},
        CellCase{"EntitiesInSharedStringDecoded",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                 {"<t>Fizika &amp; K&#233;mia &lt;9.a&gt; &#x151;</t>"},
                 1,
                 1,
                 QStringLiteral("Fizika & Kémia <9.a> ő")},
        CellCase{"EntitiesInValueDecoded",
                 "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a&amp;b&quot;</v></c></row>",
                 {},
                 1,
                 1,
                 "a&b\""},
        CellCase{"RichTextRunsJoinedWithoutPhonetics",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                 {"<r><rPr><b/></rPr><t xml:space=\"preserve\">Kiss </t></r><r><t>Péter</t></r>"
                  "<rPh sb=\"0\" eb=\"1\"><t>kisu</t></rPh><phoneticPr fontId=\"1\"/>"},
                 1,
                 1,
                 QStringLiteral("Kiss Péter")},
        CellCase{"PlainTextThenRunsInOneItem",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>",
                 {"<t>a</t>", "<t>Kiss </t><r><t>Péter</t></r>", "<t>b</t>"},
                 1,
                 1,
                 QStringLiteral("Kiss Péter")},
        CellCase{"EmptySharedStringIsOneSpace",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                 "<c r=\"C1\" t=\"s\"><v>2</v></c></row>",
                 {"<t/>", "<t></t>", "<t>x</t>"},
                 2,
                 1,
                 " "},
        CellCase{"EmptyItemsKeepLaterIndexes",
                 "<row r=\"1\"><c r=\"C1\" t=\"s\"><v>2</v></c></row>",
                 {"<t/>", "", "<t>x</t>"},
                 3,
                 1,
                 "x"},
        CellCase{"PreservedSpacesKept",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                 {"<t xml:space=\"preserve\">  két  szó </t>"},
                 1,
                 1,
                 QStringLiteral("  két  szó ")},
        CellCase{"StyleOnlyCellBeforeValueIsEmpty",
                 "<row r=\"2\"><c r=\"B2\" s=\"3\"/><c r=\"C2\" s=\"1\"><v>5</v></c></row>",
                 {},
                 2,
                 2,
                 ""},
        CellCase{"ValueAfterStyleOnlyCellRead",
                 "<row r=\"2\"><c r=\"B2\" s=\"3\"/><c r=\"C2\" s=\"1\"><v>5</v></c></row>",
                 {},
                 3,
                 2,
                 "5"},
        CellCase{"InlineStringRead",
                 "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>Szabó </t></r><r><t>Anna"
                 "</t></r></is></c></row>",
                 {},
                 1,
                 1,
                 QStringLiteral("Szabó Anna")},
        CellCase{"SharedIndexOutOfRangeIsEmpty",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>", Names, 1, 1, ""},
        CellCase{"NegativeSharedIndexIsEmpty",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>", Names, 1, 1, ""},
        CellCase{"SharedIndexNotANumberIsEmpty",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>x1</v></c></row>", Names, 1, 1, ""},
        CellCase{"SharedCellWithoutSharedStringsPartIsEmpty",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                 {},
                 1,
                 1,
                 ""},
        CellCase{"ColumnZ", "<row r=\"1\"><c r=\"Z1\"><v>z</v></c></row>", {}, 26, 1, "z"},
        CellCase{"ColumnAA", "<row r=\"1\"><c r=\"AA1\"><v>aa</v></c></row>", {}, 27, 1, "aa"},
        CellCase{"ColumnAZ", "<row r=\"1\"><c r=\"AZ1\"><v>az</v></c></row>", {}, 52, 1, "az"},
        CellCase{"ColumnBA", "<row r=\"1\"><c r=\"BA1\"><v>ba</v></c></row>", {}, 53, 1, "ba"},
        CellCase{"ColumnZZ", "<row r=\"1\"><c r=\"ZZ1\"><v>zz</v></c></row>", {}, 702, 1, "zz"},
        CellCase{"ColumnAAA", "<row r=\"1\"><c r=\"AAA1\"><v>aaa</v></c></row>", {}, 703, 1, "aaa"},
        CellCase{"LastColumnAndRow",
                 "<row r=\"1048576\"><c r=\"XFD1048576\"><v>end</v></c></row>",
                 {},
                 16384,
                 1048576,
                 "end"},
        CellCase{"NeighbourOfAColumnIsNotIt",
                 "<row r=\"1\"><c r=\"AA1\"><v>aa</v></c></row>",
                 {},
                 1,
                 1,
                 ""},
        CellCase{"CellsWithoutReferenceFollowOn",
                 "<row r=\"4\"><c><v>a</v></c><c><v>b</v></c></row><row><c><v>c</v></c></row>",
                 {},
                 2,
                 4,
                 "b"},
        CellCase{"RowWithoutReferenceIsTheNext",
                 "<row r=\"4\"><c><v>a</v></c></row><row><c><v>c</v></c></row>",
                 {},
                 1,
                 5,
                 "c"},
        CellCase{"FirstOfTwoCellsWithOneReferenceWins",
                 "<row r=\"1\"><c r=\"A1\"><v>first</v></c><c r=\"A1\"><v>second</v></c></row>",
                 {},
                 1,
                 1,
                 "first"},
        CellCase{"RowsOutOfOrderStillFound",
                 "<row r=\"9\"><c r=\"A9\"><v>9</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v>"
                 "</c></row>",
                 {},
                 1,
                 2,
                 "2"},
        CellCase{"EncodedReferenceAndType",
                 "<row r=\"1\"><c r=\"&#66;1\" t=\"&#115;\"><v>1</v></c></row>", Names, 2, 1,
                 QStringLiteral("Nagy Éva")},
        CellCase{"PrefixedElementsRead",
                 "<x:row xmlns:x=\"urn:x\" r=\"1\"><x:c r=\"A1\"><x:v>p</x:v></x:c></x:row>",
                 {},
                 1,
                 1,
                 "p"}),
    [](const ::testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

// Every badly referenced cell in row 1 is dropped while B1 still reads, and the row numbered -5 is
// read as the row after row 1, its unreferenced cell landing in column 1.
TEST_F(XlsxReaderTest, AbsurdCellReferencesAreSkippedAndTheRestRead) {
    HandMadeWorkbook workbook;
    workbook.setSheet(
        1, QStringLiteral("<row r=\"1\"><c r=\"A0\"><v>zero row</v></c><c r=\"XFE1\"><v>wide</v>"
                          "</c><c r=\"AAAA1\"><v>4 letters</v></c><c r=\"A1048577\"><v>deep</v>"
                          "</c><c r=\"1A\"><v>swapped</v></c><c r=\"a1\"><v>lower</v></c>"
                          "<c r=\"\"><v>empty</v></c><c r=\"A99999999999999999999\"><v>huge"
                          "</v></c><c r=\"B1\"><v>good</v></c></row>"
                          "<row r=\"-5\"><c><v>after bad row</v></c></row>"));
    TMibReadXlsx reader(write(workbook));
    EXPECT_EQ(reader.CellText(2, 1), "good");
    // Column 1 shows none of A0, a1, 1A, the empty reference or the over-deep row landed on A1,
    // column 3 that nothing slid in after B1, and column 16384 that XFE is not clamped onto the
    // last column.
    for (int column : {1, 3, 16384})
        EXPECT_EQ(reader.CellText(column, 1), "") << column;
    EXPECT_EQ(reader.CellText(1, 2), "after bad row");
    // Zero, negative and one-past-the-end arguments read as empty rather than failing.
    for (auto [column, row] : {std::pair{0, 1}, {1, 0}, {-1, -1}, {16385, 1}, {1, 1048577}})
        EXPECT_EQ(reader.CellText(column, row), "") << column << "," << row;
}

// Rows written the usual way and rows with anything else (inline strings, comments, prefixes,
// blanks inside tags) side by side, rows without a number among them: each row is read once,
// in its place, whichever way it is read.
TEST_F(XlsxReaderTest, UsualAndUnusualRowsSideBySide) {
    HandMadeWorkbook workbook;
    workbook.setSharedStrings({QStringLiteral("<t>közös</t>")});
    workbook.setSheet(
        1, QStringLiteral(
               "<row r=\"1\"><c r=\"A1\"><v>a</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>\r\n"
               // starts like the first, then an inline string: row 2
               "<row><c><v>x&amp;y</v></c><c t=\"inlineStr\"><is><t>inl</t></is></c></row>\n"
               // a formula with references, line ends and blanks: row 3
               "<row>\n  <c r=\"C3\">\n<f>A1&amp;\"&lt;\"</f><v>a&lt;</v></c>\n</row>"
               "<row r=\"5\"><c r=\"A5\" s=\"2\"><v>el</v><v>ső</v></c><c/><c><v>3</v></c>"
               "<c r=\"F5\" t=\"str\"><v>két\r\nsor</v></c></row>"
               "<row r=\"6\" spans=\"1:2\"/>"
               "<row><c><v>hét</v><!-- megjegyzés --></c><c t=\"s\"><v>0</v></c></row>"
               "<row r=\"9\"><c r=\"B9\" ><v >kilenc</v ></c ></row >"
               "<row r=\"10\"><c r=\"A10\"><f/><v/></c><c r=\"B10\"><v>tíz</v></c></row>"));
    TMibReadXlsx reader(write(workbook));
    // Rows without r continue from the row before, so the unnumbered rows here become 2, 3 and 7;
    // rows 4 and 11 are never written and read empty. In row 5 the two <v> values join into első,
    // the bare <c/> takes column 2 so the next unreferenced cell lands in column 3, and the CR LF
    // inside F5 comes back as one line feed, as XML line-end handling gives it.
    ExpectCells(reader, {
                            {1, 1, "a"},
                            {2, 1, QStringLiteral("közös")},
                            {1, 2, "x&y"},
                            {2, 2, "inl"},
                            {3, 3, "a<"},
                            {1, 4, ""},
                            {1, 5, QStringLiteral("első")},
                            {2, 5, ""},
                            {3, 5, "3"},
                            {6, 5, QStringLiteral("két\nsor")},
                            {1, 6, ""},
                            {1, 7, QStringLiteral("hét")},
                            {2, 7, QStringLiteral("közös")},
                            {2, 9, "kilenc"},
                            {1, 10, ""},
                            {2, 10, QStringLiteral("tíz")},
                            {1, 11, ""},
                        });
}

// A reference that goes wrong in a row read the usual way leaves the whole sheet unreadable,
// as it does anywhere else.
TEST_F(XlsxReaderTest, BadReferenceInAUsualRowMakesTheSheetUnreadable) {
    // An undefined entity, a character reference to code 0 and a bare ampersand each make the part
    // malformed XML.
    for (const char *value : {"&bogus;", "&#0;", "a&b"}) {
        HandMadeWorkbook workbook;
        workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>jó</v></c></row>"
                                            "<row r=\"2\"><c r=\"A2\"><v>%1</v></c></row>")
                                 .arg(QLatin1String(value)));
        TMibReadXlsx reader(write(workbook));
        // Row 1 is well formed and still reads empty, so the error throws away everything read
        // from the sheet, not only the bad row.
        EXPECT_EQ(reader.CellText(1, 1), "") << value;
        EXPECT_EQ(reader.CellText(1, 2), "") << value;
    }
}

TEST_F(XlsxReaderTest, SheetViewSelectionIsNotACell) {
    HandMadeWorkbook workbook;
    // The selection and the dimension both name A1, but only cells inside sheetData count, so A1
    // stays empty while B2 reads.
    workbook.parts[HandMadeWorkbook::sheetPath(1)] = HandMadeWorkbook::sheetXml(
        QStringLiteral("<row r=\"2\"><c r=\"B2\"><v>x</v></c></row>"),
        QStringLiteral("<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"A1\" "
                       "sqref=\"A1\"/></sheetView></sheetViews><dimension ref=\"A1:B2\"/>"));
    TMibReadXlsx reader(write(workbook));
    EXPECT_EQ(reader.CellText(1, 1), "");
    EXPECT_EQ(reader.CellText(2, 2), "x");
}

TEST_F(XlsxReaderTest, ListsSheetsAndSelectsByNumber) {
    // The second title is stored with &amp;, which SheetName gives back as a plain ampersand.
    HandMadeWorkbook workbook({QStringLiteral("1 9.a matematika"),
                               QStringLiteral("2 Fizika &amp; Kémia 10.b"),
                               QStringLiteral("Harmadik")});
    for (int i = 1; i <= 3; ++i)
        workbook.setSheet(i, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>%1</v></c></row>").arg(i));
    const QString path = write(workbook);
    TMibReadXlsx reader(path);

    EXPECT_EQ(reader.FileName(), path);
    ASSERT_EQ(reader.SheetCount(), 3);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(reader.SheetName(2), QStringLiteral("2 Fizika & Kémia 10.b"));
    // Sheet numbers start at 1; zero and one past the count give an empty name.
    EXPECT_EQ(reader.SheetName(0), "");
    EXPECT_EQ(reader.SheetName(4), "");
    // A freshly opened reader stands on sheet 1 and its cells are readable straight away.
    EXPECT_EQ(reader.CurrentSheet(), 1);
    EXPECT_EQ(reader.CurrentSheetName(), QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(reader.CellText(1, 1), "1");

    reader.SelectSheet(3);
    EXPECT_EQ(reader.CurrentSheet(), 3);
    EXPECT_EQ(reader.CurrentSheetName(), QStringLiteral("Harmadik"));
    EXPECT_EQ(reader.CellText(1, 1), "3");

    // An out-of-range SelectSheet is ignored: number, name and cells all stay those of sheet 3.
    for (int outOfRange : {0, -1, 4}) {
        reader.SelectSheet(outOfRange);
        EXPECT_EQ(reader.CurrentSheet(), 3);
        EXPECT_EQ(reader.CurrentSheetName(), QStringLiteral("Harmadik"));
        EXPECT_EQ(reader.CellText(1, 1), "3");
    }
}

TEST_F(XlsxReaderTest, SwitchingSheetsKeepsSharedStringsAndDropsTheOldCells) {
    HandMadeWorkbook workbook({QStringLiteral("A"), QStringLiteral("B")});
    workbook.setSharedStrings({QStringLiteral("<t>közös</t>")});
    workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                                        "<c r=\"B1\" t=\"str\"><v>egyes</v></c></row>"));
    workbook.setSheet(2, QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>kettes</v></c>"
                                        "<c r=\"C1\" t=\"s\"><v>0</v></c></row>"));
    TMibReadXlsx reader(write(workbook));
    // Sheet 2 sees the shared item sheet 1 also uses but not sheet 1's B1, and going back brings
    // sheet 1's cells back without sheet 2's C1.
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), "kettes");
    EXPECT_EQ(reader.CellText(2, 1), "");
    EXPECT_EQ(reader.CellText(3, 1), QStringLiteral("közös"));
    reader.SelectSheet(1);
    EXPECT_EQ(reader.CellText(1, 1), QStringLiteral("közös"));
    EXPECT_EQ(reader.CellText(2, 1), "egyes");
    EXPECT_EQ(reader.CellText(3, 1), "");
}

TEST_F(XlsxReaderTest, PartsFarLargerThanOneReadChunkAreReadToTheEnd) {
    constexpr int Rows = 6000;
    QStringList shared;
    QString rows;
    for (int r = 1; r <= Rows; ++r) {
        shared << QStringLiteral("<t>Diák Ödön %1</t>").arg(r);
        // Row r points at shared index Rows - r and item k reads Diák Ödön k+1, so row 1 gets
        // index 5999, Diák Ödön 6000, which is Rows + 1 - r.
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>%1</v></c><c r=\"B%1\" t=\"s\">"
                               "<v>%2</v></c></row>")
                    .arg(r)
                    .arg(Rows - r);
    }
    HandMadeWorkbook workbook;
    workbook.setSharedStrings(shared);
    workbook.setSheet(1, rows);
    // Guards the premise that the sheet part exceeds 256 KiB, so a part read only partly would
    // lose its later rows.
    ASSERT_GT(workbook.parts[HandMadeWorkbook::sheetPath(1)].size(), 256 * 1024);
    TMibReadXlsx reader(write(workbook));
    for (int r : {1, 2345, Rows}) {
        EXPECT_EQ(reader.CellText(1, r), QString::number(r));
        EXPECT_EQ(reader.CellText(2, r), QStringLiteral("Diák Ödön %1").arg(Rows + 1 - r));
    }
    // Row 6001 lies past the last written row.
    EXPECT_EQ(reader.CellText(1, Rows + 1), "");
}

TEST_F(XlsxReaderTest, PartsWrittenInUtf16) {
    HandMadeWorkbook workbook({QStringLiteral("Első lap")});
    workbook.setSheet(
        1, QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>Ő&amp;ű</v></c></row>"));
    // Only the workbook part and sheet 1 are re-encoded while the relationships stay UTF-8, so one
    // archive mixes both encodings.
    for (const char *part : {"xl/workbook.xml", "xl/worksheets/sheet1.xml"}) {
        QByteArray &xml = workbook.parts[part];
        const QString text =
            QString::fromUtf8(xml).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
        // Each part becomes a byte order mark followed by the raw UTF-16 code units of its text,
        // whose declaration now names UTF-16.
        xml = QByteArray("\xFF\xFE") +
              QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    TMibReadXlsx reader(write(workbook));
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("Első lap"));
    EXPECT_EQ(reader.CellText(1, 1), QStringLiteral("Ő&ű"));
}

TEST_F(XlsxReaderTest, MoreThanSixtyFourSheetsAndWideSheets) {
    QStringList titles;
    for (int i = 1; i <= 70; ++i)
        titles << QStringLiteral("%1 csoport").arg(i);
    HandMadeWorkbook workbook(titles);
    // Only sheet 70 gets content; its cell ABC3 sits at column 1×676 + 2×26 + 3 = 731, which the
    // check below computes.
    workbook.setSheet(70, QStringLiteral("<row r=\"3\"><c r=\"ABC3\"><v>utolsó</v></c></row>"));
    TMibReadXlsx reader(write(workbook));
    ASSERT_EQ(reader.SheetCount(), 70);
    EXPECT_EQ(reader.SheetName(70), QStringLiteral("70 csoport"));
    reader.SelectSheet(70);
    EXPECT_EQ(reader.CurrentSheet(), 70);
    EXPECT_EQ(reader.CellText(1 * 26 * 26 + 2 * 26 + 3, 3), QStringLiteral("utolsó"));
}

TEST_F(XlsxReaderTest, RelationshipTargetsAbsoluteRelativeOrMissing) {
    HandMadeWorkbook workbook({QStringLiteral("Rel"), QStringLiteral("Abs"),
                               QStringLiteral("Dotted"), QStringLiteral("Missing")});
    // The relationships come out of sheet order and use three target forms: rId3 walks through ./
    // and .. back to xl/worksheets/sheet3.xml, rId2 is absolute from the package root, and rId1 is
    // relative to xl/. The Missing sheet's rId4 has no relationship at all, and rId9 belongs to no
    // sheet.
    workbook.parts["xl/_rels/workbook.xml.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId3\" Type=\"t\" Target=\"./worksheets/../worksheets/sheet3.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"t\" Target=\"/xl/worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId9\" Type=\"t\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    for (int i = 1; i <= 4; ++i)
        workbook.setSheet(i, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>%1</v></c></row>").arg(i));
    TMibReadXlsx reader(write(workbook));
    ASSERT_EQ(reader.SheetCount(), 4);
    for (int i = 1; i <= 3; ++i) {
        reader.SelectSheet(i);
        EXPECT_EQ(reader.CellText(1, 1), QString::number(i)) << i;
    }
    // A sheet whose relationship is missing is still counted, named and selectable; it only has no
    // cells.
    reader.SelectSheet(4);
    EXPECT_EQ(reader.CurrentSheet(), 4);
    EXPECT_EQ(reader.CurrentSheetName(), "Missing");
    EXPECT_EQ(reader.CellText(1, 1), "");
}

// What makes the whole workbook unreadable: the reader then has no sheets and no file name.
struct BrokenCase {
    const char *name;
    std::function<void(HandMadeWorkbook &)> damage;
};

void PrintTo(const BrokenCase &c, std::ostream *os) {
    *os << c.name;
}

class BrokenWorkbookCases : public XlsxReaderTest,
                            public ::testing::WithParamInterface<BrokenCase> {};

// Every case starts from the same readable two-sheet workbook with a shared string in A1, so the
// damage applied next is its only fault.
TEST_P(BrokenWorkbookCases, ReadsAsNoWorkbook) {
    HandMadeWorkbook workbook({QStringLiteral("Egy"), QStringLiteral("Kettő")});
    workbook.setSharedStrings({QStringLiteral("<t>x</t>")});
    workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"));
    GetParam().damage(workbook);
    TMibReadXlsx reader(write(workbook));
    EXPECT_EQ(reader.FileName(), "");
    EXPECT_EQ(reader.SheetCount(), 0);
    EXPECT_EQ(reader.CurrentSheet(), 0);
    EXPECT_EQ(reader.SheetName(1), "");
    EXPECT_EQ(reader.CellText(1, 1), "");
}

// WorkbookNotClosed chops exactly the 20 bytes of </sheets></workbook> off the end of the workbook
// part.
INSTANTIATE_TEST_SUITE_P(
    Broken, BrokenWorkbookCases,
    ::testing::Values(BrokenCase{"WorkbookNotClosed",
                                 [](HandMadeWorkbook &w) { w.parts["xl/workbook.xml"].chop(20); }},
                      BrokenCase{"RelationshipsMalformed",
                                 [](HandMadeWorkbook &w) {
                                     // Every <Relationship start becomes <<, which no XML parser
                                     // accepts.
                                     w.parts["xl/_rels/workbook.xml.rels"].replace("<Relationship ",
                                                                                   "<<");
                                 }},
                      BrokenCase{"SharedStringsMalformed",
                                 [](HandMadeWorkbook &w) {
                                     // Each </si> becomes </t>, so the closing tags no longer
                                     // match what they close.
                                     w.parts["xl/sharedStrings.xml"].replace("</si>", "</t>");
                                 }},
                      BrokenCase{"WorkbookWithEntityBomb",
                                 [](HandMadeWorkbook &w) {
                                     QByteArray &xml = w.parts["xl/workbook.xml"];
                                     // The DOCTYPE goes just before the root element; entity a is
                                     // 16 characters and b repeats it ten times.
                                     xml.insert(
                                         xml.indexOf("<workbook"),
                                         "<!DOCTYPE workbook [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
                                         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>");
                                     // The first sheet's name becomes four uses of b, only 4×10×16
                                     // = 640 characters once expanded, yet the whole workbook is
                                     // expected to read as none.
                                     xml.replace("name=\"Egy\"", "name=\"&b;&b;&b;&b;\"");
                                 }}),
    [](const ::testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST_F(XlsxReaderTest, FilesThatAreNoWorkbook) {
    HandMadeWorkbook good;
    good.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    const QString goodPath = write(good);
    QFile goodFile(goodPath);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    // The bytes of a readable workbook are the source of the truncated copy below.
    const QByteArray bytes = goodFile.readAll();

    const QString notZip = dir.filePath("text.xlsx");
    const QString truncated = dir.filePath("truncated.xlsx");
    const QString empty = dir.filePath("empty.xlsx");
    // Three files are written: text that is no archive, the first two thirds of a good archive,
    // and an empty file.
    for (const auto &[path, content] :
         {std::pair{notZip, QByteArray("Vezetéknév;Keresztnév\r\n")},
          std::pair{truncated, bytes.left(bytes.size() * 2 / 3)}, std::pair{empty, QByteArray()}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Two more paths join them: one that does not exist and the temporary directory itself.
    for (const QString &path :
         {notZip, truncated, empty, dir.filePath("missing.xlsx"), dir.path()}) {
        TMibReadXlsx reader(path);
        EXPECT_EQ(reader.FileName(), "") << path.toStdString();
        EXPECT_EQ(reader.SheetCount(), 0) << path.toStdString();
        EXPECT_EQ(reader.CellText(1, 1), "") << path.toStdString();
    }
}

// Unlike a broken part, a missing workbook part leaves the file name set; only the sheet list is
// empty.
TEST_F(XlsxReaderTest, ArchiveWithoutWorkbookPartHasNoSheets) {
    HandMadeWorkbook workbook;
    workbook.parts.erase("xl/workbook.xml");
    const QString path = write(workbook);
    TMibReadXlsx reader(path);
    EXPECT_EQ(reader.FileName(), path);
    EXPECT_EQ(reader.SheetCount(), 0);
    EXPECT_EQ(reader.CellText(1, 1), "");
}

TEST_F(XlsxReaderTest, PartDeclaredLargerThanTheLimitIsRefused) {
    HandMadeWorkbook workbook({QStringLiteral("Nagy"), QStringLiteral("Kicsi")});
    workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    workbook.setSheet(2, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"));
    const QString path = write(workbook);
    // One more than MaxPartSize is the smallest declared size that must be refused.
    const quint32 beyondLimit = quint32(TMibReadXlsx::MaxPartSize) + 1;
    // The size is changed on disk after write, so only the declared figure is off; the data itself
    // is still small.
    ASSERT_TRUE(SetDeclaredSize(path, HandMadeWorkbook::sheetPath(1), beyondLimit));
    {
        TMibReadXlsx reader(path);
        ASSERT_EQ(reader.SheetCount(), 2);
        EXPECT_EQ(reader.CurrentSheet(), 1);
        // Sheet 1 is refused on its own: the sheet list and sheet 2 are untouched.
        EXPECT_EQ(reader.CellText(1, 1), "");
        reader.SelectSheet(2);
        EXPECT_EQ(reader.CellText(1, 1), "2");
    }
    // Refusing the workbook part itself leaves no workbook, as in the broken cases.
    ASSERT_TRUE(SetDeclaredSize(path, "xl/workbook.xml", beyondLimit));
    TMibReadXlsx reader(path);
    EXPECT_EQ(reader.SheetCount(), 0);
    EXPECT_EQ(reader.FileName(), "");
}

TEST_F(XlsxReaderTest, PartLongerThanDeclaredIsRefused) {
    HandMadeWorkbook workbook({QStringLiteral("Egy"), QStringLiteral("Kettő")});
    QString rows;
    for (int r = 1; r <= 200; ++r)
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>%1</v></c></row>").arg(r);
    workbook.setSheet(1, rows);
    workbook.setSheet(2, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"));
    const QString path = write(workbook);
    // The 200 rows take far more than the declared 100 bytes.
    ASSERT_TRUE(SetDeclaredSize(path, HandMadeWorkbook::sheetPath(1), 100));
    TMibReadXlsx reader(path);
    ASSERT_EQ(reader.SheetCount(), 2);
    // Neither the first nor the last row reads, so the sheet is refused whole rather than cut at
    // the declared size.
    EXPECT_EQ(reader.CellText(1, 1), "");
    EXPECT_EQ(reader.CellText(1, 200), "");
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), "2");
}

TEST_F(XlsxReaderTest, MalformedSheetReadsEmptyOtherSheetsStillRead) {
    HandMadeWorkbook workbook({QStringLiteral("Rossz"), QStringLiteral("Jó")});
    // The part ends after row 2 with every closing tag missing; A1, though complete, still reads
    // empty.
    workbook.parts[HandMadeWorkbook::sheetPath(1)] =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\">"
        "<c r=\"A2\"><v>2</v></c>";
    workbook.setSheet(2, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>ok</v></c></row>"));
    TMibReadXlsx reader(write(workbook));
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.CellText(1, 1), "");
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), "ok");
}

TEST(SheetNumberFromTitle, NumberBeforeTheFirstSpace) {
    // Leading spaces are skipped, then the text up to the next space must be a whole number that
    // fits an int: 3.a and 99999999999 give 0, 05 gives 5, and a title with no space is read
    // entirely.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("12 Fizika 9.b"), 12},
        {QStringLiteral("Fizika"), 0},
        {QStringLiteral(" 7 x"), 7},
        {QStringLiteral("3"), 3},
        {QStringLiteral("3.a osztály"), 0},
        {QStringLiteral(""), 0},
        {QStringLiteral("99999999999 túl nagy"), 0},
        {QStringLiteral("  05  matematika  "), 5},
    };
    for (const auto &[title, expected] : cases)
        EXPECT_EQ(SheetNumberFromTitle(title), expected) << title.toStdString();
}

} // namespace

namespace {

// Sheet entries that all stand on the first sheet's part, as a workbook made to multiply its
// reading would have them.
QByteArray WorkbookOfEntriesOnOnePart(int entries) {
    // Every entry is named i csoport and points at rId1, which the default relationships send to
    // sheet1.xml; the workbook element declares no main namespace.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships\"><sheets>";
    for (int i = 1; i <= entries; ++i)
        xml += "<sheet name=\"" + QByteArray::number(i) + " csoport\" sheetId=\"" +
               QByteArray::number(i) + "\" r:id=\"rId1\"/>";
    return xml + "</sheets></workbook>";
}

} // namespace

TEST_F(XlsxReaderTest, SheetEntriesSharingAPartReadAsNoWorkbook) {
    struct Case {
        const char *name;
        std::function<void(HandMadeWorkbook &)> share;
    };
    // The first case puts two sheet entries on one relationship; the second keeps two
    // relationships but makes rId2 name sheet1.xml by its absolute path, the part rId1 reaches by
    // a relative one.
    const Case cases[] = {
        {"two entries, one relationship",
         [](HandMadeWorkbook &w) { w.parts["xl/workbook.xml"] = WorkbookOfEntriesOnOnePart(2); }},
        {"two relationships, one part written two ways",
         [](HandMadeWorkbook &w) {
             w.parts["xl/_rels/workbook.xml.rels"].replace("worksheets/sheet2.xml",
                                                           "/xl/worksheets/sheet1.xml");
         }},
    };
    for (const Case &c : cases) {
        HandMadeWorkbook workbook({QStringLiteral("Egy"), QStringLiteral("Kettő")});
        workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
        c.share(workbook);
        TMibReadXlsx reader(write(workbook));
        // Two entries on one part make the whole workbook unreadable, not just the second sheet.
        EXPECT_EQ(reader.SheetCount(), 0) << c.name;
        EXPECT_EQ(reader.FileName(), "") << c.name;
        EXPECT_EQ(reader.CellText(1, 1), "") << c.name;
    }
}

TEST_F(XlsxReaderTest, SixtyFiveThousandEntriesOnOneSheetAreRefusedForTheirNumber) {
    HandMadeWorkbook workbook;
    QString rows;
    for (int r = 1; r <= 50; ++r)
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>%1</v></c></row>").arg(r);
    workbook.setSheet(1, rows);
    // 65536 entries all stand on the 50-row sheet1.xml; the refusal is reported as the Sheets
    // limit.
    workbook.parts["xl/workbook.xml"] = WorkbookOfEntriesOnOnePart(65536);
    TMibReadXlsx reader(write(workbook));
    EXPECT_EQ(reader.SheetCount(), 0);
    EXPECT_EQ(reader.FileName(), "");
    EXPECT_EQ(reader.LimitReached(), TMibReadXlsx::Limit::Sheets);
    // The default limit's 1000 is written with a no-break space between thousands, and \r
    // separates the two lines of the message.
    EXPECT_EQ(reader.LimitText(),
              QStringLiteral("A munkafüzetnek túl sok munkalapja van.\r"
                             u"Legfeljebb 1\u00a0000 munkalapot olvas be a program."));
}

TEST_F(XlsxReaderTest, NoMoreSheetsThanTheLimit) {
    HandMadeWorkbook workbook(
        {QStringLiteral("1 a"), QStringLiteral("2 b"), QStringLiteral("3 c")});
    workbook.setSheet(3, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>3</v></c></row>"));
    const QString path = write(workbook);
    {
        // WorkbookReadLimits takes the sheet limit first and the cell limit second; three sheets
        // meet a limit of three exactly and pass.
        TMibReadXlsx reader(path, WorkbookReadLimits{3, 100});
        EXPECT_EQ(reader.SheetCount(), 3);
        EXPECT_EQ(reader.LimitReached(), TMibReadXlsx::Limit::None);
        EXPECT_EQ(reader.LimitText(), "");
        reader.SelectSheet(3);
        EXPECT_EQ(reader.CellText(1, 1), "3");
    }
    // One sheet over the limit refuses the whole workbook rather than reading the first two.
    TMibReadXlsx reader(path, WorkbookReadLimits{2, 100});
    EXPECT_EQ(reader.SheetCount(), 0);
    EXPECT_EQ(reader.FileName(), "");
    EXPECT_EQ(reader.LimitReached(), TMibReadXlsx::Limit::Sheets);
    EXPECT_EQ(reader.LimitText(), QStringLiteral("A munkafüzetnek túl sok munkalapja van.\r"
                                                 "Legfeljebb 2 munkalapot olvas be a program."));
}

// Three sheets of two cells each (one of them without a value, which counts all the same),
// read in order under a limit of cells for the whole reader.
TEST_F(XlsxReaderTest, CellsAreCountedOverEverySheetTheReaderReads) {
    struct Case {
        const char *name;
        QString row; // %1: the sheet's number
        qint64 limit;
        int sheetsRead; // sheets whose A1 reads
    };
    const QString plain =
        QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>%1</v></c><c r=\"B1\"/></row>");
    // A prefixed row is read token by token rather than straight from the part.
    const QString prefixed = QStringLiteral("<x:row xmlns:x=\"urn:x\" r=\"1\"><x:c "
                                            "r=\"A1\"><x:v>%1</x:v></x:c><x:c r=\"B1\"/></x:row>");
    // Each sheet holds two cells, so a limit of 6 reads all three, 5 stops at the third (4 + 2 = 6
    // > 5), 3 stops at the second (2 + 2 = 4 > 3) and 0 stops at the first.
    const Case cases[] = {
        {"plain rows, room for all", plain, 6, 3},
        {"plain rows, one cell short", plain, 5, 2},
        {"plain rows, room for one sheet", plain, 3, 1},
        {"plain rows, none", plain, 0, 0},
        {"prefixed rows, room for all", prefixed, 6, 3},
        {"prefixed rows, one cell short", prefixed, 5, 2},
    };
    for (const Case &c : cases) {
        HandMadeWorkbook workbook(
            {QStringLiteral("1 a"), QStringLiteral("2 b"), QStringLiteral("3 c")});
        for (int sheet = 1; sheet <= 3; ++sheet)
            workbook.setSheet(sheet, c.row.arg(sheet));
        // A sheet limit of 10 keeps the sheet count out of the way, so only cells are counted
        // here.
        TMibReadXlsx reader(write(workbook), WorkbookReadLimits{10, c.limit});
        ASSERT_EQ(reader.SheetCount(), 3) << c.name;
        for (int sheet = 1; sheet <= 3; ++sheet) {
            reader.SelectSheet(sheet);
            EXPECT_EQ(reader.CellText(1, 1), sheet <= c.sheetsRead ? QString::number(sheet) : "")
                << c.name << ", sheet " << sheet;
        }
        const bool stopped = c.sheetsRead < 3;
        EXPECT_EQ(reader.LimitReached(),
                  stopped ? TMibReadXlsx::Limit::Cells : TMibReadXlsx::Limit::None)
            << c.name;
        EXPECT_EQ(reader.LimitText(),
                  stopped ? QStringLiteral("A munkafüzetben túl sok cella van.\rEgy parancs "
                                           "legfeljebb %1 cellát olvas be belőle.")
                                .arg(c.limit)
                          : QString())
            << c.name;
        // Past the limit even a sheet read before reads as empty: the command stops.
        if (stopped) {
            reader.SelectSheet(1);
            EXPECT_EQ(reader.CellText(1, 1), "") << c.name;
        }
    }
}

TEST_F(XlsxReaderTest, OnlyTheSheetsAskedForAreRead) {
    // The first sheet alone is more than the limit; titles and the second sheet read all the
    // same, because the first is never asked for.
    HandMadeWorkbook workbook({QStringLiteral("1 nagy"), QStringLiteral("2 kicsi")});
    workbook.setSheet(1, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>1</v>"
                                        "</c><c r=\"C1\"><v>1</v></c></row>"));
    workbook.setSheet(2, QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"));
    // A limit of two cells: sheet 1's three cells exceed it on their own, sheet 2's single cell
    // does not.
    TMibReadXlsx reader(write(workbook), WorkbookReadLimits{10, 2});
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("1 nagy"));
    EXPECT_EQ(reader.CurrentSheet(), 1);
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), "2");
    // Reading the same sheet again costs nothing more.
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(1, 1), "2");
    EXPECT_EQ(reader.LimitReached(), TMibReadXlsx::Limit::None);
    // Only now is sheet 1 read, and its three cells pass the limit, so A1 reads empty and the
    // Cells limit is reported.
    reader.SelectSheet(1);
    EXPECT_EQ(reader.CellText(1, 1), "");
    EXPECT_EQ(reader.LimitReached(), TMibReadXlsx::Limit::Cells);
}
