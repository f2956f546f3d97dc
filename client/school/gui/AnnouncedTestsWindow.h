#pragma once

#include "school/gui/RecordGridWindow.h"

// "Bejelentett számonkérések": the announced tests of the student (or the guardian's child);
// the label under the grid shows the selected one in full. The topic column takes the rest
// of the width.
class AnnouncedTestsWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit AnnouncedTestsWindow(SchoolHost &host);
    void fill(const GridTable &table) override;

    // The selected test in full, under the grid.
    QLabel *selectionLabel() const { return m_selectionLabel; }

private:
    void selectionChanged();

    QLabel *m_selectionLabel = nullptr;
};
