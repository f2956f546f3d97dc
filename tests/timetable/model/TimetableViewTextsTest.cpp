/*
 * Checks the pure text functions behind the timetable table view. CutInfoLine shortens one
 * information line to its maximum length and then at the enabled cut characters. ComposeCellText
 * joins the checked parts of a cell with newlines. RenderTimetableTexts builds the day headers,
 * the lesson numbers and the per-day cell texts from a LessonGrid. The table-driven cases carry
 * their reason as the failure message, so a failing row names itself.
 */
#include "timetable/TimetableViewTexts.h"

#include <gtest/gtest.h>

namespace {

// Builds an InfoLineRule with the given maximum length; each pair enables the cut at that index
// from that 1-based start, and every other cut keeps its InfoLineRule default. The cases here name
// index 0 as the "_" cut, and the view tests use index 1 for "-" and index 3 for ".".
InfoLineRule LineRule(int maxLength, std::initializer_list<std::pair<int, int>> enabledCuts) {
    InfoLineRule rule;
    rule.maxLength = maxLength;
    for (const auto &[index, start] : enabledCuts)
        rule.cuts[static_cast<size_t>(index)] = {true, start};
    return rule;
}

} // namespace

TEST(TimetableViewTexts, InformationLinesAreCutToLengthThenAtTheCharacters) {
    // 30 characters with "_" at positions 5 and 14 (1-based).
    const QString thirty = QStringLiteral("abcd_fghijklm_opqrstuvwxyz1234");
    // The positions in the cases depend on this exact literal, so a changed text would make every
    // expected string wrong.
    ASSERT_EQ(thirty.size(), 30);

    struct Case {
        const char *why;
        QString line;
        InfoLineRule rule;
        QString expected;
    };
    // With length 20 the line first becomes "abcd_fghijklm_opqrst". A "_" cut from 10 then finds
    // the "_" at 14 and keeps the 13 characters before it. Cutting to 13 first drops that "_", so
    // the fourth case keeps "abcd_fghijklm" uncut, which shows the length cut runs before the
    // character cuts. A start past the text, or no enabled cut, leaves only the length cut.
    const std::vector<Case> cases = {
        {"the \"_\" rule from 10 skips the \"_\" at 5", thirty, LineRule(20, {{0, 10}}),
         QStringLiteral("abcd_fghijklm")},
        {"from position 1 the first \"_\" cuts", thirty, LineRule(20, {{0, 1}}),
         QStringLiteral("abcd")},
        {"the \"_\" at 5 counts from position 5", thirty, LineRule(20, {{0, 5}}),
         QStringLiteral("abcd")},
        {"no \"_\" at or after the start within the length", thirty, LineRule(13, {{0, 10}}),
         QStringLiteral("abcd_fghijklm")},
        {"a disabled cut does nothing", thirty, LineRule(20, {}), thirty.left(20)},
        {"a start beyond the text finds nothing", thirty, LineRule(20, {{0, 50}}), thirty.left(20)},
        {"cuts apply in order", QStringLiteral("Angol nyelv-haladó, 9.A"),
         LineRule(99, {{1, 1}, {4, 1}}), QStringLiteral("Angol")},
        {"\",\" and \".\" cuts", QStringLiteral("9.A, 9.B"), LineRule(99, {{2, 1}, {3, 1}}),
         QStringLiteral("9")},
        {"a short line stays whole", QStringLiteral("Kémia"), LineRule(20, {{0, 1}}),
         QStringLiteral("Kémia")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CutInfoLine(c.line, c.rule), c.expected) << c.why;
}

TEST(TimetableViewTexts, CutsCountCharactersOutsideTheBasicPlane) {
    // An emoji takes two UTF-16 units; lengths and start positions count it once.
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    // Counted in characters, the two leading ones are positions 1 and 2, "G" is 3, and the two "_"
    // fall at 8 and 13. A start of 9 therefore skips to the "_" at 13 and keeps 12 characters,
    // while a start of 8 cuts at the first "_".
    const QString club = guitar + guitar + QStringLiteral("Gitár_klub_haladó");
    struct Case {
        const char *why;
        InfoLineRule rule;
        QString expected;
    };
    // A length of 1 must keep the first character whole, with both of its UTF-16 units, rather
    // than stop between them.
    const std::vector<Case> cases = {
        {"the length keeps whole emoji", LineRule(3, {}), guitar + guitar + QStringLiteral("G")},
        {"a length that ends on an emoji keeps it", LineRule(1, {}), guitar},
        {"the start position counts characters", LineRule(99, {{0, 9}}),
         guitar + guitar + QStringLiteral("Gitár_klub")},
        {"a start on the first \"_\" cuts there", LineRule(99, {{0, 8}}),
         guitar + guitar + QStringLiteral("Gitár")},
    };
    for (const Case &c : cases) {
        const QString cut = CutInfoLine(club, c.rule);
        EXPECT_EQ(cut, c.expected) << c.why;
        // isValidUtf16 fails if a cut leaves half of a surrogate pair behind.
        EXPECT_TRUE(cut.isValidUtf16()) << c.why;
    }
}

TEST(TimetableViewTexts, ACellShowsTheCheckedPartsOnSeparateLines) {
    // The fields are the full cell text, then the category and the three information lines; the
    // expected outputs below come only from the last four.
    const TimetableCell cell{QStringLiteral("Matematika_emelt\n9.A-1\nBalogh Anna"),
                             QStringLiteral("Matematika"), QStringLiteral("Matematika_emelt"),
                             QStringLiteral("9.A-1"), QStringLiteral("Balogh Anna")};
    CutRule rule;
    // Enables the "-" cut of the second information line from position 1, so "9.A-1" becomes
    // "9.A"; the first line relies on the default rule to cut "Matematika_emelt" at its "_".
    rule.info[1].cuts[1] = {true, 1};

    rule.showCategory = true;
    rule.showInfo = {false, true, false};
    EXPECT_EQ(ComposeCellText(cell, rule), QStringLiteral("Matematika\n9.A"));

    rule.showCategory = false;
    rule.showInfo = {true, false, true};
    EXPECT_EQ(ComposeCellText(cell, rule), QStringLiteral("Matematika\nBalogh Anna"));

    rule.showInfo = {false, false, false};
    // With no part checked the result is an empty string, not a lone newline.
    EXPECT_EQ(ComposeCellText(cell, rule), QString());

    // An empty category leaves no blank first line.
    TimetableCell noCategory = cell;
    noCategory.Category.clear();
    rule.showCategory = true;
    rule.showInfo = {false, false, true};
    EXPECT_EQ(ComposeCellText(noCategory, rule), QStringLiteral("Balogh Anna"));
}

TEST(TimetableViewTexts, TheViewShowsTheShownLessonRowsMondayToFriday) {
    LessonGrid grid;
    grid.FirstShownLesson = 0;
    grid.LastShownLesson = 5;
    // cell takes the day, with 1 as Monday, and then the lesson. So cell(1, 0) lands in
    // view.cells[0][0] and cell(5, 5) lands in view.cells[5][4]: rows count from FirstShownLesson
    // and columns from Monday.
    grid.cell(1, 0) = {
        QStringLiteral("Kémia"), QStringLiteral("Kémia"), QStringLiteral("Kémia"), {}, {}};
    grid.cell(5, 5) = {QStringLiteral("Rajz\n10.B"),
                       QStringLiteral("Rajz"),
                       QStringLiteral("Rajz"),
                       QStringLiteral("10.B"),
                       {}};

    const TimetableViewTexts view = RenderTimetableTexts(grid, CutRule());
    EXPECT_EQ(view.columnHeaders,
              QStringList({QString(), QStringLiteral("Hétfő"), QStringLiteral("Kedd"),
                           QStringLiteral("Szerda"), QStringLiteral("Csütörtök"),
                           QStringLiteral("Péntek")}));
    EXPECT_EQ(view.lessons, QList<int>({0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(view.cells.size(), 6);
    EXPECT_EQ(view.cells[0][0], QStringLiteral("Kémia\n"));
    EXPECT_EQ(view.cells[5][4], QStringLiteral("Rajz\n10.B"));
    // Grid cells that were never set render as empty text.
    EXPECT_EQ(view.cells[3][2], QString());
}

TEST(TimetableViewTexts, WithNothingCheckedOnlyHeadersAndLessonNumbersRemain) {
    LessonGrid grid;
    grid.FirstShownLesson = 1;
    grid.LastShownLesson = 7;
    grid.cell(3,
              7) = {QStringLiteral("Ének"), QStringLiteral("Ének"), QStringLiteral("Ének"), {}, {}};
    CutRule rule;
    // showCategory keeps its default, and with all three info lines off the set Ének cell must
    // render empty too.
    rule.showInfo = {false, false, false};

    const TimetableViewTexts view = RenderTimetableTexts(grid, rule);
    EXPECT_EQ(view.columnHeaders.size(), 6);
    // LastShownLesson is inclusive, so lessons 1 to 7 give seven rows.
    EXPECT_EQ(view.lessons, QList<int>({1, 2, 3, 4, 5, 6, 7}));
    for (const auto &row : view.cells) {
        for (const QString &text : row)
            EXPECT_TRUE(text.isEmpty());
    }
}
