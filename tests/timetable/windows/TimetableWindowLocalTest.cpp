/*
 * Exercises the timetable windows held by a TimetableWindowSet with no service behind them. Only
 * what happens before a week is loaded is tested: font commands, the week and name selectors, the
 * export and bulk buttons, the bulk dialog and closing. LocalFixture routes app messages to a
 * recorder and records each flag the set passes to its role-menu callback. ScriptedDialogs
 * supplies the answers of font and modal dialogs.
 */
#include "WindowTestSupport.h"

#include "app/AppContext.h"
#include "base/gui/PreviousNextChooser.h"
#include "support/MessageRecorder.h"
#include "timetable/gui/AdminTimetableDialog.h"
#include "timetable/gui/ClassTimetableWindow.h"
#include "timetable/gui/OwnTimetableWindow.h"
#include "timetable/gui/RoomTimetableWindow.h"
#include "timetable/gui/TeacherTimetableWindow.h"
#include "timetable/gui/TimetableTableDialog.h"
#include "timetable/gui/TimetableWindowSet.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Windows without a service: what they do before and without a loaded week.
struct LocalFixture {
    MessageRecorder rec;
    AppContext ctx;
    ScriptedDialogs dialogs;
    QList<bool> roleMenus;
    // Declared after ctx, dialogs and roleMenus so all three exist when the set is built over
    // them; the callback appends each enable flag the set reports.
    TimetableWindowSet windows{ctx, ctx.timetable, dialogs,
                               [this](bool enabled) { roleMenus.append(enabled); }};
    // Message boxes land in rec.boxes, where the tests count and read them.
    LocalFixture() { ctx.messages.setBackend(&rec); }
};

// Three weeks with the second one marked current.
SchoolWeeks ThreeWeeks() {
    SchoolWeeks weeks;
    weeks.SchoolWeekList = {QStringLiteral("1. hét"), QStringLiteral("2. hét"),
                            QStringLiteral("3. hét")};
    weeks.SchoolWeekDates = {{QStringLiteral("2024-09-02"), QStringLiteral("2024-09-07")},
                             {QStringLiteral("2024-09-09"), QStringLiteral("2024-09-14")},
                             {QStringLiteral("2024-09-16"), QStringLiteral("2024-09-21")}};
    weeks.CurrentWeekIndex = 1;
    return weeks;
}

TEST(TimetableWindowLocal, TextBoxFontCommandsAreClampedAndKeptInDisplay) {
    struct Case {
        const char *display;
        const char *command;
        std::optional<QFont> chosen;
        int size;
        const char *stored; // nothing stored when empty
    };
    // Display holds the day-list font as family, size and a third field that every command keeps.
    // Sizes stay within 7..20: one step up from 19 gives 20, and at 20 the size stays. A chosen 30
    // is stored as 20 and a chosen 5 as 7. A cancelled chooser keeps size 12 and leaves the
    // setting as it was.
    const Case cases[] = {
        {"Arial,19,0", "Betűméret növelése", std::nullopt, 20, "Arial,20,0"},
        {"Arial,20,2", "Betűméret növelése", std::nullopt, 20, "Arial,20,2"},
        {"Arial,8,1", "Betűméret csökkentése", std::nullopt, 7, "Arial,7,1"},
        {"Arial,7,0", "Betűméret csökkentése", std::nullopt, 7, "Arial,7,0"},
        {"Arial,12,0", "Font beállítása", QFont(QStringLiteral("Courier"), 30), 20, "Courier,20,0"},
        {"Arial,12,0", "Font beállítása", QFont(QStringLiteral("Courier"), 5), 7, "Courier,7,0"},
        {"Arial,12,0", "Font beállítása", QFont(QStringLiteral("Courier"), 14), 14, "Courier,14,0"},
        {"Arial,12,0", "Font beállítása", std::nullopt, 12, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.display) + " " + c.command);
        LocalFixture f;
        f.ctx.settings.Display = QString::fromLatin1(c.display);
        f.dialogs.font = c.chosen;
        TeacherTimetableWindow &w = f.windows.teacher();
        QAction *command = Command(w, QString::fromUtf8(c.command));
        ASSERT_NE(command, nullptr);
        command->trigger();
        EXPECT_EQ(w.dayListBox()->font().pointSize(), c.size);
        EXPECT_EQ(f.ctx.settings.Display,
                  *c.stored ? QString::fromLatin1(c.stored) : QString::fromLatin1(c.display));
    }
}

