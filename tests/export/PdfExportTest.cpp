/*
 * Tests the PDF export: how WrapPdfLines cuts a line, and how PdfExport writes pages, embedded
 * faces, text positions, page breaks, save failures and a missing or broken module. Each export
 * runs Start, then drawing calls such as SelectFont, WriteText, CheckPage, WriteWrapped and
 * WriteFooter, and ends with Save. The saved file is checked through the pdfinfo, pdffonts and
 * pdftotext tools.
 */
#include "export/PdfExport.h"
#include "export/PdfWords.h"
#include "platform/ModuleLoader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only standard output is kept. A tool that cannot start or runs past 30 seconds gives an empty
// string, so the checks that follow fail instead of hanging.
QString RunTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The strings are 100 characters long and the width is 80. In the first one the only space is
// character 61, outside the 66..80 window, so the first line ends with 19 b's and the remaining 20
// b's form the second line.
TEST(PdfWrap, CutsAtTheLastSpaceNearTheEndOrAfterTheWidth) {
    // No space among characters 66..80 of 100: the cut falls after 80 characters.
    const QString noSpace =
        QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(39, QLatin1Char('b'));
    EXPECT_EQ(WrapPdfLines(noSpace, 80),
              (QStringList{QString(60, QLatin1Char('a')) + QLatin1Char(' ') +
                               QString(19, QLatin1Char('b')),
                           QString(20, QLatin1Char('b'))}));
    // A space at 70: cut there, the space dropped.
    const QString spaced =
        QString(69, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b'));
    EXPECT_EQ(WrapPdfLines(spaced, 80),
              (QStringList{QString(69, QLatin1Char('a')), QString(30, QLatin1Char('b'))}));
    EXPECT_EQ(WrapPdfLines(QStringLiteral("rövid"), 80), QStringList{QStringLiteral("rövid")});
    // Characters outside the Basic Multilingual Plane count once and are never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x9A");
    // Each emoji is two UTF-16 units but counts as one character, so five of them at width 2 split
    // 2, 2, 1.
    const QStringList cut = WrapPdfLines(emoji.repeated(5), 2);
    EXPECT_EQ(cut, (QStringList{emoji.repeated(2), emoji.repeated(2), emoji}));
}

// The "pdf" subfolder does not exist in the fresh temporary folder, so Save must create it.
TEST(PdfExport, WritesPagesEmbeddedFacesAndUnicodeInformation) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/pdf/Névsor.pdf");
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("Névsor – Müller Łucja"), &error)) << error.toStdString();
    pdf.SelectFont(PdfFace::ArialBold, 14);
    pdf.WriteText(25, 25, QStringLiteral("Kovács Katalin, 9.a"));
    // The first list line starts 9 mm below the heading at 25 mm.
    double y = 25 + 9;
    pdf.SelectFont(PdfFace::ArialRegular, 12);
    // 60 lines of 4.5 mm pass the bottom limit (272 mm) once: a second page starts at 25 mm.
    bool added = false;
    for (int i = 1; i <= 60; ++i) {
        pdf.WriteText(25, y, QStringLiteral("%1. Őri Zsófia").arg(i));
        y += PdfExport::LineStep;
        // CheckPage comes first so it runs on every line; with `added || CheckPage(y)` it would be
        // skipped once a break had been seen, and no later break could happen.
        added = pdf.CheckPage(y) || added;
    }
    EXPECT_TRUE(added);
    pdf.WriteFooter(y + 4.5, 25, QStringLiteral("lábléc"));
    // The footer goes under the last line without starting a third page.
    EXPECT_EQ(pdf.pageCount(), 2);
    ASSERT_TRUE(pdf.Save(name, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(name + QStringLiteral(".part")));

    // pdfinfo must report the title as given to Start, including characters outside Latin-1, and
    // two A4 pages of 595 x 842 points.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {name});
    EXPECT_TRUE(info.contains(QStringLiteral("Névsor – Müller Łucja"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
        << info.toStdString();

    const QString fonts = RunTool(QStringLiteral("pdffonts"), {name});
    // pdffonts lists the faces by the names stored in the PDF, which differ from the PdfFace names
    // used here.
    for (const char *face : {"LiberationSans-Bold", "LiberationSans", "LiberationSerif-Italic"}) {
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(face))) << face << fonts.toStdString();
    }
    // mid(2) skips the header and the dashed row. Every font row needs two "yes" columns in a row,
    // which the embedded and subset columns give.
    for (const QString &row : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (row.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(row.contains(QStringLiteral(" yes yes ")))
            << "embedded subset: " << row.toStdString();
    }

    // Word boxes are in points from the top left of the page, so dividing by PointsPerMm gives
    // millimetres. The word's bottom edge, not its top, lies within 1.5 mm of the y passed to
    // WriteText.
    const QList<PdfWord> words = PdfWords(name);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.first().text, QStringLiteral("Kovács"));
    EXPECT_NEAR(words.first().left / PointsPerMm, 25, 0.5);
    EXPECT_NEAR(words.first().bottom / PointsPerMm, 25, 1.5);
    // The first line of page 2 stands at the top margin again.
    const auto second =
        std::find_if(words.begin(), words.end(), [](const PdfWord &w) { return w.page == 2; });
    ASSERT_NE(second, words.end());
    EXPECT_NEAR(second->bottom / PointsPerMm, 25, 1.5);
    // Finding "Őri" in the extracted text shows that the embedded subset maps the glyph back to a
    // character outside Latin-1.
    const auto hungarian = std::find_if(words.begin(), words.end(), [](const PdfWord &w) {
        return w.text == QStringLiteral("Őri");
    });
    EXPECT_NE(hungarian, words.end());
}

// The first line goes at 270 mm, and the next one would pass the 272 mm limit, so the wrapped text
// must move to page 2 there.
TEST(PdfExport, WrappedTextNearThePageEndContinuesOnTheNextPage) {
    QTemporaryDir dir;
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("Házi feladat"), &error));
    double y = 270;
    const QString task = QStringLiteral("szó ").repeated(60); // four lines of at most 80 characters
    pdf.WriteWrapped(y, 80, task, PdfExport::LineStep, 25);
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_LE(y, 272.0);
    const QString name = dir.path() + QStringLiteral("/hf.pdf");
    ASSERT_TRUE(pdf.Save(name, &error));
    const QList<PdfWord> words = PdfWords(name);
    for (const PdfWord &word : words)
        EXPECT_LE(word.bottom / PointsPerMm, 297.0 - 20) << "a line below the page's bottom margin";
    EXPECT_EQ(std::count_if(words.begin(), words.end(),
                            [](const PdfWord &w) { return w.text == QStringLiteral("szó"); }),
              60);
}

