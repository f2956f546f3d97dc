/*
 * Tests how the export dialog handles check lists and absence lists, using ExportDialogFixture's
 * printer, message-box recorder and data folders. Each test builds an ExportDialog for a kind,
 * sets choices and a target, calls runExport and then checks the files written, the boxes recorded
 * or the PDF the printer produced. ScriptedSaveFile replaces the dialog seam so a test can answer
 * the save-file question and see what name was suggested. The dialog is reused across runs, so
 * later steps depend on the choices and target set earlier.
 */
#include "base/gui/DialogSeam.h"
#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/windows/ExportDialogFixture.h"
#include "export/windows/SavedNote.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ListDialogs = ExportDialogFixture;

// Answers the question where to save a file with `answer` (nothing: cancelled) and records
// what was asked.
struct ScriptedSaveFile : DialogSeam {
    std::optional<QString> answer;
    // Holds one entry per save question asked, in order, so a test can count the questions and
    // inspect each suggested path.
    QStringList suggested;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &) override {}
    std::optional<QString> chooseSaveFile(const QString &, const QString &suggestion,
                                          const QString &filter, QWidget *) override {
        suggested.append(suggestion);
        // Every save question must offer a PDF filter; if it does not, the test fails, but the
        // answer is still returned.
        EXPECT_TRUE(filter.contains(QStringLiteral("*.pdf")));
        return answer;
    }
};

} // namespace

