/*
 * Steps the week index one place at a time and enables the arrows without ever wrapping.
 */
#include "timetable/WeekStep.h"

int StepWeek(int index, int weekCount, int direction) {
    if (direction == 1)
        return NextWeekEnabled(index, weekCount) ? index + 1 : index;
    return PreviousWeekEnabled(index, weekCount) ? index - 1 : index;
}

bool PreviousWeekEnabled(int index, int weekCount) {
    return index > 0 && index < weekCount;
}

bool NextWeekEnabled(int index, int weekCount) {
    // With no weeks, or with index -1, both arrows are off and StepWeek keeps the index.
    return index >= 0 && index < weekCount - 1;
}
