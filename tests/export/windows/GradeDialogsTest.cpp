/*
 * Drives the group-grades, grade-statistics and class-teacher-grades export kinds through the
 * export dialog. It uses a fake grades window, a recording printer and a temporary data folder.
 * Tests check which options each target enables, compare text exports with golden fixture files
 * after masking the footer lines, and measure PDF and printed output through word positions, image
 * lists and font listings from external PDF tools. FakeGroups shows and hides its own busy window
 * on every group change, so the order of busy calls shows when the export's own busy window comes
 * back. Several tests check that an all-groups export leaves the window's selection and auto-table
 * setting as they were.
 */
#include "export/PdfImages.h"
#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/windows/GradeDialogFixture.h"
#include "service/runner/WaitViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using gradeexports::GradeGroup;

namespace {

// The second student of the first group has no half-year or year-end grade; the line export shows
// these as "-".
const QList<GradeGroup> TwoGroups{
    {QStringLiteral("9.a matematika"),
     {{"1", "Kiss Anna", "5,4,5", "4,67", "5", "5"}, {"2", "Őri Zsófia", "3,2", "2,50", "", ""}},
     {}},
    {QStringLiteral("10.b fizika"), {{"1", "Tóth Béla", "4", "4,00", "4", ""}}, {}},
};

// Waits up to 30 seconds and returns standard output only. If the tool cannot start, the result is
// empty, so the callers' contains checks fail instead of crashing.
QString RunTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An unreadable fixture gives an empty array, so the golden comparison fails instead of passing.
QByteArray Fixture(const QString &name) {
    QFile file(QStringLiteral(ZENOBIT_FIXTURES_DIR "/export/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file with each footer line (date, time, program and version) replaced by "{footer}".
QByteArray WithoutFooters(const QByteArray &bytes) {
    // Compiled once. The pattern must match a whole line, from the year through the program name
    // and version to the rest.
    static const QRegularExpression footer(
        QStringLiteral(R"(^\d{4}\. \S+ \d{1,2}\.  \d{1,2}:\d{2}   zenobit \S+   .+$)"));
    // Exports end their lines with CRLF; lines are split and joined on that pair only, so every
    // other byte is kept.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    for (QString &line : lines)
        if (footer.match(line).hasMatch())
            line = QStringLiteral("{footer}");
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

struct GradeDialogs : GradeDialogFixture {
    void SetUp() override {
        GradeDialogFixture::SetUp();
        // The base SetUp runs first, so the window already has its runner before the groups are
        // filled.
        window.groups = TwoGroups;
    }
};

gradeexports::StatisticsSheet Sheet() {
    gradeexports::StatisticsSheet sheet;
    sheet.groupTitle = QStringLiteral("9.a matematika");
    sheet.rows = {{"1. Kiss Anna", "4,67", "5", "5", "5"}, {"2. Őri Zsófia", "2,50", "3", "", ""}};
    sheet.summary = {{"Jegy most", "0", "0", "1", "0", "1", "4,00"}};
    // Three charts, so each chart-bearing output holds three images.
    sheet.charts = {FramedChart(), FramedChart(), FramedChart()};
    return sheet;
}

} // namespace

TEST_F(GradeDialogs, GradesTargetsEnableExactlyTheirOptionsAndThePrinterLineStaysOn) {
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jegyek exportálása"));
    const QList<QComboBox *> options{
        dialog.choice(QStringLiteral("cbOsszes")),     dialog.choice(QStringLiteral("cbFekvo")),
        dialog.choice(QStringLiteral("cbLandscape")),  dialog.choice(QStringLiteral("cbLista")),
        dialog.choice(QStringLiteral("cbIFelevCsak")), dialog.choice(QStringLiteral("cbEvveg")),
        dialog.choice(QStringLiteral("cbAtlag")),      dialog.choice(QStringLiteral("cbSorszam")),
        dialog.choice(QStringLiteral("cbFormazas")),   dialog.choice(QStringLiteral("cbVonalaz")),
        dialog.choice(QStringLiteral("cbTabulalt"))};
    // One character per option above: 1 enabled, 0 disabled.
    const struct {
        ExportTarget target;
        const char *enabled;
    } cases[] = {
        {ExportTarget::Spreadsheet, "10001000010"}, {ExportTarget::WordProcessor, "10110111111"},
        {ExportTarget::Printer, "11000111001"},     {ExportTarget::TextFile, "10000111001"},
        {ExportTarget::PdfFile, "10000111000"},
    };
    for (const auto &c : cases) {
        // The enum value is the chooser index here too.
        dialog.targetChooser()->setCurrentIndex(int(c.target));
        for (qsizetype i = 0; i < options.size(); ++i)
            EXPECT_EQ(options[i]->isEnabled(), c.enabled[i] == '1')
                << options[i]->objectName().toStdString() << " for " << int(c.target);
        // Unlike the sample kind, the grade kind keeps the printer line enabled for every target.
        EXPECT_TRUE(dialog.printerSetupButton()->isEnabled());
        EXPECT_TRUE(dialog.printerLabel()->isEnabled());
        // Only the first two targets, spreadsheet and word processor, offer the after-transfer
        // choice.
        EXPECT_EQ(dialog.afterTransferChooser()->isEnabled(), int(c.target) <= 1);
    }
    // The design-time choices.
    EXPECT_EQ(dialog.choice(QStringLiteral("cbOsszes"))->currentText(),
              QStringLiteral("Aktuális csoport jegyeinek átvitele"));
    EXPECT_EQ(dialog.choice(QStringLiteral("cbLandscape"))->currentIndex(), 1);
    EXPECT_EQ(dialog.choice(QStringLiteral("cbIFelevCsak"))->currentIndex(), 1);
    EXPECT_EQ(dialog.choice(QStringLiteral("cbTabulalt"))->itemText(1),
              QStringLiteral("Egymás utáni kiírás"));
}

TEST_F(GradeDialogs, GradesTextOfAllGroupsMatchesTheGoldenFile) {
    // Starts on the second group, so the test can show the export restores the selection after
    // walking all groups.
    window.selected = 1;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    // Index 1 is the all-groups choice; index 0 is the current group only.
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(files(QStringLiteral("txt"))[0].startsWith(QStringLiteral("Jegyek_Nagy_Péter_")));
    EXPECT_EQ(WithoutFooters(onlyFile(QStringLiteral("txt"))),
              Fixture(QStringLiteral("grades.txt")));
    EXPECT_EQ(window.selected, 1);
    EXPECT_TRUE(window.autoTable);
    // The selector adds autoTable to the count on each change. A count of 0 means every change
    // during the export happened with auto-open off, and autoTable is back on afterwards.
    EXPECT_EQ(window.tableViewsOpened, 0);
    // The export's busy window comes back after the window's own reloads, until the end.
    ASSERT_GE(busy.calls.size(), 3);
    EXPECT_EQ(busy.calls.first(), QStringLiteral("show: Adatok átvitele TXT file-ba..."));
    // The next-to-last call is the export's own show again, after the window's reloads have hidden
    // theirs.
    EXPECT_EQ(busy.calls[busy.calls.size() - 2], busy.calls.first());
    EXPECT_EQ(busy.calls.last(), QStringLiteral("hide"));
}

TEST_F(GradeDialogs, GradeLineOptionsAndSeparatorsOnEachTarget) {
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    // By default a text file separates with a tab, while printer and PDF use a space.
    EXPECT_EQ(kinds::groupgrades::Separator(dialog.currentRun(), ExportTarget::TextFile),
              QStringLiteral("\t"));
    EXPECT_EQ(kinds::groupgrades::Separator(dialog.currentRun(), ExportTarget::Printer),
              QStringLiteral(" "));
    EXPECT_EQ(kinds::groupgrades::Separator(dialog.currentRun(), ExportTarget::PdfFile),
              QStringLiteral(" "));
    // The second cbTabulalt entry switches to the space separator; cbSorszam's second entry drops
    // the number and cbAtlag's drops the average.
    dialog.choice(QStringLiteral("cbTabulalt"))->setCurrentIndex(1);
    dialog.choice(QStringLiteral("cbSorszam"))->setCurrentIndex(1);
    dialog.choice(QStringLiteral("cbAtlag"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    const QStringList lines = QString::fromUtf8(onlyFile(QStringLiteral("txt"))).split("\r\n");
    ASSERT_GE(lines.size(), 4);
    // Only the selected group; no number: the line starts with the separator.
    EXPECT_EQ(lines[0], QStringLiteral("Nagy Péter, 9.a matematika"));
    // A missing grade prints as "- ", and the last field ends without a semicolon.
    EXPECT_EQ(lines[2], QStringLiteral(" Kiss Anna:  5,4,5;   Félév: 5; Év vég: 5;"));
    EXPECT_EQ(lines[3], QStringLiteral(" Őri Zsófia:  3,2;   Félév: - ; Év vég: -"));
    // Only the selected group, so no form feed between groups.
    EXPECT_FALSE(lines.contains(QStringLiteral("\f")));
}

TEST_F(GradeDialogs, GradesPdfPlacesTitleLinesAndFooterWithEmbeddedFaces) {
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString pdf = onlyPath(QStringLiteral("pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Jegyek")));
    const QList<PdfWord> words = PdfWords(pdf);
    const auto mm = [](double points) { return points / PointsPerMm; };
    const PdfWord title = FindWord(words, QStringLiteral("matematika"));
    EXPECT_EQ(title.page, 1);
    // Line positions step by 4.5 mm: title at 25 mm, first student at 34 mm, the second at 38.5
    // mm, then the footer at 43 mm.
    EXPECT_NEAR(mm(title.bottom), 25, 1.5);
    const PdfWord first = FindWord(words, QStringLiteral("Kiss"));
    EXPECT_NEAR(mm(first.bottom), 34, 1.5); // two steps below the title
    const PdfWord second = FindWord(words, QStringLiteral("Őri"));
    EXPECT_NEAR(mm(second.bottom - first.bottom), 4.5, 0.3);
    // Printer and PDF lines always take a space, never a tab.
    EXPECT_NEAR(mm(FindWord(words, QStringLiteral("1")).left), 25 + 1.0, 1.5);
    const PdfWord footer = FindWord(words, QStringLiteral("zenobit"));
    EXPECT_EQ(footer.page, 1);
    EXPECT_NEAR(mm(footer.bottom), 43, 1.5);
    const PdfWord nextGroup = FindWord(words, QStringLiteral("fizika"));
    // Each group of an all-groups PDF starts on a new page, at the same title height.
    EXPECT_EQ(nextGroup.page, 2);
    EXPECT_NEAR(mm(nextGroup.bottom), 25, 1.5);

    const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    for (const char *face : {"LiberationSans-Bold", "LiberationSans", "LiberationSerif-Italic"})
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(face))) << face;
    // The first two rows of the font listing are headers. Each font row after them must show " yes
    // yes ", the columns this test reads as embedded.
    for (const QString &row : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (!row.trimmed().isEmpty()) {
            EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << row.toStdString();
        }
    }
}

TEST_F(GradeDialogs, PrintedGradesKeepTheChosenOrientationOnThePrinter) {
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport(); // landscape, the design-time choice
    EXPECT_TRUE(recorder.boxes.isEmpty());
    EXPECT_EQ(printer->pdf.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {printed()})
                    .contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))));
    const QList<PdfWord> words = PdfWords(printed());
    // Converts points to pixels on a 600 dpi page. The title is at 250 and each line is 100 pixels
    // lower.
    const auto px = [](double points) { return points * 600 / 72; };
    const PdfWord title = FindWord(words, QStringLiteral("matematika"));
    EXPECT_EQ(title.page, 1);
    EXPECT_NEAR(px(title.top), 250, 30);
    EXPECT_NEAR(px(FindWord(words, QStringLiteral("Kiss")).top), 450, 30); // two lines down
    // " 1 Kiss": a space, the number and a space from the margin.
    EXPECT_NEAR(px(FindWord(words, QStringLiteral("Kiss")).left), 361, 30);
    EXPECT_EQ(FindWord(words, QStringLiteral("fizika")).page, 2);

    // Index 1 of cbFekvo turns the next printout portrait, overwriting the same printed file.
    dialog.choice(QStringLiteral("cbFekvo"))->setCurrentIndex(1);
    dialog.runExport();
    EXPECT_EQ(printer->pdf.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {printed()})
                    .contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842"))));
}

