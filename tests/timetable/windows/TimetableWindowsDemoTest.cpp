/*
 * Exercises the timetable windows against a running demo service: own, room and teacher
 * timetables, week paging, the shared table view, bulk export and failure handling. The fixture
 * builds a TimetableWindowSet after the suite's own setup and destroys it before the suite's
 * teardown. signIn reloads the school weeks as of demoToday and clears the recorded requests, so
 * each test sees only the requests its own actions cause. Day lists are checked line by line
 * through ExpectDayListOfWeek. Export and modal dialogs go through RecordingExporter and
 * ScriptedDialogs, and service errors are injected with setFault.
 */
#include "WindowTestSupport.h"

#include "app/gui/TimetableCommands.h"
#include "base/gui/PreviousNextChooser.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/FakePrinter.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CalendarNames.h"
#include "timetable/DayList.h"
#include "timetable/TimetableLoader.h"
#include "timetable/gui/AdminTimetableDialog.h"
#include "timetable/gui/OwnTimetableWindow.h"
#include "timetable/gui/RoomTimetableWindow.h"
#include "timetable/gui/TeacherTimetableWindow.h"
#include "timetable/gui/TimetableTableDialog.h"
#include "timetable/gui/TimetableWindowSet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixed "today" of the demo, so CurrentWeekIndex and the current week's label do not depend on the
// real clock.
const QDate demoToday(2024, 11, 20);

class TimetableWindowsDemo : public DemoWindowsSuite<TimetableWindowsDemo> {
public:
    // Built from demoToday, so the service and the week loader in signIn agree on which week is
    // current.
    static QStringList serviceArguments() { return TodayArguments(demoToday); }

protected:
    // The base setup runs first, so ctx and the role menus that openWindows passes to the window
    // set already exist.
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        openWindows();
    }
    void TearDown() override {
        // The windows go first, while the context and main window they were built with are still
        // alive.
        windows.reset();
        DemoWindowsSuite::TearDown();
    }

    void openWindows() {
        // The set keeps references to ctx, ctx.timetable and dialogs, so these must outlive it.
        windows = std::make_unique<TimetableWindowSet>(ctx, ctx.timetable, dialogs, roleMenus());
    }
    // A new main window and new timetable windows, as at the program's next start.
    void makeWindows() {
        // The old windows are dropped before makeMain replaces the main window whose role menus
        // they were given.
        windows.reset();
        makeMain();
        openWindows();
    }

    // Signs in with the real sign-in sequence and loads the weeks as of the demo's today, so
    // the current week is the same whatever day the test runs.
    void signIn(const DemoService::Account &account) {
        ASSERT_NO_FATAL_FAILURE(DemoWindowsSuite::signIn(account));
        // Cleared so the count asserted below comes only from the load as of demoToday.
        ctx.timetable.weeks.clear();
        TimetableLoader loader(ctx.runner, ctx.session, ctx.messages, ctx.timetable);
        ASSERT_TRUE(loader.LoadSchoolWeeks(demoToday));
        // More than four weeks are needed because tests use chooser index 3, CurrentWeekIndex
        // minus 2, and the current week plus or minus one.
        ASSERT_GT(ctx.timetable.weeks.count(), 4);
        // From here on, requestTargets lists only requests made by the test's own actions.
        service->clearRequests();
    }

    const SchoolWeekDate &week(int index) const {
        // No bounds check: index must be below weeks.count().
        return ctx.timetable.weeks.SchoolWeekDates[index];
    }
    // The targets of the requests received since the last clearRequests.
    QStringList requestTargets() const {
        QStringList targets;
        for (const QJsonValue &request : service->requests())
            targets.append(request.toObject().value(QStringLiteral("target")).toString());
        return targets;
    }
    // Reads the menu's own action, the one whose state the tests expect to change while a
    // timetable window is open and after it closes.
    bool roleMenuEnabled(QMenu *menu) const { return menu->menuAction()->isEnabled(); }
    // Tests expect this action off while a timetable window is open and on again once it closes.
    bool setupEnabled() const { return main->action(QStringLiteral("mnSetup"))->isEnabled(); }

    // Declared before windows, so it is destroyed after them and stays valid for the window set's
    // whole life.
    ScriptedDialogs dialogs;
    std::unique_ptr<TimetableWindowSet> windows;
};

