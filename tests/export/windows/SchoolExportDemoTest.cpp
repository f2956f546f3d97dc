/*
 * Drives the real school windows against the demo service and checks what their exports produce. A
 * SchoolWindowSet is built over a NoDialogs seam, so modal dialogs are recorded by object name and
 * title instead of shown. A FakePrinter writes print jobs to printed.pdf in the test directory.
 * The name-list test walks every group, exports them as text and matches each block against what
 * the window showed; the progress-log test checks PDF and printed output. The last test presses
 * each window's export button and checks which dialog opened.
 */
#include "app/gui/SchoolExportDialogs.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/NameListGroups.h"
#include "export/kinds/ExportKinds.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/AnnouncedTestsWindow.h"
#include "school/gui/CheckListWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/SchoolWindowSet.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/FakePrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows nothing; keeps the objectName and the title of each dialog shown modally.
struct NoDialogs : DialogSeam {
    // Object name and title of each modal dialog, in the order shown; cleared before each button
    // press.
    QList<QPair<QString, QString>> shown;
    // Every font request is answered with no font.
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &dialog) override {
        shown.append({dialog.objectName(), dialog.windowTitle()});
    }
};

// The name-list and progress-log windows filled from the demo service, exported as a user
// would from them.
class SchoolExportDemo : public DemoWindowsSuite<SchoolExportDemo> {
public:
    // The demo service starts with a date built by TodayArguments from 2024-11-20.
    static QStringList serviceArguments() { return TodayArguments({2024, 11, 20}); }

protected:
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        // The window set is given this fixture's dialog seam, so any modal dialog a window opens
        // lands in dialogs.shown.
        windows = std::make_unique<SchoolWindowSet>(ctx, dialogs, roleMenus());
        printer = std::make_unique<FakePrinter>(dir.path() + QStringLiteral("/printed.pdf"));
    }
    void TearDown() override {
        // Released before the suite's own TearDown, so the windows are gone before anything that
        // TearDown takes down.
        windows.reset();
        DemoWindowsSuite::TearDown();
    }
    // Reads the single file in a data subfolder; with zero or several files the name is empty,
    // opening fails and the result is empty bytes.
    QByteArray onlyFile(const QString &folder) const {
        const QDir files(ctx.folders.dataFolder + folder);
        const QStringList names = files.entryList(QDir::Files);
        QFile file(names.size() == 1 ? files.filePath(names.first()) : QString());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    NoDialogs dialogs;
    std::unique_ptr<SchoolWindowSet> windows;
    std::unique_ptr<FakePrinter> printer;
};

} // namespace

