#pragma once

#include "school/gui/GuiRecordGridWindow.h"

// "Diákok" (overview): one row per student of the class teacher's class.
class TfrmOfDiakadatEgyszeru : public RecordGridWindow {
    Q_OBJECT
public:
    explicit TfrmOfDiakadatEgyszeru(SchoolHost &host);
    // Label1 names the class; the grid gets the rows.
    void FillClass(const QString &className, const GridTable &table);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
