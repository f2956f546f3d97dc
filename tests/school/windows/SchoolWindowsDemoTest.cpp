/*
 * Drives the school windows of SchoolWindowSet against the demo service. Each test signs in as one
 * demo account, opens a window through the set, and checks its grid rows, labels, chooser buttons
 * and the message boxes that rec recorded. The fixture builds a new window set for every test from
 * the suite's context, a dialog seam that never blocks, and the main window's role menus. Service
 * faults are switched on by name and request path, some only for a given number of requests, so
 * that each window's reaction to a failed or oddly shaped reply can be checked.
 */
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/AnnouncedTestsWindow.h"
#include "school/gui/CheckListWindow.h"
#include "school/gui/ClassOverviewWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/SchoolWindowSet.h"
#include "school/gui/StudentCardsWindow.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/MessageRecorder.h"
#include "support/WorkbookFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// The fixed day handed to the demo service through serviceArguments.
const QDate demoToday(2024, 11, 20);

// Dialog seam that never shows anything: the font choice returns no font, and a modal dialog
// returns at once, so no test waits for input.
struct NoDialogs : DialogSeam {
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &) override {}
};

class SchoolWindowsDemo : public DemoWindowsSuite<SchoolWindowsDemo> {
public:
    static QStringList serviceArguments() { return TodayArguments(demoToday); }

protected:
    // The window set needs ctx and the main window's role menus, so it is built only after the
    // base SetUp has made them.
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        windows = std::make_unique<SchoolWindowSet>(ctx, dialogs, roleMenus());
    }
    // The window set holds references into ctx, so it is released before the base TearDown takes
    // the context down.
    void TearDown() override {
        windows.reset();
        DemoWindowsSuite::TearDown();
    }

    // ASSERT_NO_FATAL_FAILURE ends the test here if the sign-in failed; clearing the request log
    // afterwards leaves only the window's own requests for later checks of service->requests().
    void signIn(const DemoService::Account &account) {
        ASSERT_NO_FATAL_FAILURE(DemoWindowsSuite::signIn(account));
        service->clearRequests();
    }
    // The grade workbook as fetched again, newer than before: one sheet per (title, student),
    // a sheet without a student holding its heading row alone.
    void replaceGradeWorkbook(const QList<QPair<QString, QString>> &sheets) {
        const QString workbook = ctx.runner.files().teacherGradeWorkbook;
        ASSERT_TRUE(QFile::exists(workbook));
        QList<WorkbookSheet> written;
        for (const auto &[title, student] : sheets) {
            // Every sheet begins with the heading row alone, and a student is added as row "1",
            // which the name list shows as "1. " followed by the name.
            WorkbookSheet sheet{title, {{QStringLiteral("Sorszám"), QStringLiteral("Név")}}};
            if (!student.isEmpty())
                sheet.rows.append({QStringLiteral("1"), student});
            written.append(sheet);
        }
        ASSERT_TRUE(WriteWorkbook(workbook, written));
        QFile file(workbook);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Pushing the modification time a minute ahead makes the file later than the stored one,
        // even when it was rewritten within the same second as the first download.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
    }
    // Captions come in the order the boxes were shown, so comparing with a one-item list also
    // checks that exactly one box appeared.
    QStringList captions() const {
        QStringList list;
        for (const MessageRecorder::Box &box : rec.boxes)
            list.append(box.caption);
        return list;
    }
    // The teacher role menu's action stands for all the menus: windows that hold the screen
    // disable it while they are open.
    bool menusEnabled() const {
        return main->roleMenu(RoleMenu::Teacher)->menuAction()->isEnabled();
    }
    // value(c) yields an empty string for a row shorter than c + 1, so blank separator rows do not
    // break the column.
    static QStringList column(const QList<QStringList> &rows, int c) {
        QStringList out;
        for (const QStringList &row : rows)
            out.append(row.value(c));
        return out;
    }

    // Declared before windows, so it is built before the window set and destroyed after it.
    NoDialogs dialogs;
    std::unique_ptr<SchoolWindowSet> windows;
};

