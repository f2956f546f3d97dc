/*
 * Builds Word documents with the WordDocument calls and with the office layout functions, saves
 * them with FinishWordProcessor, and checks them in two ways. Some checks look at the document in
 * memory: body blocks, runs, tables and pictures. Others read the saved document.xml back out of
 * the zip. RunsOf and FormatOf find a text run by its exact text, so the tests can check the font
 * each layout left on it. In the read-back, each paragraph becomes one string, each table becomes
 * a "<TABLE n>" marker with its cells listed apart, and a page break becomes "<PAGE>" inside the
 * paragraph that holds it.
 */
#include "export/office/DocxFileWriter.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/OfficeReadBack.h"
#include "export/office/WordDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The layouts end each document with this footer, and several tests find the footer paragraph by
// this exact string.
const QString Footer = QStringLiteral("2026. december 17. 0:30 zenobit 1.21.08.22");

// The runs of the document's paragraphs whose text is `text`.
QList<WordRun> RunsOf(const WordDocument &word, const QString &text) {
    // Only text runs of paragraphs outside tables count, so table cells, page breaks and pictures
    // never match, and the match is on the whole run text, not on a substring.
    QList<WordRun> runs;
    for (const WordBlock &block : word.body())
        if (!block.isTable)
            for (const WordRun &run : block.paragraph.runs)
                if (run.kind == WordRun::Kind::Text && run.text == text)
                    runs.append(run);
    return runs;
}

WordRunFormat FormatOf(const WordDocument &word, const QString &text) {
    // Records a failure but lets the test go on unless exactly one run carries the text, so a text
    // written twice or split over several runs is caught.
    const QList<WordRun> runs = RunsOf(word, text);
    EXPECT_EQ(runs.size(), 1) << text.toStdString();
    // Returns a default format when nothing matched, so the checks that follow fail on their
    // values instead of the test reading from an empty list.
    return runs.isEmpty() ? WordRunFormat() : runs.first().format;
}

} // namespace

