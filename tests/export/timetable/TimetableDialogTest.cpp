/*
 * Drives the timetable export dialog end to end against the demo service and checks what each
 * export target writes. The fixture builds a window set and an export dialog that point at each
 * other. Each test signs in, loads the school weeks as of a fixed day, opens a timetable window on
 * a chosen week, sets the dialog's target and week count, and clicks run. The output is read back
 * through the text, PDF word lists, pdfinfo page sizes, libical, the project's xlsx reader and
 * LibreOffice conversions to PDF, together with the message boxes in rec and the requests the
 * service saw. The export walks weeks by moving the window's week chooser, so most tests also
 * check that the window ends on the week and day list it started with.
 */
#include "base/gui/PreviousNextChooser.h"
#include "export/PdfWords.h"
#include "export/gui/TimetableExportDialog.h"
#include "export/office/DocumentOpener.h"
#include "export/office/LibreOffice.h"
#include "export/office/OfficeReadBack.h"
#include "export/windows/SavedNote.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/FakePrinter.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CalendarNames.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableViewTexts.h"
#include "timetable/gui/AdminTimetableDialog.h"
#include "timetable/gui/OwnTimetableWindow.h"
#include "timetable/gui/TeacherTimetableWindow.h"
#include "timetable/gui/TimetableTableDialog.h"
#include "timetable/gui/TimetableWindowSet.h"
#include "timetable/windows/WindowTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include <libical/ical.h>

namespace {

// The fixed today is given both to the service arguments and to LoadSchoolWeeks, so
// CurrentWeekIndex and the week letters come out the same on every run.
const QDate demoToday(2024, 11, 20);

// What would have been opened in the user's default application.
struct OpenedFiles : DocumentOpener {
    // Only records the path and always reports success, so a run that would open a file in another
    // application leaves its path here instead.
    bool open(const QString &file) override {
        files.append(file);
        return true;
    }
    // Paths in the order they were opened; tests that count opens clear this before clicking run.
    QStringList files;
};

class TimetableDialog : public DemoWindowsSuite<TimetableDialog> {
public:
    // Sets the service's today through TodayArguments to the same date the loader uses in signIn,
    // so the two agree on which week is current.
    static QStringList serviceArguments() { return TodayArguments(demoToday); }

protected:
    // Order matters: the dialog's constructor takes the window set, so the set is built first, and
    // the set is then handed the dialog so that export buttons in its windows reach this dialog.
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        windows = std::make_unique<TimetableWindowSet>(ctx, ctx.timetable, dialogs, roleMenus());
        dialog = std::make_unique<TimetableExportDialog>(ctx, printer, *windows);
        dialog->setDocumentOpener(opened);
        windows->setExporter(dialog.get());
    }
    // The window set was handed a pointer to the dialog, so it is destroyed first and never holds
    // a dialog that is already gone; the suite's teardown runs last because ctx and dir belong to
    // it.
    void TearDown() override {
        windows.reset();
        dialog.reset();
        DemoWindowsSuite::TearDown();
    }

    // Signs in and loads the weeks as of the demo's today.
    void signIn(const DemoService::Account &account) {
        // The base signIn may stop on a fatal assertion inside the helper; this turns that into a
        // fatal failure here too, so the weeks are not loaded for a failed sign-in.
        ASSERT_NO_FATAL_FAILURE(DemoWindowsSuite::signIn(account));
        TimetableLoader loader(ctx.runner, ctx.session, ctx.messages, ctx.timetable);
        // Fills ctx.timetable.weeks, including CurrentWeekIndex and SchoolWeekDates, which the
        // tests use to pick start and last weeks.
        ASSERT_TRUE(loader.LoadSchoolWeeks(demoToday));
    }

    // The teacher's own timetable on week `index`, its export dialog opened for it.
    OwnTimetableWindow &ownTimetableOn(int index) {
        // The week is chosen before the export button is clicked, so the dialog opens with that
        // week's lines as its source; the click goes through the scripted dialogs, which record
        // the modal title.
        windows->openOwnTimetable();
        OwnTimetableWindow &w = windows->own();
        w.weekChooser()->setCurrentIndex(index);
        w.exportButton()->click();
        return w;
    }

    // Lists only plain files, sorted by name, and anchors each with "^" to prefix the full folder
    // path; for folder "txt" and entry "x.txt" the result is dataFolder + "txt/x.txt".
    QStringList filesIn(const QString &folder) const {
        return QDir(ctx.folders.dataFolder + folder)
            .entryList(QDir::Files, QDir::Name)
            .replaceInStrings(QRegularExpression(QStringLiteral("^")),
                              ctx.folders.dataFolder + folder + QLatin1Char('/'));
    }
    // Whole file as UTF-8, or an empty string when it can't be opened, so a missing file fails the
    // text checks instead of stopping the test.
    static QString Text(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The day list of week `index` of the window, loaded on its own.
    QStringList dayListOf(TimetableWindow &w, int index) {
        // Remembers the chooser's index and sets it back after reading, so the caller's window
        // returns to the week it showed, and that week is loaded again.
        const int before = w.weekChooser()->currentIndex();
        w.weekChooser()->setCurrentIndex(index);
        const QStringList lines = w.dayListLines();
        w.weekChooser()->setCurrentIndex(before);
        return lines;
    }

    // The table view's texts of the week the window shows.
    TimetableViewTexts viewTexts() {
        // Rendered from the shared grid in ctx.timetable, so it holds whatever week the window
        // loaded last; callers move the week chooser before calling it.
        return RenderTimetableTexts(ctx.timetable.grid, windows->view().cutRule());
    }

    // Handed to the dialog in SetUp; the calendar and spreadsheet tests read and clear it.
    OpenedFiles opened;
    // Scripted answers for modal dialogs: the font chooser returns its font field, and modalTitles
    // collects the titles of the dialogs shown.
    ScriptedDialogs dialogs;
    // Prints into a PDF in the test's temporary folder, so pdfinfo and PdfWords can check what a
    // print run produced.
    FakePrinter printer{dir.path() + QStringLiteral("/print.pdf")};
    std::unique_ptr<TimetableWindowSet> windows;
    std::unique_ptr<TimetableExportDialog> dialog;
};

} // namespace

