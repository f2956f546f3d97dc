#pragma once

#include "grades/GradeStatistics.h"
#include "grades/GroupGrades.h"
#include "grades/StudentGrades.h"

#include <QString>
#include <array>

// What the grade windows show last, kept for the run: each window fills its part, its table
// view and the export dialogs read it.
struct GradesState {
    // The group grades window: the group's title and its students.
    QString groupTitle;
    QList<GroupGradeRow> groupRows;
    // The own grades (student, guardian) and the class teacher's per-student grades.
    StudentGradeReport ownGrades;
    StudentGradeReport studentGrades;
    QString studentName; // whose grades studentGrades holds
    // The statistics window: the limits (they keep their positions while the program runs),
    // the group shown and its three series: now, half-year, year-end.
    GradeThresholds thresholds;
    QString statisticsTitle;
    std::array<GradeSeries, 3> series;
};
