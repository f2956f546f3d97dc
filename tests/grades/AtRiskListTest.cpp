#include "grades/AtRiskList.h"

#include <gtest/gtest.h>

namespace {

GroupGradeRow Student(const QString &name, const QString &average) {
    GroupGradeRow row;
    row.Name = name;
    row.AverageCell = average;
    return row;
}

GradeBookGroup Group(const QString &title, const QList<GroupGradeRow> &students) {
    return {title, students};
}

TEST(AtRiskList, WhoIsAtRisk) {
    struct Case {
        const char *average;
        bool withoutGrades;
        bool atRisk;
    } cases[] = {
        {"1,99", false, true}, {"2,00", false, false}, {"1", false, true}, {" 1,5 ", false, true},
        {"", false, false},    {"", true, true},       {"  ", true, true}, {"4,2", true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            IsAtRisk(Student(QStringLiteral("X"), QString::fromUtf8(c.average)), c.withoutGrades),
            c.atRisk)
            << c.average << " " << c.withoutGrades;
}

TEST(AtRiskList, TwoGroupsWithStudentsAtRisk) {
    const QList<GradeBookGroup> groups{
        Group(QStringLiteral("9.a matek"),
              {Student(QStringLiteral("Ábel Ádám"), QStringLiteral("1,6667")),
               Student(QStringLiteral("Bán Béla"), QStringLiteral("3,20")),
               Student(QStringLiteral("Cseh Cili"), QStringLiteral("1"))}),
        Group(QStringLiteral("10.b fizika"),
              {Student(QStringLiteral("Dér Dóra"), QStringLiteral("2,00"))}),
        Group(QStringLiteral("11.c matek"),
              {Student(QStringLiteral("Egri Ede"), QStringLiteral("1,20")),
               Student(QStringLiteral("Fodor Flóra"), QString())}),
    };
    const QStringList lines{
        QStringLiteral("9.a matek"),
        QStringLiteral("  Ábel Ádám ( Átlaga: 1,66 )"),
        QStringLiteral("  Cseh Cili ( Átlaga: 1 )"),
        QStringLiteral("Bukásra állók száma a csoportban: 2"),
        QStringLiteral(" "),
        QStringLiteral("11.c matek"),
        QStringLiteral("  Egri Ede ( Átlaga: 1,20 )"),
        QStringLiteral("Bukásra állók száma a csoportban: 1"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Bukásra állók száma összesen: 3"),
    };
    EXPECT_EQ(BuildAtRiskList(groups, false), lines);

    // Counting the students without an average adds one to the last group and the total.
    const QStringList withoutGrades = BuildAtRiskList(groups, true);
    ASSERT_EQ(withoutGrades.size(), lines.size() + 1);
    EXPECT_EQ(withoutGrades[7], QStringLiteral("  Fodor Flóra ( Nincs osztályzata! )"));
    EXPECT_EQ(withoutGrades[8], QStringLiteral("Bukásra állók száma a csoportban: 2"));
    EXPECT_EQ(withoutGrades.last(), QStringLiteral("Bukásra állók száma összesen: 4"));
}

TEST(AtRiskList, TheAverageIsCutToFourCharactersNeverInsideOne) {
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    const QStringList lines =
        BuildAtRiskList({Group(QStringLiteral("9.a"),
                               {Student(QStringLiteral("Ábel Ádám"),
                                        QStringLiteral("1,5") + guitar + QStringLiteral("7"))})},
                        false);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1],
              QStringLiteral("  Ábel Ádám ( Átlaga: 1,5") + guitar + QStringLiteral(" )"));
}

TEST(AtRiskList, NobodyAtRisk) {
    const QList<GradeBookGroup> groups{
        Group(QStringLiteral("9.a matek"),
              {Student(QStringLiteral("Bán Béla"), QStringLiteral("3,20")),
               Student(QStringLiteral("Fodor Flóra"), QString())}),
        Group(QStringLiteral("üres"), {})};
    EXPECT_EQ(BuildAtRiskList(groups, false),
              QStringList{QStringLiteral("Nincs bukásra álló diák!")});
    EXPECT_EQ(BuildAtRiskList({}, true), QStringList{QStringLiteral("Nincs bukásra álló diák!")});
}

} // namespace
