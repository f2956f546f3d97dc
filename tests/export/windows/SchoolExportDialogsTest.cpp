/*
 * Checks the name-list and progress-log exports of ExportDialog for every target against
 * controlled data. The fixture fills the shared tables with two groups and gives a
 * FakeGroupSelector their titles and students, starting on group 1. writeProgressLog builds a
 * three-sheet workbook with libxlsxwriter at the path the runner reports. Text output is compared
 * byte for byte with golden files once footer lines are masked. PDF and printer output are checked
 * by word positions from PdfWords, and office output is read back with TMibReadXlsx and the docx
 * helpers. Tests also check that the selector ends on its starting group and that each failure
 * gives one box.
 */
#include "app/AppContext.h"
#include "export/FakeGroupSelector.h"
#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/office/OfficeReadBack.h"
#include "export/windows/ExportDialogFixture.h"
#include "service/runner/TextStamps.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/MessageRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

struct SchoolExports : ExportDialogFixture {
    FakeGroupSelector names;
    // Time of SetUp; footers stamped at this moment are masked by withoutFooters.
    QDateTime started;

    void SetUp() override {
        ExportDialogFixture::SetUp();
        ctx.folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
        // The temporary folder must exist before any export writes into it.
        ASSERT_TRUE(QDir().mkpath(ctx.folders.tempFolder));
        // Must run before writeProgressLog, which takes its path from
        // ctx.runner.files().progressLogWorkbook.
        ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
        // Both tables name the same two groups as the selector's titles, minus the leading number.
        ctx.tables.GroupNames = {QStringLiteral("9.a matematika"), QStringLiteral("10.b fizika")};
        ctx.tables.GroupTable = {{QStringLiteral("9.a matematika"), QStringLiteral("11")},
                                 {QStringLiteral("10.b fizika"), QStringLiteral("12")}};
        // The larger group first, so leftovers of it would show in the smaller one.
        names.titles = {QStringLiteral("1 9.a matematika"), QStringLiteral("2 10.b fizika")};
        // Group 0 has three students and group 1 two; id 72113 is in both, so the summary lists
        // that student once per group.
        names.students = {{{QStringLiteral("Őri Zoltán"), QString(), QStringLiteral("72111")},
                           {QStringLiteral("Czakó Ede"), QString(), QStringLiteral("72112")},
                           {QStringLiteral("Ábel Anna"), QString(), QStringLiteral("72113")}},
                          {{QStringLiteral("Csonka Lili"), QString(), QStringLiteral("72221")},
                           {QStringLiteral("Ábel Anna"), QString(), QStringLiteral("72113")}}};
        // Group 1 is current, so tests can check that a walk over all groups comes back to it.
        names.current = 1;
        // The selector is given the shared tables of the context.
        names.tables = &ctx.tables;
        started = QDateTime::currentDateTime();
    }

