#pragma once

#include "school/gui/SchoolWindow.h"

class QTableWidget;
class PreviousNextChooser;

// "Haladási napló": the logged lessons of one of the teacher's groups, from the progress-log
// workbook's sheet of that group.
class ProgressLogWindow : public SchoolWindow {
    Q_OBJECT
public:
    explicit ProgressLogWindow(SchoolHost &host);
    void handExportTo(SchoolExportSink &sink) override;

    // Fills the sheet chooser once per run (later openings keep the list and the choice),
    // then shows the chosen sheet.
    void prepare();
    void showChosenSheet();

    PreviousNextChooser *sheets() const { return m_sheets; }
    QList<QStringList> gridRows() const;

protected:
    void applyFont(const QFont &font) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PreviousNextChooser *m_sheets = nullptr;
    QTableWidget *m_grid = nullptr;
};
