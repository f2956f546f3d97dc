#include "export/PdfExport.h"
#include "export/PdfImages.h"
#include "export/PdfWords.h"
#include "export/PrintJob.h"
#include "support/PdfPage.h"

#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Page `page` of a PDF rendered at 72 dpi (one pixel a point).
QImage RenderPage(const QString &pdf, int page, const QString &stem) {
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), number,
                   QStringLiteral("-l"), number, QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, stem});
    process.waitForFinished(30000);
    return QImage(stem + QStringLiteral(".png"));
}

// The first row from the top whose pixel in `column` is dark.
int FirstDarkRow(const QImage &page, int column, int from = 0) {
    for (int y = from; y < page.height(); ++y)
        if (qGray(page.pixel(column, y)) < 100)
            return y;
    return -1;
}

} // namespace

TEST(PdfPictures, SlotsOfTheFirstPictureStackDownAndMoveToANewPageWhenFull) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/charts.pdf");
    PdfExport pdf;
    QString error;
    ASSERT_TRUE(pdf.Start(QStringLiteral("Jegyek statisztika"), &error)) << error.toStdString();
    // 214 mm + a 82.5 mm slot passes 272 mm: every picture goes to the second page.
    double y = 214;
    pdf.DrawPictures(y, {FramedChart(), FramedChart(), FramedChart()});
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_DOUBLE_EQ(y, 25 + 3 * 82.5 - 3 * 2);
    ASSERT_TRUE(pdf.Save(name, &error)) << error.toStdString();

    const QList<PdfImage> images = PdfImages(name);
    ASSERT_EQ(images.size(), 3);
    for (const PdfImage &image : images) {
        EXPECT_EQ(image.page, 2);
        EXPECT_EQ(image.xPpi, 72); // one point per pixel
    }
    // The first picture's lower edge at 25 + 82.5 - 2 mm: its top 220 points above it.
    const QImage page = RenderPage(name, 2, dir.path() + QStringLiteral("/page"));
    ASSERT_FALSE(page.isNull());
    const int column = qRound(40 * PointsPerMm);
    const double firstTop = 105.5 * PointsPerMm - 220;
    EXPECT_NEAR(FirstDarkRow(page, column), firstTop, 2);
    EXPECT_NEAR(FirstDarkRow(page, column, qRound(firstTop) + 225), firstTop + 80.5 * PointsPerMm,
                2);
}

TEST(PrintedPictures, RowsScaleByTheWholeFactorAndBreakToANewPageRowByRow) {
    // A4 at 600 dpi: 4959 pixels wide, so half = 2354 and the factor 5 (2100 x 1100 pixels).
    struct Case {
        const char *what;
        int y;
        QList<QRect> rects;
        QList<int> pages;
        int yAfter;
    } cases[] = {
        {"all on the page",
         250,
         {{1427, 350, 2100, 1100}, {250, 1470, 2100, 1100}, {2604, 1470, 2100, 1100}},
         {1, 1, 1},
         2590},
        // The first row fits; the second would pass the bottom margin (6766).
        {"second row on the next page",
         4500,
         {{1427, 4600, 2100, 1100}, {250, 250, 2100, 1100}, {2604, 250, 2100, 1100}},
         {1, 2, 2},
         1370},
        {"first row on the next page",
         6000,
         {{1427, 250, 2100, 1100}, {250, 1370, 2100, 1100}, {2604, 1370, 2100, 1100}},
         {2, 2, 2},
         2490},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString name = dir.path() + QStringLiteral("/print.pdf");
        QPdfWriter writer(name);
        SetUpA4At600Dpi(writer);
        PrintJob job(writer);
        QString error;
        ASSERT_TRUE(job.Begin(&error)) << error.toStdString();
        int y = c.y;
        EXPECT_EQ(job.PrintPictures(y, {FramedChart(), FramedChart(), FramedChart()}), c.rects)
            << c.what;
        EXPECT_EQ(y, c.yAfter) << c.what;
        ASSERT_TRUE(job.End(&error));
        const QList<PdfImage> images = PdfImages(name);
        ASSERT_EQ(images.size(), 3) << c.what;
        for (qsizetype i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i].page, c.pages[i]) << c.what << " picture " << i;
            EXPECT_EQ(images[i].xPpi, 120) << c.what; // 420 pixels over 2100 / 600 inches
        }
    }
}