TEST(Document, WrittenDocumentReadsBackWithTextTablesAndBreaks) {
    WordDocument word;
    StartWordProcessor(word);
    word.PageSetup(wd::PaperA4, wd::Landscape);
    word.TabStop(80, wd::TabRight, wd::LeaderNone);
    word.Font(QStringLiteral("Arial"), 14);
    word.Bold(true);
    // The angle brackets, ampersand and quotes must come back unchanged through the XML, so they
    // are escaped on writing and unescaped on reading.
    word.TypeText(QStringLiteral("Nagy Péter: 9.a <matematika> & \"fizika\""));
    word.Bold(false);
    // Two paragraph ends: one closes the heading, the other leaves the empty paragraph that reads
    // back as the second block.
    word.TypeParagraph(2);
    // Columns come before rows: this table has three columns and two rows, and the first table
    // made gets index 1.
    const int table = word.AddTable(3, 2);
    ASSERT_EQ(table, 1);
    // The arguments are table, column, text and row.
    word.CellText(table, 1, QStringLiteral("Név"), 1);
    word.CellText(table, 3, QStringLiteral("Jegyek"), 1);
    word.CellText(table, 1, QStringLiteral("Őry Ümmü"), 2);
    word.CellText(table, 2, QStringLiteral("5"), 2);
    // The cell already holds "5", so it reads back as "5 4".
    word.CellText(table, 2, QStringLiteral(" 4"), 2); // appended, as the cell's text grows
    // 50 mm is 50 × 1440 / 25.4 ≈ 2834.6 twips, which is written as the grid column width 2835
    // checked below.
    word.ColumnWidth(table, 1, 50);
    word.TableBorders(table, wd::BorderTop, 0, wd::LineWidth075pt, wd::LineStyleDouble);
    word.EndKey(wd::StoryEnd);
    word.TypeParagraph();
    word.TypeText(QStringLiteral("\t1. \tKiss Anna"));
    // The break stays inside the current paragraph, so the read-back shows "<PAGE>" within one
    // block and counts a single page break.
    word.InsertBreak(wd::PageBreak);
    word.TypeText(QStringLiteral("második oldal"));
    WriteWordFooter(word, Footer);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc/Jegyek.docx"));
    QString error;
    // The target lies in a subdirectory that does not exist yet, so a successful save has to
    // create it.
    ASSERT_TRUE(FinishWordProcessor(word, file, QStringLiteral("Jegyek"), &error))
        << error.toStdString();
    // Once the save has succeeded, nothing is left under the target's name with ".part" appended.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    const QByteArray xml = ZipPart(file, "word/document.xml");
    ASSERT_FALSE(xml.isEmpty());
    const DocxBody body = ReadDocxBody(xml);
    // The empty strings are empty paragraphs, and the page break sits inside the fifth block
    // between the two texts it separates.
    EXPECT_EQ(body.blocks, (QStringList{QStringLiteral("Nagy Péter: 9.a <matematika> & \"fizika\""),
                                        QString(), QStringLiteral("<TABLE 1>"), QString(),
                                        QStringLiteral("\t1. \tKiss Anna<PAGE>második oldal"),
                                        QString(), Footer}));
    ASSERT_EQ(body.tables.size(), 1);
    // Cells that were never written read back as empty strings: the middle column of row one and
    // the last column of row two.
    EXPECT_EQ(body.tables[0],
              (QList<QStringList>{{QStringLiteral("Név"), QString(), QStringLiteral("Jegyek")},
                                  {QStringLiteral("Őry Ümmü"), QStringLiteral("5 4"), QString()}}));
    EXPECT_EQ(body.pageBreaks, 1);
    EXPECT_TRUE(xml.contains("w:orient=\"landscape\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("<w:tab w:val=\"right\" w:leader=\"none\" w:pos=\"454\"/>"));
    // w:sz counts eighths of a point, so the 0.75 pt line width is written as 6.
    EXPECT_TRUE(xml.contains("<w:top w:val=\"double\" w:sz=\"6\""));
    EXPECT_TRUE(xml.contains("<w:gridCol w:w=\"2835\"/>")); // 50 mm
    // The other parts a .docx package needs must also be present and non-empty.
    for (const char *part : {"[Content_Types].xml", "_rels/.rels", "word/styles.xml",
                             "word/_rels/document.xml.rels", "docProps/core.xml"})
        EXPECT_FALSE(ZipPart(file, part).isEmpty()) << part;
}

TEST(Document, TablesWithoutRowsAreNotMadeAndPicturesAreStored) {
    WordDocument word;
    word.TypeText(QStringLiteral("Üres csoport"));
    // A zero in either dimension makes no table and returns 0 in place of an index.
    EXPECT_EQ(word.AddTable(11, 0), 0);
    EXPECT_EQ(word.AddTable(0, 3), 0);
    EXPECT_TRUE(word.tables().isEmpty());
    // Index 1 names no table because none was made, so the call must change nothing.
    word.CellText(1, 1, QStringLiteral("sehova"), 1); // no such table: nothing happens

    QImage diagram(300, 120, QImage::Format_RGB32);
    diagram.fill(Qt::blue);
    word.ParagraphAlignment(wd::AlignCenter);
    word.TypeParagraph();
    word.PastePicture(diagram);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kep.docx"));
    QString error;
    ASSERT_TRUE(FinishWordProcessor(word, file, QStringLiteral("Statisztika"), &error));
    // Pictures are stored as PNG under word/media, numbered from 1, and keep their pixel size.
    const QByteArray png = ZipPart(file, "word/media/image1.png");
    EXPECT_EQ(QImage::fromData(png).size(), QSize(300, 120));
    const QByteArray xml = ZipPart(file, "word/document.xml");
    // The picture is referenced through the relationship id rIdImage1, and the relationships part
    // checked below maps that id to the media file.
    EXPECT_TRUE(xml.contains("r:embed=\"rIdImage1\""));
    // The extent is in EMUs at 9525 per pixel: 300 × 9525 = 2857500 and 120 × 9525 = 1143000.
    EXPECT_TRUE(xml.contains("<wp:extent cx=\"2857500\" cy=\"1143000\"/>")) << xml.constData();
    EXPECT_TRUE(ZipPart(file, "word/_rels/document.xml.rels").contains("media/image1.png"));
}

