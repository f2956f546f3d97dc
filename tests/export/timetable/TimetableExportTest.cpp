/*
 * Checks the timetable exports end to end: collecting several weeks from a stepping week source,
 * turning a lesson reply into grids, table texts, list lines and calendar lessons, and writing
 * them as a text file, a PDF, printed pages and an iCalendar file. Small helpers script a week
 * source, parse JSON replies and build weeks from a reply, so each test feeds a reply or
 * hand-built weeks straight to one export function. Printed and PDF output is checked by reading
 * back each word's page and position with PdfWords, and the calendar text by parsing it with
 * libical. The shared classWeek reply holds a week marker at lesson 0, two timed lessons (one sent
 * in UTC) and an untimed lesson 8, and several tests trace these same entries through different
 * exports.
 */
#include "export/TimetableExport.h"
#include "export/PdfWords.h"
#include "export/PrintJob.h"
#include "export/TextExport.h"
#include "export/TimetableCalendar.h"
#include "timetable/CutRule.h"
#include "timetable/DayList.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <libical/ical.h>

using namespace timetableexport;

namespace {

// A window of `count` weeks whose week `failing` does not load.
struct ScriptedWeeks : WeekSource {
    // Current week position, read through weekIndex; each collection case requires it to be back
    // at its starting value afterwards.
    int index = 0;
    int count = 5;
    // Index whose arrival makes stepWeek report failure; with -1 no step in these walks fails,
    // since the index never drops below the start.
    int failing = -1;
    // Every direction passed to stepWeek, in call order, so each case can compare the exact walk
    // forward and back.
    QList<int> steps;

    int weekIndex() const override { return index; }
    int weekCount() const override { return count; }
    QString printName() const override { return QStringLiteral("Kiss Anna"); }
    TimetableWeek currentWeek() const override {
        TimetableWeek week;
        week.lines = {QStringLiteral("hét %1").arg(index)};
        return week;
    }
    // Moves forward for direction 1 and back for any other value; the index changes even when the
    // step fails, so after a failure the window sits on the failed week and must still be stepped
    // back, as the failing cases' step lists show.
    bool stepWeek(int direction) override {
        steps.append(direction);
        index += direction == 1 ? 1 : -1;
        return index != failing;
    }
};

// Flattens each collected week to "title|line;line" so a case states a week's title and content in
// one string.
QStringList Titles(const CollectedWeeks &collected) {
    QStringList titles;
    for (const TimetableWeek &week : collected.weeks)
        titles.append(week.title + QLatin1Char('|') + week.lines.join(u';'));
    return titles;
}

// A malformed literal gives an empty array, because QJsonDocument::fromJson then yields a null
// document, so tests that build JSON by hand assert the size before indexing.
QJsonArray Reply(const char *json) {
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// A week built from a reply, as the windows build it.
TimetableWeek WeekOf(const QJsonArray &reply, const QString &title, const QString &letter = {}) {
    // The grid comes from the reply and the table texts from that grid with a default CutRule, so
    // the generated-table and calendar tests see the same lesson texts as the view.
    TimetableWeek week;
    week.title = title;
    week.letter = letter;
    week.calendar = reply;
    week.grid = BuildLessonGrid(TimetableKind::Class, reply);
    week.table = RenderTimetableTexts(week.grid, CutRule());
    return week;
}

// A week whose table view has `lessons` lesson rows.
TimetableWeek WeekWithRows(int lessons, const QString &letter) {
    TimetableWeek week;
    week.letter = letter;
    // The first header is the empty corner above the lesson column, then five day names; every row
    // carries five cells to match them.
    week.table.columnHeaders = {QString(),
                                QStringLiteral("Hétfő"),
                                QStringLiteral("Kedd"),
                                QStringLiteral("Szerda"),
                                QStringLiteral("Csütörtök"),
                                QStringLiteral("Péntek")};
    // Lesson numbers run from 1 to lessons, so the row count alone sets the table's height in the
    // print tests.
    for (int k = 1; k <= lessons; ++k) {
        week.table.lessons.append(k);
        week.table.cells.append(
            {QStringLiteral("Mat\n9.A"), QString(), QString(), QString(), QStringLiteral("Fiz")});
    }
    return week;
}

// Full-page mode with a fixed 600 dpi resolution gives the print code a page without printer
// margins, in device units the geometry tests can compute ahead.
struct PdfPrinter {
    explicit PdfPrinter(const QString &file, QPageLayout::Orientation orientation) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        printer.setFullPage(true);
        printer.setPageOrientation(orientation);
    }
    // This default member initializer runs before the constructor body, so the setters above
    // configure a high-resolution printer.
    QPrinter printer{QPrinter::HighResolution};
};

// Entries come in the order marker, Monday lesson 1, Tuesday lesson 2, Wednesday lesson 8; the
// marker's null subject keeps it out of the lessons, and the "Z" suffix makes only the Tuesday
// times UTC.
const char *const classWeek = R"([
  {"TantargyKategoria": null, "datum": "2024-11-18T00:00:00", "hanyadikora": 0,
   "title": "A hét", "start": "2024-11-18T00:00:00"},
  {"id": "m1", "TantargyKategoria": "Matematika", "datum": "2024-11-18T00:00:00",
   "hanyadikora": 1, "title": "Matematika\nKiss Anna\n205",
   "start": "2024-11-18T08:00:00", "end": "2024-11-18T08:45:00"},
  {"id": "a2", "TantargyKategoria": "Angol nyelv", "datum": "2024-11-19T00:00:00",
   "hanyadikora": 2, "title": "Angol nyelv\nNagy Éva\n112",
   "start": "2024-11-19T08:00:00Z", "end": "2024-11-19T08:45:00Z"},
  {"TantargyKategoria": "Szakkör", "datum": "2024-11-20T00:00:00", "hanyadikora": 8,
   "title": "Szakkör"}
])";

} // namespace

