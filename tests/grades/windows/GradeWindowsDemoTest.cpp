// The grade windows opened by their menu commands against the demo service, for each role.
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "grades/GradeDiagram.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassAveragesWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeChartDialog.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GradeWindowSet.h"
#include "grades/gui/GroupGradesTableDialog.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "grades/gui/StudentGradesView.h"
#include "grades/windows/GroupSheet.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/Utf8Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Handed to the demo service as its today through serviceArguments, so every test runs against the
// same date.
const QDate demoToday(2025, 3, 12);

// Records the title of each modal dialog instead of showing it, so tests can assert which dialogs
// a window opened and in what order.
struct ScriptedDialogs : DialogSeam {
    std::optional<QFont> font;
    QStringList modalTitles;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return font; }
    void showModal(QDialog &dialog) override { modalTitles.append(dialog.windowTitle()); }
};

// The suite template takes this class as its parameter and reads the demo arguments from
// serviceArguments.
class GradeWindowsDemo : public DemoWindowsSuite<GradeWindowsDemo> {
public:
    static QStringList serviceArguments() { return TodayArguments(demoToday); }

protected:
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        // Built after the base SetUp, because it needs ctx and the role menus that the base
        // provides.
        windows = std::make_unique<GradeWindowSet>(ctx, ctx.grades, dialogs, roleMenus());
    }
    void TearDown() override {
        // The window set is destroyed before the base tears down the context it was built on.
        windows.reset();
        DemoWindowsSuite::TearDown();
    }

    // The sign-in request and the role chooser, as the sign-in sequence runs them.
    void signIn(const DemoService::Account &account, Session::Role role) {
        SignInToDemo(ctx, account, role);
        // Clears the sign-in traffic, so requestCount counts only the requests made by the
        // windows.
        service->clearRequests();
    }
    int requestCount() const { return int(service->requests().size()); }
    // The role menus follow "Beállítások" (the settings command) when they are disabled.
    bool setupEnabled() const { return main->action(QStringLiteral("mnSetup"))->isEnabled(); }

    // The own grades: a text block per subject and a table row per subject.
    void checkOwnGrades() {
        windows->openOwnGrades();
        OwnGradesWindow &w = windows->ownGrades();
        ASSERT_TRUE(w.isVisible());
        EXPECT_TRUE(rec.boxes.isEmpty());
        // The first line is a subject heading. The text must include the half-year and January
        // second-half headings and more than ten grade lines.
        const QStringList lines = w.textLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("**** ")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Félév")));
        EXPECT_TRUE(lines.contains(QStringLiteral("január II. félév")));
        EXPECT_GT(lines.filter(QStringLiteral("   Jegy: ")).size(), 10);
        StudentGradesView &view = w.view();
        // One table row per "**** " heading plus the header row. The first subject's name is the
        // heading with its five-character prefix removed.
        EXPECT_EQ(view.rowCount(), lines.filter(QStringLiteral("**** ")).size() + 1);
        EXPECT_EQ(view.cellText(0, 1), lines.first().mid(5));
        EXPECT_EQ(view.cellText(14, 0), QStringLiteral("Átlag"));
        // The settings command stays disabled while a grade window is open.
        EXPECT_FALSE(setupEnabled());
        w.exportButton()->click();
        ASSERT_EQ(rec.boxes.size(), 1);
        EXPECT_EQ(rec.boxes[0].text, Messages::notReadyText);
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<GradeWindowSet> windows;
};