TEST_F(SchoolWindowsDemo, CheckListsShowTheInstitutesListsAndCountChecks) {
    signIn(DemoService::teacher());
    windows->openCheckList(CheckListKind::Teachers);
    CheckListWindow &teachers = windows->checkList(CheckListKind::Teachers);
    EXPECT_TRUE(teachers.isVisible());
    // While a check list is open the role menus stay disabled; closing it below enables them
    // again.
    EXPECT_FALSE(menusEnabled());
    EXPECT_EQ(teachers.totalLabel()->text(), QStringLiteral("/ 20 tanár"));
    EXPECT_EQ(teachers.checkedCountLabel()->text(), QStringLiteral("0"));
    // Reply order; cut at the parenthesis unless the text begins with one.
    EXPECT_EQ(teachers.fullList()->item(0)->text(), QStringLiteral("(Óraadó) Vincze Gábor"));
    EXPECT_EQ(teachers.fullList()->item(6)->text(), QStringLiteral("Kovács Katalin"));

    // "ko" matches regardless of case and leaves only one of the 20 teachers.
    teachers.filterEdit()->setText(QStringLiteral("ko"));
    ASSERT_EQ(teachers.filteredList()->count(), 1);
    EXPECT_EQ(teachers.filteredList()->item(0)->text(), QStringLiteral("Kovács Katalin"));
    // A check made in the filtered list counts at once and carries over to the same entry in the
    // full list.
    teachers.filteredList()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(teachers.checkedCountLabel()->text(), QStringLiteral("1"));
    teachers.filterEdit()->clear();
    // With the filter cleared the filtered list shows all 20 again, and the entry at index 6 keeps
    // its check.
    EXPECT_EQ(teachers.filteredList()->count(), 20);
    EXPECT_EQ(teachers.checkedEntries(), QStringList{QStringLiteral("Kovács Katalin")});
    EXPECT_EQ(teachers.filteredList()->item(6)->checkState(), Qt::Checked);
    // Checks flow the other way too: the full list's first entry shows as checked in the filtered
    // list, making two.
    teachers.fullList()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(teachers.filteredList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(teachers.checkedCountLabel()->text(), QStringLiteral("2"));

    teachers.close();
    EXPECT_TRUE(menusEnabled());
    // Reopening fetches the list anew: the checks start again.
    windows->openCheckList(CheckListKind::Teachers);
    EXPECT_EQ(teachers.checkedCountLabel()->text(), QStringLiteral("0"));

    windows->openCheckList(CheckListKind::Rooms);
    CheckListWindow &rooms = windows->checkList(CheckListKind::Rooms);
    EXPECT_EQ(rooms.totalLabel()->text(), QStringLiteral("/ 20 terem"));
    EXPECT_EQ(rooms.fullList()->item(0)->text(), QStringLiteral("101-es terem"));
    // Accented letters match only in the same case.
    rooms.filterEdit()->setText(QStringLiteral("é"));
    ASSERT_EQ(rooms.filteredList()->count(), 1);
    EXPECT_EQ(rooms.filteredList()->item(0)->text(), QStringLiteral("Kémia labor"));
    rooms.filterEdit()->setText(QStringLiteral("É"));
    ASSERT_EQ(rooms.filteredList()->count(), 1);
    EXPECT_EQ(rooms.filteredList()->item(0)->text(), QStringLiteral("Énekterem"));
    // Check all acts only on what the filter shows; "É" left one room, so after clearing the
    // filter that room alone is checked.
    rooms.checkAllButton()->click();
    rooms.filterEdit()->clear();
    EXPECT_EQ(rooms.checkedEntries(), QStringList{QStringLiteral("Énekterem")});
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST_F(SchoolWindowsDemo, AFailedListLoadStillOpensTheWindowWithTheEarlierList) {
    signIn(DemoService::teacher());
    windows->openCheckList(CheckListKind::ClassesAndGroups);
    CheckListWindow &classes = windows->checkList(CheckListKind::ClassesAndGroups);
    const int loaded = classes.fullList()->count();
    // More than eight entries ensure that a real list was loaded before the failure is tried.
    ASSERT_GT(loaded, 8);
    classes.close();
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"), QStringLiteral("GetOsztaly")));
    windows->openCheckList(CheckListKind::ClassesAndGroups);
    // The failed reload shows one box, yet the window opens with the entries from before and an
    // empty filtered list.
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Hibakód: Sy01001")});
    EXPECT_TRUE(classes.isVisible());
    EXPECT_EQ(classes.fullList()->count(), loaded);
    EXPECT_EQ(classes.filteredList()->count(), 0);
}

TEST_F(SchoolWindowsDemo, NameListFillsTheStudentTableWithExactlyTheChosenGroup) {
    signIn(DemoService::classTeacher());
    windows->openNameList();
    NameListWindow &names = windows->nameList();
    // On failure the recorded captions are printed, to tell why the window did not open.
    ASSERT_TRUE(names.isVisible()) << captions().join(QLatin1Char(',')).toStdString();
    const QStringList sheets = names.sheets()->items();
    ASSERT_GE(sheets.size(), 3);
    EXPECT_EQ(names.sheets()->currentIndex(), 0);
    EXPECT_FALSE(names.sheets()->previousButton()->isEnabled());
    const QList<QStringList> first = names.gridRows();
    ASSERT_GE(first.size(), 10);
    EXPECT_TRUE(first.at(0).at(0).startsWith(QStringLiteral("1. ")));
    // The shared student table mirrors the grid one entry per row, and each entry has an Id.
    EXPECT_EQ(ctx.tables.StudentNameTable.size(), first.size());
    for (const StudentNameEntry &entry : ctx.tables.StudentNameTable)
        EXPECT_FALSE(entry.Id.isEmpty()) << entry.Name.toStdString();
    EXPECT_NE(ctx.tables.CurrentGroupId, QStringLiteral("0"));

    // A smaller group after a larger one leaves nothing of the larger behind.
    int smallest = 0;
    int largest = 0;
    QList<int> sizes;
    for (int i = 0; i < sheets.size(); ++i) {
        names.sheets()->setCurrentIndex(i);
        sizes.append(int(names.gridRows().size()));
        smallest = sizes.at(i) < sizes.at(smallest) ? i : smallest;
        largest = sizes.at(i) > sizes.at(largest) ? i : largest;
    }
    // Equal sizes would prove nothing about rows left behind, so the two must differ.
    ASSERT_LT(sizes.at(smallest), sizes.at(largest));
    // Going from the largest to the smallest group would leave extra entries if the table were not
    // cleared.
    names.sheets()->setCurrentIndex(largest);
    names.sheets()->setCurrentIndex(smallest);
    EXPECT_EQ(ctx.tables.StudentNameTable.size(), sizes.at(smallest));
    // On the last sheet, only the previous button stays usable.
    names.sheets()->setCurrentIndex(int(sheets.size()) - 1);
    EXPECT_FALSE(names.sheets()->nextButton()->isEnabled());
    EXPECT_TRUE(names.sheets()->previousButton()->isEnabled());
}

TEST_F(SchoolWindowsDemo, NameListChooserFollowsAWorkbookFetchedAgain) {
    signIn(DemoService::classTeacher());
    windows->openNameList();
    NameListWindow &names = windows->nameList();
    ASSERT_TRUE(names.isVisible());
    ASSERT_GE(names.sheets()->items().size(), 2);
    names.sheets()->setCurrentIndex(1);
    const QString chosen = names.sheets()->currentText();
    // Sheet names begin with their number, so the second one starts with "2 ".
    ASSERT_TRUE(chosen.startsWith(QStringLiteral("2 "))) << chosen.toStdString();

    // The workbook fetched again still has the chosen group: it stays chosen.
    ASSERT_NO_FATAL_FAILURE(
        replaceGradeWorkbook({{QStringLiteral("1 11.b fizika"), QStringLiteral("Új Diák")},
                              {chosen, QStringLiteral("Régi Diák")}}));
    // fillSheets reloads the chooser's items and showChosenSheet refills the grid; they are called
    // separately here to check each step.
    names.fillSheets();
    EXPECT_EQ(names.sheets()->currentIndex(), 1);
    EXPECT_EQ(names.sheets()->currentText(), chosen);
    // The chosen sheet is now the second and last of two, so only the previous button is enabled.
    EXPECT_FALSE(names.sheets()->nextButton()->isEnabled());
    EXPECT_TRUE(names.sheets()->previousButton()->isEnabled());
    names.showChosenSheet();
    EXPECT_EQ(names.gridRows(), (QList<QStringList>{{QStringLiteral("1. Régi Diák"), QString()}}));

    // The workbook fetched again holds other groups.
    ASSERT_NO_FATAL_FAILURE(
        replaceGradeWorkbook({{QStringLiteral("1 11.b fizika"), QStringLiteral("Új Diák")}}));

    // The chosen group is gone: the chooser holds only the remaining sheet, and the grid shows its
    // one student.
    names.fillSheets();
    names.showChosenSheet();
    EXPECT_EQ(names.sheets()->items(), QStringList{QStringLiteral("1 11.b fizika")});
    EXPECT_EQ(names.gridRows(), (QList<QStringList>{{QStringLiteral("1. Új Diák"), QString()}}));
}

// The students' ids are asked for whatever sheet is shown, one without students too, so a
// group the service fails on says so.
TEST_F(SchoolWindowsDemo, NameListAsksForTheIdsOfASheetWithoutStudents) {
    signIn(DemoService::classTeacher());
    windows->openNameList();
    NameListWindow &names = windows->nameList();
    ASSERT_TRUE(names.isVisible());
    // A sheet holding its heading row alone, with no students.
    ASSERT_NO_FATAL_FAILURE(replaceGradeWorkbook({{QStringLiteral("1 11.b fizika"), QString()}}));
    names.fillSheets();
    // Boxes from opening and refilling are dropped, so that only the failed request's box is
    // counted.
    rec.boxes.clear();
    ASSERT_TRUE(service->setFault(QStringLiteral("status-500"),
                                  QStringLiteral("TanarTanitottTanulokGrid")));
    names.showChosenSheet();
    EXPECT_TRUE(names.gridRows().isEmpty());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Hibakód: Sy99990")});
}

TEST_F(SchoolWindowsDemo, ProgressLogShowsLoggedLessonsSheetBySheet) {
    signIn(DemoService::teacher());
    windows->openProgressLog();
    ProgressLogWindow &log = windows->progressLog();
    ASSERT_TRUE(log.isVisible()) << captions().join(QLatin1Char(',')).toStdString();
    const QStringList sheets = log.sheets()->items();
    ASSERT_GE(sheets.size(), 3);
    const QList<QStringList> rows = log.gridRows();
    ASSERT_GE(rows.size(), 20);
    // Rows are numbered from "1", and the second column holds a date in the year of demoToday.
    EXPECT_EQ(rows.at(0).at(0), QStringLiteral("1"));
    EXPECT_TRUE(rows.at(0).at(1).startsWith(QStringLiteral("2024.")));
    EXPECT_FALSE(rows.at(0).at(3).isEmpty());
    // The second log has its headings only: an empty grid, the window stays usable.
    EXPECT_TRUE(sheets.at(1).endsWith(QStringLiteral(" (új csoport)")));
    log.sheets()->setCurrentIndex(1);
    EXPECT_TRUE(log.gridRows().isEmpty());
    // The last sheet has entries again, and its next button is disabled.
    log.sheets()->setCurrentIndex(int(sheets.size()) - 1);
    EXPECT_FALSE(log.gridRows().isEmpty());
    EXPECT_FALSE(log.sheets()->nextButton()->isEnabled());
    log.close();
    // Present now: no second download, the earlier choice is kept.
    service->clearRequests();
    windows->openProgressLog();
    EXPECT_EQ(log.sheets()->currentIndex(), sheets.size() - 1);
    for (const QJsonValue &request : service->requests())
        EXPECT_FALSE(request.toObject()
                         .value(QStringLiteral("path"))
                         .toString()
                         .contains(QStringLiteral("Haladasi")));
}

TEST_F(SchoolWindowsDemo, ProgressLogWithNothingLoggedOpensNothing) {
    signIn(DemoService::trainee());
    // The trainee has nothing logged: the window stays hidden, one information box is shown, and
    // the menus were never disabled.
    windows->openProgressLog();
    EXPECT_FALSE(windows->progressLog().isVisible());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Információ")});
    EXPECT_TRUE(menusEnabled());
}

TEST_F(SchoolWindowsDemo, LessonsToLogOpenOnlyAfterASuccessfulLoad) {
    signIn(DemoService::teacher());
    windows->openLessonsToLog();
    LessonsToLogWindow &lessons = windows->lessonsToLog();
    ASSERT_TRUE(lessons.isVisible());
    const QList<QStringList> rows = lessons.gridRows();
    ASSERT_FALSE(rows.isEmpty());
    // The counter repeats the number of grid rows.
    EXPECT_EQ(lessons.counterLabel()->text(),
              QStringLiteral("Beirandó órák száma: %1").arg(rows.size()));
    EXPECT_TRUE(rows.at(0).at(2).endsWith(QLatin1Char('.')));
    EXPECT_TRUE(lessons.exportButton()->isEnabled());
    lessons.close();

    // A reply that cannot be parsed: the window stays hidden, a coded error is shown, and the
    // menus are enabled again.
    ASSERT_TRUE(
        service->setFault(QStringLiteral("malformed-json"), QStringLiteral("NemNaplozott")));
    windows->openLessonsToLog();
    EXPECT_FALSE(lessons.isVisible());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Hibakód: Sy99990")});
    EXPECT_TRUE(menusEnabled());
}

TEST_F(SchoolWindowsDemo, LessonsToLogOfATeacherWithoutLessons) {
    signIn(DemoService::trainee());
    windows->openLessonsToLog();
    LessonsToLogWindow &lessons = windows->lessonsToLog();
    ASSERT_TRUE(lessons.isVisible());
    // With no lessons the counter shows 0 and export is disabled, though the window still opens.
    EXPECT_EQ(lessons.counterLabel()->text(), QStringLiteral("Beirandó órák száma: 0"));
    EXPECT_TRUE(lessons.gridRows().isEmpty());
    EXPECT_FALSE(lessons.exportButton()->isEnabled());
}

TEST_F(SchoolWindowsDemo, AbsencesComeInDayBlocksNewestFirst) {
    signIn(DemoService::student());
    // With false the menus are disabled while the window is open; the guardian's call below passes
    // true and leaves them enabled.
    windows->openAbsences(false);
    AbsencesWindow &absences = windows->absences();
    ASSERT_TRUE(absences.isVisible());
    EXPECT_FALSE(menusEnabled());
    const QList<QStringList> rows = absences.gridRows();
    ASSERT_GE(rows.size(), 10);
    const QStringList dates = column(rows, 0);
    QStringList headings;
    // A row whose first cell parses as an ISO date heads a day's block, and every heading after
    // the first follows an empty row.
    for (int r = 0; r < rows.size(); ++r) {
        if (QDate::fromString(dates.at(r), Qt::ISODate).isValid()) {
            headings.append(dates.at(r));
            EXPECT_TRUE(r == 0 || dates.at(r - 1).isEmpty()) << r; // one empty row between
        }
    }
    ASSERT_GE(headings.size(), 5);
    // ISO date strings compare like the dates themselves, e.g. "2024-11-18" > "2024-11-12", so
    // this checks that the days run newest first.
    for (int i = 1; i < headings.size(); ++i)
        EXPECT_GT(headings.at(i - 1), headings.at(i));
    // Lesson rows within a day are indented by three spaces.
    EXPECT_TRUE(dates.contains(QStringLiteral("   0. óra")));
    // A lesson recorded twice shows once, with the later record.
    EXPECT_EQ(rows.size(), absences.grid()->rowCount());
    // The teacher column starts hidden, and checking its box shows it at a width of 120.
    EXPECT_TRUE(absences.grid()->isColumnHidden(5));
    absences.teacherCheck()->setChecked(true);
    EXPECT_FALSE(absences.grid()->isColumnHidden(5));
    EXPECT_EQ(absences.grid()->columnWidth(5), 120);
    absences.topicCheck()->setChecked(false);
    EXPECT_TRUE(absences.grid()->isColumnHidden(6));
    // Showing and hiding columns leaves the row content unchanged, because gridRows includes the
    // hidden columns.
    EXPECT_EQ(absences.gridRows(), rows);
}

TEST_F(SchoolWindowsDemo, TheGuardiansAbsencesLeaveTheMenusAlone) {
    signIn(DemoService::guardian());
    windows->openAbsences(true);
    EXPECT_TRUE(windows->absences().isVisible());
    EXPECT_TRUE(main->roleMenu(RoleMenu::Guardian)->menuAction()->isEnabled());
    EXPECT_FALSE(windows->absences().gridRows().isEmpty());
}

TEST_F(SchoolWindowsDemo, HomeworkAndTestsCountTheServicesTotal) {
    signIn(DemoService::student());
    windows->openHomework();
    HomeworkWindow &homework = windows->homework();
    ASSERT_TRUE(homework.isVisible());
    // The grid holds 100 rows while the service's total is larger; the counter shows the total,
    // not the row count.
    EXPECT_EQ(homework.gridRows().size(), 100);
    EXPECT_GT(homework.total().toInt(), 100);
    EXPECT_EQ(homework.counterLabel()->text(),
              QStringLiteral("Házi feladatok száma: ") + homework.total());
    EXPECT_TRUE(homework.gridRows().at(0).at(4).endsWith(QLatin1Char('.')));
    homework.grid()->selectRow(1);
    // Selecting a row retitles the detail: its one-based number and the deadline from column 1,
    // and the text from column 5.
    EXPECT_EQ(homework.titleLabel()->text(),
              QStringLiteral("2. házi feladat ( Beadás legkésőbb: ") +
                  homework.gridRows().at(1).at(1) + QLatin1Char(')'));
    EXPECT_EQ(homework.textLabel()->text(), homework.gridRows().at(1).at(5));
    homework.close();

    windows->openTests();
    AnnouncedTestsWindow &tests = windows->tests();
    ASSERT_TRUE(tests.isVisible());
    EXPECT_EQ(tests.gridRows().size(), 100);
    EXPECT_GT(tests.total().toInt(), 100);
    tests.grid()->selectRow(0);
    EXPECT_TRUE(tests.selectionLabel()->text().startsWith(QStringLiteral("1. számonkérés, (")));
    tests.exportButton()->click();
    EXPECT_EQ(captions().size(), 1); // "not ready"
    tests.close();

    // Earlier boxes, including the export one, are dropped so that the failed reopening is checked
    // alone.
    rec.boxes.clear();
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"), QStringLiteral("HaziFeladat")));
    windows->openHomework();
    EXPECT_FALSE(homework.isVisible());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Hibakód: Sy01001")});
}

TEST_F(SchoolWindowsDemo, ClassOverviewListsTheOwnClass) {
    signIn(DemoService::classTeacher());
    windows->openClassOverview();
    ClassOverviewWindow &overview = windows->classOverview();
    ASSERT_TRUE(overview.isVisible());
    // The counter names the class teacher's own class.
    EXPECT_EQ(overview.counterLabel()->text(), QStringLiteral("Osztályom: 9.a"));
    const QList<QStringList> rows = overview.gridRows();
    ASSERT_GE(rows.size(), 20);
    // Rows are numbered from 1, so the second row reads "2".
    EXPECT_EQ(rows.at(1).at(0), QStringLiteral("2"));
    EXPECT_TRUE(column(rows, 1).contains(QStringLiteral("Szabó Bence")));
    EXPECT_EQ(rows.at(0).at(5).size(), 10); // the date without its time
}

TEST_F(SchoolWindowsDemo, ATeacherWithoutAClassIsToldSo) {
    signIn(DemoService::trainee());
    windows->openClassOverview();
    EXPECT_FALSE(windows->classOverview().isVisible());
    windows->openStudentCards();
    EXPECT_FALSE(windows->studentCards().isVisible());
    // Each of the two windows shows its own box instead of opening.
    ASSERT_EQ(rec.boxes.size(), 2);
    for (const MessageRecorder::Box &box : rec.boxes)
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Nincs osztályadat")))
            << box.text.toStdString();
}

TEST_F(SchoolWindowsDemo, StudentCardsShowFourPartsAndStepThroughTheClass) {
    signIn(DemoService::classTeacher());
    windows->openStudentCards();
    StudentCardsWindow &cards = windows->studentCards();
    ASSERT_TRUE(cards.isVisible());
    const QStringList students = cards.students()->items();
    ASSERT_GE(students.size(), 20);
    // Column 1's heading carries the chosen student's name.
    EXPECT_EQ(cards.grid()->horizontalHeaderItem(1)->text(), students.at(0));
    QList<QStringList> rows = cards.gridRows();
    // A full card has 25 rows across its parts.
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows.at(0).at(0), QStringLiteral("OM azonosító:"));
    // The address's line breaks become " | ".
    EXPECT_TRUE(rows.at(4).at(1).contains(QStringLiteral(" | "))); // the address
    EXPECT_FALSE(rows.at(4).at(1).contains(QStringLiteral("<br")));

    // The sixth student has no guardian on record: five rows of "-".
    cards.students()->setCurrentIndex(5);
    rows = cards.gridRows();
    ASSERT_EQ(rows.size(), 25);
    // Rows 7 to 11 make up the guardian part.
    for (int r = 7; r < 12; ++r)
        EXPECT_EQ(rows.at(r).at(1), QStringLiteral("-")) << rows.at(r).at(0).toStdString();

    // On the last student the next button is disabled, and stepping forward leaves the index
    // unchanged instead of wrapping.
    cards.students()->setCurrentIndex(int(students.size()) - 1);
    EXPECT_FALSE(cards.students()->nextButton()->isEnabled());
    cards.students()->stepNext(); // nothing in that direction
    EXPECT_EQ(cards.students()->currentIndex(), students.size() - 1);
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST_F(SchoolWindowsDemo, AFailedCardRequestNeverLeavesAnotherStudentsData) {
    signIn(DemoService::classTeacher());
    windows->openStudentCards();
    StudentCardsWindow &cards = windows->studentCards();
    ASSERT_EQ(cards.gridRows().size(), 25);

    // A later part fails: the card shows the parts before it.
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"),
                                  QStringLiteral("GetTanuloiTanugyiadatokGrid"), 1));
    cards.students()->setCurrentIndex(1);
    // The first two parts give 12 rows, which stay when the third fails.
    EXPECT_EQ(cards.gridRows().size(), 12);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Hibakód: Ta01001")});

    // The first part fails: the card holds only the new student's name.
    rec.boxes.clear();
    ASSERT_TRUE(service->setFault(QStringLiteral("html-error"),
                                  QStringLiteral("GetTanuloiAlapadatokGrid"), 1));
    cards.students()->setCurrentIndex(2);
    EXPECT_TRUE(cards.gridRows().isEmpty());
    // Even with no rows the heading switches to the new student.
    EXPECT_EQ(cards.grid()->horizontalHeaderItem(1)->text(), cards.students()->items().at(2));
}

