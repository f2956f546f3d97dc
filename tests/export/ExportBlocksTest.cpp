/*
 * Checks how lists of ExportBlock are written as text, as PDF and to a print job. The text test
 * compares the exact bytes WriteTextBlocks writes. The PDF and print tests write a file and read
 * its words back with their positions through PdfWords. Positions are compared in points:
 * millimetres are converted with PointsPerMm, and 600 dpi printer pixels with 72/600. The shared
 * Absences block and AbsenceLayout cover headings, detail rows, a gap and the footer.
 */
#include "export/ExportBlocks.h"
#include "export/ExportBuilders.h"
#include "export/PdfWords.h"
#include "export/PrintJob.h"
#include "export/TextExport.h"
#include "support/PdfPage.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = ExportLine::Kind;

// Gives an empty array when the file cannot be opened, so a missing output shows up as a failed
// comparison.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One untitled block: two headings, each followed by a detail row that starts with a blank, with a
// Gap row between them.
const QList<ExportBlock> Absences{
    {QString(),
     {{QStringLiteral("Hétfő"), Kind::Heading},
      {QStringLiteral(" 1. óra, Matematika, igazolt"), Kind::Detail},
      {QString(), Kind::Gap},
      {QStringLiteral("Kedd"), Kind::Heading},
      {QStringLiteral(" 3. óra, Fizika, igazolatlan"), Kind::Detail}}},
};

// The PDF test expects headings at 25 mm and trimmed detail rows at x = 30 mm with this layout.
ExportLayout AbsenceLayout() {
    ExportLayout layout;
    layout.pdfStyledKinds = true;
    layout.pdfHeadingSize = 13;
    layout.pdfDetailX = 30;
    layout.pdfTrimDetails = true;
    layout.pdfFooterGap = 4.5;
    layout.printStyledKinds = true;
    return layout;
}

} // namespace

TEST(ExportBlocks, TextBlocksHaveTitlesFormFeedsFootersAndSkipGaps) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/x.txt");
    TextExport text;
    QString error;
    ASSERT_TRUE(text.Open(name, &error));
    const QList<ExportBlock> blocks{
        {QStringLiteral("KK, 9.a"), PlainLines({QStringLiteral("a"), QStringLiteral("b")})},
        {QStringLiteral("KK, 9.b"),
         {{QStringLiteral("hf"), Kind::Plain},
          {QStringLiteral("feladat"), Kind::Task},
          {QString(), Kind::Gap}}},
    };
    // Uses a default layout and the footer "F"; in the expected bytes every line ends in CR LF,
    // and the two blocks are separated by a line holding a form feed.
    WriteTextBlocks(text, blocks, ExportLayout{}, QStringLiteral("F"));
    ASSERT_TRUE(text.Close(&error));
    EXPECT_EQ(ReadAll(name), QByteArray("KK, 9.a\r\n\r\na\r\nb\r\n\r\n\r\nF\r\n"
                                        "\f\r\n"
                                        "KK, 9.b\r\n\r\nhf\r\nfeladat\r\n\r\n\r\n\r\nF\r\n"));
}

TEST(ExportBlocks, PdfPlacesHeadingsDetailsGapsAndTheFooter) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/h.pdf");
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("Hiányzások"), &error));
    WritePdfBlocks(pdf, Absences, AbsenceLayout(), QStringLiteral("lábléc"));
    ASSERT_TRUE(pdf.Save(name, &error));
    const QList<PdfWord> words = PdfWords(name);
    const PdfWord monday = FindWord(words, QStringLiteral("Hétfő"));
    const PdfWord detail = FindWord(words, QStringLiteral("Matematika,"));
    const PdfWord tuesday = FindWord(words, QStringLiteral("Kedd"));
    const PdfWord footer = FindWord(words, QStringLiteral("lábléc"));
    // Headings start 25 mm from the left edge, within one point.
    EXPECT_NEAR(monday.left, 25 * PointsPerMm, 1);
    EXPECT_NEAR(FindWord(words, QStringLiteral("1.")).left, 30 * PointsPerMm,
                1); // details trimmed, at 30 mm
    // One 4.5 mm step per row, the empty row included.
    EXPECT_NEAR(tuesday.top - monday.top, 3 * 4.5 * PointsPerMm, 1.5);
    EXPECT_NEAR(detail.top - monday.top, 4.5 * PointsPerMm, 1.5);
    // The footer only has to lie below the last detail row; its exact place is not checked.
    EXPECT_GT(footer.top, FindWord(words, QStringLiteral("Fizika,")).top);
}

