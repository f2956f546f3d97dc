// The spreadsheet and word-processor targets of the three grade dialogs: the grades of the
// teacher's groups, the grade statistics and the class teacher's per-student grades.
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/office/LibreOffice.h"
#include "export/office/OfficeReadBack.h"
#include "export/windows/GradeDialogFixture.h"
#include "export/windows/SavedNote.h"
#include "grades/GroupGrades.h"
#include "grades/StudentGrades.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using gradeexports::GradeGroup;

namespace {

// The month cells of student n: every third one empty, the others a grade.
QString MonthCell(int n, int column) {
    // Each column divisible by 3 stays empty, and the others hold (column + n) % 5 + 1, in 1..5:
    // for student 2, column 1 gives 4, column 2 gives 5 and column 4 gives 2.
    return column % 3 == 0 ? QString() : QString::number((column + n) % 5 + 1);
}

// A group as the grades window shows it: the table view (headers, then a row per student:
// name, eleven months, half-year and year-end marks, average) and the list grid.
GradeGroup Group(const QString &title, const QStringList &names) {
    GradeGroup group;
    group.title = title;
    // The header row comes first, so table[n] is student n.
    group.table.append(GroupTableHeaders());
    for (int n = 1; n <= int(names.size()); ++n) {
        QStringList row{names[n - 1]};
        // Eleven month cells; with the name and the three marks below, a row has 15 cells, the
        // width RowOf reads for the workbook.
        for (int c = 1; c <= 11; ++c)
            row.append(MonthCell(n, c));
        // The half-year mark is always 4, the year-end mark is given only to odd students, and the
        // average is always "4,50".
        row << QStringLiteral("4") << (n % 2 ? QStringLiteral("5") : QString())
            << QStringLiteral("4,50");
        group.table.append(row);
        // The list row holds number, name, grades, average, half-year and year-end mark; the
        // document test expects "-" for the missing year-end mark of student 2.
        group.listRows.append({QString::number(n), names[n - 1], QStringLiteral("5,4"),
                               QStringLiteral("4,50"), QStringLiteral("4"),
                               n % 2 ? QStringLiteral("5") : QString()});
    }
    return group;
}

// A chart the size of the diagram window's pictures, framed and with a red bar.
QImage Chart() {
    // The white 420×220 image gets a one-pixel frame and a red bar over x 60..99 and y 80..199, so
    // pixel (80, 150) is red, which the document check relies on.
    QImage image(420, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawRect(1, 1, 418, 218);
    painter.fillRect(60, 80, 40, 120, Qt::red);
    return image;
}

gradeexports::StatisticsSheet Statistics() {
    gradeexports::StatisticsSheet sheet;
    sheet.groupTitle = QStringLiteral("9.a matematika");
    // The third row has an empty average and a single space as its grade; its document line
    // therefore reads "átlaga: , jegy:  ," with two spaces.
    sheet.rows = {{"1. Kiss Anna", "4,67", "5", "5", "5"},
                  {"2. Őri Zsófia", "2,50", "3", "", ""},
                  {"3. Tóth Béla", "", " ", "4", ""}};
    sheet.summary = {{"Jegy most", "0", "0", "1", "0", "1", "4,00"}};
    // Three charts, so the document must hold image1 to image3 and no image4.
    sheet.charts = {Chart(), Chart(), Chart()};
    return sheet;
}

// The class teacher's table view of one student: headers and two subjects.
QList<QStringList> StudentTable() {
    // Header first; the two subject rows follow as rows 1 and 2.
    QList<QStringList> table{StudentTableHeaders()};
    QStringList maths{QStringLiteral("Matematika")};
    QStringList physics{QStringLiteral("Fizika")};
    for (int c = 1; c <= 11; ++c) {
        maths.append(MonthCell(1, c));
        // Physics has a value only in the first month column and an empty year-end mark, so its
        // CSV line has a run of empty cells.
        physics.append(c == 1 ? QStringLiteral("4,5") : QString());
    }
    maths << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("4,25");
    physics << QStringLiteral("4") << QString() << QStringLiteral("4,50");
    // The header row and the two subject rows, each 15 cells wide.
    return {table[0], maths, physics};
}

struct GradeOffice : GradeDialogFixture {
    // Records the paths the dialog would open; saveTo's choice of "saved, not opened" keeps it
    // empty.
    RecordingOpener opener;
    void SetUp() override {
        GradeDialogFixture::SetUp();
        // A temporary folder inside the test directory, so the unsaved run of the class-teacher
        // test can be checked to land under it.
        ctx.folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
        // Four groups; the third title's "/" and brackets and the fourth title's length test the
        // sheet-name rules.
        window.groups = {Group(QStringLiteral("9.a matematika"),
                               {QStringLiteral("Kiss Anna"), QStringLiteral("Őri Zsófia")}),
                         Group(QStringLiteral("10.b fizika"), {QStringLiteral("Tóth Béla")}),
                         Group(QStringLiteral("11.c angol/német [haladó]"),
                               {QStringLiteral("Ács Ede"), QStringLiteral("Bíró Cecília"),
                                QStringLiteral("Zöld Ödön")}),
                         Group(QStringLiteral("12.d emelt szintű matematika fakultáció"),
                               {QStringLiteral("Vígh Vera")})};
        // The grades workbook's sheet titles; only the third stands for no taught group.
        window.sheetTitles = {QStringLiteral("1 9.a matematika"), QStringLiteral("2 10.b fizika"),
                              QStringLiteral("11.c angol/német [haladó]"),
                              QStringLiteral("4 12.d emelt szintű matematika fakultáció")};
    }
    template <typename Dialog> void saveTo(Dialog &dialog, ExportTarget target) {
        // Set before every run, since one dialog is often run more than once.
        dialog.setDocumentOpener(opener);
        dialog.afterTransferChooser()->setCurrentIndex(2); // saved, not opened
        // The target is set last, just before the run, so the choices above apply to it.
        dialog.setTarget(target);
        dialog.runExport();
    }
    // Row `row` of the current sheet, columns 1..`columns`.
    static QStringList RowOf(const TMibReadXlsx &book, int row, int columns) {
        // CellText takes the column first, then the row; both start at 1.
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells.append(book.CellText(c, row));
        return cells;
    }
};

} // namespace

TEST_F(GradeOffice, AllGroupsGiveASheetEachNamedAfterItsGroupAndTheWindowBackOnItsOwn) {
    // Group 2 is selected, so the test can check that the walk through all groups ends back on it.
    window.selected = 2;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    saveTo(dialog, ExportTarget::Spreadsheet);
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString file = onlyPath(QStringLiteral("xls"));
    ASSERT_FALSE(file.isEmpty());
    // The file name starts with "Jegyek_" and the signed-in user's name, with spaces turned into
    // underscores.
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Jegyek_Nagy_Péter_")));
    EXPECT_TRUE(file.endsWith(QStringLiteral(".xlsx")));
    // Exporting every group leaves the selection and the option as they were and opens no table
    // view.
    EXPECT_EQ(window.selected, 2);
    EXPECT_TRUE(window.autoTable);
    EXPECT_EQ(window.tableViewsOpened, 0);

    TMibReadXlsx book(file);
    ASSERT_EQ(book.SheetCount(), 4); // the new workbook's three sheets made into four
    // Every sheet named as the group selector shows it, held to the workbook's rules: no
    // "/[]:", at most 31 characters.
    EXPECT_EQ(book.SheetName(1), QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(book.SheetName(2), QStringLiteral("2 10.b fizika"));
    // This title has no number; "/", "[" and "]" become "-".
    EXPECT_EQ(book.SheetName(3), QStringLiteral("11.c angol-német -haladó-"));
    // The title is cut to 31 characters, so it keeps a trailing space.
    EXPECT_EQ(book.SheetName(4), QStringLiteral("4 12.d emelt szintű matematika "));
    for (int k = 1; k <= 4; ++k) {
        const GradeGroup &group = window.groups[k - 1];
        book.SelectSheet(k);
        // A1 holds the user's name and the group title, not the sheet title.
        EXPECT_EQ(book.CellText(1, 1), QStringLiteral("Nagy Péter, ") + group.title) << k;
        // Grid cell (c, r) in row r + 2, column c + 1; the footer right below the table.
        for (int r = 0; r < int(group.table.size()); ++r)
            EXPECT_EQ(RowOf(book, r + 2, 15), group.table[r]) << k << " " << r;
        // The footer is in column 1 of the row right after the table.
        EXPECT_TRUE(
            book.CellText(1, int(group.table.size()) + 2).contains(QStringLiteral("zenobit")))
            << k;
    }
    // Empty grid cells get no value, not even an empty text: formatted, but blank.
    const QByteArray sheet = ZipPart(file, "xl/worksheets/sheet3.xml");
    ASSERT_FALSE(sheet.isEmpty());
    // D3 is student 1's third month column, which is empty because 3 % 3 == 0, so it must be a
    // cell with no value.
    const QRegularExpression blank(QStringLiteral(R"(<c r="D3"[^>]*/>)"));
    EXPECT_TRUE(blank.match(QString::fromUtf8(sheet)).hasMatch()); // the first student's March
    // C3, the second month, holds a grade for student 1, so it must not be an empty cell.
    EXPECT_FALSE(QRegularExpression(QStringLiteral(R"(<c r="C3"[^>]*/>)"))
                     .match(QString::fromUtf8(sheet))
                     .hasMatch());
}

TEST_F(GradeOffice, TheChosenGroupAloneEndsWithOneSheetAndTheOptionsApply) {
    window.selected = 1;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbIFelevCsak"))->setCurrentIndex(0); // the first half-year only
    dialog.choice(QStringLiteral("cbVonalaz"))->setCurrentIndex(1);    // no frame
    saveTo(dialog, ExportTarget::Spreadsheet);
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString file = onlyPath(QStringLiteral("xls"));
    TMibReadXlsx book(file);
    ASSERT_EQ(book.SheetCount(), 1);
    // Selection 1 is the second group, and it is the only sheet.
    EXPECT_EQ(book.SheetName(1), QStringLiteral("2 10.b fizika"));
    // Without the year-end mark and the months January II to June.
    const QStringList headers = GroupTableHeaders();
    // Headers 0..5 are the name and the first five months, 12 the half-year mark and 14 the
    // average. Nine columns are read, so the ninth cell must be empty, which shows that nothing
    // follows.
    const QStringList kept = headers.mid(0, 6) + QStringList{headers[12], headers[14], QString()};
    EXPECT_EQ(RowOf(book, 2, 9), kept);
    const QStringList student = window.groups[1].table[1];
    // The same columns of the group's first student; eight cells, with no empty one after.
    const QStringList keptCells = student.mid(0, 6) + QStringList{student[12], student[14]};
    EXPECT_EQ(RowOf(book, 3, 8), keptCells);
    // With no frame, styles.xml has no double border.
    EXPECT_FALSE(ZipPart(file, "xl/styles.xml").contains("double"));
    EXPECT_EQ(window.selected, 1);

    // Framed: double outer lines.
    QFile::remove(file);
    dialog.choice(QStringLiteral("cbVonalaz"))->setCurrentIndex(0);
    saveTo(dialog, ExportTarget::Spreadsheet);
    EXPECT_TRUE(ZipPart(onlyPath(QStringLiteral("xls")), "xl/styles.xml").contains("double"));
}

TEST_F(GradeOffice, GradesDocumentHasATableAndTheLinesOfEachGroupOnItsOwnPage) {
    // Only the first two groups, which gives two tables and one page break.
    window.groups = window.groups.mid(0, 2);
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    // Index 0 of cbLandscape gives landscape pages, checked in the XML below; index 1 of cbAtlag
    // leaves the average out of the grade lines.
    dialog.choice(QStringLiteral("cbLandscape"))->setCurrentIndex(0);
    dialog.choice(QStringLiteral("cbAtlag"))->setCurrentIndex(1);
    saveTo(dialog, ExportTarget::WordProcessor);
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString file = onlyPath(QStringLiteral("doc"));
    ASSERT_TRUE(file.endsWith(QStringLiteral(".docx"))) << file.toStdString();
    const QByteArray xml = ZipPart(file, "word/document.xml");
    EXPECT_TRUE(xml.contains("w:orient=\"landscape\""));
    const DocxBody body = ReadDocxBody(xml);
    // One table per group, split by one page break.
    ASSERT_EQ(body.tables.size(), 2);
    EXPECT_EQ(body.pageBreaks, 1);
    for (int k = 0; k < 2; ++k) {
        const GradeGroup &group = window.groups[k];
        // Each document table holds the window's table row for row, header included.
        ASSERT_EQ(body.tables[k].size(), group.table.size());
        for (int r = 0; r < int(group.table.size()); ++r)
            EXPECT_EQ(body.tables[k][r], group.table[r]) << k << " " << r;
    }
    const QStringList &blocks = body.blocks;
    const qsizetype title = blocks.indexOf(QStringLiteral("Nagy Péter: 9.a matematika"));
    ASSERT_GE(title, 0);
    // The group's table comes four blocks after its title.
    EXPECT_EQ(blocks.indexOf(QStringLiteral("<TABLE 1>")), title + 4);
    // The grade lines after the table, tab-separated, without the average.
    EXPECT_EQ(blocks[title + 6], QStringLiteral("\t1\tKiss Anna: \t5,4; \t Félév: 4; Év vég: 5;"));
    // Student 2 has no year-end mark, so the line shows "-".
    EXPECT_EQ(blocks[title + 7], QStringLiteral("\t2\tŐri Zsófia: \t5,4; \t Félév: 4; Év vég: -"));
    // The next group after a page break below the footer.
    const qsizetype second = blocks.indexOf(
        QRegularExpression(QStringLiteral(".*zenobit.*<PAGE>Nagy Péter: 10\\.b fizika$")));
    EXPECT_GT(second, title) << blocks.join(QLatin1Char('|')).toStdString();

    // As a table alone: no grade lines.
    QFile::remove(file);
    // Index 1 of cbLista gives the table alone, and index 0 of cbOsszes only the selected group,
    // hence one table.
    dialog.choice(QStringLiteral("cbLista"))->setCurrentIndex(1);
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(0);
    saveTo(dialog, ExportTarget::WordProcessor);
    const DocxBody tableOnly =
        ReadDocxBody(ZipPart(onlyPath(QStringLiteral("doc")), "word/document.xml"));
    EXPECT_EQ(tableOnly.tables.size(), 1);
    for (const QString &block : tableOnly.blocks)
        EXPECT_FALSE(block.contains(QStringLiteral("Félév:"))) << block.toStdString();
}

TEST_F(GradeOffice, AFailedSaveGivesOneBoxAndTheWindowIsBackOnItsGroup) {
    // A plain file named "doc" takes the place of the documents folder, so the save must fail.
    QDir().mkpath(ctx.folders.dataFolder);
    QFile blocker(ctx.folders.dataFolder + QStringLiteral("doc"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    window.selected = 3;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    saveTo(dialog, ExportTarget::WordProcessor);
    // The failure gives exactly one box, and it names the file.
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("Jegyek_Nagy_Péter_")))
        << recorder.boxes[0].text.toStdString();
    // After the failure the selection and the option are as before, nothing is opened, and the run
    // button can be used again.
    EXPECT_EQ(window.selected, 3);
    EXPECT_TRUE(window.autoTable);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(dialog.runButton()->isEnabled());

    // No group at all: a box, and no workbook.
    recorder.boxes.clear();
    // With no groups and no selection, the workbook export must stop before anything is written.
    window.groups.clear();
    window.selected = -1;
    saveTo(dialog, ExportTarget::Spreadsheet);
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("csoport")));
    // Not even the workbook folder is created.
    EXPECT_FALSE(QDir(ctx.folders.dataFolder + QStringLiteral("xls")).exists());
}