TEST(Document, UnwritableTargetFailsNamingTheFileAndLeavesNothing) {
    QTemporaryDir dir;
    // A plain file named "doc" takes the place of the directory the target needs, so the save
    // cannot create that directory.
    QFile blocker(dir.filePath(QStringLiteral("doc")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WordDocument word;
    word.TypeText(QStringLiteral("x"));
    const QString file = dir.filePath(QStringLiteral("doc/DiákHázi.docx"));
    QString error;
    // The title is empty here, so the failure can only come from the path.
    EXPECT_FALSE(FinishWordProcessor(word, file, QString(), &error));
    // The message must open with the fixed text followed by the target path in the platform's
    // native separators.
    EXPECT_TRUE(error.startsWith(QStringLiteral("A dokumentum nem menthető: ") +
                                 QDir::toNativeSeparators(file)))
        << error.toStdString();
    // Only the blocking file remains, with no partial document and no ".part" file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc")});
}

TEST(Document, HeadingsEndTheirBoldAndEveryBlockStartsInItsOwnFont) {
    // Student grades: a "*" subject heading in bold 14, then the grade lines again in 12 and
    // not bold; other lines italic only for themselves.
    WordDocument grades;
    officelayouts::StudentGradesDocument(grades, QStringLiteral("Kis Éva"),
                                         {QStringLiteral("*Matematika"),
                                          QStringLiteral("   Jegy: 5 (100%), dolgozat"),
                                          QStringLiteral("Átlag: 5,00"), QString()},
                                         Footer);
    // The "*" marker stays in the heading's text, so the run is looked up with it.
    const WordRunFormat heading = FormatOf(grades, QStringLiteral("*Matematika"));
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.size, 14);
    const WordRunFormat grade = FormatOf(grades, QStringLiteral("   Jegy: 5 (100%), dolgozat"));
    EXPECT_FALSE(grade.bold);
    EXPECT_FALSE(grade.italic);
    EXPECT_EQ(grade.size, 12);
    EXPECT_TRUE(FormatOf(grades, QStringLiteral("Átlag: 5,00")).italic);
    EXPECT_FALSE(FormatOf(grades, QStringLiteral(" ")).italic); // an empty line typed as a blank
    // The footer has its own look, italic and 8 pt, which must not carry over to the lines checked
    // above.
    const WordRunFormat footer = FormatOf(grades, Footer);
    EXPECT_TRUE(footer.italic);
    EXPECT_EQ(footer.size, 8);

    // Absences: whose they are in bold 14, headings bold 13, the lessons under them in 12
    // after a tab, not bold.
    WordDocument absences;
    // One cell makes a day heading, six cells make a lesson and an empty cell makes a gap between
    // days.
    officelayouts::AbsenceDocument(
        absences, QStringLiteral("Szabó Bence"),
        {{QStringLiteral("2026.12.14. hétfő")},
         {QStringLiteral(" 2. óra"), QStringLiteral("Fizika"), QStringLiteral("Nagy Péter"),
          QStringLiteral("igazolt"), QStringLiteral("késés"), QStringLiteral("5 perc")},
         {QString()},
         {QStringLiteral("2026.12.15. kedd")}},
        Footer);
    ASSERT_FALSE(absences.body().isEmpty());
    // The first paragraph is the name followed by a fixed suffix.
    EXPECT_EQ(absences.body().first().paragraph.text(), QStringLiteral("Szabó Bence hiányzásai"));
    const WordRunFormat whose = FormatOf(absences, QStringLiteral("Szabó Bence hiányzásai"));
    EXPECT_TRUE(whose.bold);
    EXPECT_EQ(whose.size, 14);
    const WordRunFormat day = FormatOf(absences, QStringLiteral("2026.12.15. kedd"));
    EXPECT_TRUE(day.bold);
    EXPECT_EQ(day.size, 13);
    // The six cells of a lesson row are joined with ", " behind a tab into one run.
    const WordRunFormat lesson =
        FormatOf(absences, QStringLiteral("\t 2. óra, Fizika, Nagy Péter, igazolt, késés, 5 perc"));
    EXPECT_FALSE(lesson.bold);
    EXPECT_EQ(lesson.size, 12);
    EXPECT_EQ(lesson.fontName, QStringLiteral("Times New Roman"));

    // At risk: group lines bold, student lines plain.
    WordDocument atRisk;
    officelayouts::AtRiskDocument(
        atRisk, QStringLiteral("Nagy Péter"),
        {QStringLiteral("9.a matematika"), QStringLiteral("   Kiss Anna")}, Footer);
    EXPECT_TRUE(FormatOf(atRisk, QStringLiteral("9.a matematika")).bold);
    EXPECT_FALSE(FormatOf(atRisk, QStringLiteral("   Kiss Anna")).bold);
}

TEST(Document, ListsBreakPagesBetweenEntriesAndTeachersGetADottedPlace) {
    officelayouts::CheckedListOptions options;
    options.sheetName = QStringLiteral("Tanárok");
    options.teachers = true;
    // With signaturePlace set, each entry ends in a tab whose dotted leader gives the place to
    // sign.
    options.lines.signaturePlace = true;
    WordDocument word;
    const QStringList teachers = {QStringLiteral("Kovács Katalin"), QStringLiteral("Őri Zoltán"),
                                  QStringLiteral("Zöld Ede")};
    officelayouts::CheckedListDocument(word, teachers, options, Footer);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.docx"));
    QString error;
    ASSERT_TRUE(FinishWordProcessor(word, file, QString(), &error));
    const QByteArray xml = ZipPart(file, "word/document.xml");
    const DocxBody body = ReadDocxBody(xml);
    // A page for each teacher; no empty page before the footer.
    EXPECT_EQ(body.pageBreaks, 2);
    // Three entries give two breaks, both inside one paragraph. Each entry is numbered after a tab
    // and ends in two spaces and the tab that the dotted leader fills.
    EXPECT_EQ(body.blocks.first(), QStringLiteral("\t1. \tKovács Katalin  \t<PAGE>\t2. \tŐri "
                                                  "Zoltán  \t<PAGE>\t3. \tZöld Ede  \t"));
    // The dotted place is a left tab stop with a dot leader.
    EXPECT_TRUE(xml.contains("<w:tab w:val=\"left\" w:leader=\"dot\" w:pos=\"9072\"/>"))
        << xml.constData();
    // A line spacing of 480 is twice the 240 of single spacing.
    EXPECT_TRUE(xml.contains("w:line=\"480\""));

    // The same teachers again, with page breaks, the signature place and the aligned tabs turned
    // off.
    options.entryPerPage = false;
    options.lines.signaturePlace = false;
    options.aligned = false;
    WordDocument flowing;
    officelayouts::CheckedListDocument(flowing, teachers, options, Footer);
    int breaks = 0;
    QStringList texts;
    for (const WordBlock &block : flowing.body()) {
        texts << block.paragraph.text();
        for (const WordRun &run : block.paragraph.runs)
            breaks += run.kind == WordRun::Kind::PageBreak;
    }
    // Without aligned tabs the entries read "1. " plus the name, with no tabs, in separate
    // paragraphs.
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(texts.mid(0, 3),
              (QStringList{QStringLiteral("1. Kovács Katalin"), QStringLiteral("2. Őri Zoltán"),
                           QStringLiteral("3. Zöld Ede")}));
}

TEST(Document, LessonsToLogAndHomeworkLines) {
    // One lesson row, in the order number, date, lesson number, subject, group.
    const QList<QStringList> lessons = {{QStringLiteral("1."), QStringLiteral("2026.12.14."),
                                         QStringLiteral("3"), QStringLiteral("Fizika"),
                                         QStringLiteral("9.a")}};
    WordDocument tabbed;
    officelayouts::LessonsToLogDocument(tabbed, QStringLiteral("Nagy Péter"), lessons, true,
                                        Footer);
    WordDocument spaced;
    officelayouts::LessonsToLogDocument(spaced, QStringLiteral("Nagy Péter"), lessons, false,
                                        Footer);
    const auto texts = [](const WordDocument &word) {
        QStringList all;
        for (const WordBlock &block : word.body())
            all << block.paragraph.text();
        return all;
    };
    // The lesson number gets " óra" appended and the subject moves to the end in brackets. In the
    // tabbed form a tab follows every field but the last, and the comma after the date and the
    // lesson stays in both forms.
    EXPECT_EQ(texts(tabbed).mid(0, 3),
              (QStringList{QStringLiteral("Nagy Péter beirandó órái"), QString(),
                           QStringLiteral("1.\t2026.12.14.,\t3 óra,\t9.a\t(Fizika)")}));
    EXPECT_EQ(texts(spaced)[2], QStringLiteral("1. 2026.12.14., 3 óra, 9.a (Fizika)"));
    // One tab stop for each of the four tabs in the line, while the spaced form sets none.
    EXPECT_EQ(tabbed.body()[2].paragraph.format.tabs.size(), 4);
    EXPECT_TRUE(spaced.body()[2].paragraph.format.tabs.isEmpty());

    WordDocument homework;
    // Homework row order: number, due date, set date, teacher, subject, task.
    officelayouts::HomeworkDocument(
        homework, QStringLiteral("Kis Éva"),
        {{QStringLiteral("1."), QStringLiteral("2026.12.18."), QStringLiteral("2026.12.14."),
          QStringLiteral("Nagy Péter"), QStringLiteral("Fizika"), QStringLiteral("Feladatok")}},
        Footer);
    EXPECT_EQ(texts(homework).last(), Footer);
    // The first line combines the number, due date, subject, set date in brackets and teacher. The
    // task follows as a paragraph of its own, then an empty one. Both lists are joined with "|" so
    // a mismatch prints readable text.
    EXPECT_EQ(texts(homework).mid(0, 5).join(u'|').toStdString(),
              (QStringList{QStringLiteral("Kis Éva"), QString(),
                           QStringLiteral("1. Beadás: 2026.12.18., Fizika (kitűzve: 2026.12.14.), "
                                          "Nagy Péter"),
                           QStringLiteral("Feladatok"), QString()})
                  .join(u'|')
                  .toStdString());
}

TEST(Document, NameListGroupWithoutStudentsGetsNoTableAndTheSummaryIsSorted) {
    const auto student = [](const char *name, const char *id) {
        // Only the name and the identifier are set, and the middle field stays empty.
        return StudentNameEntry{QString::fromUtf8(name), QString(), QString::fromLatin1(id)};
    };
    // The middle group has no students, so it tests the case of a group without a table.
    const QList<officelayouts::NameListGroup> groups = {
        {QStringLiteral("9.a matematika"),
         {student("Zöld Ede", "71111"), student("Ábel Anna", "72222")}},
        {QStringLiteral("szakkör"), {}},
        {QStringLiteral("10.b fizika"), {student("Öreg Olga", "73333")}}};
    WordDocument word;
    officelayouts::NameListDocument(word, QStringLiteral("Nagy Péter"), groups,
                                    officelayouts::NameListOptions(), true, Footer);
    ASSERT_EQ(word.tables().size(), 2); // the empty group has none
    // The cells keep the number and name tab stops of the paragraph the table was added at.
    EXPECT_EQ(word.tables()[0].paragraph.tabs.size(), 3);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nevsor.docx"));
    QString error;
    ASSERT_TRUE(FinishWordProcessor(word, file, QString(), &error));
    const DocxBody body = ReadDocxBody(ZipPart(file, "word/document.xml"));
    ASSERT_EQ(body.tables.size(), 2);
    // There are two rows for the two students and eleven columns each. Rows keep the input order,
    // so the second row holds the second student entered.
    EXPECT_EQ(body.tables[0].size(), 2);
    EXPECT_EQ(body.tables[0][0].size(), 11);
    // The first cell holds the number and name after tabs, then the identifier in brackets and a
    // trailing space.
    EXPECT_EQ(body.tables[0][1][0], QStringLiteral("\t2. \tÁbel Anna (72222) "));
    EXPECT_EQ(body.pageBreaks, 3); // before the second and third group and the summary
    const QStringList &blocks = body.blocks;
    // The summary starts on a new page inside the last footer's paragraph and counts the students
    // of all groups together, here 3.
    const qsizetype count =
        blocks.indexOf(Footer + QStringLiteral("<PAGE>Tanított diákok száma: 3"));
    ASSERT_GE(count, 0) << blocks.join(u'|').toStdString();
    // The names are sorted across groups, with Á and Ö placed before Z. That is not plain
    // code-point order, which would put Z first. The block right after the count line is skipped.
    EXPECT_EQ(blocks.mid(count + 2, 3), (QStringList{QStringLiteral("Ábel Anna (9.a matematika)"),
                                                     QStringLiteral("Öreg Olga (10.b fizika)"),
                                                     QStringLiteral("Zöld Ede (9.a matematika)")}));
    // Every group's title is bold 14, whatever the footer before it was written in.
    const WordRunFormat title = FormatOf(word, QStringLiteral("Nagy Péter: szakkör"));
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.italic);
    EXPECT_EQ(title.size, 14);
}