// Each case sets a target and compares the enabled state of every option widget and the run
// button's caption with the row.
TEST_F(TimetableDialog, TargetsEnableTheirOwnOptions) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Órarend exportálása"));
    // Six entries, one per ExportTarget row below; the last entry is the calendar file.
    ASSERT_EQ(dialog->targetChooser()->count(), 6);
    EXPECT_EQ(dialog->targetChooser()->itemText(5),
              QStringLiteral("Exportálás naptárfájlba (.ics)"));
    // The bools give, in order, the expected enabled state of the week count, table options, grid
    // lines, document options, print options, printer setup line and after-transfer chooser.
    struct Case {
        ExportTarget target;
        bool weeks, table, vonalaz, document, print, printerLine, afterTransfer;
        const char *caption;
    } cases[] = {
        {ExportTarget::Spreadsheet, true, true, true, false, false, false, true,
         "Munkára! Adatok átvitele MS Excel-be!"},
        {ExportTarget::WordProcessor, true, false, true, true, false, false, true,
         "Munkára! Adatok átvitele MS Word-be!"},
        {ExportTarget::Printer, true, false, false, false, true, true, false,
         "Munkára! Adatok átvitele nyomtatóra!"},
        {ExportTarget::TextFile, true, false, false, false, false, false, false,
         "Munkára! Adatok átvitele TXT file-ba!"},
        {ExportTarget::PdfFile, true, false, false, false, false, false, false,
         "Munkára! Adatok átvitele PDF file-ba!"},
        {ExportTarget::Calendar, true, false, false, false, false, false, false,
         "Munkára! Adatok átvitele naptárfájlba!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // Chooser index and enum value are used interchangeably here, so the chooser's entry order
        // has to follow ExportTarget's order.
        dialog->targetChooser()->setCurrentIndex(static_cast<int>(c.target));
        EXPECT_EQ(dialog->target(), static_cast<int>(c.target));
        // The week count is enabled for every target, as every row's first bool is true.
        EXPECT_EQ(dialog->weekCountChooser()->isEnabled(), c.weeks);
        EXPECT_EQ(dialog->tableTitleEdit()->isEnabled(), c.table);
        EXPECT_EQ(dialog->lastLessonChooser()->isEnabled(), c.table);
        EXPECT_EQ(dialog->fullTextChooser()->isEnabled(), c.table);
        EXPECT_EQ(dialog->gridLinesChooser()->isEnabled(), c.vonalaz);
        EXPECT_EQ(dialog->documentListChooser()->isEnabled(), c.document);
        EXPECT_EQ(dialog->lessonTimeChooser()->isEnabled(), c.document);
        EXPECT_EQ(dialog->printOrientationChooser()->isEnabled(), c.print);
        EXPECT_EQ(dialog->listPrintRadio()->isEnabled(), c.print);
        EXPECT_EQ(dialog->printerSetupButton()->isEnabled(), c.printerLine);
        EXPECT_EQ(dialog->afterTransferChooser()->isEnabled(), c.afterTransfer);
        EXPECT_EQ(dialog->runButton()->text(), QString::fromUtf8(c.caption));
    }
    // The font of the chosen print form only.
    dialog->setTarget(ExportTarget::Printer);
    // The printer target starts in table print form, so only the table font button is enabled.
    EXPECT_TRUE(dialog->tablePrintRadio()->isChecked());
    EXPECT_TRUE(dialog->tableFontButton()->isEnabled());
    EXPECT_FALSE(dialog->listFontButton()->isEnabled());
    // Checking the list form moves the enabled font button from table to list.
    dialog->listPrintRadio()->setChecked(true);
    EXPECT_TRUE(dialog->listFontButton()->isEnabled());
    EXPECT_FALSE(dialog->tableFontButton()->isEnabled());
    // Once the target is not the printer, the list font button goes off even though the list form
    // is still checked.
    dialog->setTarget(ExportTarget::TextFile);
    EXPECT_FALSE(dialog->listFontButton()->isEnabled());
}