// The letter is the week's position counted from A, and a count of one leaves the name bare, so a
// lone exported week carries no letter.
TEST(TimetableWeeks, TitlesCarryTheWeekLetterOnlyWhenSeveralWeeksGo) {
    const QString name = QStringLiteral("Osztály/csoport: 9.A");
    EXPECT_EQ(WeekTitle(name, 0, 1), name);
    EXPECT_EQ(WeekTitle(name, 0, 2), name + QStringLiteral(" (A hét)"));
    EXPECT_EQ(WeekTitle(name, 1, 2), name + QStringLiteral(" (B hét)"));
    EXPECT_EQ(WeekTitle(name, 3, 4), name + QStringLiteral(" (D hét)"));
}

// Letters follow the number of weeks that fit, not the number that loaded: starting on week 4 of 5
// with two asked gives one bare title and no steps, while a failed second week still leaves the
// kept week titled "(A hét)". For start 3 of 5 with three asked, weeks 3 and 4 go, steps are {1,
// -1}, and a shortfall is reported.
TEST(TimetableWeeks, TheFrameWalksForwardAndEndsOnItsStartingWeek) {
    struct Case {
        int start, count, asked, failing;
        QStringList titles;
        QList<int> steps;
        bool failed;
        bool fewer;
    } cases[] = {
        // Two weeks: A and B, then one step back.
        {1,
         5,
         2,
         -1,
         {"Kiss Anna (A hét)|hét 1", "Kiss Anna (B hét)|hét 2"},
         {1, -1},
         false,
         false},
        // Four weeks from the first.
        {0,
         5,
         4,
         -1,
         {"Kiss Anna (A hét)|hét 0", "Kiss Anna (B hét)|hét 1", "Kiss Anna (C hét)|hét 2",
          "Kiss Anna (D hét)|hét 3"},
         {1, 1, 1, -1, -1, -1},
         false,
         false},
        // Started on the last school week: that week alone, not the same week again as "B".
        {4, 5, 2, -1, {"Kiss Anna|hét 4"}, {}, false, true},
        // Three asked, two left in the year.
        {3, 5, 3, -1, {"Kiss Anna (A hét)|hét 3", "Kiss Anna (B hét)|hét 4"}, {1, -1}, false, true},
        // The second week does not load: the first is kept, the failed one is not exported
        // with the previous week's day list, and the window goes back.
        {1, 5, 3, 2, {"Kiss Anna (A hét)|hét 1"}, {1, -1}, true, false},
        // The third fails after two went.
        {0,
         5,
         4,
         2,
         {"Kiss Anna (A hét)|hét 0", "Kiss Anna (B hét)|hét 1"},
         {1, 1, -1, -1},
         true,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " asked " << c.asked);
        ScriptedWeeks source;
        source.index = c.start;
        source.count = c.count;
        source.failing = c.failing;
        const CollectedWeeks collected = CollectWeeks(source, c.asked);
        EXPECT_EQ(Titles(collected), c.titles);
        EXPECT_EQ(source.steps, c.steps);
        // Collection must leave the source on the week it started on, however far it walked and
        // whether or not a load failed.
        EXPECT_EQ(source.index, c.start);
        EXPECT_EQ(collected.loadFailed, c.failed);
        // A non-empty shortfall text means fewer weeks remained in the year than were asked; in
        // these cases a load failure alone never produces one.
        EXPECT_EQ(FewerWeeksText(collected).isEmpty(), !c.fewer);
    }
}

