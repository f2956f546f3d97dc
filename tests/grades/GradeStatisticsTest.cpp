/*
 * Checks the grade statistics helpers. GradeThresholds keeps its limits as whole hundredths, and
 * ThresholdLabels and LimitText turn them into text. CurrentGrade maps an average text to a grade
 * through those limits, comparing numbers rather than text. CountGrades builds a GradeSeries of
 * counts, total and truncated average from grade cells.
 */
#include "grades/GradeStatistics.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeStatistics, InitialLabels) {
    const QStringList expected{QStringLiteral("4,50 ≤ 5 ≤ 5,00"), QStringLiteral("3,50 ≤ 4 ≤ 4,49"),
                               QStringLiteral("2,50 ≤ 3 ≤ 3,49"), QStringLiteral("2,00 ≤ 2 ≤ 2,49"),
                               QStringLiteral("0,01 ≤ 1 ≤ 1,99")};
    EXPECT_EQ(ThresholdLabels(GradeThresholds()), expected);
}

TEST(GradeStatistics, MovingTheLimitOfFive) {
    GradeThresholds limits;
    // Limits are in hundredths: 470 is 4,70, and the label of grade 4 ends one hundredth below it,
    // at 4,69.
    limits.Five = 470;
    const QStringList labels = ThresholdLabels(limits);
    EXPECT_EQ(labels[0], QStringLiteral("4,70 ≤ 5 ≤ 5,00"));
    EXPECT_EQ(labels[1], QStringLiteral("3,50 ≤ 4 ≤ 4,69"));
    EXPECT_EQ(CurrentGrade(QStringLiteral("4,60"), limits), QStringLiteral("4"));
    EXPECT_EQ(CurrentGrade(QStringLiteral("4,70"), limits), QStringLiteral("5"));
    // Moving the limit of two to 1,50 moves the top of grade 1 to 1,49.
    limits.Two = 150;
    EXPECT_EQ(ThresholdLabels(limits)[4], QStringLiteral("0,01 ≤ 1 ≤ 1,49"));
}

TEST(GradeStatistics, CurrentGradeComparesNumbers) {
    const GradeThresholds limits;
    // Averages are trimmed and read as numbers with either a comma or a point. A single space is
    // the result when there is no grade.
    struct Case {
        const char *average;
        const char *grade;
    } cases[] = {
        {"4,50", "5"},
        {"4,49", "4"},
        {"2,00", "2"},
        {"1,99", "1"},
        {"3,5", "4"},
        {"5", "5"},
        {"1", "1"},
        {"4,33", "4"},
        {"2,5", "3"},
        {"0,5", "1"},
        // A text comparison gets these wrong: "4,5" is below "4,50", "4.33" above it.
        {"4,5", "5"},
        {"4.33", "4"},
        {" 3,50 ", "4"},
        // No average, or none that is a number: no grade.
        {"", " "},
        {"  ", " "},
        {"-", " "},
        {"n.a.", " "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CurrentGrade(QString::fromUtf8(c.average), limits), QString::fromUtf8(c.grade))
            << c.average;
}

TEST(GradeStatistics, CountsAndTruncatedAverage) {
    const GradeSeries series = CountGrades(
        {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral(" ")});
    // Counts run from grade 1 to grade 5, so two fives and one four fill the last two slots. The
    // blank cell adds to neither the counts nor the total, and Largest gives the highest count, 2.
    EXPECT_EQ(series.Counts, (std::array<int, 5>{0, 0, 0, 1, 2}));
    EXPECT_EQ(series.Total, 3);
    EXPECT_EQ(series.Average, QStringLiteral("4,66")); // 4.666... cut, not rounded
    EXPECT_EQ(series.Largest(), 2);
}

// Marks that are not a whole grade 1..5 are not counted, and the cells after them still are.
TEST(GradeStatistics, NonGradeMarksAreSkipped) {
    const GradeSeries series = CountGrades(
        {QStringLiteral("-"), QStringLiteral("Felmentett"), QStringLiteral("6"),
         QStringLiteral("4,5"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral(" 3 ")});
    EXPECT_EQ(series.Counts, (std::array<int, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(series.Total, 2);
    // Only 2 and the trimmed 3 are counted, so the average is 2,50.
    EXPECT_EQ(series.Average, QStringLiteral("2,50"));
}

TEST(GradeStatistics, SeriesWithoutGrades) {
    const GradeSeries series = CountGrades({QString(), QStringLiteral("-")});
    EXPECT_EQ(series.Counts, (std::array<int, 5>{}));
    EXPECT_EQ(series.Total, 0);
    EXPECT_TRUE(series.Average.isEmpty());
}

TEST(GradeStatistics, LimitTexts) {
    EXPECT_EQ(LimitText(450), QStringLiteral("4,50"));
    EXPECT_EQ(LimitText(433), QStringLiteral("4,33"));
    EXPECT_EQ(LimitText(500), QStringLiteral("5,00"));
    EXPECT_EQ(LimitText(149), QStringLiteral("1,49"));
}

} // namespace
