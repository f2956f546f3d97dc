#pragma once

#include "timetable/CutRule.h"
#include "timetable/LessonGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The texts of the table view: what TimetableTableDialog::fillGrid puts into its grid. Row 0 of the
// view is the header row; row r (from 1) shows lessons[r - 1].
struct TimetableViewTexts {
    QStringList columnHeaders; // 6 columns: "" then "Hétfő" ... "Péntek"
    QList<int> lessons;        // FirstShownLesson ... LastShownLesson
    QList<std::array<QString, LessonGrid::DayCount>> cells; // per lesson row, Monday ... Friday
};

// Shortens one information line: its first maxLength characters, then for each enabled cutting
// character in order ("_", "-", ",", ".", " ") cut before the first one found from the rule's
// start position (1-based) on.
QString CutInfoLine(const QString &line, const InfoLineRule &rule);

// The text of one cell: the category when shown, then each shown information line, cut,
// each on its own line (line feed between them).
QString ComposeCellText(const TimetableCell &cell, const CutRule &rule);

// All texts of the view for the lesson rows FirstShownLesson ... LastShownLesson.
TimetableViewTexts RenderTimetableTexts(const LessonGrid &grid, const CutRule &rule);