TEST_F(SchoolExportDemo, NameListOfAllGroupsHoldsEachGroupsOwnStudents) {
    signIn(DemoService::classTeacher());
    windows->openNameList();
    NameListWindow &names = windows->nameList();
    ASSERT_TRUE(names.isVisible());
    const int count = int(names.sheets()->items().size());
    // At least three groups, so the walk and the order check below have something to compare.
    ASSERT_GE(count, 3);
    // What the window shows for each group, and a larger group before a smaller one.
    QList<QList<QStringList>> shown;
    // Selecting each sheet in turn records what the window shows for every group.
    for (int i = 0; i < count; ++i) {
        names.sheets()->setCurrentIndex(i);
        shown.append(names.gridRows());
    }
    // At least one group must be smaller than the one before it, so rows left over from a larger
    // group would show.
    bool smallerAfterLarger = false;
    for (int i = 1; i < count; ++i)
        smallerAfterLarger = smallerAfterLarger || shown[i].size() < shown[i - 1].size();
    ASSERT_TRUE(smallerAfterLarger);
    // Group 1 is selected before exporting, so the walk must bring the window back to it.
    names.sheets()->setCurrentIndex(1);
    const QList<QStringList> chosenRows = names.gridRows();

    ExportDialog dialog(ctx, *printer, kinds::NameList(NameListGroups(names)));
    // Index 1 of cbOsszes exports every group, one block each and no summary, as the block count
    // below requires.
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    dialog.runExport();
    EXPECT_TRUE(rec.boxes.isEmpty());
    // The window is back on its group, with its students in the shared table.
    EXPECT_EQ(names.sheets()->currentIndex(), 1);
    EXPECT_EQ(names.gridRows(), chosenRows);
    // The shared student table again holds exactly the chosen group's students after the walk.
    EXPECT_EQ(ctx.tables.StudentNameTable.size(), chosenRows.size());

    // Blocks are separated by a form feed and CRLF, so their count equals the group count.
    const QStringList blocks =
        QString::fromUtf8(onlyFile(QStringLiteral("txt"))).split(QStringLiteral("\f\r\n"));
    ASSERT_EQ(blocks.size(), count);
    for (int i = 0; i < count; ++i) {
        QStringList lines = blocks[i].split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 5) << i;
        // Every block's title begins with the same name prefix.
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Kovács Katalin, "))) << i;
        lines = lines.mid(2, lines.size() - 6); // the names between the title and the footer
        ASSERT_EQ(lines.size(), shown[i].size()) << i;
        for (int k = 0; k < lines.size(); ++k) {
            // The window's "k. name" and id, with the tabs of the formatted text file.
            const QString row = shown[i][k][0];
            const qsizetype dot = row.indexOf(QStringLiteral(". "));
            EXPECT_EQ(lines[k], QLatin1Char('\t') + row.left(dot + 2) + QLatin1Char('\t') +
                                    row.mid(dot + 2) + QStringLiteral(" (") + shown[i][k][1] +
                                    QStringLiteral(") "))
                << i << " " << k;
        }
    }
}

TEST_F(SchoolExportDemo, ProgressLogPrintsAndWritesEveryLogOfTheWorkbook) {
    signIn(DemoService::teacher());
    windows->openProgressLog();
    ProgressLogWindow &log = windows->progressLog();
    ASSERT_TRUE(log.isVisible());
    const QStringList sheets = log.sheets()->items();
    ASSERT_GE(sheets.size(), 3);
    // Lessons shown for the current log; the PDF must number as many.
    const int lessons = int(log.gridRows().size());
    ASSERT_GT(lessons, 0);

    // Built from the current sheet's name; left at its default, cbOsszes exports only that log.
    ExportDialog dialog(ctx, *printer, kinds::ProgressLog(log.sheets()->currentText()));
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    EXPECT_TRUE(rec.boxes.isEmpty());
    // The chosen log: its title and one line per lesson the window shows.
    const QDir pdfs(ctx.folders.dataFolder + QStringLiteral("pdf"));
    // value(0) yields an empty name when the pdf folder is empty, so the word list comes back
    // empty and the next assert stops.
    const QList<PdfWord> chosen = PdfWords(pdfs.filePath(pdfs.entryList(QDir::Files).value(0)));
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen[0].text, QStringLiteral("Nagy"));
    int numbered = 0;
    for (const PdfWord &word : chosen) {
        // Words on the last page at or below the last word's top (within 1 pt) are the footer and
        // are not counted.
        const bool footer = word.page == chosen.last().page && word.top > chosen.last().top - 1;
        // A lesson number is a positive integer plus a dot in the left column, within 8 pt past
        // the 25 mm margin: "12." chops to 12 and counts, "Téma." gives 0 and does not.
        numbered += !footer && word.left < 25 * PointsPerMm + 8 &&
                    word.text.endsWith(QLatin1Char('.')) && word.text.chopped(1).toInt() > 0;
    }
    EXPECT_EQ(numbered, lessons);

    // Index 1 of cbOsszes on the printer prints every log, so the count of title words equals the
    // number of sheets.
    dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(rec.boxes.isEmpty());
    const QList<PdfWord> printed = PdfWords(dir.path() + QStringLiteral("/printed.pdf"));
    int titles = 0;
    for (const PdfWord &word : printed)
        titles += word.text == QStringLiteral("Péter,");
    EXPECT_EQ(titles, sheets.size());
    // The window still lists the same sheets after exporting all of them.
    EXPECT_EQ(log.sheets()->items(), sheets); // the window is left as it was
}

