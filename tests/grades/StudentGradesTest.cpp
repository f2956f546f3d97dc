/*
 * Checks that BuildStudentGradeReport turns grade grid rows into text lines and a table, and
 * checks the table headers it uses. Subject makes a row with a dash in every grade cell. Chosen
 * cells are then overwritten with span markup from Span, and the report's Lines and Table are
 * compared with literal expectations. The last test makes two reports in a row, so any state kept
 * between calls would show up there.
 */
#include "grades/StudentGrades.h"

#include <gtest/gtest.h>

namespace {

// Builds one grade as span markup. QString::arg with several strings fills %1 to %5 in argument
// order, so the weight goes to %1, the topic, date and who to the next three data attributes, and
// the grade itself becomes the element text in %5.
QString Span(const QString &grade, const QString &weight, const QString &topic, const QString &date,
             const QString &who) {
    return QStringLiteral("<span class='jegy' data-suly='%1' data-ertekelestema='%2' "
                          "data-datum='%3' data-ertekelonyomtatasinev='%4'>%5</span>")
        .arg(weight, topic, date, who, grade);
}

// Gives the row one cell per entry in gradegrid::GradeCellKeys, all "-", so tests can address
// cells by index. The expected table shows that such dash cells come out empty.
GradeGridRow Subject(const QString &name) {
    GradeGridRow row;
    row.Subject = name;
    for (qsizetype i = 0; i < gradegrid::GradeCellKeys.size(); ++i)
        row.Cells.append(QStringLiteral("-"));
    return row;
}

TEST(StudentGrades, TextAndTableOfOneSubject) {
    GradeGridRow math = Subject(QStringLiteral("Matematika"));
    // Two grades in one cell are listed in order under the same month in the text. In the table
    // their values are joined with a comma, which gives "5,4".
    math.Cells[0] = Span("5", "100%", "Halmazok", "2024-09-12", "Kiss Ádám") +
                    Span("4", "200%", "Témazáró", "2024-09-30", "Kiss Ádám");
    // Cell 5 appears under "január II. félév" and in table column 6. Table columns are the cell
    // index plus one, because column 0 holds the subject.
    math.Cells[5] = Span("3", "100%", "Egyenletek", "2025-01-28", "Kiss Ádám");
    math.Cells[11] = Span("4", "100%", "Félévi értékelés", "2025-01-24", "Kiss Ádám");
    // An empty cell (not a dash) leaves "Év:" without a grade line and table column 13 empty.
    math.Cells[12] = QString(); // no year-end mark yet
    math.Average = QStringLiteral("4,25");

    const StudentGradeReport report = BuildStudentGradeReport({math});
    // Every month heading appears even with no grades under it, and grade lines are indented by
    // three spaces. The average comes after "Átlag:", and each subject block ends with two empty
    // lines.
    const QStringList lines{
        QStringLiteral("**** Matematika"),
        QStringLiteral("szeptember"),
        QStringLiteral("   Jegy: 5 (100%), Halmazok, 2024-09-12, Kiss Ádám"),
        QStringLiteral("   Jegy: 4 (200%), Témazáró, 2024-09-30, Kiss Ádám"),
        QStringLiteral("október"),
        QStringLiteral("november"),
        QStringLiteral("december"),
        QStringLiteral("január I. félév"),
        QStringLiteral("január II. félév"),
        QStringLiteral("   Jegy: 3 (100%), Egyenletek, 2025-01-28, Kiss Ádám"),
        QStringLiteral("február"),
        QStringLiteral("március"),
        QStringLiteral("április"),
        QStringLiteral("május"),
        QStringLiteral("június"),
        QStringLiteral("Félév"),
        QStringLiteral("   Jegy: 4 (100%), Félévi értékelés, 2025-01-24, Kiss Ádám"),
        QStringLiteral("Év:"),
        QStringLiteral("Átlag:"),
        QStringLiteral("   4,25"),
        QString(),
        QString(),
    };
    EXPECT_EQ(report.Lines, lines);

    // One header row plus one row per subject.
    ASSERT_EQ(report.Table.size(), 2);
    EXPECT_EQ(report.Table[0], StudentTableHeaders());
    const QStringList row{QStringLiteral("Matematika"),
                          QStringLiteral("5,4"),
                          {},
                          {},
                          {},
                          {},
                          QStringLiteral("3"),
                          {},
                          {},
                          {},
                          {},
                          {},
                          QStringLiteral("4"),
                          {},
                          QStringLiteral("4,25")};
    EXPECT_EQ(report.Table[1], row);
}

TEST(StudentGrades, HeadersOfTheGradeTable) {
    const QStringList headers = StudentTableHeaders();
    // Fifteen columns: the subject, eleven months with January split in two, then half-year, year
    // and average.
    ASSERT_EQ(headers.size(), 15);
    EXPECT_EQ(headers[1], QStringLiteral("szept."));
    EXPECT_EQ(headers[5], QStringLiteral("jan.I"));
    EXPECT_EQ(headers[6], QStringLiteral("jan.II"));
    EXPECT_EQ(headers[11], QStringLiteral("jún."));
    EXPECT_EQ(headers.mid(12), (QStringList{QStringLiteral("Félév"), QStringLiteral("Év"),
                                            QStringLiteral("Átlag")}));
}

// A reply without subjects after one with them: nothing of the earlier student remains.
TEST(StudentGrades, ReplyWithoutSubjectsLeavesOnlyTheHeader) {
    GradeGridRow art = Subject(QStringLiteral("Rajz"));
    art.Cells[1] = Span("5", "100%", "Tájkép", "2024-10-02", "Fekete Bea");
    // Fills the report once with a subject, so that an empty second call shows whether any rows
    // from that first call remain.
    ASSERT_EQ(BuildStudentGradeReport({art}).Table.size(), 2);
    const StudentGradeReport empty = BuildStudentGradeReport({});
    EXPECT_TRUE(empty.Lines.isEmpty());
    // With no subjects, only the header row is left and Lines is empty.
    ASSERT_EQ(empty.Table.size(), 1);
    EXPECT_EQ(empty.Table[0], StudentTableHeaders());
}

} // namespace
