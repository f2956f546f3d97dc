#pragma once

#include "grades/GroupGrades.h"

#include <QList>
#include <QString>
#include <QStringList>

// One group of the teacher's grade workbook: its title (the group's name where it is known)
// and its students.
struct GradeBookGroup {
    QString Title;
    QList<GroupGradeRow> Students;
};

// Whether a student stands to fail: an average below 2 (it begins with "1"), or no average at
// all when `withoutGrades` counts those too.
bool IsAtRisk(const GroupGradeRow &student, bool withoutGrades);

// The list of the students at risk, group by group, with the count of each group and the
// total; "Nincs bukásra álló diák!" when there is none.
QStringList BuildAtRiskList(const QList<GradeBookGroup> &groups, bool withoutGrades);