TEST(TimetableWindowLocal, FontKeysAndTheTableViewAreOfferedInEveryWindow) {
    LocalFixture f;
    // The four window kinds share the TimetableWindow base. Each offers the same F4, F2 and F3
    // font shortcuts, the table view command, the hint tooltip, the close caption and a read-only
    // day list.
    for (TimetableWindow *w : {static_cast<TimetableWindow *>(&f.windows.own()),
                               static_cast<TimetableWindow *>(&f.windows.teacher()),
                               static_cast<TimetableWindow *>(&f.windows.classes()),
                               static_cast<TimetableWindow *>(&f.windows.room())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(Command(*w, QStringLiteral("Betűméret növelése"))->shortcut(),
                  QKeySequence(Qt::Key_F4));
        EXPECT_EQ(Command(*w, QStringLiteral("Betűméret csökkentése"))->shortcut(),
                  QKeySequence(Qt::Key_F2));
        EXPECT_EQ(Command(*w, QStringLiteral("Font beállítása"))->shortcut(),
                  QKeySequence(Qt::Key_F3));
        EXPECT_EQ(Command(*w, QStringLiteral("Táblázatos megtekintés")), w->tableViewAction());
        EXPECT_EQ(w->hintImage()->toolTip(), QStringLiteral("Használja a jobb egérgombot is!"));
        EXPECT_EQ(w->closeButton()->text(), QStringLiteral("&Ablak bezárása"));
        EXPECT_TRUE(w->dayListBox()->isReadOnly());
    }
    EXPECT_EQ(f.windows.own().tableButton()->objectName(), QStringLiteral("sbTablazatView"));
    EXPECT_EQ(f.windows.room().tableButton()->objectName(), QStringLiteral("SpeedButton8"));
    EXPECT_EQ(f.windows.own().windowTitle(), QStringLiteral("Órarendem"));
    EXPECT_EQ(f.windows.classes().windowTitle(), QStringLiteral("Órarend"));
}

TEST(TimetableWindowLocal, WeekSelectorIsFilledOnceAndArrowsFollowTheEnds) {
    LocalFixture f;
    ClassTimetableWindow &w = f.windows.classes();
    // fillWeeks selects CurrentWeekIndex, here the middle week, so both arrows start enabled.
    w.fillWeeks(ThreeWeeks());
    ASSERT_EQ(w.weekChooser()->count(), 3);
    EXPECT_EQ(w.weekChooser()->currentIndex(), 1);
    EXPECT_TRUE(w.previousWeekButton()->isEnabled());
    EXPECT_TRUE(w.nextWeekButton()->isEnabled());

    // No class chosen: the arrows page, but nothing is loaded.
    w.nextWeekButton()->click();
    // At the last week the next arrow disables, and showNextWeek leaves the index at 2.
    EXPECT_EQ(w.weekChooser()->currentIndex(), 2);
    EXPECT_FALSE(w.nextWeekButton()->isEnabled());
    w.showNextWeek();
    EXPECT_EQ(w.weekChooser()->currentIndex(), 2);
    w.previousWeekButton()->click();
    w.previousWeekButton()->click();
    EXPECT_EQ(w.weekChooser()->currentIndex(), 0);
    EXPECT_FALSE(w.previousWeekButton()->isEnabled());
    EXPECT_EQ(w.stepWeek(0), 0);
    EXPECT_TRUE(w.dayListLines().isEmpty());
    // No message box appears, because without a class the paging loads nothing.
    EXPECT_TRUE(f.rec.boxes.isEmpty());

    // A later opening keeps the user's week, even with another current week.
    SchoolWeeks later = ThreeWeeks();
    later.CurrentWeekIndex = 2;
    later.SchoolWeekList[0] = QStringLiteral("changed");
    // The second fill neither rebuilds the list nor moves the selection: the first item keeps its
    // old text and the index stays at 0.
    w.fillWeeks(later);
    EXPECT_EQ(w.weekChooser()->currentIndex(), 0);
    EXPECT_EQ(w.weekChooser()->itemText(0), QStringLiteral("1. hét"));
}

TEST(TimetableWindowLocal, NameSelectorsFillOnceWithNoSelection) {
    LocalFixture f;
    f.ctx.tables.TeacherNames = {QStringLiteral("Ács Anna"), QStringLiteral("Béres Béla")};
    f.ctx.tables.TeacherTable = {{QStringLiteral("Ács Anna (AA)"), QStringLiteral("Ács Anna"),
                                  QStringLiteral("AA"), QStringLiteral("11")},
                                 {QStringLiteral("Béres Béla (BB)"), QStringLiteral("Béres Béla"),
                                  QStringLiteral("BB"), QStringLiteral("12")}};
    f.ctx.tables.ClassGroupNames = {QStringLiteral("9.a"), QStringLiteral("9.b"),
                                    QStringLiteral("9.a angol")};
    TeacherTimetableWindow &teachers = f.windows.teacher();
    // fillNames loads TeacherNames, and ClassGroupNames for the class window, with no current
    // item.
    teachers.fillNames();
    ClassTimetableWindow &classes = f.windows.classes();
    classes.fillNames();
    EXPECT_EQ(teachers.nameSelector()->count(), 2);
    EXPECT_EQ(teachers.nameSelector()->currentIndex(), -1);
    EXPECT_EQ(classes.nameSelector()->count(), 3);
    EXPECT_EQ(classes.nameSelector()->currentIndex(), -1);

    // Without a teacher there is no table to show, not even the grid another window built.
    teachers.fillWeeks(ThreeWeeks());
    EXPECT_FALSE(teachers.tableButton()->isEnabled());
    EXPECT_FALSE(teachers.tableViewAction()->isEnabled());
    teachers.showTableView();
    EXPECT_TRUE(f.dialogs.modalTitles.isEmpty());

    // Picking a name enables the table button; its click opens one modal whose title joins a fixed
    // prefix and the selected name.
    teachers.nameSelector()->setCurrentIndex(1);
    EXPECT_EQ(teachers.selectedName(), QStringLiteral("Béres Béla"));
    EXPECT_TRUE(teachers.tableButton()->isEnabled());
    teachers.tableButton()->click();
    EXPECT_EQ(f.dialogs.modalTitles, QStringList{QStringLiteral("Tanár órarend: Béres Béla")});

    f.ctx.tables.TeacherNames.append(QStringLiteral("Cseh Csaba"));
    // A second fillNames ignores the appended name and keeps the selection, so each list is filled
    // once.
    teachers.fillNames();
    EXPECT_EQ(teachers.nameSelector()->count(), 2);
    EXPECT_EQ(teachers.nameSelector()->currentIndex(), 1);
}

TEST(TimetableWindowLocal, ExportButtonFollowsTheDayListAndWaitsForTheExport) {
    LocalFixture f;
    // The own timetable can always be exported, the others once a week is shown.
    EXPECT_TRUE(f.windows.own().exportButton()->isEnabled());
    EXPECT_FALSE(f.windows.teacher().exportButton()->isEnabled());
    EXPECT_FALSE(f.windows.room().exportButton()->isEnabled());

    // Without an exporter the click reports Messages::notReadyText in a single box.
    f.windows.own().exportButton()->click();
    ASSERT_EQ(f.rec.boxes.size(), 1);
    EXPECT_EQ(f.rec.boxes[0].text, Messages::notReadyText);

    RecordingExporter exporter;
    f.windows.setExporter(&exporter);
    f.ctx.session.userFullName = QStringLiteral("Kiss Éva");
    // With an exporter, the own timetable opens export kind 0 under the session's full name, and
    // no further box appears.
    f.windows.own().exportButton()->click();
    ASSERT_EQ(exporter.opened.size(), 1);
    EXPECT_EQ(exporter.opened[0].printName, QStringLiteral("Kiss Éva"));
    EXPECT_EQ(exporter.opened[0].kind, 0);
    EXPECT_EQ(f.rec.boxes.size(), 1);
}

TEST(TimetableWindowLocal, BulkButtonOnlyForBulkCommandsWithAnExport) {
    struct Case {
        bool bulk;
        bool exporter;
        bool shown;
    };
    // The four combinations of bulk mode and exporter; only both together show the bulk button, in
    // each of the three windows.
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case &c : cases) {
        // Traces the case as a number from 0 to 3, with bulk as the high bit.
        SCOPED_TRACE(c.bulk * 2 + c.exporter);
        LocalFixture f;
        RecordingExporter exporter;
        if (c.exporter)
            f.windows.setExporter(&exporter);
        for (TimetableWindow *w : {static_cast<TimetableWindow *>(&f.windows.teacher()),
                                   static_cast<TimetableWindow *>(&f.windows.classes()),
                                   static_cast<TimetableWindow *>(&f.windows.room())}) {
            w->setBulkMode(c.bulk);
            EXPECT_EQ(!w->bulkExportButton()->isHidden(), c.shown) << w->objectName().toStdString();
            EXPECT_FALSE(w->bulkExportButton()->isEnabled()); // no day list yet
        }
    }
}

