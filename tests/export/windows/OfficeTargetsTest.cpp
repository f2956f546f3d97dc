/*
 * Exercises ExportDialog's office targets and its save-only targets, with a RecordingOpener that
 * records paths instead of opening anything. Each test builds a dialog around an export kind, then
 * picks a target and the after-transfer choice and calls runExport. It then checks where the file
 * landed, what the opener received, which boxes the recorder caught and which label carries the
 * saved-path note. Index 0 of the after-transfer chooser writes into the temporary folder and
 * opens the file. Index 1 saves into the data folder and opens, and index 2 saves and only reports
 * the place.
 */
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/office/DocumentOpener.h"
#include "export/windows/ExportDialogFixture.h"
#include "export/windows/FakeGradeWindow.h"
#include "export/windows/SavedNote.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds the recording opener and places the temporary folder under the fixture's directory, apart
// from the xls and doc folders.
struct OfficeTargets : ExportDialogFixture {
    RecordingOpener opener;
    void SetUp() override {
        ExportDialogFixture::SetUp();
        // Set after the base SetUp so it overrides it; the trailing slash matters because expected
        // paths are built by plain concatenation, as in tempFolder + "zenobit_Beirandó_".
        ctx.folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
    }
    // The files in `folder`, a whole path (the temporary folder is outside the data folder).
    QStringList filesAt(const QString &folder) const { return QDir(folder).entryList(QDir::Files); }
    // Both folders are joined to bare entry names below, e.g. doc() + filesAt(doc()).first(), so
    // they must end in a separator for the paths to match the opener's.
    QString xls() const { return ctx.folders.xlsFolder(); }
    QString doc() const { return ctx.folders.docFolder(); }

    // Two rows of five fields each, shared by the tests that export kinds::LessonsToLog.
    const QList<QStringList> lessons = {
        {QStringLiteral("1."), QStringLiteral("2026.12.14."), QStringLiteral("3"),
         QStringLiteral("Fizika"), QStringLiteral("9.a")},
        {QStringLiteral("2."), QStringLiteral("2026.12.15."), QStringLiteral("1"),
         QStringLiteral("Kémia"), QStringLiteral("10.b")}};
};

} // namespace

// Index 0 writes only to the temporary folder and hands that file to the opener exactly once.
TEST_F(OfficeTargets, LeaveOpenWritesIntoTheTemporaryFolderAndOpensIt) {
    ExportDialog dialog(ctx, *printer, kinds::LessonsToLog(lessons));
    dialog.setDocumentOpener(opener);
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.afterTransferChooser()->setCurrentIndex(0);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(opener.opened.size(), 1);
    const QString file = opener.opened.first();
    EXPECT_TRUE(file.startsWith(ctx.folders.tempFolder + QStringLiteral("zenobit_Beirandó_")))
        << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(filesAt(xls()).isEmpty()); // nothing saved with the exports
    // Masking with both read bits and comparing with 0 checks that neither group nor others can
    // read the temporary copy.
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), 0);
    TMibReadXlsx reader(file);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("Beirandók"));
    EXPECT_EQ(reader.CellText(1, 1), QStringLiteral("Nagy Péter beirandó órái"));
    EXPECT_EQ(reader.CellText(3, 3), QStringLiteral("1 óra"));
    // When the file is opened, the dialog's own status line stays off.
    EXPECT_FALSE(dialog.statusLabel()->isVisible());
}

