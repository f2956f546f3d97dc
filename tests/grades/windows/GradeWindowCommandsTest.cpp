// The grade windows' own commands, without the service: fonts and the settings they keep,
// the pop-up check marks, the export button.
#include "app/AppContext.h"
#include "base/gui/DialogSeam.h"
#include "grades/StudentGrades.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassAveragesWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeExportSink.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GroupGradesTableDialog.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "grades/gui/StudentGradesView.h"
#include "grades/windows/GroupSheet.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// chooseFont returns whatever `font` holds at that moment, so a test sets it before triggering a
// font command. showModal returns at once, so windows that open dialogs never block the test.
struct ScriptedDialogs : DialogSeam {
    std::optional<QFont> font;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return font; }
    void showModal(QDialog &) override {}
};

// What the windows hand to the export.
struct RecordingSink : GradeExportSink {
    QStringList lines;
    void groupGrades(GroupGradesWindow &) override {}
    void atRisk(const QStringList &shown) override { lines = shown; }
    void ownGrades(const QStringList &shown, const QList<QStringList> &) override { lines = shown; }
    void classStudentGrades(const QStringList &shown, const QList<QStringList> &,
                            const QString &) override {
        lines = shown;
    }
    void gradeStatistics(GradeStatisticsWindow &) override {}
};

