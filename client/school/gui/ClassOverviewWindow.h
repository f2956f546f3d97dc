#pragma once

#include "school/gui/RecordGridWindow.h"

// "Diákok" (overview): one row per student of the class teacher's class.
class ClassOverviewWindow : public RecordGridWindow {
    Q_OBJECT
public:
    explicit ClassOverviewWindow(SchoolHost &host);
    // The counter line names the class; the grid gets the rows.
    void fillClass(const QString &className, const GridTable &table);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