TEST_F(ListDialogs, TeacherListTextNumbersCheckedEntriesAndEndsWithTheSignaturePlace) {
    const QStringList entries{QStringLiteral("Kovács Katalin"), QStringLiteral("Őri Zoltán")};
    ExportDialog dialog(ctx, *printer, kinds::CheckList(kinds::ListKind::Teachers, entries));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanárok listájának exportálása"));
    EXPECT_EQ(dialog.choice(QStringLiteral("cbLapok"))->itemText(0),
              QStringLiteral("Minden tanár külön oldalon"));
    // cbAlair is set while the word-processor target still enables it; the switch to a text file
    // below disables it.
    dialog.choice(QStringLiteral("cbAlair"))->setCurrentIndex(0);
    dialog.choice(QStringLiteral("cbLapok"))->setCurrentIndex(1);
    dialog.setTarget(ExportTarget::TextFile);
    EXPECT_FALSE(
        dialog.choice(QStringLiteral("cbAlair"))->isEnabled()); // only the word processor offers it
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(files(QStringLiteral("txt")).size(), 1);
    EXPECT_TRUE(
        files(QStringLiteral("txt")).first().startsWith(QStringLiteral("TanarLista_Nagy_Péter_")));
    // Entries are numbered from 1 in the order given, each as tab, number, tab, name, two blanks,
    // tab, CRLF: Kovács Katalin is 1 and Őri Zoltán is 2.
    const QByteArray text = onlyFile(QStringLiteral("txt"));
    EXPECT_TRUE(text.startsWith(
        QString(QStringLiteral("\t1. \tKovács Katalin  \t\r\n\t2. \tŐri Zoltán  \t\r\n")).toUtf8()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n"));

    // Rooms get neither the signature place nor its option.
    dialog.setKind(kinds::CheckList(kinds::ListKind::Rooms, entries));
    dialog.setTarget(ExportTarget::WordProcessor);
    EXPECT_FALSE(dialog.choice(QStringLiteral("cbAlair"))->isEnabled());
    // The target stays the word processor, so re-enabling here shows that the option follows the
    // kind as well as the target.
    dialog.setKind(kinds::CheckList(kinds::ListKind::Teachers, entries));
    EXPECT_TRUE(dialog.choice(QStringLiteral("cbAlair"))->isEnabled());
}

TEST_F(ListDialogs, AbsencesGoToPdfUnderTheirOwnPrefixAndToThePrinter) {
    ExportDialog dialog(ctx, *printer,
                        kinds::Absences({{QStringLiteral("2026.12.14. hétfő")},
                                         {QStringLiteral(" 2. óra"), QStringLiteral("Fizika"),
                                          QStringLiteral("Nagy Péter"), QStringLiteral("igazolt"),
                                          QStringLiteral("késés"), QStringLiteral("5 perc")}}));
    dialog.setTarget(ExportTarget::PdfFile);
    dialog.runExport();
    ASSERT_EQ(files(QStringLiteral("pdf")).size(), 1);
    EXPECT_TRUE(files(QStringLiteral("pdf")).first().startsWith(QStringLiteral("DiákHiányzás_")));
    // The PDF's words come with their page and vertical position, so a test can check both where a
    // word sits and its order on the page.
    const QList<PdfWord> words = PdfWords(ctx.folders.dataFolder + QStringLiteral("pdf/") +
                                          files(QStringLiteral("pdf")).first());
    EXPECT_EQ(FindWord(words, QStringLiteral("Fizika,")).page, 1);
    // A hand-out says whose absences these are, above the days.
    const PdfWord title = FindWord(words, QStringLiteral("hiányzásai"));
    EXPECT_EQ(title.page, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("Péter")).page, 1);
    // A smaller top lies higher on the page, so the title sits above the day row.
    EXPECT_LT(title.top, FindWord(words, QStringLiteral("hétfő")).top);

    dialog.setTarget(ExportTarget::Printer);
    // The fake printer writes its job to printed.pdf in the fixture's folder, which is read back
    // below.
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    EXPECT_EQ(
        FindWord(PdfWords(dir.path() + QStringLiteral("/printed.pdf")), QStringLiteral("hétfő"))
            .page,
        1);

    // Without a printer: one clear box and no job.
    printer->installed = false;
    // The old job is removed so that the exists check below proves this run printed nothing.
    QFile::remove(dir.path() + QStringLiteral("/printed.pdf"));
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("nyomtató")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/printed.pdf")));
}

// With no system printer the printer offered is a PDF printer: "Munkára!" asks where to save
// its PDF (suggesting the stamped name under pdf/), prints into it and says where it went;
// a cancelled question prints nothing and shows no box.
TEST_F(ListDialogs, WithoutASystemPrinterThePrinterOfferedPrintsIntoAChosenPdf) {
    printer->toFile = true;
    // With toFile set and no output name, the printer run has to ask the seam where to save.
    printer->pdf.setOutputFileName(QString());
    ScriptedSaveFile dialogs;
    ExportDialog dialog(ctx, *printer,
                        kinds::Absences({{QStringLiteral("2026.12.14. hétfő")},
                                         {QStringLiteral(" 2. óra"), QStringLiteral("Fizika")}}));
    dialog.setDialogs(dialogs);
    dialog.setTarget(ExportTarget::Printer);

    // The answer is still empty, so the question counts as cancelled: one suggestion is recorded,
    // with no box and no file.
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    ASSERT_EQ(dialogs.suggested.size(), 1);
    EXPECT_TRUE(dialogs.suggested[0].startsWith(ctx.folders.dataFolder +
                                                QStringLiteral("pdf/DiákHiányzás_Nagy_Péter_")))
        << dialogs.suggested[0].toStdString();
    EXPECT_TRUE(dialogs.suggested[0].endsWith(QStringLiteral(".pdf")));
    EXPECT_FALSE(QFile::exists(printed()));

    const QString chosen = dir.filePath(QStringLiteral("választott.pdf"));
    dialogs.answer = chosen;
    // The second run gets a path, so the PDF is printed there and the status label names it.
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    EXPECT_EQ(FindWord(PdfWords(chosen), QStringLiteral("hétfő")).page, 1);
    // The status label gives the path with native separators, so it is compared in the same form.
    EXPECT_TRUE(PlainNote(*dialog.statusLabel())
                    .startsWith(QStringLiteral("Mentve: ") + QDir::toNativeSeparators(chosen)))
        << PlainNote(*dialog.statusLabel()).toStdString();
}