TEST_F(GradeOffice, StatisticsWorkbookAndDocumentWithItsCharts) {
    ExportDialog dialog(ctx, *printer, kinds::GradeStatistics(Statistics()));
    saveTo(dialog, ExportTarget::Spreadsheet);
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString workbook = onlyPath(QStringLiteral("xls"));
    EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith(QStringLiteral("JegyStatiszt_")));
    TMibReadXlsx book(workbook);
    ASSERT_EQ(book.SheetCount(), 1);
    // A single sheet with a fixed name.
    EXPECT_EQ(book.SheetName(1), QStringLiteral("Jegyek statisztika"));
    EXPECT_EQ(book.CellText(1, 1), QStringLiteral("Nagy Péter, 9.a matematika"));
    EXPECT_EQ(RowOf(book, 2, 5), (QStringList{QStringLiteral("Név"), QStringLiteral("Átlag most"),
                                              QStringLiteral("Jegy"), QStringLiteral("I. félév"),
                                              QStringLiteral("Év vég")}));
    // Statistics() is built again; it gives the same rows each time, which sit from workbook row 3
    // on.
    const QList<QStringList> rows = Statistics().rows;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(RowOf(book, r + 3, 5), rows[r]) << r;
    // The footer is on row 6, right after the header on row 2 and the three rows.
    EXPECT_TRUE(book.CellText(1, 6).contains(QStringLiteral("zenobit")));

    // The same dialog is run again for the word processor.
    saveTo(dialog, ExportTarget::WordProcessor);
    const QString document = onlyPath(QStringLiteral("doc"));
    const DocxBody body = ReadDocxBody(ZipPart(document, "word/document.xml"));
    EXPECT_EQ(body.blocks.value(0), QStringLiteral("Nagy Péter, 9.a matematika"));
    // The first statistics row is written as a sentence in block 2.
    EXPECT_EQ(body.blocks.value(2),
              QStringLiteral("1. Kiss Anna, átlaga: 4,67, jegy: 5, I. félév: 5, Év vég: 5"));
    // The three charts as pictures of the diagram window's size.
    for (int k = 1; k <= 3; ++k) {
        const QImage picture = QImage::fromData(
            ZipPart(document, QStringLiteral("word/media/image%1.png").arg(k).toUtf8()));
        // The pictures keep the chart size, and the red bar's pixel survives the round trip.
        EXPECT_EQ(picture.size(), QSize(420, 220)) << k;
        EXPECT_EQ(picture.pixelColor(80, 150), QColor(Qt::red)) << k;
    }
    // Only three pictures are stored.
    EXPECT_TRUE(ZipPart(document, "word/media/image4.png").isEmpty());
}

