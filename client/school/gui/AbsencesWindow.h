#pragma once

#include "school/gui/SchoolWindow.h"

class QCheckBox;
class QTableWidget;

// "Hiányzás, késés": the absences and late arrivals of the student (or the guardian's child),
// day by day, newest first. The five check boxes show or hide columns.
class AbsencesWindow : public SchoolWindow {
    Q_OBJECT
public:
    explicit AbsencesWindow(SchoolHost &host);
    void handExportTo(SchoolExportSink &sink) override;

    // Fetches and shows the absences; on failure the grid keeps what it showed.
    bool load();
    // Sets the column widths from the check boxes.
    void applyColumnSwitches();

    QList<QStringList> gridRows() const;

    QTableWidget *grid() const { return m_grid; }
    // The column switches "Óra témája" and "Tanár neve".
    QCheckBox *topicCheck() const { return m_topicCheck; }
    QCheckBox *teacherCheck() const { return m_teacherCheck; }

protected:
    void applyFont(const QFont &font) override;

private:
    QTableWidget *m_grid = nullptr;
    QCheckBox *m_topicCheck = nullptr;      // "Óra témája"
    QCheckBox *m_teacherCheck = nullptr;    // "Tanár neve"
    QCheckBox *m_kindCheck = nullptr;       // "Hiányzás"
    QCheckBox *m_excuseKindCheck = nullptr; // "Igazolás típusa"
    QCheckBox *m_excusedCheck = nullptr;    // "Igazolt?"
};
