// The grade windows' "Exportálás" against the demo service: each opens its dialog, which
// writes what the window shows.
#include "app/gui/GradeExportDialogs.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "export/PdfImages.h"
#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GradeWindowSet.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "grades/gui/StudentGradesView.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/FakePrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixed date handed to the demo service through serviceArguments, so every run sees the service as
// on the same day.
const QDate demoToday(2025, 3, 12);

// Shows nothing; an export dialog shown modally is run by `onExport` instead.
struct ScriptedDialogs : DialogSeam {
    // Title of each dialog passed to showModal, in call order; tests clear it right before the
    // step they check, so only that step's dialogs are compared.
    QStringList modalTitles;
    // Set by exportTo; while it is empty, an export dialog shown modally is only recorded and
    // nothing is written.
    std::function<void(ExportDialog &)> onExport;
    // Font choice is always cancelled.
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &dialog) override {
        modalTitles.append(dialog.windowTitle());
        // Only an ExportDialog reaches onExport; any other modal dialog is recorded and showModal
        // returns at once.
        if (auto *exportDialog = dynamic_cast<ExportDialog *>(&dialog); exportDialog && onExport)
            onExport(*exportDialog);
    }
};

// Fixture that joins the grade windows to the export dialogs over the demo service, with a fake
// printer whose output lands in the test folder.
class GradeExportsDemo : public DemoWindowsSuite<GradeExportsDemo> {
public:
    static QStringList serviceArguments() { return TodayArguments(demoToday); }

protected:
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        // The printer writes printed.pdf in the test folder, which the printer step reads back
        // word by word.
        printer = std::make_unique<FakePrinter>(dir.filePath(QStringLiteral("printed.pdf")));
        windows = std::make_unique<GradeWindowSet>(ctx, ctx.grades, dialogs, roleMenus());
        exports = std::make_unique<GradeExportDialogs>(ctx, *printer, dialogs);
        // Gives the windows the export dialogs, so a window's export button ends up in
        // dialogs.showModal and then in onExport.
        windows->setExportSink(exports.get());
    }
    void TearDown() override {
        // Released in the reverse order of creation, and both before the suite's own teardown,
        // since both were built from ctx.
        exports.reset();
        windows.reset();
        DemoWindowsSuite::TearDown();
    }

    // Runs the export dialog the next "Exportálás" opens, to `target`.
    void exportTo(ExportTarget target, std::function<void(ExportDialog &)> prepare = {}) {
        // The target and prepare are captured by value, so the lambda outlives this call. The
        // target is set first so prepare sees the dialog on it, and runExport comes last so it
        // uses prepare's choices.
        dialogs.onExport = [target, prepare](ExportDialog &dialog) {
            dialog.setTarget(target);
            if (prepare)
                prepare(dialog);
            dialog.runExport();
        };
    }
    // Full path of the single file in dataFolder + folder, or an empty string when there are none
    // or several, so an export that wrote the wrong number of files fails the content checks.
    QString onlyFile(const QString &folder) const {
        const QStringList names =
            QDir(ctx.folders.dataFolder + folder).entryList(QDir::Files, QDir::Name);
        return names.size() == 1 ? ctx.folders.dataFolder + folder + QLatin1Char('/') + names[0]
                                 : QString();
    }
    // An unreadable or missing file gives an empty string, so the checks on its text fail instead
    // of stopping the test.
    static QString read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<GradeWindowSet> windows;
    std::unique_ptr<GradeExportDialogs> exports;
};