TEST_F(TimetableDialog, FontsComeFromTheSettingsAndLastForTheRun) {
    // Each setting is family, size and a style code; the label shows the style as a word and adds
    // a fixed colour part.
    ctx.settings.OrarendListPrint1 = QStringLiteral("Liberation Serif,14,1");
    ctx.settings.OrarendListPrint2 = QStringLiteral("Liberation Sans,9,2");
    // A new dialog is built after the settings change because fonts are read when the dialog is
    // constructed; the fixture's dialog was made earlier.
    TimetableExportDialog fresh(ctx, printer, *windows);
    EXPECT_EQ(fresh.listFontLabel()->text(),
              QStringLiteral("Liberation Serif, 14, félkövér, szín: clBlack"));
    EXPECT_EQ(fresh.tableFontLabel()->text(),
              QStringLiteral("Liberation Sans, 9, dőlt, szín: clBlack"));
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPointSize(11);
    dialogs.font = chosen;
    // The fresh dialog is not on the printer target, so the button is enabled by hand before
    // choosing; the scripted dialogs answer with the font set above.
    fresh.listFontButton()->setEnabled(true);
    fresh.chooseListFont();
    EXPECT_EQ(fresh.listFont().family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(fresh.listFontLabel()->text().startsWith(QStringLiteral("Liberation Mono, 11")));
    // The chosen font holds for this dialog only; the stored setting is left as it was.
    EXPECT_EQ(ctx.settings.OrarendListPrint1, QStringLiteral("Liberation Serif,14,1"));
}

// Two weeks to a text file, starting on the current week.
TEST_F(TimetableDialog, TwoWeeksToATextFileAndTheWindowBackOnItsFirstWeek) {
    signIn(DemoService::teacher());
    const int start = ctx.timetable.weeks.CurrentWeekIndex;
    OwnTimetableWindow &w = ownTimetableOn(start);
    const QStringList first = w.dayListLines();
    // Reads the next week through the window, which goes back to the start week afterwards, so the
    // export's source is still the first week.
    const QStringList second = dayListOf(w, start + 1);
    // The two weeks must differ, or the checks below couldn't tell the weeks apart in the file.
    ASSERT_NE(first, second);
    EXPECT_EQ(dialogs.modalTitles.last(), QStringLiteral("Órarend exportálása"));
    EXPECT_EQ(dialog->sourceLines(), first);

    dialog->setTarget(ExportTarget::TextFile);
    // Week count index 1 means two weeks, as the test's name and the A and B headings show.
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());

    const QStringList files = filesIn(QStringLiteral("txt"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QFileInfo(files[0]).fileName().startsWith(QStringLiteral("Órarend_Nagy_Péter_")))
        << files[0].toStdString();
    const QString name = DemoService::teacher().fullName;
    const QString text = Text(files[0]);
    // Each week opens with the print name and its week letter in brackets, a blank line, then the
    // day list lines joined by CRLF.
    const QString a =
        name + QStringLiteral(" (A hét)\r\n\r\n") + first.join(QStringLiteral("\r\n"));
    const QString b =
        name + QStringLiteral(" (B hét)\r\n\r\n") + second.join(QStringLiteral("\r\n"));
    EXPECT_TRUE(text.startsWith(a)) << text.left(300).toStdString();
    // Weeks after the first start on a new page: a form feed and CRLF come before the next week's
    // heading.
    EXPECT_TRUE(text.contains(QStringLiteral("\f\r\n") + b)) << text.toStdString();
    // Back on the week it started from, showing that week.
    EXPECT_EQ(w.weekChooser()->currentIndex(), start);
    EXPECT_EQ(w.dayListLines(), first);
    EXPECT_EQ(dialog->sourceLines(), first);
}

// The last week is chosen but two weeks are asked for, so the export stops after one week.
TEST_F(TimetableDialog, StartedOnTheLastWeekExportsThatWeekAloneAndSaysSo) {
    signIn(DemoService::teacher());
    const int last = ctx.timetable.weeks.count() - 1;
    OwnTimetableWindow &w = ownTimetableOn(last);
    const QStringList lines = w.dayListLines();
    dialog->setTarget(ExportTarget::TextFile);
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();

    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Information);
    // The information box names the single week; its icon is Information, not Error.
    EXPECT_TRUE(rec.boxes[0].text.contains(QStringLiteral("csak 1 hét")))
        << rec.boxes[0].text.toStdString();
    const QStringList files = filesIn(QStringLiteral("txt"));
    ASSERT_EQ(files.size(), 1);
    const QString text = Text(files[0]);
    // One week: the print name alone as its title, and no second copy of it.
    EXPECT_TRUE(text.startsWith(DemoService::teacher().fullName + QStringLiteral("\r\n\r\n")));
    // A single week's file has no week letter in its heading and no page break.
    EXPECT_FALSE(text.contains(QStringLiteral(" hét)")));
    EXPECT_FALSE(text.contains(QLatin1Char('\f')));
    EXPECT_EQ(w.weekChooser()->currentIndex(), last);
    EXPECT_EQ(w.dayListLines(), lines);
}

// Four weeks asked for from the week before the current one; the third week's request is made to
// fail.
TEST_F(TimetableDialog, AWeekThatFailsToLoadEndsTheExportAndKeepsWhatWasWritten) {
    signIn(DemoService::teacher());
    // One week before the current one, so the third and fourth weeks are still in range and only
    // the armed fault can end the export early.
    const int start = ctx.timetable.weeks.CurrentWeekIndex - 1;
    OwnTimetableWindow &w = ownTimetableOn(start);
    const QStringList first = w.dayListLines();
    const QStringList second = dayListOf(w, start + 1);
    dialog->setTarget(ExportTarget::TextFile);
    dialog->weekCountChooser()->setCurrentIndex(3);
    // Once the second week is shown, the next calendar request (the third week's) fails.
    int changes = 0;
    QObject::connect(w.dayListBox(), &QPlainTextEdit::textChanged, [&] {
        if (changes++ == 0)
            service->setFault(QStringLiteral("status-500"), QStringLiteral("CalendarApi"), 1);
    });
    dialog->runButton()->click();

    // The request's own error box, nothing else.
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Error);
    EXPECT_TRUE(rec.boxes[0].caption.contains(QStringLiteral("Ta01002")))
        << rec.boxes[0].caption.toStdString();
    // The file is kept with the weeks written before the failure.
    const QStringList files = filesIn(QStringLiteral("txt"));
    ASSERT_EQ(files.size(), 1);
    const QString text = Text(files[0]);
    const QString name = DemoService::teacher().fullName;
    EXPECT_TRUE(text.contains(name + QStringLiteral(" (A hét)\r\n\r\n") +
                              first.join(QStringLiteral("\r\n"))));
    EXPECT_TRUE(text.contains(name + QStringLiteral(" (B hét)\r\n\r\n") +
                              second.join(QStringLiteral("\r\n"))));
    EXPECT_FALSE(text.contains(QStringLiteral("(C hét)")));
    EXPECT_FALSE(text.contains(QStringLiteral("(D hét)")));
    // Even after the failure the window is back on its start week and shows that week's days.
    EXPECT_EQ(w.weekChooser()->currentIndex(), start);
    EXPECT_EQ(w.dayListLines(), first);
}

