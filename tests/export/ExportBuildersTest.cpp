/*
 * Checks the export block builders, each of which turns a title and raw rows or strings into an
 * ExportBlock of lines that each carry a kind and a text. The tests compare the list of kinds and
 * selected line texts with the expected layout.
 */
#include "export/ExportBuilders.h"

#include <gtest/gtest.h>

using namespace exportbuilders;
using Kind = ExportLine::Kind;

namespace {

// Flattens a block to its line kinds in order, so one comparison checks the whole layout.
QList<Kind> Kinds(const ExportBlock &block) {
    QList<Kind> kinds;
    for (const ExportLine &line : block.lines)
        kinds.append(line.kind);
    return kinds;
}

} // namespace

TEST(ExportBuilders, AtRiskLinesKeepTheirTextAndIndentTheStudents) {
    // The expected kinds show that unindented rows become headings and rows starting with
    // whitespace become details, including a row that is only a space.
    const ExportBlock block = AtRiskBlock(QStringLiteral("Nagy Péter"),
                                          {QStringLiteral("9.a matematika"),
                                           QStringLiteral("  Kiss Ádám ( Átlaga: 1,50 )"),
                                           QStringLiteral(" "), QStringLiteral("Összesen: 1")});
    EXPECT_EQ(block.title, QStringLiteral("Nagy Péter"));
    EXPECT_EQ(Kinds(block),
              (QList<Kind>{Kind::Heading, Kind::Detail, Kind::Detail, Kind::Heading}));
    // The detail text is kept as given, leading spaces included.
    EXPECT_EQ(block.lines[1].text, QStringLiteral("  Kiss Ádám ( Átlaga: 1,50 )"));
}

TEST(ExportBuilders, AbsenceRowsBecomeHeadingsDetailsAndGaps) {
    // A one-cell row becomes a heading, a multi-cell row a detail, and a blank or empty row a gap.
    // The detail joins only the first six cells with ", ", so the seventh cell is dropped.
    const ExportBlock block =
        AbsenceBlock(QStringLiteral("Szabó Bence"),
                     {
                         {QStringLiteral("2026.12.14. hétfő")},
                         {QStringLiteral(" 1. óra"), QStringLiteral("Matematika"),
                          QStringLiteral("Kovács Katalin"), QStringLiteral("igazolt"),
                          QStringLiteral("hiányzás"), QStringLiteral("-"), QStringLiteral("extra")},
                         {QStringLiteral("  ")},
                         {},
                     });
    // The title gets a fixed suffix after the name.
    EXPECT_EQ(block.title, QStringLiteral("Szabó Bence hiányzásai"));
    EXPECT_EQ(Kinds(block), (QList<Kind>{Kind::Heading, Kind::Detail, Kind::Gap, Kind::Gap}));
    EXPECT_EQ(block.lines[1].text,
              QStringLiteral(" 1. óra, Matematika, Kovács Katalin, igazolt, hiányzás, -"));
}

TEST(ExportBuilders, HomeworkLessonsListsAndTextLines) {
    // One six-field record yields two lines: a header built from subject, due date, group, set
    // date and teacher in that order, then the task text as a Task line.
    const ExportBlock homework =
        HomeworkBlock(QStringLiteral("Szabó Bence"),
                      {{QStringLiteral("Matematika"), QStringLiteral("2026.12.18."),
                        QStringLiteral("2026.12.14."), QStringLiteral("Kovács Katalin"),
                        QStringLiteral("9.a"), QStringLiteral("Oldd meg a 12. feladatot!")}});
    ASSERT_EQ(homework.lines.size(), 2);
    EXPECT_EQ(homework.lines[0].text,
              QStringLiteral(
                  "Matematika Beadás: 2026.12.18., 9.a (kitűzve: 2026.12.14.), Kovács Katalin"));
    EXPECT_EQ(homework.lines[1].kind, Kind::Task);

    // The suffixed title is built even when the lesson list is empty.
    EXPECT_EQ(LessonsToLogBlock(QStringLiteral("Nagy Péter"), {}).title,
              QStringLiteral("Nagy Péter beirandó órái"));

    // With the first flag on and the second off, the second line is numbered "2." and ends without
    // the trailing signature part that CheckedListLine adds when both flags are on.
    const ExportBlock list = CheckedListBlock({QStringLiteral("9.a"), QStringLiteral("11.c")},
                                              QStringLiteral("\t"), {true, false});
    EXPECT_EQ(list.lines[1].text, QStringLiteral("\t2. \t11.c"));
    EXPECT_TRUE(CheckedListLayout(true).textFormFeedAfterEachLine);
    // One input string gives exactly one line.
    EXPECT_EQ(TextLinesBlock(QStringLiteral("X"), {QStringLiteral("a")}).lines.size(), 1);
}