TEST(Document, GradeGroupsStartInTheirOwnFontAndTheTableHasTheGradesLook) {
    // The group holds a title, one list row per student, and table rows whose first row holds the
    // headings.
    const officelayouts::GradeGroup group{
        QStringLiteral("9.a matematika"),
        {{QStringLiteral("1."), QStringLiteral("Ábel Anna"), QStringLiteral("5"),
          QStringLiteral("5,00"), QString(), QString()}},
        {{QString(), QStringLiteral("szept.I"), QStringLiteral("Átlag")},
         {QStringLiteral("Ábel Anna"), QStringLiteral("5"), QStringLiteral("5,00")}}};
    officelayouts::GradesDocumentOptions options;
    options.landscape = true;
    WordDocument word;
    officelayouts::GradesDocumentGroup(word, QStringLiteral("Nagy Péter"), group, options, true,
                                       Footer);
    officelayouts::GradeGroup second = group;
    second.title = QStringLiteral("10.b fizika");
    officelayouts::GradesDocumentGroup(word, QStringLiteral("Nagy Péter"), second, options, false,
                                       Footer);
    // The landscape option turns the orientation of the whole document.
    EXPECT_EQ(word.orientation(), wd::Landscape);
    // The second group's title comes after the first one's 8-point italic footer.
    const WordRunFormat title = FormatOf(word, QStringLiteral("Nagy Péter: 10.b fizika"));
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.italic);
    EXPECT_EQ(title.size, 12);
    EXPECT_EQ(title.fontName, QStringLiteral("Arial"));
    const QList<WordRun> lines =
        RunsOf(word, QStringLiteral("\t1.\tÁbel Anna: \t5; \t Félév: - ; Év vég: - Átlag: 5,00"));
    // On a failure, the seventh body paragraph is printed to show what was written there.
    ASSERT_EQ(lines.size(), 2) << word.body()[6].paragraph.text().toStdString();
    EXPECT_FALSE(lines[1].format.bold); // the bold of the title ended with it

    ASSERT_EQ(word.tables().size(), 2);
    const WordTable &table = word.tables()[1];
    // One width in millimetres per table column: 50 for the names and 14 for each of the two
    // others.
    EXPECT_EQ(table.widthsMm, (QList<double>{50, 14, 14}));
    // Cells are indexed by row, then column, and the heading row is bold, 8 pt and centred.
    EXPECT_TRUE(table.cells[0][1].format.bold);
    EXPECT_EQ(table.cells[0][1].format.size, 8);
    EXPECT_EQ(table.cells[0][1].alignment, wd::AlignCenter);
    EXPECT_FALSE(table.cells[1][1].format.bold);
    EXPECT_EQ(table.borders[0].lineStyle, wd::LineStyleDouble);
    // In these checks border index 3 is the right edge and index 2 the bottom edge.
    EXPECT_EQ(table.cells[1][0].borders[3].width, wd::LineWidth150pt); // right of column 1
    EXPECT_EQ(table.cells[0][2].borders[2].width, wd::LineWidth150pt); // below row 1
}