TEST_F(GradeExportsDemo, AllGroupsOfTheGradesWindowAndTheWindowRestoredAfterwards) {
    SignInToDemo(ctx, DemoService::teacher(), Session::Teacher);
    windows->openGroupGrades();
    GroupGradesWindow &w = windows->groupGrades();
    // The test moves to group 1, so there must be at least two groups.
    ASSERT_GT(w.groupChooser()->count(), 1);
    // The option is turned off for the move and back on afterwards; the end of the test checks
    // that the window is back on this group with the option on.
    w.autoTableCheck()->setChecked(false);
    w.groupChooser()->nextButton()->click();
    w.autoTableCheck()->setChecked(true);
    // Row 0 is the header, so the student count is rowCount() - 1; cell (1, 1) is the first
    // student's name, which the text must list.
    const int students = w.rowCount() - 1;
    const QString secondName = w.cellText(1, 1);
    // Only the dialogs opened by the export below are compared.
    dialogs.modalTitles.clear();

    exportTo(ExportTarget::TextFile, [](ExportDialog &dialog) {
        // Index 1 of cbOsszes exports every group, not only the selected one.
        dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    });
    w.exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    // The export dialog alone: no table view opened while the groups were walked.
    EXPECT_EQ(dialogs.modalTitles, QStringList{QStringLiteral("Jegyek exportálása")});
    const QString text = read(onlyFile(QStringLiteral("txt")));
    const int groups = w.groupChooser()->count();
    // Groups are split by a form feed between CR-LF pairs, so n groups give n - 1 splits.
    EXPECT_EQ(text.count(QStringLiteral("\r\n\f\r\n")), groups - 1);
    // The title line of each group starts with the teacher's full name and a comma.
    EXPECT_EQ(text.count(DemoService::teacher().fullName + QStringLiteral(", ")), groups);
    EXPECT_TRUE(text.contains(QStringLiteral("\t") + secondName + QStringLiteral(": \t")));
    // The group titles are the taught groups' names, not the sheet titles with their numbers.
    for (int i = 0; i < groups; ++i)
        EXPECT_FALSE(text.contains(w.groupChooser()->itemText(i))) << i;
    // Walking all groups for the export must leave the group, its table and the option as they
    // were.
    EXPECT_EQ(w.groupChooser()->currentIndex(), 1);
    EXPECT_EQ(w.rowCount() - 1, students);
    EXPECT_EQ(w.cellText(1, 1), secondName);
    EXPECT_TRUE(w.autoTableCheck()->isChecked());

    // Printed on the one printer, whose landscape orientation stays. The dialog is the same
    // one, with the choices of the first run.
    exportTo(ExportTarget::Printer, [](ExportDialog &dialog) {
        // Runs inside prepare, before runExport, so it sees the choice kept from the text export.
        EXPECT_EQ(dialog.choice(QStringLiteral("cbOsszes"))->currentIndex(), 1);
    });
    w.exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_EQ(printer->pdf.pageLayout().orientation(), QPageLayout::Landscape);
    // The student's surname (the name up to the first space) is on page 1 of the printed PDF.
    EXPECT_EQ(FindWord(PdfWords(dir.filePath(QStringLiteral("printed.pdf"))),
                       secondName.section(' ', 0, 0))
                  .page,
              1);
}