// Creating the "pdf" folder fails because a file already has that name. The failed Save must also
// end the export.
TEST(PdfExport, SaveFailureNamesTheFileAndLeavesNothingBehind) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/pdf"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("x"), &error));
    pdf.WriteText(25, 25, QStringLiteral("y"));
    const QString name = dir.path() + QStringLiteral("/pdf/x.pdf");
    EXPECT_FALSE(pdf.Save(name, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.pdf"))) << error.toStdString();
    EXPECT_FALSE(pdf.isStarted());
}

// Without a usable module the export fails with one message naming the module, and the
// document's other calls do nothing; the next export with the module works again.
TEST(PdfExport, AMissingOrBrokenModuleIsAnErrorNotACrash) {
    struct Case {
        const char *what;
        // A null array means no file is written. The non-null empty literal in the third case
        // writes a file of zero bytes.
        QByteArray content; // written as the module file; null: no file
        const char *reason;
    };
    const Case cases[] = {
        {"no module", QByteArray(), "A fájl nem található."},
        {"not a library", QByteArray("%PDF-1.4 not an ELF file\n").repeated(20),
         "A modul sérült vagy hiányos."},
        {"an empty file", QByteArrayLiteral(""), "A modul sérült vagy hiányos."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString module = dir.path() + QStringLiteral("/zenobit-pdf.so");
        if (!c.content.isNull()) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // The folder is pointed at the test folder only for this Start and reset at once, so the
        // Start further down loads the module from the usual place.
        moduleloader::SetModuleFolderForTests(dir.path());
        PdfExport pdf;
        QString error;
        EXPECT_FALSE(pdf.Start(QStringLiteral("Névsor"), &error));
        moduleloader::SetModuleFolderForTests(QString());
        // The message is the fixed prefix, then the module's full path, then a newline, then the
        // reason for that case.
        EXPECT_TRUE(error.startsWith(QStringLiteral("A PDF-készítő modul nem tölthető be: ") +
                                     module + QLatin1Char('\n')))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_FALSE(pdf.isStarted());
        // Once Start has failed, these calls must change nothing: no page appears, not even from a
        // picture at 280 mm, and Save writes no file.
        pdf.AddPage();
        pdf.SelectFont(PdfFace::ArialBold, 14);
        pdf.WriteText(25, 25, QStringLiteral("x"));
        double y = 280;
        pdf.DrawPictures(y, {QImage(4, 4, QImage::Format_RGB32)});
        EXPECT_EQ(pdf.pageCount(), 0);
        const QString name = dir.path() + QStringLiteral("/x.pdf");
        EXPECT_FALSE(pdf.Save(name, &error));
        EXPECT_FALSE(QFile::exists(name));

        // The same object starts again after the failure.
        ASSERT_TRUE(pdf.Start(QStringLiteral("Névsor"), &error)) << error.toStdString();
        pdf.WriteText(25, 25, QStringLiteral("x"));
        EXPECT_TRUE(pdf.Save(name, &error)) << error.toStdString();
    }
}
