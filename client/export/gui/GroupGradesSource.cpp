/*
 * Adapts the grades window to the grade export's group source. The selector lists the chooser's
 * titles, reports its current index and picks a group by index. currentGroup copies the shown
 * group's title, its list grid and its table view into a GradeGroup, so a caller reads it only
 * after a pick has reloaded the window. StatisticsSheetOf makes the same kind of copy from the
 * statistics window: its two grids and the diagram's three charts.
 */
#include "export/gui/GroupGradesSource.h"

#include "base/gui/PreviousNextChooser.h"
#include "grades/gui/GradeChartDialog.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GroupGradesTableDialog.h"
#include "grades/gui/GroupGradesWindow.h"
#include "service/loaders/SharedTables.h"

#include <QCheckBox>
#include <QTableWidget>

namespace {

// Reads rows from `from` up to but not including `rows`, each made of `columns` cells taken by
// cell(column, row). For example, from 1, rows 4 and columns 3 give three rows of three texts.
// Nothing is returned when from is not below rows.
template <typename Cell> QList<QStringList> Rows(int from, int rows, int columns, Cell cell) {
    QList<QStringList> result;
    for (int r = from; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(cell(c, r));
        result.append(row);
    }
    return result;
}

// Skips row 0, the header row of the grids read here, so a grid of five rows yields four.
template <typename Cell> QList<QStringList> RowsBelowHeader(int rows, int columns, Cell cell) {
    return Rows(1, rows, columns, cell);
}

} // namespace

GroupSelector GroupGradesSource::selector() {
    GroupGradesWindow &window = m_window;
    return {[&window] {
                QStringList titles;
                for (int i = 0; i < window.groupChooser()->count(); ++i)
                    titles.append(window.groupChooser()->itemText(i));
                return titles;
            },
            [&window] { return window.groupChooser()->currentIndex(); },
            [&window](int index) {
                // Setting the index the chooser already has would bring no change to reload the
                // window, so the shown group is asked for directly.
                if (index == window.groupChooser()->currentIndex())
                    window.showSelectedGroup();
                else
                    window.groupChooser()->setCurrentIndex(index); // its change reloads the window
            }};
}

bool GroupGradesSource::autoOpen() const {
    return m_window.autoTableCheck()->isChecked();
}

void GroupGradesSource::setAutoOpen(bool on) {
    m_window.autoTableCheck()->setChecked(on);
}

gradeexports::GradeGroup GroupGradesSource::currentGroup() const {
    gradeexports::GradeGroup group;
    // Naming the group must not change which group the later requests ask for.
    const QString currentGroupId = m_tables.CurrentGroupId;
    group.title = m_tables.FindGroupForSheet(m_window.selectedGroup(), true);
    m_tables.CurrentGroupId = currentGroupId;
    // The list grid is taken without its header row, while the table view below is copied whole,
    // row 0 included.
    group.listRows = RowsBelowHeader(m_window.rowCount(), m_window.columnCount(),
                                     [this](int c, int r) { return m_window.cellText(c, r); });
    GroupGradesTableDialog &view = m_window.view();
    group.table = Rows(0, view.rowCount(), view.columnCount(),
                       [&view](int c, int r) { return view.cellText(c, r); });
    return group;
}

gradeexports::StatisticsSheet StatisticsSheetOf(GradeStatisticsWindow &window) {
    gradeexports::StatisticsSheet sheet;
    sheet.groupTitle = window.groupTitle();
    sheet.rows =
        RowsBelowHeader(window.studentGrid()->rowCount(), window.studentGrid()->columnCount(),
                        [&window](int c, int r) { return window.cellText(c, r); });
    sheet.summary =
        RowsBelowHeader(window.summaryGrid()->rowCount(), window.summaryGrid()->columnCount(),
                        [&window](int c, int r) { return window.summaryText(c, r); });
    // The diagram keeps three chart tabs, and each one goes into the sheet's charts at the same
    // position.
    for (int tab = 0; tab < 3; ++tab)
        sheet.charts[static_cast<size_t>(tab)] = window.diagram().chart(tab);
    return sheet;
}