    // The file with every footer line of the run replaced by "[lábléc]".
    QByteArray withoutFooters(const QString &path) const {
        QFile file(path);
        // An unreadable file gives empty bytes, which never equal a golden.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray bytes = file.readAll();
        for (const QDateTime &at : {started, QDateTime::currentDateTime()})
            bytes.replace(textstamps::MakeFooterLine(at).toUtf8(), "[lábléc]");
        return bytes;
    }
    // A missing golden yields a placeholder, so it cannot compare equal to an empty export.
    static QByteArray golden(const char *name) {
        QFile file(QStringLiteral(ZENOBIT_FIXTURES_DIR "/export/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden");
    }

    // A progress-log workbook of three logs: one matched group with three lessons (a row with
    // no lesson of the day ends them), one without lessons, one that matches no group.
    void writeProgressLog() const {
        // encodeName converts the path to the local 8-bit form the C library takes.
        const QByteArray path = QFile::encodeName(ctx.runner.files().progressLogWorkbook);
        lxw_workbook *book = workbook_new(path.constData());
        // Row 0 of a sheet gets the six column headings.
        const auto headings = [](lxw_worksheet *sheet) {
            const char *titles[] = {"Sorszám", "Csoport", "Tanár", "Téma", "Dátum", "Óra"};
            for (int c = 0; c < 6; ++c)
                worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
        };
        lxw_worksheet *first = workbook_add_worksheet(book, "1 9.a matematika");
        headings(first);
        // The fourth row's blank lesson count ends the lessons, so "Utána" after it is never
        // exported.
        const char *rows[][6] = {
            {"1", "9.a", "Nagy Péter", "Halmazok", "2024.09.02.", "2"},
            {"2", "9.a", "Nagy Péter", "Műveletek halmazokkal", "2024.09.04.", "3"},
            {"3", "9.a", "Nagy Péter", "Számhalmazok, ünnepi óra", "2024.09.09.", "2"},
            {"4", "9.a", "Nagy Péter", "Nem naplózott", "2024.09.11.", " "},
            {"5", "9.a", "Nagy Péter", "Utána", "2024.09.12.", "1"},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                worksheet_write_string(first, lxw_row_t(r + 1), lxw_col_t(c), rows[r][c], nullptr);
        // The second log has headings but no lessons.
        headings(workbook_add_worksheet(book, "2 10.b fizika"));
        // A sheet whose name matches no group, with one lesson.
        lxw_worksheet *third = workbook_add_worksheet(book, "3 Szakkör");
        headings(third);
        const char *club[] = {"1", "Szakkör", "Nagy Péter", "Bemutatkozás", "2024.09.05.", "7"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(third, 1, lxw_col_t(c), club[c], nullptr);
        // workbook_close writes the file; any error stops the test before an export reads a
        // partial workbook.
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
};

// Keeps only the words on the given page, in their original order.
QList<PdfWord> OnPage(const QList<PdfWord> &words, int page) {
    QList<PdfWord> on;
    for (const PdfWord &word : words)
        if (word.page == page)
            on.append(word);
    return on;
}

} // namespace

TEST_F(SchoolExports, NameListOptionsFollowTheTargetAndThePrinterLineStaysEnabled) {
    // An empty selector is enough here, since only the options' state is checked.
    ExportDialog dialog(ctx, *printer, kinds::NameList({}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Névsor exportálása"));
    EXPECT_EQ(dialog.choice(QStringLiteral("cbOsszes"))->count(), 3);
    EXPECT_EQ(dialog.choice(QStringLiteral("cbOsszes"))->itemText(2),
              QStringLiteral("Összes csoport és összesítés átvitele"));
    // Enabled: cbOsszes, cbSorszam, cbVonal, cbFormaz, cbOM.
    const struct {
        ExportTarget target;
        bool enabled[5];
    } cases[] = {
        {ExportTarget::Spreadsheet, {true, true, true, true, false}},
        {ExportTarget::WordProcessor, {true, true, true, true, true}},
        {ExportTarget::Printer, {true, true, true, false, true}},
        {ExportTarget::TextFile, {true, true, false, false, true}},
        {ExportTarget::PdfFile, {true, true, false, false, true}},
    };
    // The target alone changes which options are enabled; the printer line stays enabled for every
    // target.
    for (const auto &c : cases) {
        dialog.setTarget(c.target);
        const QComboBox *options[] = {
            dialog.choice(QStringLiteral("cbOsszes")), dialog.choice(QStringLiteral("cbSorszam")),
            dialog.choice(QStringLiteral("cbVonal")), dialog.choice(QStringLiteral("cbFormaz")),
            dialog.choice(QStringLiteral("cbOM"))};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(options[i]->isEnabled(), c.enabled[i])
                << int(c.target) << " " << options[i]->objectName().toStdString();
        EXPECT_TRUE(dialog.printerSetupButton()->isEnabled()) << int(c.target);
        EXPECT_TRUE(dialog.printerLabel()->isEnabled()) << int(c.target);
    }
}

TEST_F(SchoolExports, NameListTextHoldsEachGroupAndTheSummaryAndRestoresTheChoice) {
    ExportDialog dialog(ctx, *printer, kinds::NameList(names.selector()));
    // Index 2 exports every group and then a summary.
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(2);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // Group 0, group 1, then group 1 again to restore the selector's starting group.
    EXPECT_EQ(names.shown, (QList<int>{0, 1, 1}));
    EXPECT_EQ(names.current, 1);
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(
        files(QStringLiteral("txt")).first().startsWith(QStringLiteral("Névsor_Nagy_Péter_")));
    EXPECT_EQ(withoutFooters(onlyPath(QStringLiteral("txt"))), golden("nevsor.txt"));
}

TEST_F(SchoolExports, NameListPdfPutsEachGroupAndTheSummaryOnPagesOfTheirOwn) {
    ExportDialog dialog(ctx, *printer, kinds::NameList(names.selector()));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(2);
    // Index 1 of cbSorszam and cbOM turns off numbers and ids, as page 1's checks show.
    dialog.choice(QStringLiteral("cbSorszam"))->setCurrentIndex(1);
    dialog.choice(QStringLiteral("cbOM"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QString pdf = onlyPath(QStringLiteral("pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    const QList<PdfWord> words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    // Three pages: one per group and one for the summary.
    EXPECT_EQ(words.last().page, 3);

    // Page 1: the title on 25 mm, the names from 34 mm, 4.5 mm apart, no numbers, no ids.
    const QList<PdfWord> first = OnPage(words, 1);
    ASSERT_GE(first.size(), 4);
    EXPECT_EQ(first[0].text, QStringLiteral("Nagy"));
    EXPECT_EQ(first[2].text, QStringLiteral("9.a"));
    const PdfWord ori = FindWord(first, QStringLiteral("Őri"));
    const PdfWord czako = FindWord(first, QStringLiteral("Czakó"));
    // 9 mm is two 4.5 mm lines between the title and the first name.
    EXPECT_NEAR(ori.top - first[0].top, 9 * PointsPerMm, 1);
    EXPECT_NEAR(czako.top - ori.top, 4.5 * PointsPerMm, 1);
    EXPECT_NEAR(first[0].left, 25 * PointsPerMm, 1);
    // Two blanks at 0.278 em each in a 12 pt face: 2 × 0.278 × 12 ≈ 6.7 pt.
    EXPECT_NEAR(ori.left - first[0].left, 2 * 0.278 * 12, 1); // the two separators' blanks
    for (const PdfWord &word : first) {
        EXPECT_FALSE(word.text.startsWith(QStringLiteral("(72"))) << word.text.toStdString();
    }
    // FindWord gives page 0 for a word not found, so these check absence.
    EXPECT_EQ(FindWord(first, QStringLiteral("1.")).page, 0);
    EXPECT_EQ(FindWord(OnPage(words, 2), QStringLiteral("Csonka")).page, 2);
    EXPECT_EQ(FindWord(OnPage(words, 2), QStringLiteral("Őri")).page, 0);

    // The summary: the count near the top edge, the sorted lines from 13.5 mm.
    const QList<PdfWord> summary = OnPage(words, 3);
    ASSERT_GE(summary.size(), 6);
    EXPECT_EQ(summary[0].text, QStringLiteral("Tanított"));
    EXPECT_EQ(summary[3].text, QStringLiteral("5"));
    EXPECT_NEAR(summary[4].top - summary[0].top, 9 * PointsPerMm, 1);
    // The count sits within 4.5 mm of the page's top edge.
    EXPECT_LT(summary[0].top, 4.5 * PointsPerMm);
    QStringList lines;
    // Words strictly between the count's line and the last line make up the sorted name lines.
    for (const PdfWord &word : summary)
        if (word.top > summary[0].top + 1 && word.top < summary.last().top - 1)
            lines.append(word.text);
    EXPECT_EQ(lines.join(QLatin1Char(' ')),
              QStringLiteral("Ábel Anna (10.b fizika) Ábel Anna (9.a matematika) Czakó Ede (9.a "
                             "matematika) Csonka Lili (10.b fizika) Őri Zoltán (9.a matematika)"));

    // The faces are embedded.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    // pdffonts is an external tool; the test fails if it does not finish within 30 s.
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString table = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(table.contains(QStringLiteral("LiberationSans"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("LiberationSerif-Italic"))) << table.toStdString();
    // The first two lines are the table's header; each font row after them must show two yes flags
    // in a row.
    for (const QString &row : table.split(QLatin1Char('\n')).mid(2)) {
        if (!row.trimmed().isEmpty()) {
            EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << row.toStdString();
        }
    }
}

TEST_F(SchoolExports, NameListPrintsTheChosenGroupOrEveryGroupAndTheSummary) {
    ExportDialog dialog(ctx, *printer, kinds::NameList(names.selector()));
    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // Left at its defaults, the printer gets only the chosen group, with ids.
    QList<PdfWord> words = PdfWords(printed());
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, 1);
    // The chosen group alone: 10.b, its title on the top margin, names two lines below.
    EXPECT_EQ(FindWord(words, QStringLiteral("Őri")).page, 0);
    const PdfWord title = FindWord(words, QStringLiteral("Nagy"));
    const PdfWord csonka = FindWord(words, QStringLiteral("Csonka"));
    // 250 dots at 600 dpi is 30 pt of top margin; one line is 100 dots, 12 pt, so two lines are 24
    // pt.
    EXPECT_NEAR(title.top, 250 * 72.0 / 600, 3);
    EXPECT_NEAR(csonka.top - title.top, 2 * 100 * 72.0 / 600, 2);
    EXPECT_EQ(FindWord(words, QStringLiteral("(72221)")).page, 1);
    // Only group 1 is shown, once to print it and once to restore it.
    EXPECT_EQ(names.shown, (QList<int>{1, 1}));

    // Same dialog, still on the printer, now with every group and the summary.
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(2);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    words = PdfWords(printed());
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, 3);
    EXPECT_EQ(FindWord(words, QStringLiteral("Őri")).page, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("Csonka")).page, 2);
    EXPECT_EQ(FindWord(OnPage(words, 3), QStringLiteral("Tanított")).page, 3);
    EXPECT_EQ(names.current, 1);
}

TEST_F(SchoolExports, NameListFailureShowsOneBoxAndLeavesTheWindowOnItsGroup) {
    // The data folder is taken by a file: the text file cannot be made.
    QFile blocker(dir.path() + QStringLiteral("/Zenobit"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ExportDialog dialog(ctx, *printer, kinds::NameList(names.selector()));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(names.current, 1);
    // value with -1 as default also fails when nothing was shown at all.
    EXPECT_EQ(names.shown.value(names.shown.size() - 1, -1), 1);
    EXPECT_FALSE(dialog.isRunning());

    // A window without groups: a box, and nothing is walked.
    recorder.boxes.clear();
    // A selector with no current group, to check the empty case.
    FakeGroupSelector empty;
    empty.current = -1;
    // setKind swaps the kind on the existing dialog.
    dialog.setKind(kinds::NameList(empty.selector()));
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("csoport")));
    // Nothing is walked when there are no groups.
    EXPECT_TRUE(empty.shown.isEmpty());
}

TEST_F(SchoolExports, ProgressLogTextOfAllLogsWithTheirDates) {
    writeProgressLog();
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QString()));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Haladási napló exportálása"));
    // setKind on the same dialog picks the 10.b log as the chosen one.
    dialog.setKind(kinds::ProgressLog(QStringLiteral("2 10.b fizika")));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    // Index 1 of cbDatum adds each lesson's date to the text.
    dialog.choice(QStringLiteral("cbDatum"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(files(QStringLiteral("txt"))
                    .first()
                    .startsWith(QStringLiteral("HaladásiNapló_Nagy_Péter_")));
    EXPECT_EQ(withoutFooters(onlyPath(QStringLiteral("txt"))), golden("haladasi.txt"));
}

TEST_F(SchoolExports, ProgressLogPdfOfTheChosenLog) {
    writeProgressLog();
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QStringLiteral("1 9.a matematika")));
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QList<PdfWord> words = PdfWords(onlyPath(QStringLiteral("pdf")));
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, 1);
    // The third word of the title is the group's class.
    EXPECT_EQ(words[2].text, QStringLiteral("9.a"));
    const PdfWord first = FindWord(words, QStringLiteral("Halmazok"));
    const PdfWord third = FindWord(words, QStringLiteral("Számhalmazok,"));
    EXPECT_NEAR(first.top - words[0].top, 9 * PointsPerMm, 1);
    // The third lesson is two 4.5 mm lines below the first.
    EXPECT_NEAR(third.top - first.top, 2 * 4.5 * PointsPerMm, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("Utána")).page, 0);         // after the unlogged row
    // Left at its default, cbDatum adds no dates.
    EXPECT_EQ(FindWord(words, QStringLiteral("(2024.09.02.,")).page, 0); // no dates asked for
    // Only the chosen log is exported, so the club's lesson is absent.
    EXPECT_EQ(FindWord(words, QStringLiteral("Bemutatkozás")).page, 0);
    // The footer 9 mm below the last line.
    const PdfWord footer = words.last();
    EXPECT_NEAR(footer.bottom - third.bottom, 9 * PointsPerMm, 1.5);
}

TEST_F(SchoolExports, EveryPrintedLogStartsAgainInTheTwelvePointFont) {
    writeProgressLog();
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QString()));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    const QList<PdfWord> words = PdfWords(printed());
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, 3);
    // A word's height tracks its font size.
    const auto height = [](const PdfWord &word) { return word.bottom - word.top; };
    const PdfWord firstTitle = FindWord(OnPage(words, 1), QStringLiteral("Péter,"));
    const PdfWord firstLine = FindWord(words, QStringLiteral("Halmazok"));
    const PdfWord lastTitle = FindWord(OnPage(words, 3), QStringLiteral("Péter,"));
    const PdfWord lastLine = FindWord(words, QStringLiteral("Bemutatkozás"));
    ASSERT_EQ(lastTitle.page, 3);
    ASSERT_EQ(lastLine.page, 3);
    // The last log's title and lines match the first's, so the font is reset to 12 pt for each
    // log.
    EXPECT_NEAR(height(lastTitle), height(firstTitle), 0.5);
    EXPECT_NEAR(height(lastLine), height(firstLine), 0.5);
    // The footers themselves are smaller.
    const QList<PdfWord> page1 = OnPage(words, 1);
    EXPECT_LT(height(page1.last()), height(firstLine) - 2);
    // Two lines between the last lesson and the footer.
    const PdfWord third = FindWord(words, QStringLiteral("Számhalmazok,"));
    // Three printer lines of 100 dots at 600 dpi: 3 × 12 = 36 pt from the third lesson to the
    // footer.
    EXPECT_NEAR(page1.last().top - third.top, 3 * 100 * 72.0 / 600, 3);
}