TEST_F(GradeOffice, ClassTeacherGradesSaveAsTheCheckBoxesSay) {
    // A different user name, which the titles and file names must follow.
    ctx.session.userFullName = QStringLiteral("Kovács Katalin");
    ExportDialog dialog(
        ctx, *printer,
        kinds::ClassStudentGrades(
            {QStringLiteral("**** Matematika"), QStringLiteral("szeptember"),
             QStringLiteral("   Jegy: 5 (100%), Dolgozat, 2026.09.12., Kovács Katalin")},
            StudentTable(), QStringLiteral("Szabó Bence")));
    dialog.setDocumentOpener(opener);
    const QString xls = ctx.folders.dataFolder + QStringLiteral("xls/");

    // Without "automata mentés": written into the private temporary folder and opened.
    dialog.check(QStringLiteral("cbMent"))->setChecked(false);
    // The target is set directly, not through saveTo, so the check boxes decide whether the file
    // is saved and opened.
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // One file opened, from the temporary folder, and no workbook folder created.
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].startsWith(ctx.folders.tempFolder))
        << opener.opened[0].toStdString();
    EXPECT_FALSE(QDir(xls).exists());
    {
        TMibReadXlsx book(opener.opened[0]);
        EXPECT_EQ(book.SheetName(1), QStringLiteral("Jegyek"));
        EXPECT_EQ(book.CellText(1, 1), QStringLiteral("Kovács Katalin, Szabó Bence"));
        EXPECT_EQ(RowOf(book, 3, 15), StudentTable()[1]);
        // Row 4 is physics, and column 15 is its average.
        EXPECT_EQ(book.CellText(15, 4), QStringLiteral("4,50"));
    }

    // "automata mentés": saved under xls/ and opened; "Csak I. félév" drops the second half.
    dialog.check(QStringLiteral("cbMent"))->setChecked(true);
    dialog.check(QStringLiteral("cbIFelevCsak"))->setChecked(true);
    dialog.runExport();
    ASSERT_EQ(opener.opened.size(), 2);
    const QStringList savedBooks = QDir(xls).entryList(QDir::Files);
    ASSERT_EQ(savedBooks.size(), 1);
    // The saved name starts with the prefix and the user's name with underscores.
    EXPECT_TRUE(savedBooks[0].startsWith(QStringLiteral("OsztályfőnökiJegyek_Kovács_Katalin_")));
    // The file opened is the saved one.
    EXPECT_EQ(opener.opened[1], xls + savedBooks[0]);
    {
        TMibReadXlsx book(opener.opened[1]);
        const QStringList maths = StudentTable()[1];
        // The same first-half columns as in the group export: name, five months, half-year mark,
        // average, then an empty cell.
        const QStringList kept = maths.mid(0, 6) + QStringList{maths[12], maths[14], QString()};
        EXPECT_EQ(RowOf(book, 3, 9), kept);
    }

    // And "programok bezárása": saved, not opened, the status line says where.
    dialog.check(QStringLiteral("cbKilep"))->setChecked(true);
    dialog.setTarget(ExportTarget::WordProcessor);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // Nothing more is opened.
    EXPECT_EQ(opener.opened.size(), 2);
    const QString document = onlyPath(QStringLiteral("doc"));
    ASSERT_FALSE(document.isEmpty());
    // The status line gives the saved path with the platform's separators.
    EXPECT_TRUE(PlainNote(*dialog.statusLabel())
                    .startsWith(QStringLiteral("Mentve: ") + QDir::toNativeSeparators(document)));
    const DocxBody body = ReadDocxBody(ZipPart(document, "word/document.xml"));
    EXPECT_EQ(body.blocks.value(0), QStringLiteral("Kovács Katalin, Szabó Bence"));
    EXPECT_TRUE(body.blocks.contains(QStringLiteral("**** Matematika")));
    EXPECT_TRUE(body.blocks.contains(
        QStringLiteral("   Jegy: 5 (100%), Dolgozat, 2026.09.12., Kovács Katalin")));
}