// "Exportálás" of every school window opens the dialog of the window's own export, the check
// lists each with the caption of its own list; the announced tests have no export yet and say
// that the part is not ready.
TEST_F(SchoolExportDemo, EachWindowsExportButtonOpensTheDialogOfItsKind) {
    SchoolExportDialogs exports(ctx, *printer, dialogs);
    // The window set's export buttons report to these dialogs, which show through the recording
    // seam.
    windows->setExportSink(&exports);
    using Account = DemoService::Account;
    const struct {
        Account account;
        std::function<SchoolWindow &(SchoolWindowSet &)> open;
        QString objectName;
        QString caption;
    } cases[] = {
        {DemoService::teacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openCheckList(CheckListKind::Rooms);
             return w.checkList(CheckListKind::Rooms);
         },
         QStringLiteral("frmExportListak"), QStringLiteral("Termek listájának exportálása")},
        {DemoService::teacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openCheckList(CheckListKind::Teachers);
             return w.checkList(CheckListKind::Teachers);
         },
         QStringLiteral("frmExportListak"), QStringLiteral("Tanárok listájának exportálása")},
        {DemoService::teacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openCheckList(CheckListKind::ClassesAndGroups);
             return w.checkList(CheckListKind::ClassesAndGroups);
         },
         QStringLiteral("frmExportListak"), QStringLiteral("Osztályok listájának exportálása")},
        {DemoService::classTeacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openNameList();
             return w.nameList();
         },
         QStringLiteral("frmExportNevsor"), QStringLiteral("Névsor exportálása")},
        {DemoService::teacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openProgressLog();
             return w.progressLog();
         },
         QStringLiteral("frmExportHaladasi"), QStringLiteral("Haladási napló exportálása")},
        {DemoService::teacher(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openLessonsToLog();
             return w.lessonsToLog();
         },
         QStringLiteral("frmExportBeirando"), QStringLiteral("Beirandók exportálása")},
        {DemoService::student(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openAbsences(false);
             return w.absences();
         },
         QStringLiteral("frmExportDiakHianyzas"), QStringLiteral("Hiányzás exportálása")},
        {DemoService::student(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openHomework();
             return w.homework();
         },
         QStringLiteral("frmExportDiakHazifeladat"), QStringLiteral("Házi feladat exportálása")},
        {DemoService::student(),
         [](SchoolWindowSet &w) -> SchoolWindow & {
             w.openTests();
             return w.tests();
         },
         QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.isEmpty() ? "announced tests" : c.caption.toStdString());
        // Each case signs in its own account, because the windows differ by role.
        signIn(c.account);
        SchoolWindow &window = c.open(*windows);
        ASSERT_TRUE(window.isVisible());
        // BitBtn2 is the export button's object name in every school window.
        auto *exportButton = window.findChild<QPushButton *>(QStringLiteral("BitBtn2"));
        ASSERT_NE(exportButton, nullptr);
        ASSERT_TRUE(exportButton->isEnabled());
        // Both recorders are cleared so only this click's dialog or box is counted.
        dialogs.shown.clear();
        rec.boxes.clear();
        exportButton->click();
        // An empty object name marks the announced tests, which open no dialog and give one box.
        if (c.objectName.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_EQ(rec.boxes.size(), 1); // "not ready"
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].first.toStdString(), c.objectName.toStdString());
            EXPECT_EQ(dialogs.shown[0].second.toStdString(), c.caption.toStdString());
            EXPECT_TRUE(rec.boxes.isEmpty());
        }
        // Each window is closed before the next case signs in.
        window.close();
    }
}