TEST(TimetableWeeks, GeneratedTableRunsToTheChosenLastLesson) {
    const TimetableWeek week = WeekOf(Reply(classWeek), QStringLiteral("9.A"));
    // "12" is the last choice (index 6): twelve rows, thirteen with lesson 0.
    const QList<int> twelve = GeneratedTableLessons(false, 6);
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.first(), 1);
    EXPECT_EQ(twelve.last(), 12);
    const QList<int> thirteen = GeneratedTableLessons(true, 6);
    ASSERT_EQ(thirteen.size(), 13);
    EXPECT_EQ(thirteen.first(), 0);
    EXPECT_EQ(thirteen.last(), 12);
    EXPECT_EQ(GeneratedTableLessons(false, 2).size(), 8); // the design-time "  8"

    // With lesson 0 included the row index equals the lesson number, and the column index counts
    // days from Monday; the false last argument drops a title's third line, as the Monday cell
    // shows against the full table below.
    const GeneratedTable edited = MakeGeneratedTable(week, true, 6, false);
    ASSERT_EQ(edited.cells.size(), 13);
    EXPECT_EQ(edited.dayHeaders.first(), QStringLiteral("Hétfő"));
    // Rows beyond what the week holds stay empty; lesson 8 is shown with the view's texts.
    EXPECT_EQ(edited.cells[1][0], QStringLiteral("Matematika\nKiss Anna"));
    EXPECT_EQ(edited.cells[8][2], QStringLiteral("Szakkör\n")); // with its empty second line
    // Row 0 stays empty because the only lesson-0 entry is the week marker, and rows 9 to 12 lie
    // past the week's last lesson, 8.
    for (int row : {0, 9, 10, 11, 12})
        for (const QString &cell : edited.cells[row])
            EXPECT_TRUE(cell.isEmpty()) << row;
    // Without lesson 0 the first row is lesson 1, and the true last argument keeps every title
    // line, room included.
    const GeneratedTable full = MakeGeneratedTable(week, false, 6, true);
    EXPECT_EQ(full.cells[0][0], QStringLiteral("Matematika\nKiss Anna\n205"));
}