TEST_F(GradeWindowsDemo, GroupGradesListEveryStudentOfTheChosenGroup) {
    signIn(DemoService::teacher(), Session::Teacher);
    windows->openGroupGrades();
    GroupGradesWindow &w = windows->groupGrades();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(rec.boxes.isEmpty());
    ASSERT_GT(w.groupChooser()->count(), 1);
    // At the first group the previous arrow is disabled and the next arrow is enabled.
    EXPECT_EQ(w.groupChooser()->currentIndex(), 0);
    EXPECT_FALSE(w.groupChooser()->previousButton()->isEnabled());
    EXPECT_TRUE(w.groupChooser()->nextButton()->isEnabled());
    // "Automata nyitás" opened the table view at once.
    EXPECT_EQ(dialogs.modalTitles, QStringList{QStringLiteral("Jegyek táblázatos megtekintése")});

    ASSERT_GT(w.rowCount(), 5);
    EXPECT_EQ(w.cellText(1, 0), QStringLiteral("Név"));
    EXPECT_EQ(w.cellText(5, 0), QStringLiteral("Év vége"));
    // The table view has a row per student and nothing after them.
    GroupGradesTableDialog &view = w.view();
    // The dialog has the window's row count and 15 columns. Its column 0 repeats window column 1,
    // and its column 14 repeats window column 3.
    EXPECT_EQ(view.rowCount(), w.rowCount());
    EXPECT_EQ(view.columnCount(), 15);
    for (int row = 1; row < w.rowCount(); ++row) {
        // Window column 0 numbers the students from 1.
        EXPECT_EQ(w.cellText(0, row), QString::number(row));
        EXPECT_EQ(view.cellText(0, row), w.cellText(1, row));
        EXPECT_EQ(view.cellText(14, row), w.cellText(3, row));
        EXPECT_FALSE(w.cellText(2, row).contains(QLatin1Char(' '))) << row;
    }

    // To the last group and back: the arrows stop at the ends.
    dialogs.modalTitles.clear();
    // Auto-open is switched off, so stepping through the groups must open no dialog, while the
    // table view still follows each group.
    w.autoTableCheck()->setChecked(false);
    const int last = w.groupChooser()->count() - 1;
    for (int i = 0; i < last; ++i)
        w.groupChooser()->nextButton()->click();
    EXPECT_EQ(w.groupChooser()->currentIndex(), last);
    EXPECT_FALSE(w.groupChooser()->nextButton()->isEnabled());
    // Stepping past the last group leaves the index unchanged.
    w.groupChooser()->stepNext();
    EXPECT_EQ(w.groupChooser()->currentIndex(), last);
    EXPECT_TRUE(dialogs.modalTitles.isEmpty());
    EXPECT_EQ(w.view().rowCount(), w.rowCount());

    EXPECT_FALSE(setupEnabled());
    // Closing the window enables the settings command again.
    w.close();
    EXPECT_TRUE(setupEnabled());
    EXPECT_FALSE(w.isVisible());

    // Opening again asks whether to fetch the workbook again; No keeps it and the group.
    rec.answers = {false};
    service->clearRequests();
    windows->openGroupGrades();
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Frissítsem?"));
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(w.groupChooser()->currentIndex(), last);
}

TEST_F(GradeWindowsDemo, StatisticsCountTheGradesAndDrawTheCharts) {
    signIn(DemoService::teacher(), Session::Teacher);
    windows->openStatistics();
    GradeStatisticsWindow &w = windows->statistics();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(rec.boxes.isEmpty());
    // Limit label 0 belongs to grade 5 and label 4 to grade 1.
    EXPECT_EQ(w.limitLabel(0)->text(), QStringLiteral("4,50 ≤ 5 ≤ 5,00"));
    EXPECT_EQ(w.limitLabel(4)->text(), QStringLiteral("0,01 ≤ 1 ≤ 1,99"));
    // The sheet names a taught group; its students went into the name table with their ids.
    EXPECT_NE(ctx.tables.CurrentGroupId, QStringLiteral("0"));
    // indexOf gives -1 for a missing title, and value then returns an empty string. So this holds
    // when the title is in GroupNames, or when the title is empty.
    EXPECT_EQ(w.groupTitle(),
              ctx.tables.GroupNames.value(ctx.tables.GroupNames.indexOf(w.groupTitle())));
    const int students = int(ctx.tables.StudentNameTable.size());
    ASSERT_GT(students, 5);
    for (const StudentNameEntry &entry : ctx.tables.StudentNameTable)
        EXPECT_FALSE(entry.Id.isEmpty()) << entry.Name.toStdString();
    // Student rows start at row 1 and carry a "1. " style number.
    EXPECT_TRUE(w.cellText(0, 1).startsWith(QStringLiteral("1. ")));

    // The summary counts exactly the students with a current grade.
    int graded = 0;
    for (int row = 1; row <= students; ++row)
        graded += !w.cellText(2, row).trimmed().isEmpty();
    int counted = 0;
    for (int g = 1; g <= 5; ++g)
        counted += w.summaryText(g, 1).toInt();
    EXPECT_EQ(counted, graded);
    EXPECT_EQ(w.summaryText(0, 1), QStringLiteral("Jegy most"));

    // A stricter limit for 5 regrades at once: nobody keeps a 5 under 4,70.
    w.limitSlider(0)->setValue(470);
    EXPECT_EQ(w.limitLabel(0)->text(), QStringLiteral("4,70 ≤ 5 ≤ 5,00"));
    EXPECT_TRUE(w.limitLabel(1)->text().endsWith(QStringLiteral("4,69")));
    for (int row = 1; row <= students; ++row) {
        if (w.cellText(2, row) == QStringLiteral("5")) {
            EXPECT_GE(w.cellText(1, row).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                      4.7);
        }
    }

    // The chart button opens the "Diagramok" dialog. The first chart is 420 by 220, with a black
    // base line at (25, 200).
    w.chartButton()->click();
    EXPECT_EQ(dialogs.modalTitles, QStringList{QStringLiteral("Diagramok")});
    const QImage &chart = w.diagram().chart(0);
    EXPECT_EQ(chart.size(), QSize(420, 220));
    EXPECT_EQ(chart.pixel(25, 200), qRgb(0, 0, 0)); // the base line
    EXPECT_EQ(w.diagram().pages()->currentIndex(), 0);

    // A second group replaces the name table: it holds exactly that group's students.
    w.sheetChooser()->nextButton()->click();
    int rows = 0;
    while (!w.cellText(0, rows + 1).isEmpty())
        ++rows;
    EXPECT_EQ(int(ctx.tables.StudentNameTable.size()), rows);
}

