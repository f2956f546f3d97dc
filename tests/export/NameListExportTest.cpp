/*
 * Checks the name-list export: choosing a group range, walking the groups through a selector while
 * restoring the user's choice, collecting each group's students from the shared tables, building
 * blocks and a sorted summary, and printing onto an A4 page at 600 dpi in a PDF. The print tests
 * rasterise pages at 100 dpi and measure dark vertical spans to find the grid frames. They also
 * read word positions back from the PDF to check page breaks and the footer.
 */
#include "export/NameListExport.h"
#include "export/FakeGroupSelector.h"
#include "export/PdfRaster.h"
#include "export/PdfWords.h"
#include "export/PrintJob.h"
#include "support/PdfPage.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Numbers are padded to three digits, such as "001", so each student's number can be found as its
// own word in the printed PDF. The last field is a distinct eleven-digit value for each student.
QList<StudentNameEntry> Students(int count, const QString &stem = QStringLiteral("Diák")) {
    QList<StudentNameEntry> list;
    for (int i = 1; i <= count; ++i)
        list.append({QStringLiteral("%1 %2").arg(stem).arg(i, 3, 10, QLatin1Char('0')),
                     QString::number(i), QString::number(72000000000LL + i)});
    return list;
}

// A4 at 600 dpi without margins: 4960 x 7016 (or 7017) pixels, 100 pixels a 12-point line.
struct PrintedNames : ::testing::Test {
    static constexpr int Dpi = 600;
    static constexpr int RasterDpi = 100;
    // Six device pixels per raster pixel, used to convert measured spans back into device pixels.
    static constexpr int Scale = Dpi / RasterDpi;
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("names.pdf"));

    // The ASSERTs here return only from this helper, not from the calling test.
    void print(const QList<ExportBlock> &blocks, bool grid) {
        QPdfWriter writer(file);
        SetUpA4At600Dpi(writer);
        PrintJob job(writer);
        QString error;
        ASSERT_TRUE(job.Begin(&error)) << error.toStdString();
        // The hard-coded positions in the print tests rely on this line height and page height.
        ASSERT_EQ(job.lineHeight(), 100);
        ASSERT_NEAR(job.pageHeight(), 7016, 1); // 64 name lines below a title fit
        namelistexport::Print(job, blocks, grid, nullptr, QStringLiteral("lábléc"));
        ASSERT_TRUE(job.End(&error)) << error.toStdString();
    }
    // Measuring uses a separate temporary writer, so the printed file is not touched.
    static int widthOf(const QString &text) {
        QTemporaryDir probeDir;
        QPdfWriter writer(probeDir.filePath(QStringLiteral("probe.pdf")));
        SetUpA4At600Dpi(writer);
        PrintJob probe(writer);
        probe.Begin(nullptr);
        const int width = probe.TextWidth(text);
        probe.End(nullptr);
        return width;
    }
    // One group under the teacher's title, with a space separator and default line options.
    static QList<ExportBlock> group(const QList<StudentNameEntry> &students) {
        return namelistexport::Blocks(QStringLiteral("Nagy Péter"),
                                      {{QStringLiteral("9.a matematika"), students}},
                                      QStringLiteral(" "), {});
    }
    // The dark span of device column `x` on `page`, in device pixels.
    std::pair<int, int> span(int page, int x) const {
        // Rasterising at 100 dpi makes every span accurate only to six device pixels, which is why
        // the checks allow 2 * Scale.
        const QImage image = PdfPageImage(file, page, RasterDpi);
        EXPECT_FALSE(image.isNull());
        const auto [first, last] = DarkSpan(image, x / Scale);
        return {first * Scale, last * Scale};
    }
};

} // namespace

TEST(GroupRange, CoversTheChosenGroupOrAll) {
    struct Case {
        bool all;
        int chosen;
        int count;
        int first;
        int last;
    } cases[] = {
        {false, 2, 5, 3, 3},  {true, 2, 5, 1, 5}, {true, 0, 1, 1, 1}, // one entry and "all"
        {false, -1, 3, 1, 0},                                         // nothing chosen
        {true, -1, 0, 1, 0},                                          // nothing to choose
        {false, 4, 3, 1, 0},
    };
    for (const Case &c : cases) {
        const GroupRange range = GroupRangeFor(c.all, c.chosen, c.count);
        EXPECT_EQ(range.first, c.first) << c.all << c.chosen << c.count;
        EXPECT_EQ(range.last, c.last) << c.all << c.chosen << c.count;
        EXPECT_EQ(range.isEmpty(), c.last < c.first);
    }
}

