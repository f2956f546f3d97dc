/*
 * Checks the spreadsheet and word-processor timetable layouts against one fixed class calendar,
 * rendered the way an export renders it. Every week here comes from the same JSON calendar, turned
 * into a lesson grid and then into cell texts, so weeks differ only in their title and letter. The
 * spreadsheet tests look at the in-memory sheets' cells, merges and styles, then write a workbook
 * and read it back through its zip parts. The document tests write .docx files and compare grid
 * widths, tables and paragraph blocks read back from document.xml. Which layout case runs is
 * chosen by the option flags each test sets.
 */
#include "export/TimetableExport.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeReadBack.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/TimetableLayouts.h"
#include "export/office/WordDocument.h"
#include "service/xlsx/MibReadXlsx.h"
#include "timetable/CutRule.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace officelayouts;

namespace {

// A fixed footer passed to every layout, so tests can find it in a sheet's last row or among a
// document's blocks without depending on the clock.
const QString Footer = QStringLiteral("2026. december 17. 3:30   zenobit 1.21.08.22");

// Two days of a class: a three-line title, a one-line one, and a Monday lesson 0.
const char *const week = R"([
  {"TantargyKategoria": null, "datum": "2024-11-18T00:00:00", "hanyadikora": 0,
   "title": "A hét", "start": "2024-11-18T00:00:00"},
  {"TantargyKategoria": "Rajz", "datum": "2024-11-18T00:00:00", "hanyadikora": 0,
   "title": "Rajz\nFehér Ida\n12", "start": "2024-11-18T07:10:00", "end": "2024-11-18T07:55:00"},
  {"TantargyKategoria": "Matematika", "datum": "2024-11-18T00:00:00", "hanyadikora": 1,
   "title": "Matematika\nKiss Anna\n205",
   "start": "2024-11-18T08:00:00", "end": "2024-11-18T08:45:00"},
  {"TantargyKategoria": "Szakkör", "datum": "2024-11-20T00:00:00", "hanyadikora": 3,
   "title": "Szakkör", "start": "2024-11-20T10:00:00", "end": "2024-11-20T10:45:00"}
])";

// Builds a week the way an export does: parse the calendar, build the class lesson grid, then
// render its texts with a default CutRule. An empty letter stands for a single week, whose sheet
// and title carry no week letter.
TimetableWeek WeekOf(const QString &title, const QString &letter) {
    TimetableWeek w;
    w.title = title;
    w.letter = letter;
    w.calendar = QJsonDocument::fromJson(QByteArray(week)).array();
    w.grid = BuildLessonGrid(TimetableKind::Class, w.calendar);
    // With the default CutRule, the sheet tests expect each lesson text without the title's third
    // line unless fullText is set.
    w.table = RenderTimetableTexts(w.grid, CutRule());
    return w;
}

const QString ClassName = QStringLiteral("Osztály/csoport: 9.A");

// An A and a B week with the same lessons, so any difference between the two sheets or tables can
// only come from the title and the letter.
QList<TimetableWeek> TwoWeeks() {
    return {WeekOf(ClassName + QStringLiteral(" (A hét)"), QStringLiteral("A")),
            WeekOf(ClassName + QStringLiteral(" (B hét)"), QStringLiteral("B"))};
}

// The attribute values of every `element` in `xml`, in order ("w:gridCol" -> its "w:w").
QStringList Attributes(const QByteArray &xml, const QString &element, const QString &attribute) {
    // The element name must end at a word boundary, so "w:gridCol" does not match a longer name;
    // [^>]* keeps the search inside one tag. The attribute may stand anywhere in that tag. For
    // <w:gridCol w:w="567"/>, the capture is "567".
    const QRegularExpression pattern(QStringLiteral("<") + element + QStringLiteral("\\b[^>]*\\b") +
                                     attribute + QStringLiteral("=\"([^\"]*)\""));
    QStringList values;
    // globalMatch yields non-overlapping matches in document order, so the list follows the XML
    // order. Captured values are taken raw, with no entity decoding.
    for (auto it = pattern.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        values.append(it.next().captured(1));
    return values;
}

} // namespace

