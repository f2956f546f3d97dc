#include "export/PrintJob.h"
#include "export/PdfWords.h"
#include "support/PdfPage.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PrintJob, LinesStepByTheTwelvePointHeightAndBreakOnlyPastTheBottomLimit) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/print.pdf");
    QPdfWriter writer(name);
    SetUpA4At600Dpi(writer);
    PrintJob job(writer);
    QString error;
    ASSERT_TRUE(job.Begin(&error)) << error.toStdString();
    EXPECT_EQ(job.lineHeight(), 100);
    const int limit = job.pageHeight() - PrintJob::Margin;

    job.PrintText(250, PrintJob::Margin, QStringLiteral("Cím"));
    // Lines that end exactly on the bottom limit stay on their page.
    int y = limit - 40 * job.lineHeight();
    for (int i = 0; i < 40; ++i) {
        job.PrintText(250, y, QStringLiteral("sor"));
        y += job.lineHeight();
        EXPECT_FALSE(job.NextLineOrPage(y));
    }
    EXPECT_EQ(y, limit);
    job.PrintText(250, y, QStringLiteral("utolsó"));
    y += job.lineHeight();
    EXPECT_TRUE(job.NextLineOrPage(y));
    EXPECT_EQ(y, PrintJob::Margin);
    job.PrintText(250, y, QStringLiteral("következő"));
    job.PrintFooter(250, y + job.lineHeight(), QStringLiteral("lábléc"));
    ASSERT_TRUE(job.End(&error));
    EXPECT_EQ(job.pageCount(), 2);

    const QList<PdfWord> words = PdfWords(name);
    const auto px = [](double points) { return points * 600 / 72; };
    ASSERT_GE(words.size(), 3);
    EXPECT_EQ(words.first().text, QStringLiteral("Cím"));
    EXPECT_NEAR(px(words.first().left), 250, 12);
    EXPECT_NEAR(px(words.first().top), 250, 30);
    const auto find = [&](const QString &text) { return FindWord(words, text); };
    EXPECT_EQ(find(QStringLiteral("utolsó")).page, 1);
    EXPECT_NEAR(px(find(QStringLiteral("utolsó")).top), limit, 30);
    EXPECT_EQ(find(QStringLiteral("következő")).page, 2);
    EXPECT_NEAR(px(find(QStringLiteral("következő")).top), 250, 30);
}

TEST(PrintJob, WrapBreaksAtBlanksAndALongWordBetweenCharactersNeverInsideOne) {
    QTemporaryDir dir;
    QPdfWriter writer(dir.path() + QStringLiteral("/wrap.pdf"));
    SetUpA4At600Dpi(writer);
    PrintJob job(writer);
    QString error;
    ASSERT_TRUE(job.Begin(&error)) << error.toStdString();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x91");
    const QString word = QStringLiteral("Szakkör");
    const int wordWidth = job.TextWidth(word);

    // Words go on a line while they fit and the blank between them is dropped at the break.
    const QString words = QStringLiteral("Szakkör Szakkör Szakkör");
    const QStringList lines = job.WrapToWidth(words, job.TextWidth(word + QLatin1Char(' ') + word));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Szakkör Szakkör"), word}));

    // A word wider than the line is broken between characters; a character outside the Basic
    // Multilingual Plane stays whole, even when it alone is wider than the line.
    for (const int width : {wordWidth / 3, job.TextWidth(emoji) / 2, 1}) {
        const QString longWord = emoji + word + emoji + emoji + word + emoji;
        const QStringList parts = job.WrapToWidth(longWord, width);
        SCOPED_TRACE(width);
        EXPECT_GT(parts.size(), 2);
        EXPECT_EQ(parts.join(QString()), longWord);
        for (const QString &part : parts) {
            ASSERT_FALSE(part.isEmpty());
            EXPECT_FALSE(part.front().isLowSurrogate()) << part.toStdString();
            EXPECT_FALSE(part.back().isHighSurrogate()) << part.toStdString();
        }
    }
    ASSERT_TRUE(job.End(&error));
}

TEST(SignatureGrid, ColumnsFitBesideTheNamesAndNeverGoNegative) {
    struct Case {
        int widest;
        int columns;
    } cases[] = {{1000, 23}, {4310, 1}, {4311, 0}, {4600, 0}, {4800, 0}, {9000, 0}, {0, 29}};
    for (const Case &c : cases) {
        const SignatureGrid grid = SignatureGridFor(4960, c.widest, 100, 450, 1450);
        EXPECT_EQ(grid.columns, c.columns) << c.widest;
        EXPECT_GE(grid.inner.width(), 1);
        // Frames 14 pixels apart; column lines from the first name line down to the last.
        EXPECT_EQ(grid.inner.left() - grid.outer.left(), 14);
        EXPECT_EQ(grid.inner.top() - grid.outer.top(), 14);
        EXPECT_EQ(grid.outer.bottom() - grid.inner.bottom(), 14);
        const auto vertical = std::count_if(grid.lines.begin(), grid.lines.end(),
                                            [](const QLine &l) { return l.dx() == 0; });
        EXPECT_EQ(vertical, c.columns);
        // One row line per name line, the last on the lower frame.
        EXPECT_EQ(grid.lines.size() - vertical, 11);
        EXPECT_EQ(grid.lines.last().y1(), 1450);
    }
    // A later page of a long group: the grid covers that page's lines only.
    const SignatureGrid later = SignatureGridFor(4960, 1000, 100, 250, 650);
    EXPECT_EQ(later.inner.top(), 250);
    EXPECT_EQ(later.inner.bottom(), 650);
}