TEST(TimetableFiles, TwoWeeksGiveTheGoldenTextFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("órarend.txt"));
    TimetableWeek a, b;
    a.title = QStringLiteral("Osztály/csoport: 9.A (A hét)");
    a.lines = QStringList{QStringLiteral("2024-11-18, hétfő"),
                          QStringLiteral("   1. Matematika, Kiss Anna, 205"), QStringLiteral(" "),
                          QStringLiteral("2024-11-19, kedd"),
                          QStringLiteral("   2. Angol nyelv, Nagy Éva, 112")};
    b.title = QStringLiteral("Osztály/csoport: 9.A (B hét)");
    b.lines = QStringList{QStringLiteral("2024-11-25, hétfő"),
                          QStringLiteral("   1. Fizika, Tóth Gábor, Labor")};
    TextExport text;
    QString error;
    ASSERT_TRUE(text.Open(name, &error));
    // The footer text is fixed so the output is deterministic; any change to spacing, blank lines
    // or encoding in the writer alters the file and fails the byte-for-byte comparison with the
    // fixture.
    WriteTextBlocks(text, TimetableBlocks({a, b}), ExportLayout(),
                    QStringLiteral("2024. november 20.  10:15   zenobit 1.21.08.22"));
    // Write errors surface at Close, so its message is printed when it fails.
    ASSERT_TRUE(text.Close(&error)) << error.toStdString();

    QFile written(name),
        golden(QStringLiteral(ZENOBIT_FIXTURES_DIR "/export/timetable_two_weeks.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());
}

TEST(TimetableFiles, PdfPutsEachWeekOnAPageOfItsOwn) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("órarend.pdf"));
    TimetableWeek a, b;
    a.title = QStringLiteral("Kiss Anna (A hét)");
    a.lines = {QStringLiteral("2024-11-18, hétfő"), QStringLiteral("   1. Matematika, 9.A")};
    b.title = QStringLiteral("Kiss Anna (B hét)");
    b.lines = {QStringLiteral("2024-11-25, hétfő"), QStringLiteral("   3. Fizika, 10.B")};
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("Órarend"), &error));
    // Each week becomes its own block, and the two titles' page numbers check that the PDF writer
    // starts a page for each.
    WritePdfBlocks(pdf, TimetableBlocks({a, b}), ExportLayout(), QStringLiteral("lábléc"));
    ASSERT_TRUE(pdf.Save(name, &error)) << error.toStdString();

    const QList<PdfWord> words = PdfWords(name);
    // Titles are found by their letter word, such as "(A", because the name part is the same in
    // both titles.
    const PdfWord titleA = FindWord(words, QStringLiteral("(A"));
    const PdfWord titleB = FindWord(words, QStringLiteral("(B"));
    EXPECT_EQ(titleA.page, 1);
    EXPECT_EQ(titleB.page, 2);
    const PdfWord physics = FindWord(words, QStringLiteral("Fizika,"));
    EXPECT_EQ(physics.page, 2);
    // The title at 25 mm, the first line 9 mm below it, the next 4.5 mm further.
    const PdfWord firstLine = FindWord(words, QStringLiteral("2024-11-25,"));
    // Word positions are in PDF points, so millimetre distances are scaled by PointsPerMm; the
    // vertical gaps compare bottoms of words set in the same font.
    EXPECT_NEAR(firstLine.left, 25 * PointsPerMm, 1.0);
    EXPECT_NEAR(physics.bottom - firstLine.bottom, 4.5 * PointsPerMm, 0.5);
    EXPECT_NEAR(firstLine.bottom - titleB.bottom, 9 * PointsPerMm, 0.5);
}

TEST(TimetablePrint, ListPrintUsesTheListFontsLineStep) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.pdf"));
    PdfPrinter device(name, QPageLayout::Portrait);
    TimetableWeek a, b;
    a.title = QStringLiteral("Kiss Anna (A hét)");
    a.lines = {QStringLiteral("elso"), QStringLiteral("masodik")};
    b.title = QStringLiteral("Kiss Anna (B hét)");
    b.lines = {QStringLiteral("harmadik")};
    // PDF points and font points are both 1/72 inch, so a 20-point font's line step can be checked
    // as 20 PDF points without conversion.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(20);
    {
        PrintJob job(device.printer);
        QString error;
        ASSERT_TRUE(job.Begin(&error));
        PrintTimetableList(job, {a, b}, font, QStringLiteral("lábléc"));
        ASSERT_TRUE(job.End(&error));
    }
    const QList<PdfWord> words = PdfWords(name);
    const PdfWord first = FindWord(words, QStringLiteral("elso"));
    const PdfWord second = FindWord(words, QStringLiteral("masodik"));
    EXPECT_EQ(first.page, 1);
    // The list print starts each week on a new page, so the B week's only line lands on page 2.
    EXPECT_EQ(FindWord(words, QStringLiteral("harmadik")).page, 2);
    // 20 points a line, and two lines between the title and the first line.
    EXPECT_NEAR(second.top - first.top, 20.0, 0.5);
    // Top edges are compared because all these words share one font; 40 points is two 20-point
    // line steps.
    EXPECT_NEAR(first.top - FindWord(words, QStringLiteral("(A")).top, 40.0, 0.5);
}

TEST(TimetablePrint, NextWeekGoesOnTheLowerHalfOnlyWhenItFits) {
    // Landscape A4 at 600 dpi with a 12-point font: L 100, u 125, h 120.
    const TableGeometry first = FirstTableGeometry(7016, 600, 12);
    EXPECT_EQ(first.lineHeight, 100);
    EXPECT_EQ(first.top, 300);
    EXPECT_EQ(first.unit, 125);
    EXPECT_EQ(first.rowHeight, 120);
    // Page height in the same device units; a week placed on the lower half starts at page / 2 +
    // 200, which is 2680 here.
    const int page = 4960;
    struct Case {
        int rows, nextRows;
        std::optional<int> top;
    } cases[] = {
        {7, 7, page / 2 + 200}, // two short weeks share the page
        {7, 8, page / 2 + 200}, // the lower one just fits
        {7, 13, std::nullopt},  // a longer second week would run off the page
        {9, 7, std::nullopt},   // the first week already reaches past the half
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " then " << c.nextRows);
        // The result is either that lower-half top or nullopt for a new page, and both the rows
        // already placed and the next week's rows decide it: 7 then 8 fits, 7 then 13 does not.
        EXPECT_EQ(LowerHalfTop(first, c.rows, c.nextRows, page), c.top);
    }
    // After a week on the lower half the next one always starts a page.
    TableGeometry lower = first;
    lower.top = page / 2 + 200;
    EXPECT_EQ(LowerHalfTop(lower, 2, 2, page), std::nullopt);
}