// Every header of a day list names a weekday of the given week, with its right day name;
// every other line is a lesson line or the blank between days.
void ExpectDayListOfWeek(const QStringList &lines, const SchoolWeekDate &week, int parts) {
    // ASSERT returns from this void helper at once, so an empty list skips every later check.
    ASSERT_FALSE(lines.isEmpty());
    const QDate start = ReadServiceDate(week.StartDate);
    const QDate end = ReadServiceDate(week.EndDate);
    // Matches a header such as "<ISO date>, <one-word day name>"; capture 1 is the date and
    // capture 2 the day name.
    const QRegularExpression header(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}), (\\S+)$"));
    // With parts == 2 a lesson is "   N. A, B": exactly one comma, B may be empty; otherwise at
    // least two commas must follow the number.
    const QRegularExpression lesson(parts == 2 ? QStringLiteral("^   \\d+\\. [^,]+, [^,]*$")
                                               : QStringLiteral("^   \\d+\\. .*, .*, .*$"));
    // The list must open with a day header, not with a lesson.
    EXPECT_TRUE(header.match(lines.first()).hasMatch()) << lines.first().toStdString();
    int lessons = 0;
    for (const QString &line : lines) {
        if (const auto m = header.match(line); m.hasMatch()) {
            const QDate date = ReadServiceDate(m.captured(1));
            EXPECT_TRUE(date >= start && date <= end) << line.toStdString();
            EXPECT_EQ(m.captured(2), DayNameOfDate(m.captured(1)));
        } else if (line != QStringLiteral(" ")) {
            EXPECT_TRUE(lesson.match(line).hasMatch()) << line.toStdString();
            ++lessons;
        }
    }
    // A week with headers but no lessons fails here.
    EXPECT_GT(lessons, 0);
}

