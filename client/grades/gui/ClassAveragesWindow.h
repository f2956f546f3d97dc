#pragma once

#include "grades/gui/GradeWindow.h"

#include "grades/ClassAverages.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The class teacher's table of the whole class: every subject's year-end mark, each
// student's average, the counts, and the class's averages and sums in the last row.
class ClassAveragesWindow : public GradeWindow {
    Q_OBJECT
public:
    ClassAveragesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Builds the table from the class statistics workbook.
    void fill();

    const ClassAveragesGrid &grid() const { return m_grid; }
    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;

    QLabel *classLabel() const { return m_classLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void resizeColumns();

    ClassAveragesGrid m_grid;
    QLabel *m_classLabel = nullptr;         // Label1: the teacher and the class
    QTableWidget *m_averagesGrid = nullptr; // sgJegyek
    QPushButton *m_closeButton = nullptr;   // "&Ablak bezárása"
};