TEST(TimetableSpreadsheet, EachWeekOnASheetOfItsOwnWithTheGeneratedTable) {
    SpreadsheetDocument excel;
    TimetableSheetOptions options;
    options.title = QStringLiteral("Órarend 9.A");
    options.corner = QStringLiteral("B");
    options.lessonZero = true;
    // Index 0 of the last-lesson choice, whose entry is "  6". With lessonZero on, this gives rows
    // for lessons 0 to 6, and nothing at row 10.
    options.lastLessonIndex = 0; // "  6"
    TimetableSpreadsheet(excel, TwoWeeks(), options, Footer);

    ASSERT_EQ(excel.SheetCount(), 2); // the new workbook's third sheet went
    // Sheets are numbered from 1 here, so the first week's sheet is the active one.
    EXPECT_EQ(excel.activeSheet(), 1);
    for (int n : {1, 2}) {
        const ExcelSheet &sheet = excel.sheet(n);
        const QString letter = n == 1 ? QStringLiteral("A") : QStringLiteral("B");
        SCOPED_TRACE(letter.toStdString());
        EXPECT_EQ(sheet.name, letter + QStringLiteral(" hét"));
        ASSERT_NE(sheet.cell(1, 2), nullptr);
        // The title names whose timetable it is: a bulk export's workbooks tell apart.
        EXPECT_EQ(sheet.cell(1, 2)->text, options.title + QStringLiteral(" – ") + ClassName +
                                              QStringLiteral(" (") + letter +
                                              QStringLiteral(" hét)"));
        // QRect takes QPoint(column, row), so the title is merged across columns 2 to 7 of row 1:
        // the lesson-number column and the five day columns.
        EXPECT_EQ(sheet.merges, QList<QRect>{QRect(QPoint(2, 1), QPoint(7, 1))});
        // Row 2 is the header: the corner text in column 2, then Monday in column 3 through Friday
        // in column 7.
        EXPECT_EQ(sheet.cell(2, 2)->text, QStringLiteral("B"));
        EXPECT_EQ(sheet.cell(2, 3)->text, QStringLiteral("Hétfő"));
        EXPECT_EQ(sheet.cell(2, 7)->text, QStringLiteral("Péntek"));
        // Lessons 0 to 6 down column B, the cells' edited texts beside them.
        for (int lesson = 0; lesson <= 6; ++lesson) {
            // Lesson n sits on row 3 + n, so lesson 0 is on row 3 and lesson 6 on row 9. The
            // lesson number is stored as a number, not as text.
            ASSERT_NE(sheet.cell(3 + lesson, 2), nullptr) << lesson;
            EXPECT_EQ(sheet.cell(3 + lesson, 2)->number, lesson);
        }
        EXPECT_EQ(sheet.cell(10, 2), nullptr);
        // Row 3, column 3 is Monday's lesson 0. Its three-line title is cut to its first two
        // lines.
        EXPECT_EQ(sheet.cell(3, 3)->text, QStringLiteral("Rajz\nFehér Ida"));
        EXPECT_EQ(sheet.cell(4, 3)->text, QStringLiteral("Matematika\nKiss Anna"));
        // A one-line title leaves no empty line at the end of its cell.
        EXPECT_EQ(sheet.cell(6, 5)->text, QStringLiteral("Szakkör"));
        // The footer sits three rows below the last lesson row: 9 + 3 = 12. In the read-back test,
        // lesson 8 ends on row 10 and the footer is on row 13.
        EXPECT_EQ(sheet.cell(12, 1)->text, Footer);
        EXPECT_TRUE(sheet.cell(12, 1)->style.italic);
        // Every sheet in Arial, not only the first.
        EXPECT_EQ(sheet.cell(4, 3)->style.fontName, QStringLiteral("Arial"));
        EXPECT_TRUE(sheet.cell(4, 3)->style.wrapText);
        // Lesson cells wrap and hang from the top. The number cells in column 2 are centred both
        // ways, bold, at size 18.
        EXPECT_EQ(sheet.cell(4, 3)->style.verticalAlignment, xl::Top);
        EXPECT_EQ(sheet.cell(4, 2)->style.verticalAlignment, xl::Center);
        EXPECT_EQ(sheet.cell(4, 2)->style.horizontalAlignment, xl::Center);
        EXPECT_TRUE(sheet.cell(4, 2)->style.bold);
        EXPECT_EQ(sheet.cell(4, 2)->style.fontSize, 18);
        // Double frame, and the heavier lines under the day names and after the numbers.
        EXPECT_EQ(sheet.cell(9, 7)->style.bottom.lineStyle, xl::Double);
        // Tuesday's header cell: the line under the day names is medium.
        EXPECT_EQ(sheet.cell(2, 4)->style.bottom.weight, xl::Medium);
        // Row 5 is lesson 2. Its number cell has a medium right edge, while an inner lesson cell
        // keeps a thin one.
        EXPECT_EQ(sheet.cell(5, 2)->style.right.weight, xl::Medium);
        EXPECT_EQ(sheet.cell(5, 4)->style.right.weight, xl::Thin);
        EXPECT_EQ(sheet.orientation, xl::Landscape);
    }

    // One week: no letter on the sheet or the title, full texts, no lines.
    SpreadsheetDocument one;
    options.lessonZero = false;
    options.fullText = true;
    options.lines = false;
    // An empty letter: the sheet takes the plain name and the title gets no week suffix.
    TimetableSpreadsheet(one, {WeekOf(ClassName, QString())}, options, Footer);
    ASSERT_EQ(one.SheetCount(), 1);
    const ExcelSheet &sheet = one.sheet(1);
    EXPECT_EQ(sheet.name, QStringLiteral("Órarend"));
    EXPECT_EQ(sheet.cell(1, 2)->text, options.title + QStringLiteral(" – ") + ClassName);
    // With lessonZero off, row 3 holds lesson 1.
    EXPECT_EQ(sheet.cell(3, 2)->number, 1);
    // fullText keeps the title's third line.
    EXPECT_EQ(sheet.cell(3, 3)->text, QStringLiteral("Matematika\nKiss Anna\n205"));
    // With lines off, lesson cells get no border style.
    EXPECT_EQ(sheet.cell(3, 3)->style.bottom.lineStyle, xl::LineStyleNone);
}