TEST_F(TimetableWindowsDemo, OwnTimetableShowsTheCurrentWeekAsDayListAndGrid) {
    signIn(DemoService::teacher());
    windows->openOwnTimetable();
    OwnTimetableWindow &w = windows->own();
    const SchoolWeeks &weeks = ctx.timetable.weeks;

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Órarendem"));
    // No message box was raised while opening.
    EXPECT_TRUE(rec.boxes.isEmpty());
    // The chooser mirrors SchoolWeekList item for item, checked by count and by one sample text.
    ASSERT_EQ(w.weekChooser()->count(), weeks.count());
    EXPECT_EQ(w.weekChooser()->itemText(3), weeks.SchoolWeekList[3]);
    ASSERT_GT(weeks.CurrentWeekIndex, 0);
    // The current week's label must contain the Monday of demoToday's week, which shows the weeks
    // were loaded relative to demoToday.
    EXPECT_TRUE(
        weeks.SchoolWeekList[weeks.CurrentWeekIndex].contains(QStringLiteral("2024.11.18")));
    EXPECT_EQ(w.weekChooser()->currentIndex(), weeks.CurrentWeekIndex);
    // A teacher's own day list has two title parts per lesson.
    ExpectDayListOfWeek(w.dayListLines(), week(weeks.CurrentWeekIndex), 2);
    // The day list opens scrolled to its top.
    EXPECT_EQ(w.dayListBox()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.printName(), DemoService::teacher().fullName);
    EXPECT_TRUE(w.exportButton()->isEnabled());
    // While the own timetable is open, the teacher role menu and the setup command stay disabled.
    EXPECT_FALSE(roleMenuEnabled(main->roleMenu(RoleMenu::Teacher)));
    EXPECT_FALSE(setupEnabled());

    // The view shows every lesson of the reply in its slot: with only the whole first line
    // shown, each cell is the first line of the last lesson of that day and number.
    TimetableTableDialog &view = windows->view();
    // Shows only the first info line, cut at CutRule::MaxNumber, so each cell holds the whole
    // first title part.
    CutRule wholeFirstLine;
    wholeFirstLine.showInfo = {true, false, false};
    wholeFirstLine.info[0] = InfoLineRule{CutRule::MaxNumber, {}};
    view.applyCutRuleString(MakeCutRuleString(wholeFirstLine));
    QHash<QPair<int, int>, QString> expected;
    // For each weekday (1..5) and lesson 0..10 the map keeps the first title part of the last
    // event in that slot, since later events overwrite earlier ones.
    for (const CalendarEvent &event : ReadLessonEvents(ctx.timetable.calendarReply)) {
        const int day = ReadServiceDate(event.Date).dayOfWeek();
        if (day <= 5 && event.Lesson && *event.Lesson >= 0 && *event.Lesson <= 10)
            expected[{day, *event.Lesson}] = SplitTitle(event.Title).first;
    }
    ASSERT_FALSE(expected.isEmpty());
    const LessonGrid &grid = ctx.timetable.grid;
    // One header row plus one row per shown lesson: with lessons 0 to 8 shown there are 8 - 0 + 2
    // = 10 rows.
    ASSERT_EQ(view.rowCount(), grid.LastShownLesson - grid.FirstShownLesson + 2);
    // Column 0 holds lesson numbers; columns 1 to 5 are Monday to Friday.
    ASSERT_EQ(view.columnCount(), 6);
    const QStringList days = {QStringLiteral("Hétfő"), QStringLiteral("Kedd"),
                              QStringLiteral("Szerda"), QStringLiteral("Csütörtök"),
                              QStringLiteral("Péntek")};
    int filled = 0;
    for (int row = 1; row < view.rowCount(); ++row) {
        // Row 1 shows FirstShownLesson, row 2 the next lesson, and so on.
        const int lesson = grid.FirstShownLesson + row - 1;
        EXPECT_EQ(view.cellText(0, row), QString::number(lesson));
        for (int day = 1; day <= 5; ++day) {
            EXPECT_EQ(view.cellText(day, 0), days[day - 1]);
            EXPECT_EQ(view.cellText(day, row), expected.value({day, lesson}))
                << "day " << day << " lesson " << lesson;
            filled += !view.cellText(day, row).isEmpty();
        }
    }
    // Each non-empty cell already matched its expected text; equal counts also prove no expected
    // slot fell outside the shown lesson rows.
    EXPECT_EQ(filled, expected.size());

    // The table button shows the view with the own caption.
    w.tableButton()->click();
    // The view is shown through ScriptedDialogs::showModal, which records its title instead of
    // blocking.
    EXPECT_EQ(dialogs.modalTitles,
              QStringList{QStringLiteral("Órarend: ") + DemoService::teacher().fullName});
}

TEST_F(TimetableWindowsDemo, WeekArrowsStopAtBothEndsWithoutWrapping) {
    signIn(DemoService::teacher());
    windows->openOwnTimetable();
    OwnTimetableWindow &w = windows->own();
    const int last = w.weekChooser()->count() - 1;

    // From index 1, one "previous" step reaches the first week and must send exactly one request
    // for it.
    w.weekChooser()->setCurrentIndex(1);
    service->clearRequests();
    w.previousWeekButton()->click();
    EXPECT_EQ(w.weekChooser()->currentIndex(), 0);
    EXPECT_FALSE(w.previousWeekButton()->isEnabled());
    EXPECT_TRUE(w.nextWeekButton()->isEnabled());
    ASSERT_EQ(requestTargets().size(), 1);
    EXPECT_TRUE(requestTargets()[0].contains(week(0).StartDate));
    ExpectDayListOfWeek(w.dayListLines(), week(0), 2);

    // At the first week the "previous" step neither moves nor asks the service.
    service->clearRequests();
    // At index 0 stepping back returns 0 and leaves the chooser where it was.
    EXPECT_EQ(w.stepWeek(-1), 0);
    w.showPreviousWeek();
    EXPECT_EQ(w.weekChooser()->currentIndex(), 0);
    EXPECT_TRUE(requestTargets().isEmpty());

    // Mirror case at the far end: one "next" step from last - 1 reaches the last week and disables
    // the next button.
    w.weekChooser()->setCurrentIndex(last - 1);
    service->clearRequests();
    w.nextWeekButton()->click();
    EXPECT_EQ(w.weekChooser()->currentIndex(), last);
    EXPECT_FALSE(w.nextWeekButton()->isEnabled());
    EXPECT_TRUE(w.previousWeekButton()->isEnabled());
    ASSERT_EQ(requestTargets().size(), 1);
    EXPECT_TRUE(requestTargets()[0].contains(week(last).StartDate));

    service->clearRequests();
    // At the last week stepping forward returns last and sends nothing.
    EXPECT_EQ(w.stepWeek(1), last);
    EXPECT_EQ(w.weekChooser()->currentIndex(), last);
    EXPECT_TRUE(requestTargets().isEmpty());
}