// The charts carry the title the user chose; which sheet is shown follows the number that
// title starts with, and a title without one shows the first sheet.
TEST_F(GradeWindowsDemo, ChartsAreTitledAfterTheChosenGroup) {
    signIn(DemoService::teacher(), Session::Teacher);
    windows->openStatistics();
    ASSERT_TRUE(windows->statistics().isVisible());
    const QString workbook = ctx.runner.files().teacherGradeWorkbook;
    struct Case {
        QList<WorkbookSheet> sheets;
        int chosen;
        const char *shownStudent;
    };
    // Case one chooses "Fizika", which has no leading number, so the first sheet's "Első Diák" is
    // shown. Case two chooses "2 9.a matematika", so sheet number 2 (index 1) with "Második Diák"
    // is shown.
    const Case cases[] = {
        {{GroupSheet(L("1 9.a matematika"), L("Első Diák"), L("4,8")),
          GroupSheet(L("Fizika"), L("Második Diák"), L("2,1"))},
         1,
         "Első Diák"},
        {{GroupSheet(L("2 9.a matematika"), L("Első Diák"), L("4,8")),
          GroupSheet(L("1 9.a matematika"), L("Második Diák"), L("2,1"))},
         0,
         "Második Diák"},
    };
    const QStringList prefixes{L("Mostani jegyek: "), L("I. félév: "), L("Év vég: ")};
    for (const Case &c : cases) {
        ASSERT_TRUE(WriteWorkbook(workbook, c.sheets));
        GradeStatisticsWindow w(ctx, ctx.grades, dialogs);
        w.fillSheets();
        w.sheetChooser()->setCurrentIndex(c.chosen);
        w.showSelectedSheet();
        const QString chosen = c.sheets[c.chosen].title;
        EXPECT_EQ(w.cellText(0, 1), L("1. ") + L(c.shownStudent)) << chosen.toStdString();
        // Each of the three charts must match a diagram drawn from the same series, titled with
        // its prefix plus the chosen sheet's title.
        const std::array<QImage, 3> charts = w.drawCharts();
        for (int s = 0; s < 3; ++s)
            EXPECT_TRUE(charts[size_t(s)] ==
                        DrawGradeDiagram(ctx.grades.series[size_t(s)], prefixes[s] + chosen))
                << chosen.toStdString() << " chart " << s;
    }
}

TEST_F(GradeWindowsDemo, StudentsAtRiskAndThoseWithoutGrades) {
    signIn(DemoService::classTeacher(), Session::Teacher);
    windows->openAtRisk();
    AtRiskStudentsWindow &w = windows->atRisk();
    ASSERT_TRUE(w.isVisible());
    const QStringList lines = w.lines();
    ASSERT_FALSE(lines.isEmpty());
    // The overall count closes the list. Students without grades are hidden while the box is
    // unchecked.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Bukásra állók száma összesen: ")))
        << lines.last().toStdString();
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Nincs osztályzata!")));

    service->clearRequests();
    w.withoutGradesCheck()->setChecked(true);
    // Checking the box adds those students from data already loaded, with no new request.
    // Unchecking brings back exactly the earlier lines.
    EXPECT_EQ(requestCount(), 0);
    EXPECT_TRUE(
        w.lines().join(QLatin1Char('\n')).contains(QStringLiteral("( Nincs osztályzata! )")));
    EXPECT_GT(w.lines().size(), lines.size());
    w.withoutGradesCheck()->setChecked(false);
    EXPECT_EQ(w.lines(), lines);
}