TEST(TimetablePrint, TablePrintPlacesTheSecondWeekByItsOwnHeight) {
    struct Case {
        int secondRows;
        int pages;
    } cases[] = {{6, 1}, {12, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.secondRows);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("table.pdf"));
        PdfPrinter device(name, QPageLayout::Landscape);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(12);
        int pages = 0;
        {
            PrintJob job(device.printer);
            QString error;
            ASSERT_TRUE(job.Begin(&error));
            PrintTimetableTable(job,
                                {WeekWithRows(6, QStringLiteral("A")),
                                 WeekWithRows(c.secondRows, QStringLiteral("B"))},
                                font, QStringLiteral("Kiss Anna"), QStringLiteral("lábléc"));
            // pageCount is read while the job is still open, before End.
            pages = job.pageCount();
            ASSERT_TRUE(job.End(&error));
        }
        EXPECT_EQ(pages, c.pages);
        const QList<PdfWord> words = PdfWords(name);
        // The corner letters are the single words "A" and "B", so their pages show where each week
        // was placed.
        const PdfWord a = FindWord(words, QStringLiteral("A"));
        const PdfWord b = FindWord(words, QStringLiteral("B"));
        EXPECT_EQ(a.page, 1);
        EXPECT_EQ(b.page, c.pages);
        // Every word of the second table lies on its page.
        for (const PdfWord &word : words)
            EXPECT_LT(word.bottom, 595.3) << word.text.toStdString();
        // The corner letter stands in the lesson column, left of the first day.
        EXPECT_LT(b.left, FindWord(words, QStringLiteral("Hétfő")).left);
    }
}

TEST(TimetableCalendar, LessonsBecomeEventsInTheBudapestZone) {
    const QJsonArray reply = Reply(classWeek);
    const QList<TimetableWeek> weeks = {WeekOf(reply, QStringLiteral("9.A"))};
    const QString text = timetablecalendar::CalendarText(
        timetablecalendar::CalendarLessons(weeks, TimetableKind::Class, QStringLiteral("9.A")),
        QStringLiteral("9.A"), QDateTime(QDate(2024, 11, 20), QTime(10, 15), Qt::UTC));
    ASSERT_FALSE(text.isEmpty());
    // iCalendar lines end in CR LF, so the text must contain that pair.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n")));

    // libical parses the whole text into one VCALENDAR tree; a null result means it rejected the
    // text.
    icalcomponent *calendar = icalparser_parse_string(text.toUtf8().constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    icalcomponent *zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
    ASSERT_NE(zone, nullptr);
    EXPECT_STREQ(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY)),
                 "Europe/Budapest");

    struct Expected {
        const char *summary, *description, *location;
        int day, startHour, startMinute, endHour, endMinute;
        bool allDay;
    } expected[] = {
        {"Matematika", "Kiss Anna", "205", 18, 8, 0, 8, 45, false},
        // Sent in UTC: 8:00 UTC is 9:00 in Budapest in November.
        {"Angol nyelv", "Nagy Éva", "112", 19, 9, 0, 9, 45, false},
        // No time sent: an all-day event on its date.
        {"Szakkör", nullptr, nullptr, 20, 0, 0, 0, 0, true},
    };
    int n = 0;
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++n) {
        // The bound is checked before expected[n] is read, so an extra event fails the test
        // instead of indexing past the array.
        ASSERT_LT(n, 3);
        const Expected &e = expected[n];
        SCOPED_TRACE(e.summary);
        EXPECT_STREQ(icalcomponent_get_summary(event), e.summary);
        EXPECT_STREQ(icalcomponent_get_description(event), e.description);
        EXPECT_STREQ(icalcomponent_get_location(event), e.location);
        EXPECT_NE(icalcomponent_get_uid(event), nullptr);
        icalproperty *start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        ASSERT_NE(start, nullptr);
        const icaltimetype begin = icalproperty_get_dtstart(start);
        EXPECT_EQ(begin.day, e.day);
        // is_date marks a date without a time, which is how an all-day DTSTART comes back; all-day
        // starts carry no TZID, so the zone checks are skipped for them.
        EXPECT_EQ(begin.is_date == 1, e.allDay);
        if (e.allDay)
            continue;
        icalparameter *tzid = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
        ASSERT_NE(tzid, nullptr);
        // Timed starts are written in Budapest local time with a TZID parameter, so the hours
        // compare against local clock times rather than UTC.
        EXPECT_STREQ(icalparameter_get_tzid(tzid), "Europe/Budapest");
        EXPECT_EQ(begin.hour, e.startHour);
        EXPECT_EQ(begin.minute, e.startMinute);
        const icaltimetype end =
            icalproperty_get_dtend(icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY));
        EXPECT_EQ(end.hour, e.endHour);
        EXPECT_EQ(end.minute, e.endMinute);
    }
    EXPECT_EQ(n, 3); // the week's marker without a subject is no lesson
    // The tree returned by the parser belongs to the caller and is freed here.
    icalcomponent_free(calendar);
}