TEST(TimetableSpreadsheet, WrittenWorkbookReadsBackWithWrappedCellsTallEnough) {
    SpreadsheetDocument excel;
    // Default options: no lesson zero, a default title, and lessons up to 8.
    TimetableSpreadsheet(excel, TwoWeeks(), TimetableSheetOptions(), Footer);
    QTemporaryDir dir;
    // The xls folder does not exist yet in the fresh temporary directory, and the name has
    // non-ASCII characters; the write must still succeed.
    const QString file = dir.filePath(QStringLiteral("xls/órarend.xlsx"));
    QString error;
    ASSERT_TRUE(FinishSpreadsheet(excel, file, dir.path(), &error)) << error.toStdString();

    // The reader takes column first, then row: CellText(2, 1) is the in-memory cell(1, 2).
    TMibReadXlsx reader(file);
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.SheetName(2), QStringLiteral("B hét"));
    reader.SelectSheet(2);
    EXPECT_EQ(reader.CellText(2, 1),
              QStringLiteral("Órarend – ") + ClassName + QStringLiteral(" (B hét)"));
    EXPECT_EQ(reader.CellText(3, 2), QStringLiteral("Hétfő"));
    // Without lesson zero, row 3 holds lesson 1, and it reads back as the text "1".
    EXPECT_EQ(reader.CellText(2, 3), QStringLiteral("1"));
    EXPECT_EQ(reader.CellText(3, 3), QStringLiteral("Matematika\nKiss Anna"));
    // Lessons 1 to 8 fill rows 3 to 10.
    EXPECT_EQ(reader.CellText(2, 10), QStringLiteral("8")); // the design-time last lesson
    EXPECT_EQ(reader.CellText(1, 13), Footer);

    // The lesson cells wrap at the top of their cells; a row of two-line cells is given the
    // height of two lines, not one.
    const QByteArray styles = ZipPart(file, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("wrapText=\"1\"")) << styles.constData();
    EXPECT_TRUE(styles.contains("vertical=\"top\"")) << styles.constData();
    EXPECT_TRUE(styles.contains("vertical=\"center\"")) << styles.constData();
    // sheet1.xml is the first week's sheet. Its row 3 holds two-line lesson texts.
    const QByteArray sheet = ZipPart(file, "xl/worksheets/sheet1.xml");
    // A week prints on one landscape page.
    EXPECT_TRUE(sheet.contains("orientation=\"landscape\"")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<pageSetUpPr fitToPage=\"1\"/>")) << sheet.constData();
    // Captures the explicit ht height written on row 3. If the row has no height attribute, the
    // match fails and the assertion below reports the sheet XML.
    const QRegularExpression row3(QStringLiteral("<row r=\"3\"[^>]* ht=\"([0-9.]+)\""));
    const auto height = row3.match(QString::fromUtf8(sheet));
    ASSERT_TRUE(height.hasMatch()) << sheet.constData();
    // The bound works out to 2 × 14.4 = 28.8 points.
    EXPECT_GE(height.captured(1).toDouble(), 2 * 12 * 1.2);
}

