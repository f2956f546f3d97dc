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

    // Fetches and shows the absences; on failure the grid keeps what it showed.
    bool Load();
    // Sets the column widths from the check boxes.
    void ApplyColumnSwitches();

    QList<QStringList> gridRows() const;

    QTableWidget *sgHianyzas = nullptr;
    QCheckBox *cbTema = nullptr;    // "Óra témája"
    QCheckBox *cbTanar = nullptr;   // "Tanár neve"
    QCheckBox *CheckBox1 = nullptr; // "Hiányzás"
    QCheckBox *CheckBox2 = nullptr; // "Igazolás típusa"
    QCheckBox *CheckBox3 = nullptr; // "Igazolt?"
    QPushButton *BitBtn2 = nullptr; // "Exportálás"
    QPushButton *BitBtn1 = nullptr; // "&Ablak bezárása"

protected:
    void applyFont(const QFont &font) override;
};