// Two weeks to a PDF, one page per week.
TEST_F(TimetableDialog, TwoWeeksToPdfOnePageEach) {
    signIn(DemoService::teacher());
    ownTimetableOn(ctx.timetable.weeks.CurrentWeekIndex);
    dialog->setTarget(ExportTarget::PdfFile);
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QStringList files = filesIn(QStringLiteral("pdf"));
    ASSERT_EQ(files.size(), 1);
    const QList<PdfWord> words = PdfWords(files[0]);
    // FindWord's page tells where a word first appears; the opening bracket of each week letter is
    // searched.
    EXPECT_EQ(FindWord(words, QStringLiteral("(A")).page, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("(B")).page, 2);
    // The second page holds the next week's days.
    const QString nextMonday =
        ctx.timetable.weeks.SchoolWeekDates[ctx.timetable.weeks.CurrentWeekIndex + 1].StartDate;
    EXPECT_EQ(FindWord(words, nextMonday + QLatin1Char(',')).page, 2);
}

// The printer is set to landscape before running the list form.
TEST_F(TimetableDialog, ListPrintForcesPortraitAndLeavesThePrinterAsItWas) {
    signIn(DemoService::teacher());
    ownTimetableOn(ctx.timetable.weeks.CurrentWeekIndex);
    // FakePrinter's PDF stands in for the printer's page setup.
    printer.pdf.setPageOrientation(QPageLayout::Landscape);
    dialog->setTarget(ExportTarget::Printer);
    dialog->listPrintRadio()->setChecked(true);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());

    // pdfinfo reports page size in points; 595 x 842 is A4 portrait, so the list form printed
    // portrait.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printer.pdf.outputFileName()});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("595 x 842"))) << out.toStdString();
    // Afterwards the printer is still landscape, so the dialog's orientation change applied to
    // this run only.
    EXPECT_EQ(printer.pdf.pageLayout().orientation(), QPageLayout::Landscape);
    const QList<PdfWord> words = PdfWords(printer.pdf.outputFileName());
    EXPECT_EQ(FindWord(words, QStringLiteral("Nagy")).page, 1);
}

// Table form with two weeks: printed landscape while the printer itself stays portrait.
TEST_F(TimetableDialog, TablePrintIsLandscapeWithTheGridsTexts) {
    signIn(DemoService::teacher());
    ownTimetableOn(ctx.timetable.weeks.CurrentWeekIndex);
    dialog->setTarget(ExportTarget::Printer);
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_EQ(printer.pdf.pageLayout().orientation(), QPageLayout::Portrait);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printer.pdf.outputFileName()});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // 842 x 595 is A4 landscape in points.
    EXPECT_TRUE(out.contains(QStringLiteral("842 x 595"))) << out.toStdString();
    const QList<PdfWord> words = PdfWords(printer.pdf.outputFileName());
    EXPECT_EQ(FindWord(words, QStringLiteral("Péntek")).page, 1);
    // A page of 0 is what the checks treat as not found; the second week's letter in the table's
    // corner must appear somewhere.
    EXPECT_NE(FindWord(words, QStringLiteral("B")).page, 0); // the second week's corner
}

// Collects the lessons' start times from both weeks' replies, then checks the calendar file holds
// one event per lesson at those times.
TEST_F(TimetableDialog, CalendarFileHoldsEveryLessonOfTheWeeks) {
    signIn(DemoService::teacher());
    const int start = ctx.timetable.weeks.CurrentWeekIndex;
    OwnTimetableWindow &w = ownTimetableOn(start);
    // The lessons' starts as the replies give them; one of the two weeks gives them in
    // "OraKezdete" alone.
    QStringList starts;
    bool withoutStartMember = false;
    // The next week is visited first and the start week last, so the window ends back on the start
    // week before the export begins.
    for (const int week : {start + 1, start}) {
        w.weekChooser()->setCurrentIndex(week);
        for (const QJsonValue &value : ctx.timetable.calendarReply) {
            const QJsonObject lesson = value.toObject();
            // Only entries IsLesson accepts count, matching the events the export writes.
            if (!IsLesson(lesson))
                continue;
            starts.append(lesson.value(QStringLiteral("OraKezdete")).toString());
            // Records whether any lesson lacks the "start" member, so the test covers the shape
            // where only the lesson-start member gives the time.
            withoutStartMember = withoutStartMember || !lesson.contains(QStringLiteral("start"));
        }
    }
    const qsizetype lessons = starts.size();
    ASSERT_GT(lessons, 0);
    ASSERT_TRUE(withoutStartMember);

    dialog->setTarget(ExportTarget::Calendar);
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QStringList files = filesIn(QStringLiteral("ics"));
    // A single file in the folder also means no unfinished file was left beside it.
    ASSERT_EQ(files.size(), 1); // and no half-written file beside it
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".ics")));
    // Where it went, with a link to it.
    EXPECT_TRUE(PlainNote(*dialog->statusLabel())
                    .startsWith(QStringLiteral("Mentve: ") + QDir::toNativeSeparators(files[0])))
        << PlainNote(*dialog->statusLabel()).toStdString();
    // Cleared so only the clicks below are counted.
    opened.files.clear();
    // The status note holds two links; the first opens the saved file through the recording
    // opener.
    EXPECT_EQ(ClickNoteLinks(*dialog->statusLabel()), 2);
    EXPECT_EQ(opened.files.value(0), files[0]);

    // The parser returns a component the test owns; it is freed at the end.
    icalcomponent *calendar = icalparser_parse_string(Text(files[0]).toUtf8().constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), lessons);
    // Events must fall in the 14 days from the start week's first date, covering both weeks.
    const QDate monday = ReadServiceDate(ctx.timetable.weeks.SchoolWeekDates[start].StartDate);
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype begin = icalcomponent_get_dtstart(event);
        const QDate day(begin.year, begin.month, begin.day);
        EXPECT_TRUE(day >= monday && day < monday.addDays(14)) << day.toString().toStdString();
        // Every lesson at its own time, whichever shape its week's reply has.
        EXPECT_FALSE(begin.is_date) << day.toString().toStdString();
        // Built as an ISO date and time with no zone, so it matches only when the reply's start is
        // written in that same form.
        const QString at =
            QDateTime(day, QTime(begin.hour, begin.minute, begin.second)).toString(Qt::ISODate);
        EXPECT_TRUE(starts.contains(at)) << at.toStdString();
        EXPECT_NE(icalcomponent_get_summary(event), nullptr);
    }
    icalcomponent_free(calendar);
}