TEST(TimetableWindowLocal, BulkDialogTextsAndListFromTheNameSelector) {
    struct Case {
        int target;
        const char *text;
    };
    const Case cases[] = {
        {0, "MS Excel"},       {1, "MS Word"},           {2, "Nyomtató"}, {3, "TXT file"},
        {4, "Adobe PDF file"}, {5, "Naptárfájl (.ics)"}, {-1, " - "},     {6, " - "}};
    // Targets 0 to 5 each name an export target, and any other index gives " - "; the two lines
    // are joined by a carriage return, not a newline.
    for (const Case &c : cases)
        EXPECT_EQ(AdminTimetableDialog::targetText(c.target),
                  QStringLiteral("Exportálási beállítások:\rCél: ") + QString::fromUtf8(c.text));

    LocalFixture f;
    RecordingExporter exporter;
    f.windows.setExporter(&exporter);
    f.ctx.tables.ClassGroupNames = {QStringLiteral("9.a"), QStringLiteral("9.b")};
    f.windows.classes().fillNames();
    AdminTimetableDialog &bulk = f.windows.bulk();
    EXPECT_EQ(bulk.windowTitle(), QStringLiteral("Tömeges exportálás"));
    EXPECT_EQ(bulk.warningLabel()->text(),
              QStringLiteral("Figyelem!\n\nElőször nézze meg a nyomtatási beállításokat!"));
    // fillFrom copies the window's name selector into an unchecked list.
    bulk.fillFrom(f.windows.classes());
    ASSERT_EQ(bulk.nameList()->count(), 2);
    EXPECT_EQ(bulk.nameList()->item(1)->text(), QStringLiteral("9.b"));
    EXPECT_EQ(bulk.nameList()->item(1)->checkState(), Qt::Unchecked);
    // With no name checked, startExport hands nothing to the exporter.
    bulk.startExport();
    EXPECT_TRUE(exporter.exported.isEmpty());

    // The own timetable has no names to export.
    bulk.fillFrom(f.windows.own());
    EXPECT_EQ(bulk.nameList()->count(), 0);
}

TEST(TimetableWindowLocal, ClosingHidesTheWindowAndStoresItsRule) {
    LocalFixture f;
    RoomTimetableWindow &w = f.windows.room();
    // Index 2 picks the settings slot the closing window writes its rule into.
    w.setCutRuleIndex(2);
    f.windows.view().applyCutRuleString(CutRuleClass);
    w.show();
    // Closing hides the window rather than destroying it. The set still returns the same object,
    // the role-menu callback gets true once, and the view's current rule string is stored in
    // Vagas[2].
    w.close();
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(&f.windows.room(), &w);
    EXPECT_EQ(f.roleMenus, QList<bool>{true});
    EXPECT_EQ(f.ctx.settings.Vagas[2], CutRuleClass);
    // Slot 0 still holds CutRuleTeacher after the room window closes.
    EXPECT_EQ(f.ctx.settings.Vagas[0], CutRuleTeacher);
}

} // namespace
