#pragma once

#include "school/gui/RecordGridWindow.h"

// "Házi feladatok": the homework of the student (or the guardian's child); the labels under
// the grid show the selected homework in full.
class HomeworkWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit HomeworkWindow(SchoolHost &host);
    void Fill(const GridTable &table) override;

    QLabel *Label3 = nullptr; // number and deadline of the selected homework
    QLabel *Label2 = nullptr; // its text

private:
    void selectionChanged();
};