// An administrator exports two checked teachers at once, one text file each.
TEST_F(TimetableDialog, BulkExportWritesOneFileForEveryCheckedTeacher) {
    signIn(DemoService::admin());
    windows->openTeacherTimetable(true);
    TeacherTimetableWindow &w = windows->teacher();
    ASSERT_GT(w.nameSelector()->count(), 3);
    // Selecting the first name makes the bulk export button visible on the teacher window.
    w.nameSelector()->setCurrentIndex(0);
    ASSERT_FALSE(w.bulkExportButton()->isHidden());
    dialog->setTarget(ExportTarget::TextFile);

    AdminTimetableDialog &bulk = windows->bulk();
    // The bulk dialog takes its name list from the teacher window.
    bulk.fillFrom(w);
    QStringList checked;
    // Rows 1 and 3 are checked; their texts are the names expected in the file names.
    for (int row : {1, 3}) {
        bulk.nameList()->item(row)->setCheckState(Qt::Checked);
        checked.append(bulk.nameList()->item(row)->text());
    }
    bulk.startButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());

    const QStringList files = filesIn(QStringLiteral("txt"));
    ASSERT_EQ(files.size(), 2);
    for (const QString &name : checked) {
        // File names hold the teacher's name with spaces turned into underscores, as the text file
        // test shows for the own timetable.
        const QStringList mine = files.filter(QString(name).replace(QLatin1Char(' '), u'_'));
        ASSERT_EQ(mine.size(), 1) << name.toStdString();
        // Each file is a single week: the name alone as heading, then a blank line.
        EXPECT_TRUE(Text(mine[0]).startsWith(name + QStringLiteral("\r\n\r\n")));
    }
}

// Printer target with no printer installed: the run stops before any week is fetched.
TEST_F(TimetableDialog, WithoutAPrinterOneBoxAndNoWeekWalked) {
    signIn(DemoService::teacher());
    const int start = ctx.timetable.weeks.CurrentWeekIndex;
    OwnTimetableWindow &w = ownTimetableOn(start);
    printer.installed = false;
    dialog->setTarget(ExportTarget::Printer);
    dialog->weekCountChooser()->setCurrentIndex(2);
    // Cleared just before the click, so any request seen after it came from the export.
    service->clearRequests();
    dialog->runButton()->click();
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Error);
    EXPECT_TRUE(rec.boxes[0].text.contains(QStringLiteral("nyomtató")));
    // No requests means the missing printer is reported before any week is loaded.
    EXPECT_TRUE(service->requests().isEmpty());
    EXPECT_EQ(w.weekChooser()->currentIndex(), start);
}

namespace {

// The one file of `after` that `before` did not have.
QString NewFile(const QStringList &before, const QStringList &after) {
    // Both lists are full paths from filesIn, so the same file compares equal across calls.
    QStringList added;
    for (const QString &file : after)
        if (!before.contains(file))
            added.append(file);
    // Empty when no file or more than one was added, so one isEmpty check catches both.
    return added.size() == 1 ? added.first() : QString();
}

// 0 for an empty word list, which a check for one or two pages then fails.
int LastPage(const QList<PdfWord> &words) {
    int last = 0;
    for (const PdfWord &word : words)
        last = std::max(last, word.page);
    return last;
}

// The words of page `page` joined by blanks.
QString PageText(const QList<PdfWord> &words, int page) {
    // Keeps the words' order in the list.
    QStringList texts;
    for (const PdfWord &word : words)
        if (word.page == page)
            texts.append(word.text);
    return texts.join(u' ');
}

// The first word of the first lesson cell of a week's table view.
QString FirstLessonWord(const TimetableViewTexts &texts) {
    // Rows first, then cells within a row; a cell holding only blanks or newlines is skipped.
    for (const auto &row : texts.cells)
        for (const QString &cell : row)
            if (!cell.trimmed().isEmpty())
                return cell.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
    return QString();
}

} // namespace

