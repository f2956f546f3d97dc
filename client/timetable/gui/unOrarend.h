#pragma once

#include "timetable/gui/GuiTimetableWindow.h"

// "Órarendem": the signed-in user's own timetable.
class TfrmOrarend : public TimetableWindow {
    Q_OBJECT
public:
    explicit TfrmOrarend(TimetableHost &host);

    QString printName() const override;
    QString viewCaption() const override;
};
