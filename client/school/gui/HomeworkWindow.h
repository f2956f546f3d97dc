#pragma once

#include "school/gui/RecordGridWindow.h"

// "Házi feladatok": the homework of the student (or the guardian's child); the labels under
// the grid show the selected homework in full.
class HomeworkWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit HomeworkWindow(SchoolHost &host);
    void handExportTo(SchoolExportSink &sink) override;
    void fill(const GridTable &table) override;

    // The number and deadline of the selected homework, and its text.
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *textLabel() const { return m_textLabel; }

private:
    void selectionChanged();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};
