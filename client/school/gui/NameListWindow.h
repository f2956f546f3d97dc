#pragma once

#include "school/gui/SchoolWindow.h"

#include <QDateTime>

class QTableWidget;
class PreviousNextChooser;

// "Névsor": the students of one of the teacher's groups, from the grade workbook's sheet of
// that group. Showing a sheet fills StudentNameTable with exactly its students.
class NameListWindow : public SchoolWindow {
    Q_OBJECT
public:
    explicit NameListWindow(SchoolHost &host);
    void handExportTo(SchoolExportSink &sink) override;

    // Fills the sheet chooser from the workbook in use; a workbook fetched again since the last
    // filling gives its own titles (the chosen title stays chosen when it is still there).
    void fillSheets();
    // Shows the chosen sheet: the grid, StudentNameTable, CurrentGroupId and the students' ids.
    void showChosenSheet();

    PreviousNextChooser *sheets() const { return m_sheets; }
    QList<QStringList> gridRows() const;

protected:
    void applyFont(const QFont &font) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PreviousNextChooser *m_sheets = nullptr;
    QTableWidget *m_grid = nullptr;
    QString m_filledFrom; // the workbook the chooser was filled from, and when it was written
    QDateTime m_filledStamp;
};