// One dialog runs twice, with chooser and target changed between runs, so the second export must
// follow the new settings.
TEST_F(OfficeTargets, SaveOpensTheStampedFileAndSaveAndQuitOnlySaysWhere) {
    ExportDialog dialog(
        ctx, *printer,
        kinds::Homework({{QStringLiteral("1."), QStringLiteral("2026.12.18."),
                          QStringLiteral("2026.12.14."), QStringLiteral("Nagy Péter"),
                          QStringLiteral("Fizika"), QStringLiteral("Feladatok")}}));
    dialog.setDocumentOpener(opener);
    dialog.setTarget(ExportTarget::WordProcessor);
    // Index 1 saves under a stamped name in the doc folder and opens that saved file, not a
    // temporary copy.
    dialog.afterTransferChooser()->setCurrentIndex(1);
    dialog.runExport();
    ASSERT_EQ(filesAt(doc()).size(), 1);
    EXPECT_TRUE(filesAt(doc()).first().startsWith(QStringLiteral("DiákHázi_Nagy_Péter_")));
    EXPECT_TRUE(filesAt(doc()).first().endsWith(QStringLiteral(".docx")));
    EXPECT_EQ(opener.opened, QStringList{doc() + filesAt(doc()).first()});

    // The chooser is set before the target here, so changing the target must not reset the chosen
    // after-transfer step.
    dialog.afterTransferChooser()->setCurrentIndex(2);
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(filesAt(xls()).size(), 1);
    const QString saved = xls() + filesAt(xls()).first();
    // Still the one path from the first run: index 2 opens nothing.
    EXPECT_EQ(opener.opened.size(), 1); // not opened this time
    // No main window in this test: the dialog's own status line tells where.
    EXPECT_FALSE(dialog.statusLabel()->isHidden());
    // PlainNote drops the link markup, so the compared text is what the user reads.
    EXPECT_TRUE(PlainNote(*dialog.statusLabel())
                    .startsWith(QStringLiteral("Mentve: ") + QDir::toNativeSeparators(saved)));
    TMibReadXlsx reader(saved);
    EXPECT_EQ(reader.SheetName(1), QStringLiteral("Házi feladat"));
    EXPECT_EQ(reader.CellText(6, 2), QStringLiteral("Feladatok"));
}