// Two weeks to the spreadsheet, then three word processor documents, all converted to PDF by
// LibreOffice and checked there.
TEST_F(TimetableDialog, TwoWeeksToTheSpreadsheetAndDocumentsAsLibreOfficeRendersThem) {
    signIn(DemoService::teacher());
    const int start = ctx.timetable.weeks.CurrentWeekIndex;
    OwnTimetableWindow &w = ownTimetableOn(start);
    // Each week's view texts are taken while the window shows that week, since viewTexts reads the
    // shared grid; the window then goes back to the start week.
    const TimetableViewTexts weekA = viewTexts();
    w.weekChooser()->setCurrentIndex(start + 1);
    const TimetableViewTexts weekB = viewTexts();
    w.weekChooser()->setCurrentIndex(start);
    // The converted PDF checks search for this word, so the first week must have at least one
    // lesson.
    ASSERT_FALSE(FirstLessonWord(weekA).isEmpty());
    const QString name = DemoService::teacher().fullName;

    // The spreadsheet, saved without opening: where it went is told.
    dialog->setTarget(ExportTarget::Spreadsheet);
    dialog->weekCountChooser()->setCurrentIndex(1);
    // After-transfer index 2 saves the file without opening it, so nothing reaches the recording
    // opener.
    dialog->afterTransferChooser()->setCurrentIndex(2);
    dialog->runButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_TRUE(opened.files.isEmpty());
    const QStringList sheets = filesIn(QStringLiteral("xls"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(QFileInfo(sheets[0]).fileName().startsWith(QStringLiteral("Órarend_Nagy_Péter_")))
        << sheets[0].toStdString();
    EXPECT_TRUE(PlainNote(*dialog->statusLabel())
                    .startsWith(QStringLiteral("Mentve: ") + QDir::toNativeSeparators(sheets[0])));
    EXPECT_EQ(w.weekChooser()->currentIndex(), start);

    // Read back through our own reader: a sheet per week, the view's texts in the lesson rows.
    TMibReadXlsx reader(sheets[0]);
    // One sheet per week; sheet numbers start at 1.
    ASSERT_EQ(reader.SheetCount(), 2);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        const TimetableViewTexts &texts = k == 1 ? weekA : weekB;
        const QString letter = k == 1 ? QStringLiteral("A") : QStringLiteral("B");
        // CellText takes the column first, then the row: row 1 holds the title, row 2 the header
        // with the week letter in column 2 and the day names from column 3, so Kedd in column 4 is
        // the second day.
        EXPECT_EQ(reader.SheetName(k), letter + QStringLiteral(" hét"));
        reader.SelectSheet(k);
        EXPECT_EQ(reader.CellText(2, 1),
                  QStringLiteral("Órarend – ") + DemoService::teacher().fullName +
                      QStringLiteral(" (") + letter + QStringLiteral(" hét)"));
        EXPECT_EQ(reader.CellText(2, 2), QStringLiteral("A"));
        EXPECT_EQ(reader.CellText(4, 2), QStringLiteral("Kedd"));
        // Rows 3 to 10 hold lessons 1 to 8, so lesson = row - 2; for row 5 that is lesson 3.
        for (int row = 3; row <= 10; ++row) {
            const int lesson = row - 2;
            EXPECT_EQ(reader.CellText(2, row), QString::number(lesson));
            // A lesson missing from the view's lessons gets empty cells in the sheet.
            const qsizetype shown = texts.lessons.indexOf(lesson);
            for (int day = 0; day < 5; ++day) {
                QString expected = shown >= 0 ? texts.cells[shown][size_t(day)] : QString();
                // The view's cell texts may end in newlines that the sheet cells don't have, so
                // they are cut before comparing.
                while (expected.endsWith(QLatin1Char('\n')))
                    expected.chop(1);
                EXPECT_EQ(reader.CellText(3 + day, row), expected) << row << " " << day;
            }
        }
    }

    // The documents: the table form of both weeks in landscape and of one week in portrait,
    // and the list form.
    struct Document {
        const char *file;
        int weeks, landscape, list;
    } documents[] = {{"table.docx", 1, 0, 1}, {"portrait.docx", 0, 1, 1}, {"list.docx", 0, 0, 0}};
    const QString converted = dir.filePath(QStringLiteral("converted"));
    ASSERT_TRUE(QDir().mkpath(converted));
    // Each input is copied under a fixed name, so LibreOffice's output for it is found as that
    // name with .pdf.
    QStringList inputs{converted + QStringLiteral("/sheet.xlsx")};
    ASSERT_TRUE(QFile::copy(sheets[0], inputs[0]));
    dialog->setTarget(ExportTarget::WordProcessor);
    for (const Document &d : documents) {
        SCOPED_TRACE(d.file);
        // Taken before each run, so NewFile can pick out the one document that run added.
        const QStringList before = filesIn(QStringLiteral("doc"));
        dialog->weekCountChooser()->setCurrentIndex(d.weeks);
        dialog->documentOrientationChooser()->setCurrentIndex(d.landscape);
        dialog->documentListChooser()->setCurrentIndex(d.list);
        dialog->runButton()->click();
        EXPECT_TRUE(rec.boxes.isEmpty());
        const QString file = NewFile(before, filesIn(QStringLiteral("doc")));
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(file.endsWith(QStringLiteral(".docx")));
        inputs.append(converted + QLatin1Char('/') + QString::fromLatin1(d.file));
        ASSERT_TRUE(QFile::copy(file, inputs.last()));
        EXPECT_EQ(w.weekChooser()->currentIndex(), start);
    }

    QString log;
    // A profile folder inside the test's folder keeps the conversion apart from any profile in
    // use.
    ASSERT_TRUE(LibreOfficeConvert(dir.filePath(QStringLiteral("profile")), QStringLiteral("pdf"),
                                   inputs, converted, &log))
        << log.toStdString();
    const auto words = [&converted](const char *stem) {
        return PdfWords(converted + QLatin1Char('/') + QString::fromLatin1(stem) +
                        QStringLiteral(".pdf"));
    };
    const QString lessonA = FirstLessonWord(weekA);
    const QString lessonB = FirstLessonWord(weekB);

    // Each week's sheet on one page, its title and lessons on it.
    const QList<PdfWord> sheet = words("sheet");
    // Each week's sheet fits on a single page, so the PDF has exactly two.
    EXPECT_EQ(LastPage(sheet), 2);
    EXPECT_EQ(FindWord(sheet, QStringLiteral("(A")).page, 1);
    EXPECT_EQ(FindWord(sheet, QStringLiteral("(B")).page, 2);
    EXPECT_EQ(FindWord(sheet, QStringLiteral("Péntek")).page, 1);
    EXPECT_TRUE(PageText(sheet, 1).contains(lessonA)) << PageText(sheet, 1).toStdString();
    EXPECT_TRUE(PageText(sheet, 2).contains(lessonB)) << PageText(sheet, 2).toStdString();

    // The table form: a page per week, the whole table across it.
    const QList<PdfWord> table = words("table");
    EXPECT_EQ(LastPage(table), 2);
    EXPECT_EQ(FindWord(table, QStringLiteral("(A")).page, 1);
    EXPECT_EQ(FindWord(table, QStringLiteral("(B")).page, 2);
    EXPECT_TRUE(PageText(table, 1).contains(lessonA)) << PageText(table, 1).toStdString();
    EXPECT_TRUE(PageText(table, 2).contains(lessonB)) << PageText(table, 2).toStdString();
    const PdfWord friday = FindWord(table, QStringLiteral("Péntek"));
    // 48 mm is about 136 pt, so four such columns plus the lesson number column and margin push
    // the fifth day's heading past 600 pt on the 842 pt wide page.
    EXPECT_GT(friday.left, 600); // the last of five 48 mm columns
    // The heading still starts before the page's last 40 pt, so the table fits across the page.
    EXPECT_LT(friday.left, 842 - 40);
    const QList<PdfWord> portrait = words("portrait");
    // Only one week in the portrait document, on one page.
    EXPECT_EQ(LastPage(portrait), 1);
    EXPECT_EQ(FindWord(portrait, name.section(u' ', 0, 0)).page, 1);
    const PdfWord portraitFriday = FindWord(portrait, QStringLiteral("Péntek"));
    EXPECT_EQ(portraitFriday.page, 1);
    // In portrait the fifth day starts before the page's last 60 pt, so the table is scaled or
    // narrowed to the 595 pt width.
    EXPECT_LT(portraitFriday.left, 595 - 60);

    // The list form: the days of the week, each lesson with its substitution line.
    const QList<PdfWord> list = words("list");
    // The list form shows each day's date with a comma, as the text export's day list does.
    const QString monday = ctx.timetable.weeks.SchoolWeekDates[start].StartDate;
    EXPECT_EQ(FindWord(list, monday + QLatin1Char(',')).page, 1);
    EXPECT_NE(FindWord(list, QStringLiteral("Tanítandó:")).page, 0);
    EXPECT_TRUE(PageText(list, 1).contains(lessonA)) << PageText(list, 1).toStdString();
}

TEST_F(TimetableDialog, SpreadsheetRowsRunToTheChosenLastLessonWithOrWithoutLessonZero) {
    signIn(DemoService::teacher());
    ownTimetableOn(ctx.timetable.weeks.CurrentWeekIndex);
    dialog->setTarget(ExportTarget::Spreadsheet);
    // Index 6 of the last lesson chooser is 12, which the assert confirms.
    dialog->lastLessonChooser()->setCurrentIndex(6);
    ASSERT_EQ(dialog->lastLessonChooser()->currentText(), QStringLiteral("12"));
    // Saved with the exports and opened, or left open from the private temporary folder.
    struct Case {
        // noNulla is the zero lesson chooser's index: 0 starts the rows at lesson 1, 1 starts them
        // at lesson 0.
        int noNulla;
        int first;
        // First case: 12 rows, 3 to 14, row 15 empty, footer at 17; second: 13 rows, 3 to 15, row
        // 16 empty, footer at 18.
        int footerRow;
        // ment is the after-transfer index: 1 saves in the spreadsheet folder and opens, 0 opens
        // the file from the temporary folder.
        int ment;
        QString folder;
    } cases[] = {{0, 1, 17, 1, ctx.folders.xlsFolder()}, {1, 0, 18, 0, ctx.folders.tempFolder}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.noNulla);
        dialog->zeroLessonChooser()->setCurrentIndex(c.noNulla);
        dialog->afterTransferChooser()->setCurrentIndex(c.ment);
        opened.files.clear();
        dialog->runButton()->click();
        EXPECT_TRUE(rec.boxes.isEmpty());
        // Either way exactly one file is opened, and its path shows which folder it was written
        // to.
        ASSERT_EQ(opened.files.size(), 1);
        EXPECT_TRUE(opened.files[0].startsWith(c.folder)) << opened.files[0].toStdString();
        TMibReadXlsx reader(opened.files[0]);
        EXPECT_EQ(reader.SheetName(1), QStringLiteral("Órarend"));
        // One week: no letter.
        EXPECT_EQ(reader.CellText(2, 1),
                  QStringLiteral("Órarend – ") + DemoService::teacher().fullName);
        // Rows from the first lesson up to 12 inclusive: 12 rows from lesson 1, 13 from lesson 0.
        const int rows = 12 - c.first + 1;
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(reader.CellText(2, 3 + i), QString::number(c.first + i));
        // The row right after the last lesson stays empty.
        EXPECT_EQ(reader.CellText(2, 3 + rows), QString());
        EXPECT_FALSE(reader.CellText(1, c.footerRow).isEmpty());
    }
}