TEST(Document, ProgressLogsAndStatistics) {
    // The title read back joins the teacher's name with the second string, not the first.
    const officelayouts::ProgressLog log{
        QStringLiteral("1 9.a matematika"),
        QStringLiteral("9.a matematika"),
        {{QStringLiteral("12"), QString(), QString(), QStringLiteral("Törtek"),
          QStringLiteral("2026.12.14."), QStringLiteral("3")}}};
    WordDocument word;
    // The two calls differ in both flags. The line with the date and lesson in brackets comes from
    // the first call, the bare number and topic from the second.
    officelayouts::ProgressLogDocumentLog(word, QStringLiteral("Nagy Péter"), log, true, true,
                                          Footer);
    officelayouts::ProgressLogDocumentLog(word, QStringLiteral("Nagy Péter"), log, false, false,
                                          Footer);
    const QList<WordRun> titles = RunsOf(word, QStringLiteral("Nagy Péter, 9.a matematika"));
    ASSERT_EQ(titles.size(), 2);
    EXPECT_FALSE(titles[1].format.italic); // not the footer's look
    EXPECT_EQ(titles[1].format.size, 14);
    // The row's first field becomes "12." and the date and "3. óra" go in brackets before the
    // topic.
    EXPECT_EQ(RunsOf(word, QStringLiteral("\t12.\t(2026.12.14., 3. óra) Törtek")).size(), 1);
    EXPECT_EQ(RunsOf(word, QStringLiteral("\t12.\tTörtek")).size(), 1);
    EXPECT_EQ(RunsOf(word, QStringLiteral("\t12.\tTörtek"))[0].format.size, 12);

    QImage diagram(100, 50, QImage::Format_RGB32);
    diagram.fill(Qt::red);
    WordDocument statistics;
    // Three diagrams, each of which must sit in a centred paragraph. The last paragraph must be
    // back to left alignment.
    officelayouts::StatisticsDocument(statistics, QStringLiteral("Nagy Péter, 9.a matematika"),
                                      {QStringLiteral("Ötös: 3")}, {diagram, diagram, diagram},
                                      Footer);
    EXPECT_EQ(statistics.pictures().size(), 3);
    int centred = 0;
    for (const WordBlock &block : statistics.body())
        for (const WordRun &run : block.paragraph.runs)
            centred += run.kind == WordRun::Kind::Picture &&
                       block.paragraph.format.alignment == wd::AlignCenter;
    EXPECT_EQ(centred, 3);
    EXPECT_EQ(statistics.body().last().paragraph.format.alignment, wd::AlignLeft);
}