TEST_F(OfficeTargets, AFailedSaveGivesOneBoxNamingTheFileAndLeavesNoFile) {
    // A file where the xls folder should be: nothing can be saved there, even as root.
    QDir().mkpath(ctx.folders.dataFolder);
    // Creating and closing an empty file is enough: its presence at the folder's path makes
    // creating the xls folder fail.
    QFile blocker(ctx.folders.dataFolder + QStringLiteral("xls"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ExportDialog dialog(
        ctx, *printer,
        kinds::OwnGrades({}, {{QString(), QStringLiteral("szept.I")},
                              {QStringLiteral("Matematika"), QStringLiteral("5")}}));
    dialog.setDocumentOpener(opener);
    dialog.setTarget(ExportTarget::Spreadsheet);
    dialog.afterTransferChooser()->setCurrentIndex(2);
    dialog.runExport();
    // Exactly one box: a failed save must not also report through the opener or the status line.
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Error);
    // The message names the intended stamped path under xls/ in native separators, though that
    // folder was never made.
    EXPECT_TRUE(recorder.boxes[0].text.startsWith(
        QStringLiteral("A munkafüzet nem menthető: ") +
        QDir::toNativeSeparators(ctx.folders.dataFolder + QStringLiteral("xls/DiákJegyek_"))))
        << recorder.boxes[0].text.toStdString();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(dialog.statusLabel()->isHidden());
    // Only the blocker remains, so the failed save left no partial file or folder.
    EXPECT_EQ(filesAt(ctx.folders.dataFolder), QStringList{QStringLiteral("xls")});
    // The dialog is idle again after the failure, so another export can start.
    EXPECT_FALSE(dialog.isRunning());
}

TEST_F(OfficeTargets, NoApplicationToOpenWithIsToldWithTheFilesPlace) {
    ExportDialog dialog(ctx, *printer, kinds::LessonsToLog(lessons));
    dialog.setDocumentOpener(opener);
    // A refusing opener reports that no application could open the file.
    opener.refuse = true;
    dialog.setTarget(ExportTarget::WordProcessor);
    // No chooser index is set, yet a file lands in doc, so the default after-transfer step saves
    // into the data folder.
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    ASSERT_EQ(filesAt(doc()).size(), 1); // saved all the same
    EXPECT_TRUE(
        recorder.boxes[0].text.endsWith(QDir::toNativeSeparators(doc() + filesAt(doc()).first())))
        << recorder.boxes[0].text.toStdString();
}

TEST_F(OfficeTargets, SaveAndQuitTellsTheMainWindowsStatusBarWhenOneIsOpen) {
    QMainWindow main;
    auto *note = new QLabel(main.statusBar());
    note->setObjectName(QStringLiteral("statusNote")); // as the program's main window names it
    main.statusBar()->addWidget(note, 1);
    // Shown, because a hidden main window's label is ignored, as the loop below checks.
    main.show();
    ExportDialog dialog(ctx, *printer, kinds::LessonsToLog(lessons));
    dialog.setDocumentOpener(opener);
    dialog.setTarget(ExportTarget::WordProcessor);
    dialog.afterTransferChooser()->setCurrentIndex(2);
    dialog.runExport();
    ASSERT_EQ(filesAt(doc()).size(), 1);
    EXPECT_TRUE(PlainNote(*note).startsWith(
        QStringLiteral("Mentve: ") + QDir::toNativeSeparators(doc() + filesAt(doc()).first())))
        << PlainNote(*note).toStdString();
    EXPECT_TRUE(dialog.statusLabel()->isHidden());
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A text file, a PDF or a printer's PDF is saved without being opened: the status bar says
// where, and its links open the file or the folder it is in.
TEST_F(OfficeTargets, FilesSavedWithoutOpeningAreToldWithLinksToTheFileAndItsFolder) {
    const struct {
        ExportTarget target;
        const char *folder;
    } cases[] = {{ExportTarget::TextFile, "txt"}, {ExportTarget::PdfFile, "pdf"}};
    // The main window and its labelled status bar are built in both passes; only whether it is
    // shown differs, and that alone decides which label gets the note.
    for (const bool withMainWindow : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.folder) + (withMainWindow ? " main window" : " alone"));
            QMainWindow main;
            auto *mainNote = new QLabel(main.statusBar());
            mainNote->setObjectName(QStringLiteral("statusNote"));
            main.statusBar()->addWidget(mainNote, 1);
            if (withMainWindow)
                main.show();
            ExportDialog dialog(ctx, *printer, kinds::LessonsToLog(lessons));
            dialog.setDocumentOpener(opener);
            dialog.setTarget(c.target);
            dialog.runExport();
            EXPECT_TRUE(recorder.boxes.isEmpty());
            // onlyPath comes from the fixture; an empty result fails the case at the next line.
            const QString file = onlyPath(QLatin1String(c.folder));
            ASSERT_FALSE(file.isEmpty());
            // With a shown main window the note goes to its label and the dialog's label stays
            // hidden; without one, the dialog's label carries it.
            QLabel &note = withMainWindow ? *mainNote : *dialog.statusLabel();
            EXPECT_EQ(dialog.statusLabel()->isHidden(), withMainWindow);
            EXPECT_TRUE(PlainNote(note).startsWith(QStringLiteral("Mentve: ") +
                                                   QDir::toNativeSeparators(file)))
                << PlainNote(note).toStdString();
            // Cleared so only what the link clicks open is compared.
            opener.opened.clear();
            // Two links in order: the file itself, then its folder, given as data folder plus
            // folder name with no trailing separator.
            EXPECT_EQ(ClickNoteLinks(note), 2);
            EXPECT_EQ(opener.opened,
                      (QStringList{file, ctx.folders.dataFolder + QLatin1String(c.folder)}));
            // The same folders serve all four passes, so the file is removed for the next onlyPath
            // to find exactly one.
            QFile::remove(file);
        }
    }
}