// Each case pairs an orientation with the page width in twips that the table must fit, and the
// day-column width the layout should choose.
TEST(TimetableDocumentLayout, TableFormDayColumnsFitPortraitAndLandscapePages) {
    struct Case {
        bool landscape;
        const char *orient;
        int pageTwips, dayTwips;
    } cases[] = {{true, "landscape", 16838, 2721}, {false, "portrait", 11906, 1701}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orient);
        WordDocument word;
        TimetableDocumentOptions options;
        options.table = true;
        options.landscape = c.landscape;
        TimetableDocument(word, TwoWeeks(), options, Footer);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("órarend.docx"));
        QString error;
        ASSERT_TRUE(FinishWordProcessor(word, file, QStringLiteral("Órarend"), &error))
            << error.toStdString();
        const QByteArray xml = ZipPart(file, "word/document.xml");
        // Exactly one page-size element, carrying the chosen orientation.
        EXPECT_EQ(Attributes(xml, QStringLiteral("w:pgSz"), QStringLiteral("w:orient")),
                  QStringList{QString::fromLatin1(c.orient)});
        const QString day = QString::number(c.dayTwips);
        const QStringList grid{QStringLiteral("567"), day, day, day, day, day};
        // One table per week, each with a 567-twip lesson column and five equal day columns.
        EXPECT_EQ(Attributes(xml, QStringLiteral("w:gridCol"), QStringLiteral("w:w")), grid + grid);
        // The lesson column and the five days fit across the page.
        EXPECT_LE(567 + 5 * c.dayTwips, c.pageTwips);

        const DocxBody body = ReadDocxBody(xml);
        ASSERT_EQ(body.tables.size(), 2);
        for (const QList<QStringList> &table : body.tables) {
            ASSERT_EQ(table.size(), 7); // the header row and the shown lessons 0 to 5
            EXPECT_EQ(table[0],
                      (QStringList{QString(), QStringLiteral("Hétfő"), QStringLiteral("Kedd"),
                                   QStringLiteral("Szerda"), QStringLiteral("Csütörtök"),
                                   QStringLiteral("Péntek")}));
            // Row index is lesson + 1 after the header: row 2 is lesson 1, and row 4, column 3 is
            // Wednesday's lesson 3.
            EXPECT_EQ(table[2][0], QStringLiteral("1"));
            EXPECT_EQ(table[2][1], QStringLiteral("Matematika\nKiss Anna"));
            EXPECT_EQ(table[4][3], QStringLiteral("Szakkör"));
        }
        EXPECT_EQ(body.blocks.first(), ClassName + QStringLiteral(" (A hét)"));
        // The next week on a page of its own, after the footer's page break.
        EXPECT_TRUE(body.blocks.contains(Footer + QStringLiteral("<PAGE>") + ClassName +
                                         QStringLiteral(" (B hét)")))
            << body.blocks.join(u'|').toStdString();
        // One footer per week.
        EXPECT_EQ(body.blocks.filter(Footer).size(), 2);
        // The header cells bold, the first week's table framed with the heavier lines.
        EXPECT_EQ(word.tables()[0].cells[0][2].format.bold, true);
        EXPECT_EQ(word.tables()[0].cells[2][2].format.bold, false);
        // The table's outer frame is double; the number cell gets a 1.5 pt line on the side with
        // index 3.
        EXPECT_EQ(word.tables()[0].borders[0].lineStyle, wd::LineStyleDouble);
        EXPECT_EQ(word.tables()[0].cells[2][0].borders[3].width, wd::LineWidth150pt);
        EXPECT_EQ(word.tables()[0].cells[2][0].verticalAlignment, wd::CellAlignCenter);
    }
}