// Finds a widget's action by its exact visible text and returns nullptr when there is none.
// Callers call trigger() on the result without a check, so the text must match exactly.
QAction *Command(const QWidget &owner, const QString &text) {
    for (QAction *action : owner.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class GradeWindowCommands : public ::testing::Test {
protected:
    // Routes message boxes to rec so tests can count and read them. The starting Display value
    // gives the family and a point size of 19.
    void SetUp() override {
        ctx.messages.setBackend(&rec);
        ctx.settings.Display = QStringLiteral("Liberation Sans,19,0");
    }
    AppContext ctx;
    MessageRecorder rec;
    ScriptedDialogs dialogs;
};

// The list windows keep their font in "Display", within 7 .. 20; the per-student window and
// the student tables never store theirs.
TEST_F(GradeWindowCommands, FontCommandsAndTheDisplaySetting) {
    GroupGradesWindow group(ctx, ctx.grades, dialogs);
    // Three increases from 19 end at 20 (19 to 20, then held at the upper limit).
    for (int i = 0; i < 3; ++i)
        Command(group, QStringLiteral("Betűméret növelése"))->trigger();
    EXPECT_EQ(ctx.settings.Display, QStringLiteral("Liberation Sans,20,0"));
    // A chosen size of 3 is raised to the lower limit of 7, and the chosen family is stored with
    // it.
    dialogs.font = QFont(QStringLiteral("Liberation Serif"), 3);
    Command(group, QStringLiteral("Font beállítása"))->trigger();
    EXPECT_EQ(ctx.settings.Display, QStringLiteral("Liberation Serif,7,0"));
    // The table view took the setting when it was made, and stores its own change too.
    Command(group.view(), QStringLiteral("Betűméret növelése"))->trigger();
    EXPECT_EQ(ctx.settings.Display, QStringLiteral("Liberation Sans,20,0"));

    OwnGradesWindow own(ctx, ctx.grades, dialogs);
    // A window built now reads the stored Sans 20.
    EXPECT_EQ(own.gradeText()->font().pointSize(), 20); // the setting as it stands
    Command(own, QStringLiteral("Betűméret csökkentése"))->trigger();
    // Two decreases from 20 store 18.
    Command(own, QStringLiteral("Betűméret csökkentése"))->trigger();
    EXPECT_EQ(ctx.settings.Display, QStringLiteral("Liberation Sans,18,0"));
    const QString kept = ctx.settings.Display;

    ClassStudentGradesWindow student(ctx, ctx.grades, dialogs);
    // This window's changes go to its text box only, so the test compares sizes relative to the
    // starting one.
    const int size = student.gradeText()->font().pointSize();
    student.largerFontButton()->click();
    EXPECT_EQ(student.gradeText()->font().pointSize(), size + 1);
    dialogs.font = QFont(QStringLiteral("Liberation Mono"), 28);
    // A chosen size of 28 is kept, above the limit of 20 that the list windows apply.
    student.fontDialogButton()->click();
    EXPECT_EQ(student.gradeText()->font().pointSize(), 28); // its font dialog is not limited
    // The own-grades table view changes its font without writing Display.
    Command(own.view(), QStringLiteral("Betűméret növelése"))->trigger();
    EXPECT_EQ(ctx.settings.Display, kept);

    GradeStatisticsWindow stat(ctx, ctx.grades, dialogs);
    // Display holds 18 at this point, so one increase gives the statistics grid 19 while the
    // setting stays unchanged.
    Command(stat, QStringLiteral("Betűméret növelése"))->trigger();
    EXPECT_EQ(stat.studentGrid()->font().pointSize(), 19);
    EXPECT_EQ(ctx.settings.Display, kept);
}

TEST_F(GradeWindowCommands, PopupCheckMarksFollowTheirBoxes) {
    GroupGradesWindow group(ctx, ctx.grades, dialogs);
    EXPECT_TRUE(group.autoTableCheck()->isChecked());
    // The menu command flips the check box.
    group.autoTableCommand()->trigger();
    EXPECT_FALSE(group.autoTableCheck()->isChecked());
    group.autoTableCheck()->setChecked(true);
    // aboutToShow is emitted by hand; it copies the box's state back to the command's check mark.
    emit group.popup()->aboutToShow();
    EXPECT_TRUE(group.autoTableCommand()->isChecked());

    AtRiskStudentsWindow atRisk(ctx, ctx.grades, dialogs);
    EXPECT_FALSE(atRisk.withoutGradesCheck()->isChecked());
    // The at-risk command starts unchecked and checks its box.
    atRisk.withoutGradesCommand()->trigger();
    EXPECT_TRUE(atRisk.withoutGradesCheck()->isChecked());
    // Without a workbook there is nobody at risk.
    EXPECT_EQ(atRisk.lines(), QStringList{QStringLiteral("Nincs bukásra álló diák!")});
}

// Names and texts from the service may hold no-break spaces; the exports take the lines as
// built, not as the text box gives them back.
TEST_F(GradeWindowCommands, ExportsTakeTheLinesAsBuilt) {
    QTemporaryDir dir;
    // InitPathsAndTemplates derives the workbook paths from the temp folder, so WriteWorkbook puts
    // the sheet exactly where the windows read it.
    ctx.folders.tempFolder = dir.path() + QLatin1Char('/');
    ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
    RecordingSink sink;

    // One group sheet whose title and student name hold no-break spaces, with an average of 1,50.
    ASSERT_TRUE(
        WriteWorkbook(ctx.runner.files().teacherGradeWorkbook,
                      {GroupSheet(L("1 9.a\u00A0fizika"), L("Kiss\u00A0Ádám"), L("1,50"))}));
    AtRiskStudentsWindow atRisk(ctx, ctx.grades, dialogs);
    atRisk.setExportSink(&sink);
    // evaluate reads the workbook and builds the lines; the button then hands those same lines to
    // the sink.
    atRisk.evaluate();
    atRisk.exportButton()->click();
    // The group title, the student indented with their average, the group's count, two
    // single-space lines, and the overall count.
    const QStringList atRiskLines{L("1 9.a\u00A0fizika"),
                                  L("  Kiss\u00A0Ádám ( Átlaga: 1,50 )"),
                                  L("Bukásra állók száma a csoportban: 1"),
                                  L(" "),
                                  L(" "),
                                  L("Bukásra állók száma összesen: 1")};
    EXPECT_EQ(sink.lines, atRiskLines);
    EXPECT_EQ(atRisk.lines(), atRiskLines);

    // Lines with no-break spaces and an empty Table, given straight to showReport.
    const StudentGradeReport report{
        {L("**** Fizika"), L("   Jegy: 5 (100%), Newton\u00A0törvényei, 2025.\u00A009.\u00A012."),
         QString(), L("**** Kémia")},
        {}};
    OwnGradesWindow own(ctx, ctx.grades, dialogs);
    ClassStudentGradesWindow student(ctx, ctx.grades, dialogs);
    // Both windows share the StudentGradesWindow base. Each gets a fresh sink list, so a leftover
    // from the previous window cannot pass the check.
    for (StudentGradesWindow *window :
         std::initializer_list<StudentGradesWindow *>{&own, &student}) {
        sink.lines.clear();
        window->setExportSink(&sink);
        window->showReport(report);
        window->exportButton()->click();
        EXPECT_EQ(sink.lines, report.Lines) << window->objectName().toStdString();
        EXPECT_EQ(window->textLines(), report.Lines);
    }
}

TEST_F(GradeWindowCommands, ExportIsNotReadyYet) {
    // None of these windows has an export sink set.
    GroupGradesWindow group(ctx, ctx.grades, dialogs);
    AtRiskStudentsWindow atRisk(ctx, ctx.grades, dialogs);
    GradeStatisticsWindow stat(ctx, ctx.grades, dialogs);
    for (QPushButton *button : {group.exportButton(), atRisk.exportButton(), stat.exportButton()})
        button->click();
    // One message box per button, each with notReadyText.
    ASSERT_EQ(rec.boxes.size(), 3);
    for (const MessageRecorder::Box &box : rec.boxes)
        EXPECT_EQ(box.text, Messages::notReadyText);
}

} // namespace

// A workbook past the reader's limits is told when a window reads it, not shown as empty.
TEST_F(GradeWindowCommands, AWorkbookPastTheReadLimitsIsToldNotShownEmpty) {
    // Writes one sheet more than WorkbookReadLimits allows, each sheet holding a single cell, into
    // both the teacher grade workbook and the class statistics workbook.
    QTemporaryDir dir;
    ctx.folders.tempFolder = dir.path() + QLatin1Char('/');
    ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
    QList<WorkbookSheet> sheets;
    for (int k = 1; k <= WorkbookReadLimits().sheets + 1; ++k)
        sheets.append({QStringLiteral("%1 lap").arg(k), {{L("x")}}});
    ASSERT_TRUE(WriteWorkbook(ctx.runner.files().teacherGradeWorkbook, sheets));
    ASSERT_TRUE(WriteWorkbook(ctx.runner.files().classStatsWorkbook, sheets));
    // The reader's own limit message is the text every window is expected to show.
    const QString text = TMibReadXlsx(ctx.runner.files().teacherGradeWorkbook).LimitText();
    ASSERT_TRUE(text.startsWith(L("A munkafüzetnek túl sok munkalapja van.")));

    GroupGradesWindow group(ctx, ctx.grades, dialogs);
    GradeStatisticsWindow statistics(ctx, ctx.grades, dialogs);
    ClassAveragesWindow averages(ctx, ctx.grades, dialogs);
    // Each entry pairs a trace label with the call that makes that window read its workbook.
    const std::pair<const char *, std::function<void()>> windows[] = {
        {"Csoport jegyei", [&] { group.fillGroups(); }},
        {"Statisztika", [&] { statistics.fillSheets(); }},
        {"Osztályátlagok", [&] { averages.fill(); }},
    };
    for (const auto &[name, open] : windows) {
        SCOPED_TRACE(name);
        // Boxes are cleared before each window, so each one must raise exactly one error box by
        // itself.
        rec.boxes.clear();
        open();
        ASSERT_EQ(rec.boxes.size(), 1);
        EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Error);
        EXPECT_EQ(rec.boxes[0].text, text);
    }
}