// A lesson's times come from "OraKezdete"/"OraVege" (a date-time, or a time of day on the
// lesson's date), else from "start"/"end"; the calendar file and the list form read them alike.
TEST(TimetableCalendar, LessonTimesComeFromOraKezdeteThenStart) {
    // OraKezdete wins over start, as the "both shapes" case shows by ignoring the 07:00 start, and
    // an unparsable OraKezdete falls back to start and end. With a start alone, the calendar end
    // comes out 45 minutes later, while the list line leaves the end blank.
    const struct {
        const char *name;
        const char *members;                 // the lesson's time members, as JSON
        const char *start, *end, *listTimes; // Budapest "HH:mm"; empty: an all-day event
    } cases[] = {
        {"date-times", R"("OraKezdete": "2024-11-18T10:00:00", "OraVege": "2024-11-18T10:45:00")",
         "10:00", "10:45", "(10:00-10:45) "},
        {"times of day", R"("OraKezdete": "10:00", "OraVege": "10:45")", "10:00", "10:45",
         "(10:00-10:45) "},
        {"in UTC", R"("OraKezdete": "2024-11-18T09:00:00Z", "OraVege": "2024-11-18T09:45:00Z")",
         "10:00", "10:45", "(10:00-10:45) "},
        {"both shapes", R"("OraKezdete": "2024-11-18T10:00:00", "OraVege": "2024-11-18T10:45:00",
                           "start": "2024-11-18T07:00:00", "end": "2024-11-18T07:45:00")",
         "10:00", "10:45", "(10:00-10:45) "},
        {"start and end", R"("start": "2024-11-18T10:00:00", "end": "2024-11-18T10:45:00")",
         "10:00", "10:45", "(10:00-10:45) "},
        {"unreadable", R"("OraKezdete": "tíz", "OraVege": "", "start": "2024-11-18T10:00:00",
                          "end": "2024-11-18T10:45:00")",
         "10:00", "10:45", "(10:00-10:45) "},
        {"start alone", R"("OraKezdete": "10:00")", "10:00", "10:45", "(10:00-) "},
        {"none", R"("allDay": false)", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's members are spliced in before the closing brace, so they must form valid
        // JSON members; the size assertion below catches a broken splice.
        const QByteArray json = QByteArray(R"([{"id": "f3", "TantargyKategoria": "Fizika",
            "datum": "2024-11-18T00:00:00", "hanyadikora": 3, "title": "Fizika\n10.B\nLabor", )") +
                                c.members + "}]";
        const QJsonArray reply = Reply(json.constData());
        ASSERT_EQ(reply.size(), 1);
        const QList<timetablecalendar::CalendarLesson> lessons = timetablecalendar::CalendarLessons(
            {WeekOf(reply, QStringLiteral("10.B"))}, TimetableKind::Class, QStringLiteral("10.B"));
        ASSERT_EQ(lessons.size(), 1);
        EXPECT_EQ(lessons[0].date, QDate(2024, 11, 18));
        // An empty expected start means the lesson gets no valid start, the case the calendar file
        // writes as an all-day event; expected times are plain Budapest clock times, so 09:00Z
        // must come back as 10:00.
        EXPECT_EQ(lessons[0].start.isValid(), *c.start != 0);
        if (*c.start) {
            EXPECT_EQ(lessons[0].start, QDateTime(QDate(2024, 11, 18),
                                                  QTime::fromString(QString::fromLatin1(c.start))));
            EXPECT_EQ(lessons[0].end, QDateTime(QDate(2024, 11, 18),
                                                QTime::fromString(QString::fromLatin1(c.end))));
        }
        // With times on, a list line is a tab, the lesson number, a tab, the time prefix and the
        // first two title lines.
        EXPECT_EQ(ListDays(reply, true)[0].lessons[0], QStringLiteral("\t3.\t") +
                                                           QString::fromLatin1(c.listTimes) +
                                                           QStringLiteral("Fizika, 10.B"));
    }
}

