#pragma once

#include "school/gui/RecordGridWindow.h"

// "Beirandó órák": the teacher's lessons not logged yet. "Exportálás" is offered only when
// there is at least one.
class LessonsToLogWindow : public RecordGridWindow {
    Q_OBJECT
public:
    void handExportTo(SchoolExportSink &sink) override;
    explicit LessonsToLogWindow(SchoolHost &host);
    void fill(const GridTable &table) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
