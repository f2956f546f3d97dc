#pragma once

#include "school/gui/GuiRecordGridWindow.h"

// "Házi feladatok": the homework of the student (or the guardian's child); the labels under
// the grid show the selected homework in full.
class TfrmDiakHaziFeladat : public RecordGridWindow {
    Q_OBJECT
public:
    explicit TfrmDiakHaziFeladat(SchoolHost &host);
    void Fill(const GridTable &table) override;

    QLabel *Label3 = nullptr; // number and deadline of the selected homework
    QLabel *Label2 = nullptr; // its text

private:
    void selectionChanged();
};