TEST(TimetableCalendar, ARoomsEventsTakeTheRoomAsTheirPlace) {
    const QJsonArray reply = Reply(R"([{"id": "x", "TantargyKategoria": "Fizika",
        "datum": "2024-11-18T00:00:00", "hanyadikora": 3, "title": "Fizika\n10.B\nTóth Gábor",
        "start": "2024-11-18T10:00:00", "end": "2024-11-18T10:45:00"}])");
    // For a room timetable the room's name becomes the location, and the title's remaining lines,
    // class and teacher, form the description.
    const QList<timetablecalendar::CalendarLesson> lessons = timetablecalendar::CalendarLessons(
        {WeekOf(reply, QStringLiteral("Labor"))}, TimetableKind::Room, QStringLiteral("Labor"));
    ASSERT_EQ(lessons.size(), 1);
    EXPECT_EQ(lessons[0].location, QStringLiteral("Labor"));
    EXPECT_EQ(lessons[0].description, QStringLiteral("10.B, Tóth Gábor"));
    // The same lesson in another timetable's file keeps an identifier of its own.
    const QList<timetablecalendar::CalendarLesson> other = timetablecalendar::CalendarLessons(
        {WeekOf(reply, QStringLiteral("10.B"))}, TimetableKind::Class, QStringLiteral("10.B"));
    // The identifier depends on the timetable the file is made for, so two exported calendars
    // holding the same lesson never share a UID.
    EXPECT_NE(lessons[0].uid, other[0].uid);
}

// A CR LF pair between a title's lines is one break, as is a lone CR or LF, in every export
// that splits a title: the spreadsheet's full texts, the list form and the calendar file.
TEST(TimetableTitles, CrLfIsOneBreak) {
    const struct {
        const char16_t *title, *cell, *listText, *summary, *description, *location;
    } cases[] = {
        {u"Német nyelv\r\n8.a\r\nDíszterem", u"Német nyelv\n8.a\nDíszterem", u"Német nyelv, 8.a",
         u"Német nyelv", u"8.a", u"Díszterem"},
        {u"Német nyelv\r8.a\nDíszterem", u"Német nyelv\n8.a\nDíszterem", u"Német nyelv, 8.a",
         u"Német nyelv", u"8.a", u"Díszterem"},
        // LF CR is no pair: two breaks with an empty line between them.
        {u"Német nyelv\n\r8.a", u"Német nyelv\n\n8.a", u"Német nyelv, ", u"Német nyelv", u"",
         u"8.a"},
        {u"Ebéd\r\n", u"Ebéd\n", u"Ebéd", u"Ebéd", u"", u""},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf16(c.title);
        // The title is percent-encoded in the trace so CR and LF characters show up readably in a
        // failure message.
        SCOPED_TRACE(title.toUtf8().toPercentEncoding().toStdString());
        const QJsonArray reply{
            QJsonObject{{QStringLiteral("id"), QStringLiteral("n1")},
                        {QStringLiteral("TantargyKategoria"), QStringLiteral("Német nyelv")},
                        {QStringLiteral("datum"), QStringLiteral("2024-11-18T00:00:00")},
                        {QStringLiteral("hanyadikora"), 1},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("start"), QStringLiteral("2024-11-18T08:00:00")},
                        {QStringLiteral("end"), QStringLiteral("2024-11-18T08:45:00")}}};
        const TimetableWeek week = WeekOf(reply, QStringLiteral("8.a"));
        EXPECT_EQ(MakeGeneratedTable(week, false, 6, true).cells[0][0], QString::fromUtf16(c.cell));
        // The list text joins the first two lines only when a third exists, so "Ebéd\r\n" gives
        // the bare first line while the LF CR case gives a trailing comma and space.
        EXPECT_EQ(ListLessonText(title), QString::fromUtf16(c.listText));
        const QList<timetablecalendar::CalendarLesson> lessons =
            timetablecalendar::CalendarLessons({week}, TimetableKind::Class, QStringLiteral("8.a"));
        ASSERT_EQ(lessons.size(), 1);
        // Summary, description and location take the first, second and third title lines; an empty
        // line still counts, so LF CR pushes 8.a into the location.
        EXPECT_EQ(lessons[0].summary, QString::fromUtf16(c.summary));
        EXPECT_EQ(lessons[0].description, QString::fromUtf16(c.description));
        EXPECT_EQ(lessons[0].location, QString::fromUtf16(c.location));
    }
}

