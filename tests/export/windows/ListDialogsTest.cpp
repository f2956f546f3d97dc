#include "export/PdfWords.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "export/windows/ExportDialogFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ListDialogs = ExportDialogFixture;

} // namespace

TEST_F(ListDialogs, TeacherListTextNumbersCheckedEntriesAndEndsWithTheSignaturePlace) {
    const QStringList entries{QStringLiteral("Kovács Katalin"), QStringLiteral("Őri Zoltán")};
    ExportDialog dialog(ctx, *printer, kinds::CheckList(kinds::ListKind::Teachers, entries));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanárok listájának exportálása"));
    EXPECT_EQ(dialog.choice(QStringLiteral("cbLapok"))->itemText(0),
              QStringLiteral("Minden tanár külön oldalon"));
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
    const QByteArray text = onlyFile(QStringLiteral("txt"));
    EXPECT_TRUE(text.startsWith(
        QString(QStringLiteral("\t1. \tKovács Katalin  \t\r\n\t2. \tŐri Zoltán  \t\r\n")).toUtf8()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n"));

    // Rooms get neither the signature place nor its option.
    dialog.setKind(kinds::CheckList(kinds::ListKind::Rooms, entries));
    dialog.setTarget(ExportTarget::WordProcessor);
    EXPECT_FALSE(dialog.choice(QStringLiteral("cbAlair"))->isEnabled());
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
    const QList<PdfWord> words = PdfWords(ctx.folders.dataFolder + QStringLiteral("pdf/") +
                                          files(QStringLiteral("pdf")).first());
    EXPECT_EQ(FindWord(words, QStringLiteral("Fizika,")).page, 1);
    // A hand-out says whose absences these are, above the days.
    const PdfWord title = FindWord(words, QStringLiteral("hiányzásai"));
    EXPECT_EQ(title.page, 1);
    EXPECT_EQ(FindWord(words, QStringLiteral("Péter")).page, 1);
    EXPECT_LT(title.top, FindWord(words, QStringLiteral("hétfő")).top);

    dialog.setTarget(ExportTarget::Printer);
    dialog.runExport();
    EXPECT_TRUE(recorder.boxes.isEmpty());
    EXPECT_EQ(
        FindWord(PdfWords(dir.path() + QStringLiteral("/printed.pdf")), QStringLiteral("hétfő"))
            .page,
        1);

    // Without a printer: one clear box and no job.
    printer->installed = false;
    QFile::remove(dir.path() + QStringLiteral("/printed.pdf"));
    dialog.runExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].text.contains(QStringLiteral("nyomtató")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/printed.pdf")));
}
