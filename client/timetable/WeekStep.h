#pragma once

// The week arrows of the timetable windows. They never wrap around.

// The week index after one arrow press: direction 1 is the "next" arrow, any other value the
// "previous" one. At either end of the list (or with no weeks) the index stays where it is.
int StepWeek(int index, int weekCount, int direction);

// The "previous" arrow is enabled above the first week.
bool PreviousWeekEnabled(int index, int weekCount);
// The "next" arrow is enabled below the last week.
bool NextWeekEnabled(int index, int weekCount);