TEST_F(GradeWindowsDemo, OwnGradesOfTheStudent) {
    signIn(DemoService::student(), Session::Student);
    checkOwnGrades();
}

TEST_F(GradeWindowsDemo, OwnGradesOfTheGuardiansChild) {
    signIn(DemoService::guardian(), Session::Guardian);
    checkOwnGrades();
}

TEST_F(GradeWindowsDemo, PerStudentGradesFollowTheArrowsAndKeepThemOnFailure) {
    signIn(DemoService::classTeacher(), Session::Teacher);
    windows->openStudentGrades();
    ClassStudentGradesWindow &w = windows->studentGrades();
    ASSERT_TRUE(w.isVisible());
    // One chooser entry per student of the own class. Opening the window showed the "Jegyek"
    // dialog once.
    ASSERT_EQ(w.studentChooser()->count(), ctx.tables.OwnClass.StudentCount());
    EXPECT_EQ(w.studentChooser()->currentIndex(), 0);
    EXPECT_FALSE(w.studentChooser()->previousButton()->isEnabled());
    const QStringList first = w.textLines();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(dialogs.modalTitles, QStringList{QStringLiteral("Jegyek")});

    w.studentChooser()->nextButton()->click();
    EXPECT_EQ(w.studentChooser()->currentIndex(), 1);
    EXPECT_TRUE(w.studentChooser()->previousButton()->isEnabled());
    const QStringList second = w.textLines();
    EXPECT_NE(second, first);

    // A student chosen while another request runs is loaded as soon as that has ended.
    {
        // While the runner is held busy, the click sends no request and the text keeps the second
        // student. Once the hold ends, a retry within three intervals sends exactly one request
        // and loads student 2.
        Runner::BusyHold busy(ctx.runner);
        service->clearRequests();
        w.studentChooser()->nextButton()->click();
        QTest::qWait(3 * ClassStudentGradesWindow::RetryInterval);
        EXPECT_EQ(requestCount(), 0);
        EXPECT_EQ(w.textLines(), second);
    }
    QTest::qWait(3 * ClassStudentGradesWindow::RetryInterval);
    EXPECT_EQ(requestCount(), 1);
    EXPECT_EQ(w.studentChooser()->currentIndex(), 2);
    EXPECT_EQ(ctx.grades.studentName, w.studentChooser()->itemText(2));
    const QStringList third = w.textLines();
    EXPECT_NE(third, second);

    // Makes the grade request fail. The failure raises one box whose caption contains the code
    // "Ta01001", and the third student's text stays shown.
    service->setFault(QStringLiteral("html-error"), QStringLiteral("TanuloErtekeles"));
    rec.boxes.clear();
    w.studentChooser()->nextButton()->click();
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_TRUE(rec.boxes[0].caption.contains(QStringLiteral("Ta01001")));
    EXPECT_EQ(w.textLines(), third);
}

TEST_F(GradeWindowsDemo, ClassAveragesOfTheOwnClass) {
    signIn(DemoService::classTeacher(), Session::Teacher);
    windows->openClassAverages();
    ClassAveragesWindow &w = windows->classAverages();
    ASSERT_TRUE(w.isVisible());
    // The label shows the class teacher's full name and the class.
    EXPECT_EQ(w.classLabel()->text(),
              DemoService::classTeacher().fullName + QStringLiteral(": 9.a"));
    const ClassAveragesGrid &grid = w.grid();
    // Loads the own class students again, to compare the grid's student count and first name
    // against them.
    ASSERT_TRUE(ReferenceLoaders(ctx).LoadOwnClassStudents());
    EXPECT_EQ(grid.StudentCount, ctx.tables.OwnClass.StudentCount());
    EXPECT_EQ(w.cellText(0, 1), ctx.tables.OwnClass.Students[0].Name);
    ASSERT_GT(grid.SubjectCount, 3);
    EXPECT_EQ(w.cellText(grid.AverageColumn, 0), QStringLiteral("Átlag"));
    // A header row, one row per student, then a totals row.
    EXPECT_EQ(w.rowCount(), grid.StudentCount + 2);
    // The last row sums each count column.
    for (int m = 0; m < 4; ++m) {
        const int column = grid.FirstCountColumn + m;
        int sum = 0;
        for (int row = 1; row <= grid.StudentCount; ++row)
            sum += w.cellText(column, row).toInt();
        EXPECT_EQ(w.cellText(column, grid.StudentCount + 1), QString::number(sum));
    }
}

} // namespace