// Word processor run from the week before the current one, four weeks asked for, the third week's
// request failing; then a spreadsheet run from the last week.
TEST_F(TimetableDialog, OfficeTargetsKeepTheWeeksBeforeOneThatFailsAndSayWhenFewerExist) {
    signIn(DemoService::teacher());
    const int start = ctx.timetable.weeks.CurrentWeekIndex - 1;
    OwnTimetableWindow &w = ownTimetableOn(start);
    const QStringList first = w.dayListLines();
    dialog->setTarget(ExportTarget::WordProcessor);
    // Saved without opening, so the file is found in the folder, not in the opener.
    dialog->afterTransferChooser()->setCurrentIndex(2);
    dialog->weekCountChooser()->setCurrentIndex(3);
    int changes = 0;
    const auto connection = QObject::connect(w.dayListBox(), &QPlainTextEdit::textChanged, [&] {
        if (changes++ == 0)
            service->setFault(QStringLiteral("status-500"), QStringLiteral("CalendarApi"), 1);
    });
    dialog->runButton()->click();
    // Disconnected so the spreadsheet run below doesn't touch the counter or this lambda.
    QObject::disconnect(connection);

    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_TRUE(rec.boxes[0].caption.contains(QStringLiteral("Ta01002")));
    const QStringList documents = filesIn(QStringLiteral("doc"));
    ASSERT_EQ(documents.size(), 1);
    // The document body as blocks of text; the first block is the first week's heading.
    const DocxBody body = ReadDocxBody(ZipPart(documents[0], "word/document.xml"));
    const QString name = DemoService::teacher().fullName;
    EXPECT_EQ(body.blocks.first(), name + QStringLiteral(" (A hét)"));
    // The second week's heading comes right after a page break block.
    EXPECT_TRUE(body.blocks.join(u'|').contains(QStringLiteral("<PAGE>") + name +
                                                QStringLiteral(" (B hét)")));
    EXPECT_FALSE(body.blocks.join(u'|').contains(QStringLiteral("(C hét)")));
    EXPECT_EQ(w.weekChooser()->currentIndex(), start);
    EXPECT_EQ(w.dayListLines(), first);

    // Started on the last week: that week alone, on a sheet named as one week's is, and the
    // information box.
    rec.boxes.clear();
    const int last = ctx.timetable.weeks.count() - 1;
    w.weekChooser()->setCurrentIndex(last);
    dialog->setTarget(ExportTarget::Spreadsheet);
    dialog->weekCountChooser()->setCurrentIndex(1);
    dialog->runButton()->click();
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Information);
    const QStringList sheets = filesIn(QStringLiteral("xls"));
    ASSERT_EQ(sheets.size(), 1);
    TMibReadXlsx reader(sheets[0]);
    // A single sheet, its title without a week letter, as a one-week spreadsheet is written.
    EXPECT_EQ(reader.SheetCount(), 1);
    EXPECT_EQ(reader.CellText(2, 1), QStringLiteral("Órarend – ") + name);
    EXPECT_EQ(w.weekChooser()->currentIndex(), last);
}