TEST_F(GradeDialogs, AFailedRunShowsOneBoxAndLeavesTheWindowAsItWas) {
    // A plain file named "pdf" stands where the export wants its folder, so saving the PDF fails.
    QDir().mkpath(ctx.folders.dataFolder);
    QFile blocker(ctx.folders.dataFolder + QStringLiteral("pdf"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    window.selected = 1;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Error);
    // The error text names the file the export tried to write, which starts with the user's name.
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("Jegyek_Nagy_Péter_")))
        << recorder.boxes[0].text.toStdString();
    EXPECT_EQ(window.selected, 1);
    EXPECT_TRUE(window.autoTable);
    EXPECT_EQ(window.tableViewsOpened, 0);
    EXPECT_TRUE(dialog.runButton()->isEnabled());
}

TEST_F(GradeDialogs, NoGroupMeansOneBoxAndNoFile) {
    window.groups.clear();
    // No groups and no selection: every target must stop with one box and write no file.
    window.selected = -1;
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    for (ExportTarget target : {ExportTarget::TextFile, ExportTarget::PdfFile}) {
        recorder.boxes.clear();
        dialog.setTarget(target);
        dialog.runExport();
        ASSERT_EQ(recorder.boxes.size(), 1);
        EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("csoport")));
    }
    EXPECT_TRUE(files(QStringLiteral("txt")).isEmpty());
    EXPECT_TRUE(files(QStringLiteral("pdf")).isEmpty());
}