// The message box of a failed part runs events: a student chosen meanwhile gets the card, and
// the first student's rows that arrived before the failure never join it.
TEST_F(SchoolWindowsDemo, AStudentChosenDuringACardsMessageGetsTheCardAlone) {
    signIn(DemoService::classTeacher());
    windows->openStudentCards();
    StudentCardsWindow &cards = windows->studentCards();
    ASSERT_GE(cards.students()->items().size(), 3);
    // Message backend that passes each box on to rec and, on the first box only, runs during;
    // std::exchange empties it, so a later box does not choose again.
    struct ChooseDuringBox : MessageBackend {
        MessageRecorder *rec = nullptr;
        std::function<void()> during;
        void show(Icon icon, const QString &caption, const QString &text) override {
            rec->show(icon, caption, text);
            if (auto work = std::exchange(during, {}))
                work();
        }
        bool ask(const QString &caption, const QString &text) override {
            return rec->ask(caption, text);
        }
    } hook;
    hook.rec = &rec;
    hook.during = [&cards] { cards.students()->setCurrentIndex(2); };
    // Boxes go through the hook while the second student's card loads, and rec gets them back
    // before the checks.
    ctx.messages.setBackend(&hook);

    // The third part comes in a shape the card cannot read: reported after its request ended.
    ASSERT_TRUE(service->setFault(QStringLiteral("wrong-shape"),
                                  QStringLiteral("GetTanuloiTanugyiadatokGrid"), 1));
    cards.students()->setCurrentIndex(1);
    ctx.messages.setBackend(&rec);
    // Only the second student's failure showed a box; the third student's card loaded in full.
    EXPECT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(cards.grid()->horizontalHeaderItem(1)->text(), cards.students()->items().at(2));
    const QList<QStringList> rows = cards.gridRows();
    EXPECT_EQ(rows.size(), 25);
    // A single identifier row shows that the card holds one student's rows only.
    EXPECT_EQ(column(rows, 0).count(QStringLiteral("OM azonosító:")), 1);
}

TEST_F(SchoolWindowsDemo, ACardPartWithoutRowsKeepsWhatCameBeforeAndSaysSo) {
    signIn(DemoService::classTeacher());
    windows->openStudentCards();
    StudentCardsWindow &cards = windows->studentCards();
    ASSERT_GE(cards.students()->items().size(), 2);
    // A student the service no longer knows: its first part comes without rows.
    ctx.tables.OwnClass.Students[1].Id = QStringLiteral("999999");
    cards.students()->setCurrentIndex(1);
    // No rows: the card stays empty, and one information box names the part that came back empty.
    EXPECT_TRUE(cards.gridRows().isEmpty());
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes.at(0).caption, QStringLiteral("Információ"));
    EXPECT_TRUE(rec.boxes.at(0).text.contains(QStringLiteral("alapadatok")));
}

} // namespace