TEST(GroupRange, WalkShowsEachGroupThenTheFormerChoiceAgainAlsoAfterAFailure) {
    // The list fills only the titles. The students stay empty and no table is attached.
    FakeGroupSelector fake{{QStringLiteral("1 a"), QStringLiteral("2 b"), QStringLiteral("3 c")}};
    fake.current = 1;
    QStringList seen;
    ForEachGroup(fake.selector(), {1, 3}, [&](int index, const QString &title) {
        EXPECT_EQ(fake.current, index); // the window holds the group while it is taken
        seen.append(title);
    });
    EXPECT_EQ(seen, fake.titles);
    // Each group is shown in turn, then group 1 again to restore the earlier choice.
    EXPECT_EQ(fake.shown, (QList<int>{0, 1, 2, 1}));
    EXPECT_EQ(fake.current, 1);

    fake.shown.clear();
    EXPECT_THROW(ForEachGroup(fake.selector(), {1, 3},
                              [](int index, const QString &) {
                                  if (index == 1)
                                      throw std::runtime_error("write failed");
                              }),
                 std::runtime_error);
    // The callback throws for group 1, so group 2 is never shown. The earlier choice is still
    // shown again before the exception leaves.
    EXPECT_EQ(fake.shown, (QList<int>{0, 1, 1}));
    EXPECT_EQ(fake.current, 1);
}

TEST(NameListExport, EachGroupHoldsExactlyItsOwnStudentsUnderItsGroupTitle) {
    SharedTables tables;
    tables.GroupNames = {QStringLiteral("9.a matematika"), QStringLiteral("10.b fizika")};
    tables.GroupTable = {{QStringLiteral("9.a matematika"), QStringLiteral("11")},
                         {QStringLiteral("10.b fizika"), QStringLiteral("12")}};
    FakeGroupSelector fake{{QStringLiteral("1 9.a matematika"), QStringLiteral("2 10.b fizika"),
                            QStringLiteral("3 szakkör")},
                           {Students(5), Students(2, QStringLiteral("Fizikus")), {}}};
    fake.tables = &tables;
    // Groups whose selector text matches a taught group get that group's bare name. The third has
    // no match and keeps the selector text.
    const QList<namelistexport::Group> groups =
        namelistexport::CollectGroups(fake.selector(), {1, 3}, tables);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].title, QStringLiteral("9.a matematika"));
    EXPECT_EQ(groups[1].title, QStringLiteral("10.b fizika"));
    EXPECT_EQ(groups[2].title, QStringLiteral("3 szakkör")); // no taught group of that name
    // Each sheet is named as the selector shows its group, whether a group was found or not.
    EXPECT_EQ(groups[0].sheetName, QStringLiteral("1 9.a matematika"));
    EXPECT_EQ(groups[2].sheetName, QStringLiteral("3 szakkör"));
    EXPECT_EQ(groups[0].students.size(), 5);
    ASSERT_EQ(groups[1].students.size(), 2);
    EXPECT_EQ(groups[1].students[1].Name, QStringLiteral("Fizikus 002"));
    EXPECT_TRUE(groups[2].students.isEmpty());

    // Turning educationId off drops the parenthesised number from each line.
    exportlines::NameLineOptions options;
    options.educationId = false;
    const QList<ExportBlock> blocks =
        namelistexport::Blocks(QStringLiteral("Nagy Péter"), groups, QStringLiteral("\t"), options);
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[1].title, QStringLiteral("Nagy Péter, 10.b fizika"));
    ASSERT_EQ(blocks[1].lines.size(), 2);
    // The tab separator surrounds the number: separator, "2. ", separator, name.
    EXPECT_EQ(blocks[1].lines[1].text, QStringLiteral("\t2. \tFizikus 002"));
    EXPECT_TRUE(blocks[2].lines.isEmpty());
}

TEST(NameListExport, SummaryListsEveryStudentWithItsGroupInHungarianOrder) {
    // The same student appears in both groups and must be listed once per group.
    const QList<namelistexport::Group> groups = {
        {QStringLiteral("9.a"),
         {{QStringLiteral("Őri Zoltán")},
          {QStringLiteral("Csonka Lili")},
          {QStringLiteral("Ábel Anna")}}},
        {QStringLiteral("10.b"),
         {{QStringLiteral("Czakó Ede")},
          {QStringLiteral("Oláh Ida")},
          {QStringLiteral("Ábel Anna")}}},
    };
    const QStringList summary = namelistexport::SummaryLines(groups);
    // Hungarian collation puts "Cz" before "Cs" and "Ő" after "O". The duplicate name is ordered
    // by its group text, so "10.b" comes before "9.a".
    EXPECT_EQ(summary,
              (QStringList{QStringLiteral("Ábel Anna (10.b)"), QStringLiteral("Ábel Anna (9.a)"),
                           QStringLiteral("Czakó Ede (10.b)"), QStringLiteral("Csonka Lili (9.a)"),
                           QStringLiteral("Oláh Ida (10.b)"), QStringLiteral("Őri Zoltán (9.a)")}));
    EXPECT_EQ(namelistexport::SummaryCountLine(summary),
              QStringLiteral("Tanított diákok száma: 6"));
}