// Bulk export of three checked teachers to the spreadsheet, saved without opening.
TEST_F(TimetableDialog, BulkExportToTheSpreadsheetWritesAWorkbookForEveryCheckedTeacher) {
    signIn(DemoService::admin());
    windows->openTeacherTimetable(true);
    TeacherTimetableWindow &w = windows->teacher();
    w.nameSelector()->setCurrentIndex(0);
    dialog->setTarget(ExportTarget::Spreadsheet);
    dialog->afterTransferChooser()->setCurrentIndex(2);
    // Index 0 exports full texts, so each teacher's groups and rooms appear in their own cells.
    dialog->fullTextChooser()->setCurrentIndex(
        0); // the full texts: each teacher's own groups and rooms

    AdminTimetableDialog &bulk = windows->bulk();
    bulk.fillFrom(w);
    QStringList checked;
    for (int row : {1, 2, 3}) {
        bulk.nameList()->item(row)->setCheckState(Qt::Checked);
        checked.append(bulk.nameList()->item(row)->text());
    }
    bulk.startButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_TRUE(opened.files.isEmpty());

    const QStringList files = filesIn(QStringLiteral("xls"));
    ASSERT_EQ(files.size(), 3);
    QSet<QString> contents;
    int withLessons = 0;
    // Each teacher's workbook is found by the name with spaces turned into underscores.
    for (const QString &teacher : checked) {
        const QStringList mine = files.filter(QString(teacher).replace(QLatin1Char(' '), u'_'));
        ASSERT_EQ(mine.size(), 1) << teacher.toStdString();
        TMibReadXlsx reader(mine[0]);
        // Printed, each names its teacher.
        EXPECT_EQ(reader.CellText(2, 1), QStringLiteral("Órarend – ") + teacher);
        EXPECT_EQ(reader.CellText(3, 2), QStringLiteral("Hétfő"));
        QString cells;
        // The lesson block, rows 3 to 10 and columns 3 to 7, is joined into one string with a bar
        // after each cell.
        for (int row = 3; row <= 10; ++row)
            for (int column = 3; column <= 7; ++column)
                cells += reader.CellText(column, row) + QLatin1Char('|');
        // A workbook has lessons when its string holds more than the 40 bars, that is when some
        // cell isn't empty.
        withLessons += cells.count(u'|') != cells.size() ? 1 : 0;
        contents.insert(cells);
    }
    // Each workbook holds its own teacher's week (a teacher without lessons gets an empty
    // table).
    EXPECT_GE(withLessons, 2);
    // Three different strings mean no two workbooks hold the same week; at most one may be all
    // empty.
    EXPECT_EQ(contents.size(), 3);
}