TEST(TimetableDocument, DayColumnsFitTheirPage) {
    // The lesson column and five days across A4: 297 mm landscape, 210 mm portrait.
    EXPECT_EQ(WordDayColumnWidth(true), 48);
    EXPECT_EQ(WordDayColumnWidth(false), 30);
    // With widths in millimetres, 10 + 5 × 48 = 250 fits 297 landscape and 10 + 5 × 30 = 160 fits
    // 210 portrait.
    EXPECT_LE(10 + 5 * WordDayColumnWidth(true), 297);
    EXPECT_LE(10 + 5 * WordDayColumnWidth(false), 210);
}

// The exported list heads each day as the day list on the screen does, whatever type "datum" is.
TEST(TimetableDocument, ListDaysHeadEachDayAsTheDayListDoes) {
    // The datum comes as a string, a number and a boolean; whatever heading ListDays makes must
    // equal the first line DayListLines makes, so the two day headings stay in step.
    for (const char *datum : {R"("2024-11-18T00:00:00")", "20241118", "true"}) {
        SCOPED_TRACE(datum);
        const QByteArray json = QByteArray(R"([{"TantargyKategoria": "Fizika", "datum": )") +
                                datum + R"(, "hanyadikora": 3, "title": "Fizika\n10.B\nLabor"}])";
        const QJsonArray reply = Reply(json.constData());
        const QList<ListDay> days = ListDays(reply, false);
        const QStringList lines = DayListLines(reply, TimetableKind::Class, false);
        ASSERT_EQ(days.size(), 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(days[0].heading, lines[0]);
    }
}

TEST(TimetableDocument, ListFormLessonTexts) {
    struct Case {
        const char16_t *title, *text;
    } cases[] = {
        {u"Matematika\n9.A\n205", u"Matematika, 9.A"},
        {u"Matematika\n9.A", u"Matematika"},
        {u"Matematika", u"Matematika"}, // one line: the whole title, not an empty text
        {u"Mat\r\n9.A\n205", u"Mat, 9.A"},
        {u"", u""},
    };
    // One line gives the whole title, two give only the first line, three or more give the first
    // two joined by a comma and a space; CR LF counts as one break.
    for (const Case &c : cases)
        EXPECT_EQ(ListLessonText(QString::fromUtf16(c.title)), QString::fromUtf16(c.text));

    // The marker and Matematika share 18 November, so classWeek's four entries give three days.
    const QList<ListDay> days = ListDays(Reply(classWeek), true);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].heading, QStringLiteral("2024-11-18, hétfő"));
    // The true argument adds the "(start-end)" prefix; the Tuesday lesson checked with false below
    // shows a line without any time.
    EXPECT_EQ(days[0].lessons,
              QStringList{QStringLiteral("\t1.\t(08:00-08:45) Matematika, Kiss Anna")});
    EXPECT_EQ(days[2].lessons, QStringList{QStringLiteral("\t8.\tSzakkör")}); // no times sent
    const QList<ListDay> plain = ListDays(Reply(R"([{"TantargyKategoria": "Fizika",
        "datum": "2024-11-18T00:00:00", "hanyadikora": 3, "title": "Fizika\n10.B\nLabor",
        "OraKezdete": "10:00", "OraVege": "10:45"}])"),
                                          true);
    EXPECT_EQ(plain[0].lessons[0], QStringLiteral("\t3.\t(10:00-10:45) Fizika, 10.B"));
    EXPECT_EQ(ListDays(Reply(classWeek), false)[1].lessons[0],
              QStringLiteral("\t2.\tAngol nyelv, Nagy Éva"));
}
