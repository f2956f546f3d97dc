#pragma once

#include "school/gui/RecordGridWindow.h"

// "Bejelentett számonkérések": the announced tests of the student (or the guardian's child);
// the label under the grid shows the selected one in full. The topic column takes the rest
// of the width.
class AnnouncedTestsWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit AnnouncedTestsWindow(SchoolHost &host);
    void Fill(const GridTable &table) override;

    QLabel *Label2 = nullptr;

private:
    void selectionChanged();
};
