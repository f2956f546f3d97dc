/*
 * Checks the at-risk list of grade groups. IsAtRisk judges one student from the raw average text.
 * BuildAtRiskList turns groups into printable lines: titles, indented names, a count for each
 * group and a total. ReadGradeBook reads a workbook into groups under limits on sheets and cells.
 * Student and Group build inputs with only the fields these functions are tested on, and
 * ThreeGroupWorkbook writes a real xlsx file for the reader test.
 */
#include "grades/AtRiskList.h"
#include "grades/GradeBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Fills only the name and the raw average cell, and every other field keeps its default.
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
    // The limit is 2,00: 1,99 is at risk and 2,00 is not, and padding around the number is
    // ignored. A blank average counts as at risk only when the second argument asks for students
    // without grades. A real average such as 4,2 is judged by its value either way.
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
    // The expected layout is a title, then two-space indented students with the average cut to
    // four characters (1,6667 shows as 1,66, not rounded), then the group count and a one-space
    // line. 10.b fizika gets no block at all, because its only student has exactly 2,00. A second
    // spacer line comes before the total.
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
    // Fodor Flóra has no average, so her line follows Egri Ede's at index 6 and moves the group
    // count and spacer down by one.
    EXPECT_EQ(withoutGrades[7], QStringLiteral("  Fodor Flóra ( Nincs osztályzata! )"));
    EXPECT_EQ(withoutGrades[8], QStringLiteral("Bukásra állók száma a csoportban: 2"));
    EXPECT_EQ(withoutGrades.last(), QStringLiteral("Bukásra állók száma összesen: 4"));
}

TEST(AtRiskList, TheAverageIsCutToFourCharactersNeverInsideOne) {
    const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
    // The average is three characters plus one character built from four UTF-8 bytes. The expected
    // line keeps that character whole and drops the trailing 7.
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
    // An empty group list gives the same single line, even when students without grades are
    // counted.
    EXPECT_EQ(BuildAtRiskList({}, true), QStringList{QStringLiteral("Nincs bukásra álló diák!")});
}

} // namespace

namespace {

// A grade workbook of three groups of two students each (number, name and average filled:
// three cells a row).
QString ThreeGroupWorkbook(const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("jegyek.xlsx"));
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    for (int group = 1; group <= 3; ++group) {
        lxw_worksheet *sheet = workbook_add_worksheet(
            workbook, QStringLiteral("%1 csoport").arg(group).toUtf8().constData());
        for (int student = 1; student <= 2; ++student) {
            // libxlsxwriter counts rows and columns from zero, so the number goes to column 0, the
            // name to 1 and the average to 17, and row 0 stays empty. Each sheet thus holds six
            // cells and the workbook eighteen.
            worksheet_write_number(sheet, lxw_row_t(student), 0, student, nullptr);
            worksheet_write_string(
                sheet, lxw_row_t(student), 1,
                QStringLiteral("Diák %1/%2").arg(group).arg(student).toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, lxw_row_t(student), 17, "1,5", nullptr);
        }
    }
    workbook_close(workbook);
    return path;
}

} // namespace

// The list of students at risk is of every group or of none: a list of only the groups read
// before the limit would leave students at risk out unseen.
TEST(GradeBook, AllGroupsOrNoneWithTheReason) {
    QTemporaryDir dir;
    const QString path = ThreeGroupWorkbook(dir);
    // Upper-cases the sheet name, so the check on the last group's title shows that titles pass
    // through this callback.
    const auto title = [](const QString &sheet) { return sheet.toUpper(); };
    struct Case {
        const char *name;
        WorkbookReadLimits limits;
        int groups; // -1: none
        QString error;
    };
    // With six cells on each of three sheets, a limit of 18 cells fits exactly and 17 fails. A
    // sheet limit of 2 fails whatever the cell limit. Either failure returns no groups at all,
    // with a two-line message split by a carriage return.
    const Case cases[] = {
        {"room for all", {3, 18}, 3, QString()},
        {"one cell short",
         {3, 17},
         -1,
         QStringLiteral("A munkafüzetben túl sok cella van.\r"
                        "Egy parancs legfeljebb 17 cellát olvas be belőle.")},
        {"one sheet too many",
         {2, 100},
         -1,
         QStringLiteral("A munkafüzetnek túl sok munkalapja van.\r"
                        "Legfeljebb 2 munkalapot olvas be a program.")},
    };
    for (const Case &c : cases) {
        QString error;
        const std::optional<QList<GradeBookGroup>> groups =
            ReadGradeBook(path, title, error, c.limits);
        EXPECT_EQ(groups ? int(groups->size()) : -1, c.groups) << c.name;
        EXPECT_EQ(error.toStdString(), c.error.toStdString()) << c.name;
        if (groups && !groups->isEmpty()) {
            EXPECT_EQ(groups->last().Title, QStringLiteral("3 CSOPORT")) << c.name;
            EXPECT_EQ(groups->last().Students.size(), 2) << c.name;
        }
    }
}