// LibreOffice opens what the three dialogs write and finds the texts where they belong.
TEST_F(GradeOffice, LibreOfficeReadsTheGradeWorkbooksAndDocuments) {
    // Two groups keep the conversion small.
    window.groups = window.groups.mid(0, 2);
    ExportDialog grades(ctx, *printer, kinds::GroupGrades(window));
    grades.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    saveTo(grades, ExportTarget::Spreadsheet);
    saveTo(grades, ExportTarget::WordProcessor);
    ExportDialog statistics(ctx, *printer, kinds::GradeStatistics(Statistics()));
    saveTo(statistics, ExportTarget::WordProcessor);
    ExportDialog student(
        ctx, *printer,
        kinds::ClassStudentGrades({}, StudentTable(), QStringLiteral("Szabó Bence")));
    student.setDocumentOpener(opener);
    // cbKilep saves the workbook without opening it.
    student.check(QStringLiteral("cbKilep"))->setChecked(true);
    student.setTarget(ExportTarget::Spreadsheet);
    student.runExport();
    // The box text is only streamed on failure, so boxes[0] is read only when a box exists.
    ASSERT_TRUE(recorder.boxes.isEmpty()) << recorder.boxes[0].text.toStdString();

    // The saved file of each dialog, by its name's prefix.
    const auto file = [this](const char *folder, const QString &prefix) {
        const QDir files(ctx.folders.dataFolder + QLatin1String(folder));
        const QStringList names = files.entryList({prefix + QStringLiteral("_*")}, QDir::Files);
        return names.size() == 1 ? files.filePath(names[0]) : QString();
    };
    const QStringList books{file("xls", QStringLiteral("Jegyek")),
                            file("xls", QStringLiteral("OsztályfőnökiJegyek"))};
    const QStringList documents{file("doc", QStringLiteral("Jegyek")),
                                file("doc", QStringLiteral("JegyStatiszt"))};
    for (const QString &each : books + documents)
        ASSERT_FALSE(each.isEmpty());
    // Output and profile folders inside the test directory.
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString profile = dir.filePath(QStringLiteral("profile"));
    QString log;
    // The converted files are named after each workbook, a dash and the sheet name, as the
    // suffixes below show.
    ASSERT_TRUE(LibreOfficeConvert(profile, LibreOfficeAllSheetsCsv, books, out, &log))
        << log.toStdString();
    ASSERT_TRUE(LibreOfficeConvert(profile, QStringLiteral("txt:Text (encoded):UTF8"), documents,
                                   out, &log))
        << log.toStdString();
    // Reads out/<base name><suffix>.
    const auto converted = [&out](const QString &file, const QString &suffix) {
        return LibreOfficeReadText(out + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                                   suffix);
    };
    const QString physics = converted(books[0], QStringLiteral("-2 10.b fizika.csv"));
    EXPECT_TRUE(physics.startsWith(QStringLiteral("\"Nagy Péter, 10.b fizika\"")))
        << physics.toStdString();
    // Student 1 of the physics group: months 3,4,,1,2,,4,5,,2,3 from MonthCell, then 4, 5 (odd n)
    // and the quoted "4,50", whose decimal comma forces the quotes.
    EXPECT_TRUE(physics.contains(QStringLiteral("Tóth Béla,3,4,,1,2,,4,5,,2,3,4,5,\"4,50\"\n")))
        << physics.toStdString();
    const QString maths = converted(books[0], QStringLiteral("-1 9.a matematika.csv"));
    // Student 2: months 4,5,,2,3,,5,1,,3,4, then 4, an empty year-end mark and "4,50".
    EXPECT_TRUE(maths.contains(QStringLiteral("Őri Zsófia,4,5,,2,3,,5,1,,3,4,4,,\"4,50\"\n")))
        << maths.toStdString();
    // This dialog keeps the fixture's user, so the title uses that name.
    const QString studentCsv = converted(books[1], QStringLiteral("-Jegyek.csv"));
    EXPECT_TRUE(studentCsv.startsWith(QStringLiteral("\"Nagy Péter, Szabó Bence\"")))
        << studentCsv.toStdString();
    EXPECT_TRUE(studentCsv.contains(QStringLiteral("Fizika,\"4,5\",,,,,,,,,,,4,,\"4,50\"\n")))
        << studentCsv.toStdString();

    // cbAtlag keeps its default here, so the grade line ends with the average.
    const QString gradesText = converted(documents[0], QStringLiteral(".txt"));
    for (const QString &expected :
         {QStringLiteral("Nagy Péter: 9.a matematika"), QStringLiteral("Nagy Péter: 10.b fizika"),
          QStringLiteral("\t1\tKiss Anna: \t5,4; \t Félév: 4; Év vég: 5; Átlag: 4,50"),
          QStringLiteral("Őri Zsófia"), QStringLiteral("zenobit")})
        EXPECT_TRUE(gradesText.contains(expected))
            << expected.toStdString() << " in " << gradesText.toStdString();
    const QString statisticsText = converted(documents[1], QStringLiteral(".txt"));
    // The empty average and the single-space grade pass through to the text unchanged.
    EXPECT_TRUE(statisticsText.contains(
        QStringLiteral("3. Tóth Béla, átlaga: , jegy:  , I. félév: 4, Év vég:")))
        << statisticsText.toStdString();
}
