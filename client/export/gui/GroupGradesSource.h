#pragma once

#include "export/GradeExports.h"

class GradeStatisticsWindow;
class GroupGradesWindow;
class SharedTables;

// The grades window as the grade export walks it: the group selector, the reload on a
// selection, "Automata nyitás", and the list grid and table view of the group shown.
class GroupGradesSource : public gradeexports::GradeGroupSource {
public:
    GroupGradesSource(GroupGradesWindow &window, SharedTables &tables)
        : m_window(window), m_tables(tables) {}

    GroupSelector selector() override;
    bool autoOpen() const override;
    void setAutoOpen(bool on) override;
    gradeexports::GradeGroup currentGroup() const override;

private:
    GroupGradesWindow &m_window;
    SharedTables &m_tables;
};

// What the statistics window shows: the group, its student and summary grids and the charts
// of the diagram window (drawn by the window before it opens the export).
gradeexports::StatisticsSheet StatisticsSheetOf(GradeStatisticsWindow &window);
