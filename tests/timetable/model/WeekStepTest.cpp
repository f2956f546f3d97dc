/*
 * Checks the week paging helpers: StepWeek moves an index one step within 0 to count - 1, and the
 * two enable checks report whether such a step can move at all.
 */
#include "timetable/WeekStep.h"

#include <gtest/gtest.h>

TEST(WeekStep, TheArrowsStopAtBothEnds) {
    struct Case {
        int index;
        int count;
        int direction;
        int expected;
    };
    // Only direction 1 moves forward. Directions 0 and 2 step back like -1, so {1, 40, 0} gives 0.
    // With no weeks, the index -1 comes back unchanged in both directions.
    const std::vector<Case> cases = {
        {0, 40, 1, 1},    {17, 40, 1, 18}, {38, 40, 1, 39}, {39, 40, 1, 39}, // next
        {39, 40, -1, 38}, {1, 40, 0, 0},   {0, 40, -1, 0},  {0, 40, 2, 0},   // previous
        {0, 1, 1, 0},     {0, 1, -1, 0},   {-1, 0, 1, -1},  {-1, 0, -1, -1}, // one or no week
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepWeek(c.index, c.count, c.direction), c.expected)
            << c.index << " of " << c.count << " direction " << c.direction;
}

TEST(WeekStep, ArrowsAreEnabledOnlyWhereTheyCanMove) {
    EXPECT_FALSE(PreviousWeekEnabled(0, 40));
    EXPECT_TRUE(NextWeekEnabled(0, 40));
    EXPECT_TRUE(PreviousWeekEnabled(39, 40));
    EXPECT_FALSE(NextWeekEnabled(39, 40));
    EXPECT_TRUE(PreviousWeekEnabled(20, 40));
    EXPECT_TRUE(NextWeekEnabled(20, 40));
    EXPECT_FALSE(PreviousWeekEnabled(0, 1));
    EXPECT_FALSE(NextWeekEnabled(0, 1));
    EXPECT_FALSE(PreviousWeekEnabled(-1, 0));
    EXPECT_FALSE(NextWeekEnabled(-1, 0));
}