TEST(TimetableDocumentLayout, ListFormListsEachDaysLessonsWithTheChosenLines) {
    struct Case {
        bool dayPerPage, substitution, times;
        QStringList blocks;
    } cases[] = {
        {false,
         true,
         true,
         {ClassName, "", "", "2024-11-18, hétfő", "\t0.\t(07:10-07:55) Rajz, Fehér Ida",
          "\t\tTanítandó: ", "", "\t1.\t(08:00-08:45) Matematika, Kiss Anna", "\t\tTanítandó: ", "",
          "", "2024-11-20, szerda",
          // A one-line title is the lesson text whole.
          "\t3.\t(10:00-10:45) Szakkör", "\t\tTanítandó: ", "", "", "", Footer}},
        {true,
         false,
         false,
         {ClassName, "", "", "2024-11-18, hétfő", "\t0.\tRajz, Fehér Ida",
          "\t1.\tMatematika, Kiss Anna", "<PAGE>2024-11-20, szerda", "\t3.\tSzakkör", "", "",
          Footer}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dayPerPage);
        WordDocument word;
        TimetableDocumentOptions options;
        options.dayPerPage = c.dayPerPage;
        options.substitution = c.substitution;
        options.times = c.times;
        // A single week with no letter, so the title block is just ClassName.
        TimetableDocument(word, {WeekOf(ClassName, QString())}, options, Footer);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lista.docx"));
        QString error;
        ASSERT_TRUE(FinishWordProcessor(word, file, QStringLiteral("Órarend"), &error));
        const DocxBody body = ReadDocxBody(ZipPart(file, "word/document.xml"));
        EXPECT_EQ(body.blocks, c.blocks) << body.blocks.join(u'|').toStdString();
        // The list form writes paragraphs only, no tables.
        EXPECT_TRUE(body.tables.isEmpty());
    }

    // The title in Arial 14 bold italic, the day headings bold 13, the lessons plain 12.
    WordDocument word;
    TimetableDocument(word, {WeekOf(ClassName, QString())}, TimetableDocumentOptions(), Footer);
    // Reads the first run's format of body block n. Per the expected blocks, 0 is the title, 3 the
    // first day heading and 4 its first lesson.
    const auto format = [&word](int block) { return word.body()[block].paragraph.runs[0].format; };
    // The WordRunFormat fields run font, size, bold, italic.
    EXPECT_EQ(format(0), (WordRunFormat{QStringLiteral("Arial"), 14, true, true}));
    EXPECT_EQ(format(3), (WordRunFormat{QStringLiteral("Arial"), 13, true, false}));
    EXPECT_EQ(format(4), (WordRunFormat{QStringLiteral("Arial"), 12, false, false}));
    // Landscape is the default orientation for the list form as well.
    EXPECT_EQ(word.orientation(), wd::Landscape);
}