TEST(Document, CharactersXmlCannotHoldAreLeftOut) {
    WordDocument word;
    // \x01, \x0B and the lone high surrogate 0xD800 are not allowed in XML 1.0 text. The emoji is
    // a valid surrogate pair and must stay.
    word.TypeText(QStringLiteral("Kiss\x01 Anna\x0B ") + QChar(0xD800) + QStringLiteral("😀 ok"));
    const int table = word.AddTable(1, 1);
    word.CellText(table, 1, QStringLiteral("cella\x1F"), 1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vezerlo.docx"));
    QString error;
    ASSERT_TRUE(FinishWordProcessor(word, file, QStringLiteral("cím\x02"), &error));
    const QByteArray xml = ZipPart(file, "word/document.xml");
    // Reading the whole part with a stream reader shows that it is well-formed XML.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    const DocxBody body = ReadDocxBody(xml);
    // The dropped characters leave no trace, while the spaces typed around them stay.
    EXPECT_EQ(body.blocks.first(), QStringLiteral("Kiss Anna 😀 ok"));
    EXPECT_EQ(body.tables[0][0][0], QStringLiteral("cella"));
    // The title containing \x02 goes into the core properties, which must parse as well.
    QXmlStreamReader core(ZipPart(file, "docProps/core.xml"));
    while (!core.atEnd())
        core.readNext();
    EXPECT_FALSE(core.hasError());
}