TEST_F(SchoolExports, ProgressLogWithoutItsWorkbookSaysSoAndWritesNothing) {
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QString()));
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    // The box names the missing workbook file.
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("zenobit_haladasi.xlsx")));
    EXPECT_TRUE(files(QStringLiteral("txt")).isEmpty());
}

TEST_F(SchoolExports, NameListSpreadsheetHasASheetPerGroupAndTheDocumentItsSummary) {
    ExportDialog dialog(ctx, *printer, kinds::NameList(names.selector()));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(2);
    // Index 2 saves without opening, so the opener never comes into play.
    dialog.afterTransferChooser()->setCurrentIndex(2); // saved, not opened
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.runExport();
    // The streamed text is only evaluated when the assertion fails, which means a box exists.
    ASSERT_TRUE(recorder.boxes.isEmpty()) << recorder.boxes[0].text.toStdString();
    TMibReadXlsx book(onlyPath(QStringLiteral("xls")));
    // Only the two groups become sheets; the summary goes only into the word-processor document,
    // checked below.
    ASSERT_EQ(book.SheetCount(), 2);
    // The sheets are named as the selector shows the groups, the titles inside by the groups.
    EXPECT_EQ(book.SheetName(1), QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(book.SheetName(2), QStringLiteral("2 10.b fizika"));
    book.SelectSheet(2);
    // The title inside uses the group name, without the selector's number.
    EXPECT_EQ(book.CellText(1, 1), QStringLiteral("10.b fizika"));
    EXPECT_EQ(book.CellText(2, 3), QStringLiteral("Csonka Lili"));
    EXPECT_EQ(book.CellText(2, 4), QStringLiteral("Ábel Anna"));
    // The sheet of the smaller group has no row left over from the larger one.
    EXPECT_EQ(book.CellText(2, 5), QString()); // nothing left over from the larger group
    EXPECT_EQ(names.current, 1);               // the window is back on its group

    // Same dialog and settings, now to the word processor.
    dialog.setTarget(ExportTarget::WordProcessor);
    dialog.runExport();
    const QByteArray xml = ZipPart(onlyPath(QStringLiteral("doc")), "word/document.xml");
    const DocxBody body = ReadDocxBody(xml);
    ASSERT_EQ(body.tables.size(), 2);
    // The second table has size 2, matching the second group's two students.
    EXPECT_EQ(body.tables[1].size(), 2);
    EXPECT_TRUE(body.blocks.join(u'|').contains(QStringLiteral("Tanított diákok száma: 5")))
        << body.blocks.join(u'|').toStdString();
}

TEST_F(SchoolExports, ProgressLogSpreadsheetPutsTheDateInAColumnOfItsOwn) {
    writeProgressLog();
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QStringLiteral("1 9.a matematika")));
    // Index 1 of cbDatum gives the date its own column.
    dialog.choice(QStringLiteral("cbDatum"))->setCurrentIndex(1);
    dialog.afterTransferChooser()->setCurrentIndex(2);
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.runExport();
    ASSERT_TRUE(recorder.boxes.isEmpty()) << recorder.boxes[0].text.toStdString();
    TMibReadXlsx book(onlyPath(QStringLiteral("xls")));
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(book.CellText(1, 1), QStringLiteral("Nagy Péter, 9.a matematika"));
    // Row 3 across columns 1–4 holds the first lesson: number, date, count and topic.
    const QStringList lesson = {book.CellText(1, 3), book.CellText(2, 3), book.CellText(3, 3),
                                book.CellText(4, 3)};
    EXPECT_EQ(lesson, (QStringList{QStringLiteral("1"), QStringLiteral("2024.09.02."),
                                   QStringLiteral("2"), QStringLiteral("Halmazok")}));
    EXPECT_EQ(book.CellText(4, 5), QStringLiteral("Számhalmazok, ünnepi óra"));
    // Row 6 would hold the fourth lesson, which has no count, so it stays empty.
    EXPECT_EQ(book.CellText(1, 6), QString()); // the lessons end with the unlogged row
}

TEST_F(SchoolExports, ProgressLogSheetsKeepTheWorkbooksOwnNames) {
    writeProgressLog();
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(QStringLiteral("1 9.a matematika")));
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.afterTransferChooser()->setCurrentIndex(2);
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.runExport();
    ASSERT_TRUE(recorder.boxes.isEmpty()) << recorder.boxes[0].text.toStdString();
    TMibReadXlsx book(onlyPath(QStringLiteral("xls")));
    ASSERT_EQ(book.SheetCount(), 3);
    const struct {
        QString sheet;
        QString title;
    } logs[] = {
        {QStringLiteral("1 9.a matematika"), QStringLiteral("Nagy Péter, 9.a matematika")},
        {QStringLiteral("2 10.b fizika"), QStringLiteral("Nagy Péter, 10.b fizika")},
        {QStringLiteral("3 Szakkör"), QStringLiteral("Nagy Péter, 3 Szakkör")},
    };
    // The title of each matched log uses its group's name; the unmatched club keeps its sheet
    // name, number included.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(book.SheetName(k), logs[k - 1].sheet) << k;
        book.SelectSheet(k);
        EXPECT_EQ(book.CellText(1, 1), logs[k - 1].title) << k;
    }
}