TEST_F(TimetableWindowsDemo, AWeekChosenDuringAnotherRequestLoadsWhenThatEnds) {
    signIn(DemoService::teacher());
    windows->openOwnTimetable();
    OwnTimetableWindow &w = windows->own();
    const QStringList before = w.dayListLines();
    const int chosen = w.weekChooser()->currentIndex() + 1;
    service->clearRequests();
    {
        // As while the keep-alive request runs.
        const Runner::BusyHold busy(ctx.runner);
        w.weekChooser()->setCurrentIndex(chosen);
        // Three retry intervals pass with no load and no request; the old lines stay shown.
        QTest::qWait(3 * TimetableWindow::RetryInterval);
        EXPECT_EQ(w.dayListLines(), before);
        EXPECT_TRUE(requestTargets().isEmpty());
    }
    // Once the hold is released, a retry must load the chosen week within five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.dayListLines() != before; }, 5000));
    ExpectDayListOfWeek(w.dayListLines(), week(chosen), 2);
    // The retries while busy did not queue extra requests: exactly one went out.
    ASSERT_EQ(requestTargets().size(), 1);
    EXPECT_TRUE(requestTargets()[0].contains(week(chosen).StartDate));
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST_F(TimetableWindowsDemo, SecondOpeningKeepsTheChosenWeek) {
    signIn(DemoService::teacher());
    windows->openOwnTimetable();
    OwnTimetableWindow *first = &windows->own();
    // Needs CurrentWeekIndex of at least 2.
    const int chosen = ctx.timetable.weeks.CurrentWeekIndex - 2;
    first->weekChooser()->setCurrentIndex(chosen);
    first->close();
    EXPECT_TRUE(first->isHidden());

    service->clearRequests();
    windows->openOwnTimetable();
    // Reopening reuses the same window object rather than building a new one.
    EXPECT_EQ(&windows->own(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->weekChooser()->currentIndex(), chosen);
    EXPECT_EQ(first->weekChooser()->count(), ctx.timetable.weeks.count());
    // The weeks are not asked for again; the chosen week is loaded once more.
    ASSERT_EQ(requestTargets().size(), 1);
    EXPECT_TRUE(requestTargets()[0].contains(week(chosen).StartDate));
    ExpectDayListOfWeek(first->dayListLines(), week(chosen), 2);
}

TEST_F(TimetableWindowsDemo, ClosingStoresTheTextRuleOfTheRoleAndEnablesTheMenus) {
    struct Case {
        // rule indexes Settings::Vagas for the role; parts is the number of comma-separated title
        // parts in that role's day-list lines.
        DemoService::Account account;
        RoleMenu menu;
        size_t rule;
        int parts;
    };
    const Case cases[] = {
        {DemoService::teacher(), RoleMenu::Teacher, 0, 2},
        {DemoService::student(), RoleMenu::Student, 3, 3},
        {DemoService::guardian(), RoleMenu::Guardian, 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.account.login.toStdString());
        // Fresh default settings for each case, so one role's stored rule cannot leak into the
        // next.
        ctx.settings = Settings();
        makeWindows();
        signIn(c.account);
        const Settings before = ctx.settings;
        windows->openOwnTimetable();
        OwnTimetableWindow &w = windows->own();
        QMenu *menu = main->roleMenu(c.menu);
        EXPECT_FALSE(roleMenuEnabled(menu));
        EXPECT_FALSE(setupEnabled());
        ExpectDayListOfWeek(w.dayListLines(), week(ctx.timetable.weeks.CurrentWeekIndex), c.parts);

        // The view opened with the role's rule; the user changes it.
        TimetableTableDialog &view = windows->view();
        // The view opens with the role's stored rule string.
        EXPECT_EQ(view.cutRuleString(), before.Vagas[c.rule]);
        // Three edits, to the part list, a length spin and a cut check box, must yield a rule
        // string different from the stored one.
        view.partList()->item(0)->setCheckState(Qt::Checked);
        view.maxLengthSpin(1)->setValue(33);
        view.cutCheck(2, 4)->setChecked(true);
        const QString changed = view.cutRuleString();
        ASSERT_NE(changed, before.Vagas[c.rule]);

        // Closing stores the changed rule and gives the role menu and setup back.
        w.closeButton()->click();
        EXPECT_TRUE(w.isHidden());
        EXPECT_TRUE(roleMenuEnabled(menu));
        EXPECT_TRUE(setupEnabled());
        // Only the role's own Vagas entry takes the changed rule; every other entry keeps its
        // earlier value.
        for (size_t i = 0; i < ctx.settings.Vagas.size(); ++i)
            EXPECT_EQ(ctx.settings.Vagas[i], i == c.rule ? changed : before.Vagas[i]) << i;
    }
}

TEST_F(TimetableWindowsDemo, RoomWindowPagesThroughTheWeeksOfTheChosenRoom) {
    signIn(DemoService::teacher());
    windows->openRoomTimetable(false);
    RoomTimetableWindow &w = windows->room();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Órarend"));
    EXPECT_TRUE(rec.boxes.isEmpty());
    ASSERT_GT(w.nameSelector()->count(), 3);
    EXPECT_EQ(w.nameSelector()->count(), w.rooms().count());
    // No room is chosen at first (index -1), so nothing is loaded and export stays off.
    EXPECT_EQ(w.nameSelector()->currentIndex(), -1);
    EXPECT_TRUE(w.dayListLines().isEmpty()); // nothing loads until a room is picked
    EXPECT_FALSE(w.exportButton()->isEnabled());
    EXPECT_TRUE(w.bulkExportButton()->isHidden());
    EXPECT_FALSE(roleMenuEnabled(main->roleMenu(RoleMenu::School)));

    const int current = w.weekChooser()->currentIndex();
    EXPECT_EQ(current, ctx.timetable.weeks.CurrentWeekIndex);
    service->clearRequests();
    // Picking a room loads its current week at once, in one request that carries the room's id and
    // the week's start.
    w.nameSelector()->setCurrentIndex(2);
    const QString room = w.nameSelector()->itemText(2);
    ASSERT_EQ(requestTargets().size(), 1);
    EXPECT_TRUE(requestTargets()[0].contains(QLatin1Char('=') + w.rooms().idAt(2)));
    EXPECT_TRUE(requestTargets()[0].contains(week(current).StartDate));
    ExpectDayListOfWeek(w.dayListLines(), week(current), 3);
    EXPECT_TRUE(w.exportButton()->isEnabled());
    EXPECT_EQ(w.printName(), room);

    // Steps +1, +1, -1 leave the chooser one week after where it started; each step asks again for
    // the same room.
    for (int step : {1, 1, -1}) {
        service->clearRequests();
        const int expectedWeek = w.weekChooser()->currentIndex() + step;
        (step == 1 ? w.nextWeekButton() : w.previousWeekButton())->click();
        EXPECT_EQ(w.weekChooser()->currentIndex(), expectedWeek);
        ASSERT_EQ(requestTargets().size(), 1);
        EXPECT_TRUE(requestTargets()[0].contains(week(expectedWeek).StartDate));
        EXPECT_TRUE(requestTargets()[0].contains(QLatin1Char('=') + w.rooms().idAt(2)));
        ExpectDayListOfWeek(w.dayListLines(), week(expectedWeek), 3);
    }

    w.tableButton()->click();
    EXPECT_EQ(dialogs.modalTitles.value(0), QStringLiteral("Terem órarend: ") + room);
    // The table view's grid now belongs to the room window.
    EXPECT_EQ(windows->gridOwner(), &w);
}

TEST_F(TimetableWindowsDemo, TeacherWindowPagesAndBulkExportsTheCheckedTeachers) {
    RecordingExporter exporter;
    // The exporter is set before any window opens, so both the single and the bulk export reach
    // it.
    windows->setExporter(&exporter);
    signIn(DemoService::classTeacher());
    windows->openTeacherTimetable(true);
    TeacherTimetableWindow &w = windows->teacher();
    ASSERT_TRUE(w.isVisible());
    const SharedTables &tables = ctx.tables;
    ASSERT_GT(tables.TeacherNames.size(), 4);
    EXPECT_EQ(w.nameSelector()->count(), tables.TeacherNames.size());
    EXPECT_EQ(w.nameSelector()->currentIndex(), -1);
    EXPECT_FALSE(w.bulkExportButton()->isHidden());
    // The bulk button is shown but stays off until a teacher is chosen.
    EXPECT_FALSE(w.bulkExportButton()->isEnabled()); // nothing to export yet

    w.nameSelector()->setCurrentIndex(1);
    const int current = w.weekChooser()->currentIndex();
    ExpectDayListOfWeek(w.dayListLines(), week(current), 3);
    EXPECT_EQ(w.printName(), tables.TeacherTable[1].Name);
    EXPECT_EQ(w.viewCaption(), QStringLiteral("Tanár órarend: ") + tables.TeacherTable[1].Name);
    EXPECT_TRUE(w.exportButton()->isEnabled());
    EXPECT_TRUE(w.bulkExportButton()->isEnabled());

    // +1 then -1 twice ends at current - 1, which the export below uses.
    w.nextWeekButton()->click();
    EXPECT_EQ(w.weekChooser()->currentIndex(), current + 1);
    w.previousWeekButton()->click();
    w.previousWeekButton()->click();
    EXPECT_EQ(w.weekChooser()->currentIndex(), current - 1);
    ExpectDayListOfWeek(w.dayListLines(), week(current - 1), 3);

    // The single export records the window's print name, its current day-list lines and its kind
    // cast to int.
    w.exportButton()->click();
    ASSERT_EQ(exporter.opened.size(), 1);
    EXPECT_EQ(exporter.opened[0].printName, tables.TeacherTable[1].Name);
    EXPECT_EQ(exporter.opened[0].lines, w.dayListLines());
    EXPECT_EQ(exporter.opened[0].kind, 1);

    // The bulk dialog lists every teacher unchecked; two checked ones are exported in list
    // order, each with its own week.
    int shownNames = -1;
    QString target;
    // Runs inside showModal while the bulk dialog counts as open; results are read after the click
    // returns.
    dialogs.onModal = [&](QDialog &dialog) {
        auto &bulk = dynamic_cast<AdminTimetableDialog &>(dialog);
        bulk.show();
        shownNames = bulk.nameList()->count();
        for (int i = 0; i < bulk.nameList()->count(); ++i)
            EXPECT_EQ(bulk.nameList()->item(i)->checkState(), Qt::Unchecked);
        target = bulk.targetLabel()->text();
        // A run with nothing checked exports nothing.
        bulk.startExport(); // nothing checked: nothing exported
        EXPECT_TRUE(exporter.exported.isEmpty());
        // Row 3 is checked before row 0, yet the exports come out in list order, 0 then 3.
        bulk.nameList()->item(3)->setCheckState(Qt::Checked);
        bulk.nameList()->item(0)->setCheckState(Qt::Checked);
        bulk.startButton()->click();
        // After the run the progress label is empty again.
        EXPECT_TRUE(bulk.progressLabel()->text().isEmpty());
        bulk.close();
    };
    w.bulkExportButton()->click();
    EXPECT_EQ(shownNames, tables.TeacherNames.size());
    EXPECT_EQ(target, QStringLiteral("Exportálási beállítások:\nCél: Adobe PDF file"));
    ASSERT_EQ(exporter.exported.size(), 2);
    EXPECT_EQ(exporter.exported[0].printName, tables.TeacherTable[0].Name);
    EXPECT_EQ(exporter.exported[1].printName, tables.TeacherTable[3].Name);
    // Each export got that teacher's week as the service gives it.
    TimetableLoader loader(ctx.runner, ctx.session, ctx.messages, ctx.timetable);
    // Each exported week is reloaded through a separate loader for the same week index (current -
    // 1) and teacher id, and must match line for line.
    for (int i : {0, 1}) {
        const int teacher = i == 0 ? 0 : 3;
        EXPECT_EQ(exporter.exported[i].lines,
                  loader.LoadDayList(TimetableKind::Teacher, current - 1,
                                     tables.TeacherTable[teacher].Id));
    }
    EXPECT_NE(exporter.exported[0].lines, exporter.exported[1].lines);
    // After the run the selector shows the last exported teacher.
    EXPECT_EQ(w.nameSelector()->currentText(), tables.TeacherNames[3]);
}

// The bulk run exports only timetables it has loaded, each under its own name: it waits for a
// request still running (the keep-alive), leaves out a name whose week failed, and tells two
// teachers of the same name apart.
TEST_F(TimetableWindowsDemo, BulkExportWritesOnlyWhatItLoadedUnderItsOwnName) {
    RecordingExporter exporter;
    windows->setExporter(&exporter);
    signIn(DemoService::classTeacher());
    windows->openTeacherTimetable(true);
    TeacherTimetableWindow &w = windows->teacher();
    SharedTables &tables = ctx.tables;
    ASSERT_GT(tables.TeacherNames.size(), 4);
    w.nameSelector()->setCurrentIndex(0);
    AdminTimetableDialog &bulk = windows->bulk();
    // Each run clears the recorded exports, fills the dialog from the window, checks the given
    // rows and starts.
    const auto run = [&](std::initializer_list<int> rows) {
        exporter.exported.clear();
        bulk.fillFrom(w);
        for (int row : rows)
            bulk.nameList()->item(row)->setCheckState(Qt::Checked);
        bulk.startButton()->click();
    };

    {
        const Runner::BusyHold busy(ctx.runner);
        // With the runner held busy, the run waits and nothing is exported during three retry
        // intervals.
        run({1, 3});
        QTest::qWait(3 * TimetableWindow::RetryInterval);
        EXPECT_TRUE(exporter.exported.isEmpty());
    }
    // After release the waiting run finishes both exports in list order.
    QTest::qWait(3 * TimetableWindow::RetryInterval);
    ASSERT_EQ(exporter.exported.size(), 2);
    EXPECT_EQ(exporter.exported[0].printName, tables.TeacherTable[1].Name);
    EXPECT_EQ(exporter.exported[1].printName, tables.TeacherTable[3].Name);

    // The first teacher's week fails: its message, and only the second is exported.
    rec.boxes.clear();
    // The next CalendarApi request, and only one, fails with an HTML error page.
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"), QStringLiteral("CalendarApi"), 1));
    run({1, 3});
    // The failed week raises exactly one message box and is left out; the next row still exports
    // with lines.
    EXPECT_EQ(rec.boxes.size(), 1);
    ASSERT_EQ(exporter.exported.size(), 1);
    EXPECT_EQ(exporter.exported[0].printName, tables.TeacherTable[3].Name);
    EXPECT_FALSE(exporter.exported[0].lines.isEmpty());

    // Two teachers of the same name: each row loads its own teacher's week.
    tables.TeacherTable[2].Name = tables.TeacherTable[1].Name;
    w.nameSelector()->setItemText(2, tables.TeacherTable[1].Name);
    service->clearRequests();
    run({1, 2});
    ASSERT_EQ(exporter.exported.size(), 2);
    const QStringList targets = requestTargets();
    // Each id appears in exactly one request target, so each row's teacher is found by id, not by
    // its shown name.
    for (int row : {1, 2})
        EXPECT_EQ(targets.filter(QLatin1Char('=') + tables.TeacherTable[row].Id).size(), 1)
            << row << ": " << targets.join(u' ').toStdString();
}

TEST_F(TimetableWindowsDemo, FailedListsStopTheCommandAndFailedWeeksEmptyTheWindow) {
    signIn(DemoService::teacher());
    // The next room-list request fails once.
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"), QStringLiteral("GetTeremList"), 1));
    windows->openRoomTimetable(false);
    // With no room list, the command stops and the window is never shown.
    EXPECT_FALSE(windows->room().isVisible());
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy01001"));
    // A failed command gives the role menu and setup back at once.
    EXPECT_TRUE(roleMenuEnabled(main->roleMenu(RoleMenu::School)));
    EXPECT_TRUE(setupEnabled());

    // The next try succeeds; then a failed week leaves the text box empty and export off.
    rec.boxes.clear();
    windows->openRoomTimetable(false);
    RoomTimetableWindow &w = windows->room();
    ASSERT_TRUE(w.isVisible());
    w.nameSelector()->setCurrentIndex(1);
    ASSERT_FALSE(w.dayListLines().isEmpty());
    // An empty second argument applies the fault to the next request whatever its target.
    ASSERT_TRUE(service->setFault(QStringLiteral("malformed-json"), QString(), 1));
    w.nextWeekButton()->click();
    // A failed week leaves no day-list lines and turns export off.
    EXPECT_TRUE(w.dayListLines().isEmpty());
    EXPECT_FALSE(w.exportButton()->isEnabled());
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Ta01002"));
    // Paging stays possible after the failure.
    EXPECT_TRUE(w.previousWeekButton()->isEnabled()); // the user can page on
}

TEST_F(TimetableWindowsDemo, TableViewOfAReopenedWindowShowsItsOwnWeekAgain) {
    signIn(DemoService::teacher());
    windows->openRoomTimetable(false);
    RoomTimetableWindow &rooms = windows->room();
    rooms.nameSelector()->setCurrentIndex(0);
    // The room's reply is saved to compare with what the table view loads later.
    const QJsonArray roomReply = ctx.timetable.calendarReply;
    rooms.close();
    // The own timetable builds the shared grid next ...
    windows->openOwnTimetable();
    windows->own().close();
    // Opening the own timetable replaced the shared calendar reply.
    ASSERT_NE(ctx.timetable.calendarReply, roomReply);
    // ... so the room window's table view loads the room's week again before it shows.
    windows->openRoomTimetable(false);
    EXPECT_EQ(rooms.nameSelector()->currentIndex(), 0); // the room stays chosen
    // Asking for the table reloads the room's week, so the reply and grid kind belong to the room
    // again.
    rooms.tableButton()->click();
    EXPECT_EQ(windows->gridOwner(), &rooms);
    EXPECT_EQ(ctx.timetable.calendarReply, roomReply);
    EXPECT_EQ(ctx.timetable.gridKind, TimetableKind::Room);
}

TEST_F(TimetableWindowsDemo, MainMenuCommandsOpenTheirWindows) {
    signIn(DemoService::teacher());
    // Print output goes to a file in the test's temporary directory.
    FakePrinter printer(dir.path() + QStringLiteral("/print.pdf"));
    InstallTimetableCommands(ctx, *main, printer);
    struct Case {
        const char *command;
        const char *window;
        bool bulk;
    };
    // The bulk commands open the same windows with "Tömeges export" shown.
    const Case cases[] = {
        {"mnTanarOrarend", "frmOrarend", false},
        {"mnOrarendPedagogusok", "frmOrarendTanar", false},
        {"mnOrarendOsztalyok", "frmOrarendOsztaly", false},
        {"mnOrarendTermek", "frmOrarendTerem", false},
        {"MenuItem6", "frmOrarendTanar", true},
        {"MenuItem5", "frmOrarendOsztaly", true},
        {"MenuItem7", "frmOrarendTerem", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        main->action(QString::fromLatin1(c.command))->trigger();
        QWidget *shown = nullptr;
        // The window is found among top-level widgets by objectName and visibility, not through
        // the window set.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(c.window) && top->isVisible())
                shown = top;
        ASSERT_NE(shown, nullptr);
        // Only windows that have a "btnAdmin" button are checked for its visibility.
        if (auto *bulkButton = shown->findChild<QPushButton *>(QStringLiteral("btnAdmin"))) {
            EXPECT_EQ(bulkButton->isHidden(), !c.bulk);
        }
        // Each window disables the teacher role menu while open and enables it again on close.
        EXPECT_FALSE(roleMenuEnabled(main->roleMenu(RoleMenu::Teacher)));
        shown->close();
        EXPECT_TRUE(roleMenuEnabled(main->roleMenu(RoleMenu::Teacher)));
    }
    EXPECT_TRUE(rec.boxes.isEmpty());
}

} // namespace