TEST_F(GradeExportsDemo, StatisticsPdfCarriesTheThreeCharts) {
    SignInToDemo(ctx, DemoService::teacher(), Session::Teacher);
    windows->openStatistics();
    GradeStatisticsWindow &w = windows->statistics();
    // Checked first, so a window that failed to open fails here and not as a missing file.
    ASSERT_TRUE(w.isVisible());
    exportTo(ExportTarget::PdfFile);
    w.exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_TRUE(
        dialogs.modalTitles.contains(QStringLiteral("Jegyek statisztikájának exportálása")));
    const QString pdf = onlyFile(QStringLiteral("pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("JegyStatiszt_")));
    // One image per chart.
    EXPECT_EQ(PdfImages(pdf).size(), 3);
    const QList<PdfWord> words = PdfWords(pdf);
    EXPECT_EQ(FindWord(words, QStringLiteral("átlaga:")).page, 1);
}

TEST_F(GradeExportsDemo, AtRiskOwnAndClassTeacherGradesOpenTheirDialogs) {
    SignInToDemo(ctx, DemoService::classTeacher(), Session::Teacher);
    windows->openAtRisk();
    exportTo(ExportTarget::TextFile);
    windows->atRisk().exportButton()->click();
    const QString atRisk = read(onlyFile(QStringLiteral("txt")));
    // The last line the window shows must also be in the file; the stream prints the file text
    // when it is not.
    EXPECT_TRUE(atRisk.contains(windows->atRisk().lines().last())) << atRisk.toStdString();
    // onlyFile is called again, so this also checks that the folder still holds just one text
    // file.
    EXPECT_TRUE(QFileInfo(onlyFile(QStringLiteral("txt")))
                    .fileName()
                    .startsWith(QStringLiteral("BukásraÁllók_")));

    windows->openStudentGrades();
    ClassStudentGradesWindow &student = windows->studentGrades();
    // PDFs go to their own folder, so the text file above does not upset onlyFile.
    exportTo(ExportTarget::PdfFile);
    student.exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QList<PdfWord> words = PdfWords(onlyFile(QStringLiteral("pdf")));
    // The title names the class teacher and the student shown.
    const QString surname = student.shownStudent().section(' ', 0, 0);
    // Here the shown student and the chosen one match; the next test covers the case where they
    // differ.
    EXPECT_EQ(student.shownStudent(), student.studentChooser()->currentText());
    EXPECT_EQ(FindWord(words, surname).page, 1);
    // The "****" marker is also found on page 1.
    EXPECT_EQ(FindWord(words, QStringLiteral("****")).page, 1);
}

// After choosing another student whose grades could not be loaded, the window still shows the
// first student's grades: the export names that student, never the one chosen in the list.
TEST_F(GradeExportsDemo, AClassTeachersExportNamesTheStudentWhoseGradesAreShown) {
    SignInToDemo(ctx, DemoService::classTeacher(), Session::Teacher);
    windows->openStudentGrades();
    ClassStudentGradesWindow &student = windows->studentGrades();
    // The test moves to item 1, so there must be two students.
    ASSERT_GE(student.studentChooser()->count(), 2);
    const QString shown = student.studentChooser()->itemText(0);
    const QString chosen = student.studentChooser()->itemText(1);
    const QStringList lines = student.textLines();

    // With this fault set, loading the next student fails and shows a message box.
    service->setFault(QStringLiteral("html-error"), QStringLiteral("TanuloErtekeles"));
    student.studentChooser()->nextButton()->click();
    // Exactly one box for the failed load; it is cleared so the export step starts with none.
    ASSERT_EQ(rec.boxes.size(), 1);
    rec.boxes.clear();
    // Cleared before the export, so the export itself talks to a working service.
    service->clearFault();
    ASSERT_EQ(student.studentChooser()->currentText(), chosen);
    // The chooser moved on, but the lines shown are still the first student's.
    ASSERT_EQ(student.textLines(), lines);
    EXPECT_EQ(student.shownStudent(), shown);

    exportTo(ExportTarget::TextFile);
    student.exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QString text = read(onlyFile(QStringLiteral("txt")));
    // The title is the class teacher's name, a comma and the shown student; the streams print the
    // start of the text on failure.
    EXPECT_TRUE(
        text.startsWith(DemoService::classTeacher().fullName + QStringLiteral(", ") + shown))
        << text.left(200).toStdString();
    EXPECT_FALSE(text.contains(chosen)) << text.left(200).toStdString();
}

TEST_F(GradeExportsDemo, OwnGradesOfTheStudent) {
    SignInToDemo(ctx, DemoService::student(), Session::Student);
    windows->openOwnGrades();
    exportTo(ExportTarget::TextFile);
    windows->ownGrades().exportButton()->click();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QString text = read(onlyFile(QStringLiteral("txt")));
    // The text starts with the student's name, a blank line and the "****" marker.
    EXPECT_TRUE(text.startsWith(DemoService::student().fullName + QStringLiteral("\r\n\r\n**** ")));

    // The workbook holds the window's grade table, not the footer alone.
    const QList<QStringList> &table = windows->ownGrades().view().table();
    ASSERT_GT(table.size(), 1);
    exportTo(ExportTarget::Spreadsheet, [](ExportDialog &dialog) {
        dialog.afterTransferChooser()->setCurrentIndex(2); // saved, not opened
    });
    windows->ownGrades().exportButton()->click();
    // The streamed box text is only evaluated when the assertion fails, so boxes[0] is read only
    // when a box exists.
    ASSERT_TRUE(rec.boxes.isEmpty()) << rec.boxes[0].text.toStdString();
    TMibReadXlsx book(onlyFile(QStringLiteral("xls")));
    QStringList cells;
    // Columns 1 to 3 of the first table.size() + 3 rows are read, which leaves room for the title
    // rows without fixing where the table starts.
    for (int row = 1; row <= table.size() + 3; ++row)
        for (int column = 1; column <= 3; ++column)
            cells.append(book.CellText(column, row));
    // mid(1) skips the header; each subject name must appear in some read cell.
    for (const QStringList &subject : table.mid(1))
        EXPECT_TRUE(cells.contains(subject.value(0))) << subject.value(0).toStdString();
}

} // namespace
