#pragma once

#include "timetable/GuiTimetableWindow.h"

// "Órarendem": the signed-in user's own timetable.
class TfrmOrarend : public TimetableWindow {
    Q_OBJECT
public:
    explicit TfrmOrarend(TimetableWindows &windows);

    QString printName() const override;
    QString viewCaption() const override;
};