// Only the absences' detail rows lose their leading blanks; the at-risk list's indented names
// keep them, so each name stands where its blanks put it.
TEST(ExportBlocks, PdfTrimsOnlyTheAbsenceDetails) {
    const double blank = 12 * 0.278 / PointsPerMm; // one Arial 12 pt blank, in millimetres
    // Each case writes one block with its own builder and layout and checks where one word starts.
    // The at-risk name keeps its two leading blanks, so it starts two blank widths to the right of
    // 28 mm. The absence detail "  1. óra" is trimmed and starts exactly at 30 mm.
    const struct {
        const char *name;
        ExportBlock block;
        ExportLayout layout;
        QString word;
        double leftMm;
    } cases[] = {
        {"at risk",
         exportbuilders::AtRiskBlock(QStringLiteral("Nagy Péter"),
                                     {QStringLiteral("12.a kémia"),
                                      QStringLiteral("  Balogh Ünige ( Nincs osztályzata! )")}),
         exportbuilders::AtRiskLayout(), QStringLiteral("Balogh"), 28 + 2 * blank},
        {"absences",
         exportbuilders::AbsenceBlock(
             QStringLiteral("Kiss Anna"),
             {{QStringLiteral("Hétfő")}, {QStringLiteral("  1. óra"), QStringLiteral("Fizika")}}),
         exportbuilders::AbsenceLayout(), QStringLiteral("1."), 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString name = dir.path() + QStringLiteral("/d.pdf");
        PdfExport pdf;
        QString error;
        ASSERT_TRUE(pdf.Start(QStringLiteral("x"), &error));
        WritePdfBlocks(pdf, {c.block}, c.layout, QStringLiteral("lábléc"));
        ASSERT_TRUE(pdf.Save(name, &error));
        // The half-point tolerance is well below one blank width (12 × 0.278 = about 3.3 points),
        // so a single kept or lost blank fails the check.
        EXPECT_NEAR(FindWord(PdfWords(name), c.word).left, c.leftMm * PointsPerMm, 0.5);
    }
}

TEST(ExportBlocks, PrintedHeadingsGetAnEmptyLineExceptAtThePageTopAndTasksWrap) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/p.pdf");
    QPdfWriter writer(name);
    SetUpA4At600Dpi(writer);
    PrintJob job(writer);
    QString error;
    ASSERT_TRUE(job.Begin(&error));
    // 120 copies of one word joined by blanks, long enough that the task has to wrap over several
    // lines.
    const QString task = QStringLiteral("hosszú ").repeated(120).trimmed();
    QList<ExportBlock> blocks = Absences;
    blocks.append({QStringLiteral("Házi feladat"),
                   {{QStringLiteral("Beadás"), Kind::Plain}, {task, Kind::Task}}});
    PrintBlocks(job, blocks, AbsenceLayout(), QStringLiteral("lábléc"));
    ASSERT_TRUE(job.End(&error));
    // All 120 task words are expected on page 2 below, and the job must end with exactly two
    // pages.
    EXPECT_EQ(job.pageCount(), 2);

    const QList<PdfWord> words = PdfWords(name);
    // 100 pixels at 600 dpi are 100 × 72 / 600 = 12 points.
    const double line = 100 * 72.0 / 600; // one 12-point line in points
    const PdfWord monday = FindWord(words, QStringLiteral("Hétfő"));
    const PdfWord tuesday = FindWord(words, QStringLiteral("Kedd"));
    // 250 pixels at 600 dpi are 30 points.
    EXPECT_NEAR(monday.top, 250 * 72.0 / 600, 4);       // at the top: no empty line before it
    // 4 × 12 = 48 points between the two headings.
    EXPECT_NEAR(tuesday.top - monday.top, 4 * line, 4); // three rows and one empty line
    // Detail rows at 300 pixels, their leading blank kept.
    EXPECT_GT(FindWord(words, QStringLiteral("1.")).left, 300 * 72.0 / 600);
    // 300 pixels are 36 points; the kept blank moves "1." to the right, but by less than 5 points.
    EXPECT_LT(FindWord(words, QStringLiteral("1.")).left, 300 * 72.0 / 600 + 5);
    // The task is wrapped inside the page: every word of it is there, none past the right margin.
    int taskWords = 0;
    for (const PdfWord &word : words) {
        if (word.page == 2 && word.text == QStringLiteral("hosszú")) {
            ++taskWords;
            // The right limit is the 4960-pixel page width less a 250-pixel margin: 4710 pixels,
            // or 565.2 points.
            EXPECT_LT(word.left, (4960 - 250) * 72.0 / 600);
        }
    }
    // Exactly 120 words on page 2 means the wrapping dropped no word and none spilled onto another
    // page.
    EXPECT_EQ(taskWords, 120);
}
