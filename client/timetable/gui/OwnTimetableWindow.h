#pragma once

#include "timetable/gui/TimetableWindow.h"

// "Órarendem": the signed-in user's own timetable.
class OwnTimetableWindow : public TimetableWindow {
    Q_OBJECT
public:
    explicit OwnTimetableWindow(TimetableHost &host);

    QString printName() const override;
    QString viewCaption() const override;
};