TEST_F(GradeDialogs, OneEntrySelectorWithAllGivesOneGroup) {
    // With a single group, "all" writes one title, one footer and no form feed, and the selection
    // stays on entry 0.
    window.groups = {TwoGroups[1]};
    ExportDialog dialog(ctx, *printer, kinds::GroupGrades(window));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    const QString text = QString::fromUtf8(onlyFile(QStringLiteral("txt")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nagy Péter, 10.b fizika\r\n")));
    EXPECT_FALSE(text.contains(QLatin1Char('\f')));
    EXPECT_EQ(text.count(QStringLiteral("zenobit")), 1);
    EXPECT_EQ(window.selected, 0);
    EXPECT_TRUE(window.autoTable);
}

TEST_F(GradeDialogs, StatisticsTextMatchesTheGoldenFileAndThePdfHoldsTheCharts) {
    // An empty statistics sheet, used only to check the panels before setKind supplies the real
    // one.
    ExportDialog dialog(ctx, *printer, kinds::GradeStatistics({}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jegyek statisztikájának exportálása"));
    dialog.show(); // no options of its own: no empty options panel
    EXPECT_FALSE(dialog.optionsPanel()->isVisible());
    EXPECT_TRUE(dialog.targetPanel()->isVisible());
    dialog.hide();
    dialog.setKind(kinds::GradeStatistics(Sheet()));
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(files(QStringLiteral("txt"))[0].startsWith(QStringLiteral("JegyStatiszt_")));
    EXPECT_EQ(WithoutFooters(onlyFile(QStringLiteral("txt"))),
              Fixture(QStringLiteral("statistics.txt")));

    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString pdf = onlyPath(QStringLiteral("pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(
        RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Jegyek statisztika")));
    const QList<PdfImage> images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 3);
    // 72 ppi on a 72-point-per-inch page, so each chart pixel is one point.
    EXPECT_EQ(images[0].xPpi, 72); // one point per pixel
    EXPECT_EQ(images[2].page, 2);
    const QList<PdfWord> words = PdfWords(pdf);
    const auto mm = [](double points) { return points / PointsPerMm; };
    EXPECT_NEAR(mm(FindWord(words, QStringLiteral("Kiss")).bottom), 34, 1.5);
    // Two lines end at 43 mm; three 82.5 mm slots from there do not fit on the page: the
    // third goes to page 2 and the footer comes 4.5 mm below its lower edge.
    const PdfWord footer = FindWord(words, QStringLiteral("zenobit"));
    EXPECT_EQ(footer.page, 2);
    // 25 + 82.5 − 2 + 4.5 = 110 mm.
    EXPECT_NEAR(mm(footer.bottom), 25 + 82.5 - 2 + 4.5, 1.5);
}

TEST_F(GradeDialogs, PrintedStatisticsPutTheChartsBelowTheLines) {
    ExportDialog dialog(ctx, *printer, kinds::GradeStatistics(Sheet()));
    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QList<PdfImage> images = PdfImages(printed());
    ASSERT_EQ(images.size(), 3);
    // 120 ppi on a 600 dpi page, so each image pixel spans 600 / 120 = 5 device pixels.
    EXPECT_EQ(images[0].xPpi, 120); // enlarged five times on the 600 dpi page
    const QList<PdfWord> words = PdfWords(printed());
    const auto px = [](double points) { return points * 600 / 72; };
    // Title at 250, lines at 450 and 550, an empty line, the charts from 750 (1100 pixels
    // high at factor 5), the second row 20 pixels lower, the footer 20 pixels and a line below.
    EXPECT_NEAR(px(FindWord(words, QStringLiteral("Kiss")).top), 450, 30);
    const PdfWord footer = FindWord(words, QStringLiteral("zenobit"));
    EXPECT_EQ(footer.page, 1);
    // 750 + 1100 + 20 + 1100 + 20 + 100 = 3090 pixels, still on page 1.
    EXPECT_NEAR(px(footer.top), 750 + 1100 + 20 + 1100 + 20 + 100, 30);
}

TEST_F(GradeDialogs, ClassTeacherGradesWriteTheStudentsGradeTextWithCheckBoxOptions) {
    ctx.session.userFullName = QStringLiteral("Kovács Katalin");
    // The class-teacher kind hides the after-transfer chooser and uses check boxes instead.
    ExportDialog dialog(ctx, *printer, kinds::ClassStudentGrades({}, {}, QString()));
    EXPECT_TRUE(dialog.afterTransferChooser()->isHidden());
    const struct {
        ExportTarget target;
        bool vonalaz, felev, ment, kilep;
    } cases[] = {
        {ExportTarget::Spreadsheet, true, true, true, true},
        {ExportTarget::WordProcessor, false, false, true, true},
        {ExportTarget::Printer, false, false, false, false},
        {ExportTarget::TextFile, false, false, false, false},
        {ExportTarget::PdfFile, false, false, false, false},
    };
    for (const auto &c : cases) {
        dialog.setTarget(c.target);
        EXPECT_EQ(dialog.check(QStringLiteral("cbVonalaz"))->isEnabled(), c.vonalaz)
            << int(c.target);
        EXPECT_EQ(dialog.check(QStringLiteral("cbIFelevCsak"))->isEnabled(), c.felev)
            << int(c.target);
        EXPECT_EQ(dialog.check(QStringLiteral("cbMent"))->isEnabled(), c.ment) << int(c.target);
        EXPECT_EQ(dialog.check(QStringLiteral("cbKilep"))->isEnabled(), c.kilep) << int(c.target);
        // Here the printer setup is enabled only for the printer target.
        EXPECT_EQ(dialog.printerSetupButton()->isEnabled(), c.target == ExportTarget::Printer);
    }
    // "programok bezárása" only after "automata mentés".
    dialog.setTarget(ExportTarget::WordProcessor);
    EXPECT_EQ(dialog.afterTransfer(), exporttarget::AfterTransfer::Save);
    dialog.check(QStringLiteral("cbKilep"))->setChecked(true);
    EXPECT_EQ(dialog.afterTransfer(), exporttarget::AfterTransfer::SaveAndQuit);
    dialog.check(QStringLiteral("cbMent"))->setChecked(false);
    // Unchecking cbMent disables cbKilep and turns the result into LeaveOpen, even with cbKilep
    // still checked.
    EXPECT_FALSE(dialog.check(QStringLiteral("cbKilep"))->isEnabled());
    EXPECT_EQ(dialog.afterTransfer(), exporttarget::AfterTransfer::LeaveOpen);

    // The first list supplies the grade text lines, and the last argument is the student's name.
    dialog.setKind(kinds::ClassStudentGrades(
        {QStringLiteral("**** Matematika"), QStringLiteral("szeptember"),
         QStringLiteral("   Jegy: 5 (100%), Dolgozat, 2026.09.12., Kovács Katalin"), QString(),
         QString()},
        {}, QStringLiteral("Szabó Bence")));
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(files(QStringLiteral("txt"))[0].startsWith(
        QStringLiteral("OsztályfőnökiJegyek_Kovács_Katalin_")));
    EXPECT_EQ(WithoutFooters(onlyFile(QStringLiteral("txt"))),
              Fixture(QStringLiteral("class_teacher_grades.txt")));

    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    const QList<PdfWord> words = PdfWords(onlyPath(QStringLiteral("pdf")));
    // A short text keeps both the name and the grade line on the PDF's first page.
    EXPECT_EQ(FindWord(words, QStringLiteral("Bence")).page, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("Dolgozat,")).page, 1);

    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    EXPECT_EQ(FindWord(PdfWords(printed()), QStringLiteral("Matematika")).page, 1);
}
