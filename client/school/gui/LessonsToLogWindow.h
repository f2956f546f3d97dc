#pragma once

#include "school/gui/RecordGridWindow.h"

// "Beirandó órák": the teacher's lessons not logged yet. "Exportálás" is offered only when
// there is at least one.
class LessonsToLogWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit LessonsToLogWindow(SchoolHost &host);
    void handExportTo(SchoolExportSink &sink) override;
    void fill(const GridTable &table) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