// 64 name lines fill the first page below the title: after the 64th, Y passes the bottom limit
// (7016 - 250). Page 1 holds rows 450 .. 6850, page 2 the rest from 250.
TEST_F(PrintedNames, GridIsDrawnOnEveryPageOverThatPagesLines) {
    // 70 students: 64 fill page 1 and 6 go to page 2.
    const QList<ExportBlock> blocks = group(Students(70));
    print(blocks, true);
    int widest = 1;
    for (const ExportLine &line : blocks[0].lines)
        widest = std::max(widest, widthOf(line.text));
    // Signature columns of 150 pixels fit into the width left after the widest line and 500 pixels
    // of margins. The inner frame's right edge is the 250-pixel left margin, plus the widest line,
    // plus all the columns.
    const int columns = (4960 - widest - 500) / 150;
    ASSERT_GT(columns, 2);
    const int right = columns * 150 + widest + 250;

    // The right edge of the inner frame, from the outer frame's top to its bottom.
    const auto first = span(1, right);
    // The frame reaches 14 pixels beyond the first and last rows of its page.
    EXPECT_NEAR(first.first, 450 - 14, 2 * Scale);
    EXPECT_NEAR(first.second, 6850 + 14, 2 * Scale);
    const auto second = span(2, right);
    EXPECT_NEAR(second.first, 250 - 14, 2 * Scale);
    EXPECT_NEAR(second.second, 850 + 14, 2 * Scale);
    // A column line between two empty columns runs over the names only.
    const auto column = span(2, widest + 250 + 150);
    EXPECT_NEAR(column.first, 250 - 14, 2 * Scale);
    EXPECT_NEAR(column.second, 850 + 14, 2 * Scale);

    const QList<PdfWord> words = PdfWords(file);
    const PdfWord last = FindWord(words, QStringLiteral("070"));
    EXPECT_EQ(last.page, 2);
    // PDF word positions are in points, so dividing by 0.12 (72 / 600) gives 600 dpi device
    // pixels. 750 is the top of the sixth row on page 2.
    EXPECT_NEAR(last.top / 0.12, 750, 30); // the sixth line of page 2
    const PdfWord footer = FindWord(words, QStringLiteral("lábléc"));
    EXPECT_EQ(footer.page, 2);
    EXPECT_NEAR(footer.top / 0.12, 850 + 200, 30); // two lines below the last
}

TEST_F(PrintedNames, GroupThatExactlyFillsAPageLeavesTheNextPageToTheFooter) {
    // 64 students fill page 1 exactly, so only the footer is left for page 2.
    print(group(Students(64)), true);
    const QList<PdfWord> words = PdfWords(file);
    const PdfWord last = FindWord(words, QStringLiteral("064"));
    EXPECT_EQ(last.page, 1);
    EXPECT_NEAR(last.top / 0.12, 6750, 30);
    const PdfWord footer = FindWord(words, QStringLiteral("lábléc"));
    EXPECT_EQ(footer.page, 2);
    EXPECT_NEAR(footer.top / 0.12, 250 + 200, 30);
    // Page 2 must hold the footer word and nothing else.
    for (const PdfWord &word : words) {
        if (word.page == 2) {
            EXPECT_EQ(word.text, QStringLiteral("lábléc"));
        }
    }
    // No grid over the page without names.
    const QImage page = PdfPageImage(file, 2, RasterDpi);
    ASSERT_FALSE(page.isNull());
    // Sampling every 150 pixels from 3000 to the page edge checks that no column line was drawn on
    // page 2.
    for (int x = 3000; x < 4960; x += 150)
        EXPECT_EQ(DarkSpan(page, x / Scale).first, -1) << x;
}

TEST_F(PrintedNames, LineTooWideForAnySignatureColumnKeepsTheFramesBesideIt) {
    // Wide enough that page width - widest - 500 is below -150: a column count that is not
    // held at 0 would come out as -1 and close the frames inside the names.
    const auto line = [](const QString &name) {
        return QStringLiteral(" 1.  ") + name + QStringLiteral(" (72000000001) ");
    };
    QString name = QStringLiteral("Hosszúnevű");
    // The name is lengthened by words up to 4200 pixels, then by single letters past 4625. That
    // makes 4960 - widest - 500 at most -165.
    while (widthOf(line(name)) < 4200)
        name += QStringLiteral(" Kelemen");
    while (widthOf(line(name)) < 4625)
        name += QLatin1Char('i');
    QList<StudentNameEntry> students = Students(3);
    students[0].Name = name;
    const QList<ExportBlock> blocks = group(students);
    const int widest = widthOf(blocks[0].lines[0].text);
    ASSERT_LT(4960 - widest - 500, -150);
    // The outer frame at widest + 264 must still lie on the 4960-pixel page for the checks below.
    ASSERT_LT(widest + 264, 4940); // the frames still on the page
    print(blocks, true);

    // Inner and outer frame close right of the widest line, over the three lines.
    for (const int x : {widest + 250, widest + 264}) {
        const auto edge = span(1, x);
        EXPECT_NEAR(edge.first, 450 - 14, 2 * Scale) << x;
        EXPECT_NEAR(edge.second, 750 + 14, 2 * Scale) << x;
    }
    const QImage page = PdfPageImage(file, 1, RasterDpi);
    // Nothing dark may appear right of the outer frame, so no column lines were drawn.
    for (int x = (widest + 264) / Scale + 2; x < page.width(); ++x)
        EXPECT_EQ(DarkSpan(page, x).first, -1) << x * Scale;
}
